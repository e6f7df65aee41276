#pragma once

#include "controls/shell/ctlSelectorCombo.h"

namespace OrvikClient2 {
class clsCourseData;
}

namespace OrvikClientCtrl2 {

// A drop-down of the running event's courses in table order, for a view or
// window that picks one (the empty entry stands for none). It follows the
// event by itself: after every refresh of the main data it loads the
// courses again when the event is a new one, and raises Click with the
// present choice, so that a host redrawing on Click follows the race.
class ctlCourseCombo : public ctlSelectorCombo {
  Q_OBJECT

 public:
  explicit ctlCourseCombo(QWidget* parent = nullptr);

  // The chosen course of the running event; nullptr for none.
  OrvikClient2::clsCourseData* CourseData() const;
  // nullptr chooses none; a course that is not one of the running event's
  // changes nothing and raises nothing.
  void setCourseData(const OrvikClient2::clsCourseData* courseData);
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

 signals:
  void Click(OrvikClient2::clsCourseData* courseData);

 private:
  QStringList EntryNames() override;
  void RaiseClick() override;
};

}  // namespace OrvikClientCtrl2
