#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <cstdint>

class QFont;
class QPainter;

namespace OrvikClient2 {

// A colour of a print item (red in the low byte, green, blue) as a colour.
QColor PrintColour(int32_t colour);

// A surface that print items are drawn on: a printer page or a preview
// picture, painted through one painter. Its unit is the millimetre of the
// target (a page millimetre times the drawing ratio); device pixels follow at
// 56.7 twips a millimetre and the device's own twips per pixel.
class PrintTarget {
 public:
  PrintTarget(QPainter& painter, bool isPreview);

  QPainter& Painter() const { return painter_; }
  bool IsPreview() const { return isPreview_; }
  double TwipsPerPixelX() const { return twipsPerPixelX_; }
  double TwipsPerPixelY() const { return twipsPerPixelY_; }

  // Target millimetres as device pixels, unrounded.
  double PixelsX(double millimetres) const;
  double PixelsY(double millimetres) const;
  QRectF Pixels(const QRectF& millimetres) const;

  // The painter's font, and measures of a text in it, in target millimetres.
  void SetFont(const QFont& font);
  double TextWidth(const QString& text) const;
  double TextHeight() const;

 private:
  QPainter& painter_;
  bool isPreview_;
  double twipsPerPixelX_;
  double twipsPerPixelY_;
};

}  // namespace OrvikClient2
