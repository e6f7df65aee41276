/*
 * Draws text, lines, boxes and circles given in millimetres on a QPainter that works in pixels.
 * Pixels makes that conversion for positions, and the two text measures undo it, so layout
 * arithmetic stays in millimetres. The painter's current font is shared state: the measures and
 * PutText use whatever SetFont set last, which is why both text layouts set their font before
 * measuring.
 */
#include "lapanalysis/print/PrintBookTarget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/ShownText.h"
#include "lapanalysis/charts/clsPictureBox.h"
#include "platform/Rounding.h"

namespace Telvane2 {

PrintBookTarget::PrintBookTarget(QPainter& painter, double twipsPerPixel, int penDivisor)
    : painter_(painter), twipsPerPixel_(twipsPerPixel), penDivisor_(penDivisor) {}

// Goes through twips: at 15 twips a pixel, 10 mm is 567 twips or 37.8 pixels.
double PrintBookTarget::Pixels(double millimetres) const {
  return millimetres * kTwipsPerMillimetre / twipsPerPixel_;
}

void PrintBookTarget::SetFont(const QFont& font) {
  painter_.setFont(font);
}

double PrintBookTarget::TextWidth(const QString& text) const {
  // Metrics are taken for the painter's own device, since a font's pixel size depends on the
  // device's resolution.
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  return metrics.horizontalAdvance(text) * twipsPerPixel_ / kTwipsPerMillimetre;
}

double PrintBookTarget::TextHeight(const QString& text) const {
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
  return metrics.height() * static_cast<double>(lines) * twipsPerPixel_ / kTwipsPerMillimetre;
}

void PrintBookTarget::PutText(double x, double y, const QString& text, qint32 color) {
  const double px = Platform::Rounding::ToLongHalfEven(Pixels(x)).value_or(0);
  const double py = Platform::Rounding::ToLongHalfEven(Pixels(y)).value_or(0);
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  painter_.setPen(clsPictureBox::ToColor(color));
  // drawText places the baseline at the given point, so the ascent is added to make y the top of
  // the text.
  painter_.drawText(QPointF(px, py + metrics.ascent()), text);
}

// A width of 8 gives 8 pixels with divisor 1 and 2 with divisor 4; a width of 1 with divisor 4
// rounds down to 0 and is raised to 1. The result holds for lines and unfilled boxes until the
// next call.
void PrintBookTarget::SetLinePen(double width) {
  penWidth_ = std::max(1, static_cast<int>(std::floor(width / penDivisor_)));
}

void PrintBookTarget::Line(double x1, double y1, double x2, double y2, qint32 color) {
  painter_.setPen(QPen(clsPictureBox::ToColor(color), penWidth_, Qt::SolidLine, Qt::FlatCap));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawLine(QPointF(Pixels(x1), Pixels(y1)), QPointF(Pixels(x2), Pixels(y2)));
}

void PrintBookTarget::Box(double x1, double y1, double x2, double y2, qint32 color, bool fill) {
  // Normalizing lets the two corners come in any order, as with a negative width or height.
  const QRectF box =
      QRectF(QPointF(Pixels(x1), Pixels(y1)), QPointF(Pixels(x2), Pixels(y2))).normalized();
  if (fill) {
    painter_.fillRect(box, clsPictureBox::ToColor(color));
    return;
  }
  painter_.setPen(
      QPen(clsPictureBox::ToColor(color), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(box);
}

void PrintBookTarget::Circle(double x, double y, double radius, qint32 color, bool fill) {
  // Circles always draw with a pen one pixel wide.
  painter_.setPen(QPen(clsPictureBox::ToColor(color), 1));
  painter_.setBrush(fill ? QBrush(clsPictureBox::ToColor(color)) : QBrush(Qt::NoBrush));
  painter_.drawEllipse(QPointF(Pixels(x), Pixels(y)), Pixels(radius), Pixels(radius));
  // Cleared so that a filled circle leaves no brush behind on the painter.
  painter_.setBrush(Qt::NoBrush);
}

void PrintBookTarget::DrawAlignedText(const QString& text, const QFont& font, double x, double y,
                                      double width, double height, int textAlign, int textValign,
                                      qint32 textColor, bool autoCut) {
  SetFont(font);
  // A piece must be strictly narrower than the box to count as fitting.
  const QString shown =
      autoCut ? Common::ShownText::Fitted(
                    text, [&](const QString& piece) { return TextWidth(piece) < width; })
              : text;
  double tx = 0;
  if (textAlign == 0)
    tx = x;
  else if (textAlign == 1)
    tx = x + (width - TextWidth(shown)) / 2;
  else if (textAlign == 2)
    tx = x + width - TextWidth(shown);
  double ty = 0;
  if (textValign == 0)
    ty = y;
  else if (textValign == 1)
    ty = y + (height - TextHeight(shown)) / 2;
  else if (textValign == 2)
    ty = y + height - TextHeight(shown);
  PutText(tx, ty, shown, textColor);
}

void PrintBookTarget::DrawStackedText(const QString& text, const QFont& font, double x, double y,
                                      double width, double height, int textAlign, int textValign,
                                      double chrHeight, qint32 textColor, bool autoCut) {
  SetFont(font);
  QString shown = text;
  double lineHeight = TextHeight(shown);
  double step = lineHeight * chrHeight;
  // n characters span n - 1 steps plus one line height. The lambda reads step, shown and
  // lineHeight by reference, so it has to be called again after any of them changes.
  const auto totalOf = [&] { return step * static_cast<double>(shown.size() - 1) + lineHeight; };
  double total = totalOf();
  if (!autoCut) {
    // With line height 5, chrHeight 1.5 and 4 characters, the step is 7.5 and the total 27.5. In a
    // box 25 high the step falls back to 5 and the total to 20; text still too tall after that
    // overflows.
    if (height < total) {
      step = lineHeight;
      total = totalOf();
    }
  } else {
    // Closer characters first, then fewer of them.
    double factor = chrHeight;
    const auto fits = [&](const QString& piece) {
      const double pieceHeight = TextHeight(piece);
      return height >= pieceHeight * factor * static_cast<double>(piece.size() - 1) + pieceHeight;
    };
    // Only a factor above 1 is reduced; a tighter spacing is kept as it is.
    if (factor > 1 && !fits(shown)) factor = 1;
    shown = Common::ShownText::Fitted(shown, fits);
    lineHeight = TextHeight(shown);
    step = lineHeight * factor;
    total = totalOf();
  }
  // Reversed after the fitting, so that a cut still takes characters from the end of the text and
  // not from its beginning.
  if (font.family().startsWith(QLatin1Char('@'))) std::reverse(shown.begin(), shown.end());
  double cx = x;
  double cy = y;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const QString character(shown.at(i));
    // Each character is aligned by its own width, so narrow and wide ones share the same centre
    // line when centred.
    const double characterWidth = TextWidth(character);
    if (textAlign == 0)
      cx = x;
    else if (textAlign == 1)
      cx = x + (width - characterWidth) / 2;
    else if (textAlign == 2)
      cx = x + width - characterWidth;
    const double offset = step * static_cast<double>(i);
    if (textValign == 0)
      cy = y + offset;
    else if (textValign == 1)
      cy = y + (height - total) / 2 + offset;
    else if (textValign == 2)
      cy = y + height - total + offset;
    PutText(cx, cy, character, textColor);
  }
}

}  // namespace Telvane2
