#pragma once

#include "controls/liveviews/MainDataGridView.h"

namespace OrvikClientCtrl2 {

// Every course of the event as a pane view: name, type, length, climb,
// number of controls and the control sequence, one row per course in the
// order of the course table. A double-click on a course opens its window.
class ctlCourseView : public MainDataGridView {
  Q_OBJECT

 public:
  explicit ctlCourseView(QWidget* parent = nullptr);

 protected:
  QList<QStringList> Rows(const OrvikClient2::clsMainData& mainData) const override;

 private:
  QString CourseOfRow(int row) const;
};

}  // namespace OrvikClientCtrl2
