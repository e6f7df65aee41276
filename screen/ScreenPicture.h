#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace OrvikScreen2 {

// The screen's picture: a black area that keeps its drawing in memory, so
// the system repaints it without asking the drawer.
class ScreenPicture : public QWidget {
  Q_OBJECT

 public:
  explicit ScreenPicture(QWidget* parent = nullptr);

  // The drawing at the picture's present size; cleared when the size changed.
  QImage& Image();
  void Clear();
  // The font and text colour given last, as the picture's device keeps them.
  QFont CurrentFont;
  QColor CurrentColor;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace OrvikScreen2
