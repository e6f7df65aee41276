#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace OrvikClient2 {
class clsCourseData;
}

namespace OrvikClientCtrl2 {

class ctlEmitLabelView;

// The correct label pattern of a course: an Emit label with the course's
// codes marked, which a click turns over. One such window serves the whole
// program.
class frmCorrectLabel : public QWidget {
  Q_OBJECT

 public:
  explicit frmCorrectLabel(QWidget* parent = nullptr);

  // Brings the open window forward, whatever course it shows; without one,
  // opens a new window on the course, owned by `owner`.
  static frmCorrectLabel* ShowForCourse(QWidget* owner, const OrvikClient2::clsCourseData& course);

  void DataSet(const OrvikClient2::clsCourseData& course);

  ctlEmitLabelView* LabelView() const { return picEmitLabel_; }
  QLabel* HintLabel() const { return lblClick_; }

 private:
  QFrame* shape1_;
  QLabel* lblClick_;
  ctlEmitLabelView* picEmitLabel_;
};

}  // namespace OrvikClientCtrl2
