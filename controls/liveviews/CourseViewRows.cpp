/*
 * Turns the course table of the main data into six display texts per course and leads from a row
 * back to the identity of its course, so a caller can work with texts and identities and need not
 * hold course pointers.
 */
#include "controls/liveviews/CourseViewRows.h"

#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClientCtrl2 {

QList<QStringList> CourseViewRows::Rows(const OrvikClient2::clsMainData& mainData) {
  using Common::basCommonFunction::GetResourceText;
  const QString pointO = GetResourceText("RES_COURSE_METHOD_POINT_O");
  const QString freePointO = GetResourceText("RES_COURSE_METHOD_FREE_POINT_O");
  QList<QStringList> rows;
  const auto courses = mainData.CourseDataTable();
  rows.reserve(courses->Count());
  for (const auto& course : *courses)
    rows.append({course->CourseName(), course->CourseTypeToString(pointO, freePointO),
                 course->CourseLengthToString(), course->CourseClimbToString(),
                 QString::number(course->ControlCount()), course->ControlSettingToString(true)});
  return rows;
}

// The row goes to the lookup unshifted, so row 1 asks for course 1; a null answer becomes an empty
// identity.
QString CourseViewRows::ObjectId(const OrvikClient2::clsMainData& mainData, int row) {
  const OrvikClient2::clsCourseData* course = mainData.CourseData(row);
  return course != nullptr ? course->ObjectId() : QString();
}

}  // namespace OrvikClientCtrl2
