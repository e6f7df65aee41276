#include "screen/ScreenPicture.h"

#include <QPainter>

namespace OrvikScreen2 {

ScreenPicture::ScreenPicture(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& ScreenPicture::Image() {
  if (image_.size() != size()) {
    image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Point sizes as on the screens the pages were laid out for: 96 dots an inch.
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
    image_.fill(Qt::black);
  }
  return image_;
}

void ScreenPicture::Clear() { Image().fill(Qt::black); }

void ScreenPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.drawImage(0, 0, image_);
}

}  // namespace OrvikScreen2
