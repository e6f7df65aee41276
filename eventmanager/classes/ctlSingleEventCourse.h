#pragma once

#include "eventmanager/classes/ManagerListPage.h"

namespace OrvikEventManager2 {

// The course page: the document's courses in course order with length,
// climb, number of controls and the control setting (no-timing legs shown
// "__"; the setting column narrow in the small view). New asks for a name,
// Delete removes the current course after asking and takes it from the
// classes that named it, Sort opens a list order window and a double click a
// course edit dialog; each request opens another window, owned by the
// document's main window. The lengths button opens the course length
// window and the course-pattern button the controls of all courses in one
// window, each once in the program.
class ctlSingleEventCourse : public ManagerListPage {
  Q_OBJECT

 public:
  enum WholeSetting { kWholeCourseLength = 4, kWholeCoursePattern = 5 };

  explicit ctlSingleEventCourse(QWidget* parent = nullptr);

  void AddNew() override;
  void DeleteCurrent() override;
  void ShowSortWindow() override;
  void OpenCurrent() override;
  void ShowCourseControlWindow();
  QPushButton* CoursePatternButton() const { return WholeButton(kWholeCoursePattern); }

 protected:
  int RecordCount() const override;
  void FillGrid() override;
  void ListenToDocument() override;
};

}  // namespace OrvikEventManager2
