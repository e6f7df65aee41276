#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <vector>

// Probes of what a test drew: pixels of an image or of a printed PDF page
// rendered by pdftoppm, and the text of a PDF as pdftotext reads it.
namespace TestSupport {

// The smallest rectangle holding every pixel that is not white within `region`.
inline QRect InkBounds(const QImage& image, const QRect& region) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  const QRect area = region.intersected(pixels.rect());
  int left = area.right() + 1, right = area.left() - 1, top = -1, bottom = -1;
  // A row at a time, copied rather than cast: a pointer to bytes is never taken
  // for one to wider values.
  std::vector<QRgb> line(static_cast<size_t>(pixels.width()));
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::memcpy(line.data(), pixels.constScanLine(y), line.size() * sizeof(QRgb));
    for (int x = area.left(); x <= area.right(); ++x) {
      if (line[x] == qRgb(255, 255, 255)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      if (top < 0) top = y;
      bottom = y;
    }
  }
  return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

inline QRect InkBounds(const QImage& image) {
  return InkBounds(image, image.rect());
}

// Page `page` of a PDF as pdftoppm renders it, at 10 pixels a millimetre.
inline QImage RenderPdfPage(const QString& pdf, int page = 1) {
  const QString prefix = pdf + QStringLiteral("-page");
  QProcess process;
  process.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-f"),
                 QString::number(page), QStringLiteral("-l"), QString::number(page),
                 QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
  process.waitForFinished(60000);
  return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The text of a PDF as pdftotext reads it, pages split by form feeds.
inline QStringList PdfPageTexts(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  process.waitForFinished(60000);
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// One word of a PDF page with its box in millimetres from the paper's corner.
struct PdfWord {
  QString text;
  QRectF box;
};

// The words of page `page` (from 1) as pdftotext -bbox finds them.
inline QList<PdfWord> PdfWords(const QString& pdf, int page = 1) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
  process.waitForFinished(60000);
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  constexpr double kMillimetresPerPoint = 25.4 / 72.0;
  QList<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto match = it.next();
    const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
    const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
    words.append({match.captured(5),
                  QRectF(topLeft * kMillimetresPerPoint, bottomRight * kMillimetresPerPoint)});
  }
  return words;
}

// How many pages a PDF has; 0 when there is no such document.
inline int PdfPageCount(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {pdf});
  process.waitForFinished(60000);
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                         .match(QString::fromUtf8(process.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace TestSupport
