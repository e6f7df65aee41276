#pragma once

#include <QImage>
#include <QWidget>

namespace Common {

// A picture box whose drawing persists: what is painted on its canvas stays
// when the window repaints. The print manager draws and measures text on it.
class ctlPictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit ctlPictureBox(QWidget* parent = nullptr);

  // The surface to draw on (a QPainter device); it follows the box's size,
  // keeping what was drawn.
  QImage& Canvas();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitCanvas();

  QImage canvas_;
};

}  // namespace Common
