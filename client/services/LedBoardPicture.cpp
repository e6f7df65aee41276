#include "client/services/LedBoardPicture.h"

#include <QFont>
#include <QPainter>
#include <array>
#include <cstring>

#include "common/CbasGeneralText.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

// The gothic face of the set-up's CJK font (fonts-ipafont-gothic), 16 pixels
// to the em: the cell size of the board's design font at 12 points and 96 dpi.
QFont BoardFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(LedBoardPicture::kRows);
  // The board's pixels are on or off: no shades at the glyphs' edges.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

constexpr qsizetype kDataLineLimit = 70;
constexpr qsizetype kResultWidth = 7;

}  // namespace

LedBoardPicture::LedBoardPicture() : image_(kColumns, kRows, QImage::Format_RGB32) { Clear(); }

void LedBoardPicture::Clear() { image_.fill(Qt::black); }

void LedBoardPicture::DrawText(const QString& text, int column) {
  QPainter painter(&image_);
  painter.setFont(BoardFont());
  painter.setPen(Qt::white);
  painter.drawText(QRect(column, 0, kColumns * 2, kRows * 2), Qt::AlignLeft | Qt::AlignTop, text);
}

LedBoardPicture::Columns LedBoardPicture::ColumnValues() const {
  Columns columns{};
  for (int row = 0; row < kRows; ++row) {
    // Copied rather than cast: a pointer to bytes is never taken for one to wider values.
    std::array<QRgb, kColumns> line;
    std::memcpy(line.data(), image_.constScanLine(row), sizeof line);
    for (int column = 0; column < kColumns; ++column)
      if ((line[column] & 0x00FFFFFF) != 0) columns[column] |= quint16(1u << (kRows - 1 - row));
  }
  return columns;
}

QStringList LedBoardPicture::DataCommands(const Columns& columns) {
  const QString start = QStringLiteral("sc_data");
  QStringList lines;
  QString line = start;
  for (const quint16 value : columns) {
    line += u' ' + QString::number(value, 16).toUpper();
    if (line.size() > kDataLineLimit) {
      lines << line;
      line = start;
    }
  }
  if (line != start) lines << line;
  return lines;
}

QStringList LedBoardPicture::PictureCommands(const Columns& columns) {
  return QStringList{QStringLiteral("sc_clear"), QStringLiteral("sc_show")} +
         DataCommands(columns) + QStringList{QStringLiteral("sc_show")};
}

QString LedBoardPicture::RankText(const QString& rank) {
  const QString trimmed = Platform::TrimSpaces(rank);
  if (trimmed.size() >= 2) return trimmed;
  return trimmed.rightJustified(2, u' ');
}

QString LedBoardPicture::NameText(const QString& name) {
  return Common::CbasGeneral::RemoveSpaces(name).left(3);
}

QString LedBoardPicture::ResultText(const QString& result) {
  const QString trimmed = Platform::TrimSpaces(result);
  return trimmed.size() >= kResultWidth ? trimmed.right(kResultWidth)
                                        : trimmed.rightJustified(kResultWidth, u' ');
}

}  // namespace OrvikClient2
