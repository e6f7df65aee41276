#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

namespace OrvikClient2 {

// The picture of an LED result board: 128 columns by 16 rows, white text on
// black, drawn in the CJK gothic font of the set-up so that a half-width
// character takes a cell of 8 by 16 pixels and a full-width one 16 by 16.
class LedBoardPicture {
 public:
  static constexpr int kColumns = 128;
  static constexpr int kRows = 16;
  using Columns = std::array<quint16, kColumns>;

  LedBoardPicture();

  void Clear();
  // Draws the text with its top at row 0, starting at the column.
  void DrawText(const QString& text, int column);
  // Bit 15 is row 0, bit 0 row 15; a bit is set where the pixel is not black.
  Columns ColumnValues() const;
  const QImage& Image() const { return image_; }

  // The board's data commands for the columns, left to right: lines
  // "sc_data" with a space and the upper-case hexadecimal value of each
  // column, a line ended as soon as it passes 70 characters.
  static QStringList DataCommands(const Columns& columns);
  // The commands of one whole picture: clear, show, the data, show.
  static QStringList PictureCommands(const Columns& columns);
  // The texts of a result as the board lays them out: a rank of one
  // character or none padded to two, the name's first three characters
  // without spaces, the result's last seven characters padded to seven.
  static QString RankText(const QString& rank);
  static QString NameText(const QString& name);
  static QString ResultText(const QString& result);

 private:
  QImage image_;
};

}  // namespace OrvikClient2
