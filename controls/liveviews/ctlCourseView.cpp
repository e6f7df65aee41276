/*
 * Feeds the base grid view with six column definitions and the row texts of CourseViewRows, and
 * leaves showing and refilling to the base class.
 */
#include "controls/liveviews/ctlCourseView.h"

#include "controls/liveviews/CourseViewRows.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlCourseView::ctlCourseView(QWidget* parent)
    : MainDataGridView(QStringLiteral("RES_CLIENT_CONTROL_COURSE_VIEW"),
                       {{"RES_CLIENT_CONTROL_COURSE_NAME", 1200, Qt::AlignLeft},
                        {"RES_COURSE_METHOD", 960, Qt::AlignLeft},
                        {"RES_CLIENT_CONTROL_COURSE_LENGTH", 750, Qt::AlignRight},
                        {"RES_CLIENT_CONTROL_COURSE_CLIMB", 690, Qt::AlignRight},
                        {"RES_CLIENT_CONTROL_COUNT", 420, Qt::AlignRight},
                        {"RES_CLIENT_CONTROL_COURSE_SETTING", 6000, Qt::AlignLeft}},
                       parent) {
  // The first, empty function means that a single click reports nothing; only the second, for the
  // double-click, yields a course.
  SetRowObjects({}, [this](int row) { return CourseOfRow(row); });
  // Shown from the first fill on.
  Body()->hide();
}

QList<QStringList> ctlCourseView::Rows(const OrvikClient2::clsMainData& mainData) const {
  return CourseViewRows::Rows(mainData);
}

QString ctlCourseView::CourseOfRow(int row) const {
  // The row number alone identifies the course, so ObjectId has to count in the order in which
  // Rows lists them.
  return MainData() != nullptr ? CourseViewRows::ObjectId(*MainData(), row) : QString();
}

ORVIK_REGISTER_CONTROL(ctlCourseView)

}  // namespace OrvikClientCtrl2
