/*
 * Turns the choice in a drop-down into a course of the main data and back, relying on the entries
 * standing in course table order.
 */
#include "controls/shell/ctlCourseCombo.h"

#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsCourseData;

ctlCourseCombo::ctlCourseCombo(QWidget* parent)
    : ctlSelectorCombo(QStringLiteral("cboCourse"), parent) {}

void ctlCourseCombo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  FollowMainData(clientSystem);
}

clsCourseData* ctlCourseCombo::CourseData() const {
  const int entry = SelectedEntry();
  // Entry numbers above 0 are course numbers as they stand: entry 2 is course 2. Entry 0 or below,
  // or no main data, gives nullptr.
  return entry > 0 && MainData() ? MainData()->CourseData(entry) : nullptr;
}

void ctlCourseCombo::setCourseData(const clsCourseData* courseData) {
  SelectObject(MainData() ? MainData()->CourseDataTable() : nullptr, courseData);
}

QStringList ctlCourseCombo::EntryNames() {
  QStringList names;
  // Without main data the list of names stays empty.
  if (MainData())
    for (const auto& courseData : *MainData()->CourseDataTable()) names << courseData->CourseName();
  return names;
}

void ctlCourseCombo::RaiseClick() {
  emit Click(CourseData());
}

ORVIK_REGISTER_CONTROL(ctlCourseCombo)

}  // namespace OrvikClientCtrl2
