/*
 * Lets the user edit the length and the climb of the courses as two columns of text in the paged
 * window it derives from. DataSet takes the document's courses into a snapshot and hands the
 * window their names and both sets of values; WriteValues turns the edited texts into whole
 * numbers and puts them back into the courses. Names, values and snapshot are built in the same
 * order, so an item number stands for the same course in each.
 */
#include "eventmanager/classes/frmCourseLength.h"

#include "controls/shell/ControlFactory.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/document/clsSingleEventManager.h"

namespace OrvikEventManager2 {

namespace {

using OrvikClient2::clsManagerCourse;

// Used as the index into Values(), so the numbers must follow the order of the columns in the
// constructor and of the value lists in DataSet.
enum CourseLengthKind { kLength = 0, kClimb = 1 };
const QString kWholeMetres = QStringLiteral("0");

}  // namespace

frmCourseLength::frmCourseLength(QWidget* parent)
    : PagedValueWindow(parent, {QStringLiteral("frmCourseLength"),
                                "RES_WINDOW_COURSE_LENGTH",
                                "RES_COURSE_LENGTH_MESSAGE",
                                "RES_COURSE_LENGTH_UNIT",
                                3,
                                3600,
                                1020,
                                {{QStringLiteral("txtData"), QStringLiteral("lblData"),
                                  "RES_CLIENT_CONTROL_COURSE_LENGTH", 1080, 855},
                                 {QStringLiteral("txtData2"), QStringLiteral("lblData2"),
                                  "RES_CLIENT_CONTROL_COURSE_CLIMB", 1980, 855}}}) {}

void frmCourseLength::DataSet(clsSingleEventManager* aSingleEventManager) {
  if (!aSingleEventManager) return;
  records_.Take(aSingleEventManager->CourseTable());
  SetItems(aSingleEventManager,
           records_.Texts([](const clsManagerCourse& course) { return course.CourseName(); }),
           {records_.Texts([](const clsManagerCourse& course) {
              return course.CourseLengthToString(kWholeMetres, QString());
            }),
            records_.Texts([](const clsManagerCourse& course) {
              return course.CourseClimbToString(kWholeMetres, QString());
            })});
}

std::optional<QString> frmCourseLength::Accepted(int, const QString& text) const {
  return ManagerBoxRules::NumberText(text);
}

void frmCourseLength::WriteValues() {
  records_.WriteKept(Document()->CourseTable(), [this](clsManagerCourse& course, int item) {
    course.setCourseLength(ManagerBoxRules::WholeNumberOf(Values(kLength)[item]));
    course.setCourseClimb(ManagerBoxRules::WholeNumberOf(Values(kClimb)[item]));
  });
  // Sent once, after the whole pass over the courses, not for each course.
  Document()->NoticeCourseDataChanged();
}

ORVIK_REGISTER_CONTROL(frmCourseLength)

}  // namespace OrvikEventManager2
