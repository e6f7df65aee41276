#pragma once

#include <QWidget>

class QLabel;
class QScrollBar;

namespace OrvikClientCtrl2 {

// A large drawing seen through a smaller viewport with a vertical and a
// horizontal scroll bar. The host draws into the content surface
// (PictureBoxObject), sizes it, and then calls RefreshPosition, which lets the
// bars reach the part of the surface that does not fit. A bar unit moves the
// content by 5 twips. A press on the viewport beside the surface is raised as
// OutAreaMouseDown. The bars never keep the focus: it passes to the surface.
class ctlScrollPicture : public QWidget {
  Q_OBJECT

 public:
  // Twips of content movement a bar unit.
  static constexpr int kTwipsPerBarUnit = 5;

  explicit ctlScrollPicture(QWidget* parent = nullptr);

  QLabel* PictureBoxObject() const { return picMain_; }
  // Sets the bars' ranges and large steps to the surface's present size; a
  // bar beyond its new range comes back to its end.
  void RefreshPosition();

  // A length in twips as whole bar units, halves to the even unit.
  static int ToBarUnits(double twips);

 signals:
  // The position is in the viewport's pixels.
  void OutAreaMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceParts();
  void MoveContent();

  QWidget* Picture1_;
  QLabel* picMain_;
  QScrollBar* VScroll1_;
  QScrollBar* HScroll1_;
  QWidget* Picture2_;
};

}  // namespace OrvikClientCtrl2
