#pragma once

#include <QVariant>
#include <QWidget>

#include "controls/cardviews/EmitLabelDrawing.h"
#include "platform/KeyedCollection.h"

class QPainter;

namespace OrvikClient2 {
class clsCourseData;
class clsEmitCardData;
class clsEmitChecker;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The paper label of an Emit card, drawn: the printed code positions with the
// card's punches, a course's order numbers and "F" for its finish, and a dot
// on every other position. A click turns the label over; the tooltip names
// the code under the pointer. It only draws: every assignment redraws at
// once, and it tells nobody anything.
class ctlEmitLabelView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 2535;
  static constexpr int kHeightTwips = 4215;
  // The pictures the label is drawn on.
  static constexpr int kPlainPicture = 0;
  static constexpr int kFrontPicture = 1;
  static constexpr int kBackPicture = 2;

  explicit ctlEmitLabelView(QWidget* parent = nullptr);

  // EmitLabelDrawing::kFront or kBack.
  void setLabelSide(int labelSide);
  // False draws on plain white instead of the label's face.
  void setDrawBackGround(bool drawBackGround);
  // A finished check: its card and course, with the controls it did not find
  // in red. It takes precedence over the card and course set alone.
  void setEmitCheckerObject(const OrvikClient2::clsEmitChecker* checker);
  void setEmitCardObject(const OrvikClient2::clsEmitCardData* card);
  // Texts to print on code positions, keyed by the code as decimal text.
  void setUnitToControlTableObject(const Platform::KeyedCollection<QVariant>* table);
  void setCourseDataObject(const OrvikClient2::clsCourseData* course);

  // The picture in use and what is drawn on it.
  int PictureIndex() const { return pictureIndex_; }
  const std::vector<EmitLabelDrawing::Mark>& ShownMarks() const { return marks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void DrawEmitLabel();
  void PaintFace(QPainter& painter) const;
  void PaintMark(QPainter& painter, const EmitLabelDrawing::Mark& mark) const;

  EmitLabelDrawing drawing_;
  std::vector<EmitLabelDrawing::Mark> marks_;
  int labelSide_ = EmitLabelDrawing::kFront;
  bool drawBackGround_ = true;
  int pictureIndex_ = kFrontPicture;
};

}  // namespace OrvikClientCtrl2
