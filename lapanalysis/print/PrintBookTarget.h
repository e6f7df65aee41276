#pragma once

#include <QFont>
#include <QString>

class QPainter;

namespace Telvane2 {

// Where a print book is played: a painter on the printer or on a preview
// picture, addressed in millimetres from the device's origin. The printer
// and the preview differ only in their pixels a millimetre, the twips a pixel
// that text positions are rounded through and how thin a pen may become.
class PrintBookTarget {
 public:
  static constexpr double kTwipsPerMillimetre = 56.7;

  // `penDivisor`: 1 on the printer, 4 in the preview.
  PrintBookTarget(QPainter& painter, double twipsPerPixel, int penDivisor);

  void SetFont(const QFont& font);
  // In millimetres, in the current font; a text without a line break is one line high.
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  // The text's top-left corner at (x, y) millimetres, rounded to a whole pixel.
  void PutText(double x, double y, const QString& text, qint32 color);
  // The pen for boxes and lines: ⌊width⌋ pixels (÷ the pen divisor), at least 1.
  void SetLinePen(double width);
  void Line(double x1, double y1, double x2, double y2, qint32 color);
  void Box(double x1, double y1, double x2, double y2, qint32 color, bool fill);
  void Circle(double x, double y, double radius, qint32 color, bool fill);

  // One line of text in a box, aligned; with `autoCut` shortened from its end
  // until it is narrower than the box.
  void DrawAlignedText(const QString& text, const QFont& font, double x, double y, double width,
                       double height, int textAlign, int textValign, qint32 textColor,
                       bool autoCut);
  // The text one character under the other, `chrHeight` line heights apart
  // where the box is tall enough, else one line height; with `autoCut` the
  // characters that still do not fit are cut from the end. A face whose name
  // begins with "@" (vertical writing) places the last character on top.
  void DrawStackedText(const QString& text, const QFont& font, double x, double y, double width,
                       double height, int textAlign, int textValign, double chrHeight,
                       qint32 textColor, bool autoCut);

 private:
  double Pixels(double millimetres) const;

  QPainter& painter_;
  double twipsPerPixel_;
  int penDivisor_;
  int penWidth_ = 1;
};

}  // namespace Telvane2
