#pragma once

#include <QPointer>

#include "controls/resultviews/RunnerListView.h"

class QRadioButton;

namespace OrvikClient2 {
class clsScoreData;
}

namespace OrvikClientCtrl2 {

class ctlClassCombo;
class ctlCourseCombo;

// The live result list of one class or of one course, chosen on the tool
// bar: a class in result order with status symbols, ranks and results, a
// score class with its score results instead, or a course with the ranks in
// the course. It follows every refresh of the main data through its combos,
// of the score data while it shows a score class, and of the name display
// settings.
class ctlResultListView : public RunnerListView {
  Q_OBJECT

 public:
  explicit ctlResultListView(QWidget* parent = nullptr);

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  QRadioButton* ClassOption() const { return optClass_; }
  QRadioButton* CourseOption() const { return optCourse_; }
  ctlClassCombo* ClassCombo() const { return cboClass_; }
  ctlCourseCombo* CourseCombo() const { return cboCourse_; }
  bool IsScoreLayoutShown() const { return scoreLayoutShown_; }

 protected:
  void Refresh() override;
  void PlaceToolBar() override;

 private:
  void OnClassOption();
  void OnCourseOption();
  void SetClassLayout();
  void SetScoreLayout();
  void SetCourseLayout();
  QList<QStringList> ClassRows();
  QList<QStringList> CourseRows() const;

  QRadioButton* optClass_;
  ctlClassCombo* cboClass_;
  QRadioButton* optCourse_;
  ctlCourseCombo* cboCourse_;
  QPointer<OrvikClient2::clsScoreData> scoreData_;
  bool scoreLayoutShown_ = false;
  bool initialising_ = false;
};

}  // namespace OrvikClientCtrl2
