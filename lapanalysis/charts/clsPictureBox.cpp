/*
 * Draws into an in-memory image through one painter that the first drawing call opens and later
 * calls share. Whatever replaces, refills or hands out the image closes that painter first, and
 * the next drawing call opens a new one. Since pen, brush and antialiasing persist in the painter,
 * each shape sets what it depends on.
 */
#include "lapanalysis/charts/clsPictureBox.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Telvane2 {

// A size below 1 becomes 1, since a QPainter cannot open on an empty image; Cls then fills the
// pixels, which QImage leaves uninitialised.
clsPictureBox::clsPictureBox(int widthPixels, int heightPixels)
    : image_(qMax(1, widthPixels), qMax(1, heightPixels), QImage::Format_RGB32) {
  Cls();
}

clsPictureBox::~clsPictureBox() {
  EndPainting();
}

QPainter& clsPictureBox::Painter() {
  if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
  return *painter_;
}

void clsPictureBox::EndPainting() const {
  painter_.reset();
}

const QImage& clsPictureBox::Image() const {
  EndPainting();
  return image_;
}

QColor clsPictureBox::ToColor(qint32 color) {
  // 0x0080FF gives red 255, green 128, blue 0.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void clsPictureBox::SetOuterWidth(int widthPixels) {
  // An unchanged width keeps the picture; a width below 1 is ignored.
  if (widthPixels == image_.width() || widthPixels < 1) return;
  EndPainting();
  image_ = QImage(widthPixels, image_.height(), QImage::Format_RGB32);
  Cls();
}

void clsPictureBox::Cls() {
  EndPainting();
  image_.fill(ToColor(backColor_));
  currentX_ = 0;
  currentY_ = 0;
}

void clsPictureBox::Line(double x1, double y1, double x2, double y2) {
  QPainter& painter = Painter();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ToColor(foreColor_), drawWidth_, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  currentX_ = x2;
  currentY_ = y2;
}

void clsPictureBox::Box(double x1, double y1, double x2, double y2) {
  QPainter& painter = Painter();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ToColor(foreColor_), drawWidth_));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  currentX_ = x2;
  currentY_ = y2;
}

void clsPictureBox::Circle(double x, double y, double radius) {
  QPainter& painter = Painter();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(ToColor(foreColor_), drawWidth_));
  painter.setBrush(fillStyle_ == 0 ? QBrush(ToColor(fillColor_)) : QBrush(Qt::NoBrush));
  painter.drawEllipse(QPointF(x, y), radius, radius);
  currentX_ = x;
  currentY_ = y;
}

void clsPictureBox::Print(const QString& text) {
  if (!text.isEmpty()) {
    QPainter& painter = Painter();
    painter.setFont(font_);
    painter.setPen(ToColor(foreColor_));
    const QFontMetricsF metrics(font_);
    // drawText takes the baseline, while currentY_ is the top of the line, hence the ascent.
    painter.drawText(QPointF(currentX_, currentY_ + metrics.ascent()), text);
  }
  // Empty text still advances one line, and x returns to 0, not to where the text began.
  currentX_ = 0;
  currentY_ += TextHeight(text);
}

double clsPictureBox::TextWidth(const QString& text) const {
  return QFontMetricsF(font_).horizontalAdvance(text);
}

double clsPictureBox::TextHeight(const QString&) const {
  return QFontMetricsF(font_).height();
}

}  // namespace Telvane2
