#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

namespace Telvane2 {

// A drawing target of the library: a white image with the pixel as its scale
// unit that keeps what is drawn on it (so it can be saved), with the pen,
// fill and text position state that drawing code sets before each call. A
// screen host shows the image in a widget of its own; the library itself
// draws without any window.
class clsPictureBox {
 public:
  clsPictureBox(int widthPixels, int heightPixels);
  ~clsPictureBox();
  clsPictureBox(const clsPictureBox&) = delete;
  clsPictureBox& operator=(const clsPictureBox&) = delete;

  int ScaleWidth() const { return image_.width(); }
  int ScaleHeight() const { return image_.height(); }
  // No border: the outer width is the scale width. A new width starts an
  // empty picture of that width.
  int OuterWidth() const { return image_.width(); }
  void SetOuterWidth(int widthPixels);

  // Colours are Windows RGB values, red in the lowest byte.
  void SetBackColor(qint32 color) { backColor_ = color; }
  // Clears the picture to the background colour.
  void Cls();

  QFont& Font() { return font_; }
  void SetDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }
  void SetForeColor(qint32 color) { foreColor_ = color; }
  void SetFillColor(qint32 color) { fillColor_ = color; }
  // 0 solid, 1 transparent.
  void SetFillStyle(int style) { fillStyle_ = style; }
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  void Line(double x1, double y1, double x2, double y2);
  void Box(double x1, double y1, double x2, double y2);
  void Circle(double x, double y, double radius);
  // The text at the current position in the fore colour; the position then
  // moves to the start of the next line.
  void Print(const QString& text);
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;

  // Ends the drawing in progress, so the image holds everything drawn.
  const QImage& Image() const;
  static QColor ToColor(qint32 color);

 private:
  // One painter for a run of drawing calls; a painter a call costs too much
  // for charts of thousands of lines.
  QPainter& Painter();
  void EndPainting() const;

  QImage image_;
  mutable std::unique_ptr<QPainter> painter_;
  QFont font_;
  qint32 backColor_ = 0xFFFFFF;
  qint32 foreColor_ = 0;
  qint32 fillColor_ = 0;
  int fillStyle_ = 1;
  int drawWidth_ = 1;
  double currentX_ = 0;
  double currentY_ = 0;
};

}  // namespace Telvane2
