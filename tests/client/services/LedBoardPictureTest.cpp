/*
 * Checks how LedBoardPicture turns texts into commands for an LED board of 128 columns, each a
 * 16-bit value with one bit per row. The tests cover the splitting of column values into sc_data
 * lines, the trimming and padding of result texts, and where drawn characters land. Glyphs are
 * checked by their extent, not pixel by pixel.
 */
#include <gtest/gtest.h>

#include "client/services/LedBoardPicture.h"

namespace OrvikClient2 {
namespace {

QString Repeat(const QString& piece, int times) {
  QString text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(LedBoardPicture, DataLinesEndAsSoonAsTheyPassSeventyCharacters) {
  LedBoardPicture::Columns dark{};
  // The 7 characters of the command and 32 times 2 make 71, the first length above 70; 128 columns
  // fill exactly 4 such lines.
  const QString darkLine = QStringLiteral("sc_data") + Repeat(QStringLiteral(" 0"), 32);
  ASSERT_EQ(darkLine.size(), 71);
  EXPECT_EQ(LedBoardPicture::DataCommands(dark), QStringList(4, darkLine))
      << "no fifth, empty line follows";

  // Four-digit values take 5 characters each: 12 reach 67, the 13th makes 72 and ends the line.
  // Nine lines hold 117 columns, leaving 11 for the tenth.
  LedBoardPicture::Columns lit;
  lit.fill(0xFFFF);
  QStringList expected(9, QStringLiteral("sc_data") + Repeat(QStringLiteral(" FFFF"), 13));
  expected << QStringLiteral("sc_data") + Repeat(QStringLiteral(" FFFF"), 11);
  EXPECT_EQ(LedBoardPicture::DataCommands(lit), expected);

  LedBoardPicture::Columns mixed{};
  mixed[0] = 0x8000;
  mixed[1] = 0x00A1;
  mixed[127] = 1;
  const QStringList lines = LedBoardPicture::PictureCommands(mixed);
  // 30 columns on the first data line (its first two are wider), 32 on the
  // next three, the last two alone.
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines.first(), QStringLiteral("sc_clear"));
  EXPECT_EQ(lines[1], QStringLiteral("sc_show"));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("sc_data 8000 A1 0 ")));
  EXPECT_EQ(lines[2].size(), 71);
  EXPECT_EQ(lines[6], QStringLiteral("sc_data 0 1"));
  EXPECT_EQ(lines.last(), QStringLiteral("sc_show"));
}

TEST(LedBoardPicture, ResultTextsAreLaidOutForTheBoard) {
  // Ranks are padded on the left to two characters, results to seven; a longer result such as
  // 1:02:03.4 keeps its last seven.
  EXPECT_EQ(LedBoardPicture::RankText(QStringLiteral("1")), QStringLiteral(" 1"));
  EXPECT_EQ(LedBoardPicture::RankText(QStringLiteral("  ")), QStringLiteral("  "));
  EXPECT_EQ(LedBoardPicture::RankText(QStringLiteral("123 ")), QStringLiteral("123"));
  EXPECT_EQ(LedBoardPicture::NameText(QStringLiteral("Li Wei")), QStringLiteral("LiW"));
  EXPECT_EQ(LedBoardPicture::NameText(QStringLiteral("山田\u3000太郎")), QStringLiteral("山田太"));
  EXPECT_EQ(LedBoardPicture::ResultText(QStringLiteral("12:34")), QStringLiteral("  12:34"));
  EXPECT_EQ(LedBoardPicture::ResultText(QStringLiteral("1:02:03.4")), QStringLiteral("02:03.4"));
}

// The columns that hold a lit pixel, as first and last.
std::pair<int, int> LitSpan(const LedBoardPicture::Columns& columns) {
  // Both stay -1 for a dark picture, which also fails the lower bound checked for each drawn text.
  int first = -1, last = -1;
  for (int column = 0; column < LedBoardPicture::kColumns; ++column)
    if (columns[column] != 0) {
      if (first < 0) first = column;
      last = column;
    }
  return {first, last};
}

TEST(LedBoardPicture, TextKeepsTheBoardsCharacterCells) {
  // Half-width characters take 8 columns, full-width ones 16, from row 0 on.
  const struct {
    QString text;
    int column;
    int cells;  // width in columns of the text's cells
  } cases[] = {{QStringLiteral("8"), 0, 8},
               {QStringLiteral("12:34"), 72, 40},
               {QStringLiteral("山田"), 20, 32}};
  for (const auto& entry : cases) {
    LedBoardPicture picture;
    picture.DrawText(entry.text, entry.column);
    const auto [first, last] = LitSpan(picture.ColumnValues());
    EXPECT_GE(first, entry.column) << entry.text.toStdString();
    EXPECT_LT(last, entry.column + entry.cells) << entry.text.toStdString();
    // More than half the cell width must be spanned, so a text squeezed into its first cells
    // fails.
    EXPECT_GT(last - first, entry.cells / 2) << entry.text.toStdString();
  }
  // A digit reaches into the top half: the text starts at row 0.
  LedBoardPicture picture;
  picture.DrawText(QStringLiteral("8"), 0);
  // Merges all columns into one set of lit rows; the mask then asks for a pixel in the four
  // highest bits.
  quint16 rows = 0;
  for (quint16 value : picture.ColumnValues()) rows |= value;
  EXPECT_NE(rows & 0xF000, 0);
  picture.Clear();
  EXPECT_EQ(LitSpan(picture.ColumnValues()).first, -1);
}

}  // namespace
}  // namespace OrvikClient2
