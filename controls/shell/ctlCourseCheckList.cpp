/*
 * Fills a check list with course names and converts between its row numbers and the course
 * identities that the selection holds.
 */
#include "controls/shell/ctlCourseCheckList.h"

#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlCourseCheckList::ctlCourseCheckList(QWidget* parent)
    : SelectionCheckList(QStringLiteral("lstCourse"), AllRowsClick::Once, parent) {}

QStringList ctlCourseCheckList::LoadRows(const OrvikClient2::clsMainData& mainData) {
  return NamesOf(*mainData.CourseDataTable(), &OrvikClient2::clsCourseData::CourseName);
}

int ctlCourseCheckList::RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                                      const QString& identity) const {
  const OrvikClient2::clsCourseData* course = mainData.CourseData(identity);
  // CourseIndex counts from 1 and rows from 0, so the course with index 3 stands in row 2. An
  // identity without a course gives -1.
  return course != nullptr ? course->CourseIndex() - 1 : -1;
}

QString ctlCourseCheckList::IdentityOfRow(int row) const {
  return IdentityAtPlace(&OrvikClient2::clsMainData::CourseData, row);
}

ORVIK_REGISTER_CONTROL(ctlCourseCheckList)

}  // namespace OrvikClientCtrl2
