#include "common/ctlPictureBox.h"

#include <QPainter>

namespace Common {

ctlPictureBox::ctlPictureBox(QWidget* parent) : QWidget(parent) {}

QImage& ctlPictureBox::Canvas() {
  FitCanvas();
  return canvas_;
}

void ctlPictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_);
}

void ctlPictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitCanvas();
}

// A box that was never shown gets no resize events, so the canvas also
// follows the size when it is asked for.
void ctlPictureBox::FitCanvas() {
  if (canvas_.size() == size()) return;
  QImage fitted(size(), QImage::Format_ARGB32_Premultiplied);
  fitted.fill(palette().color(QPalette::Window));
  QPainter painter(&fitted);
  painter.drawImage(0, 0, canvas_);
  canvas_ = fitted;
}

}  // namespace Common
