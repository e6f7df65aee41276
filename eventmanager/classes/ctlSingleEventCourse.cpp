/*
 * Fills the course grid from the document's course table and turns the page's commands into
 * changes of that table or into windows working on it. Grid rows and table positions both count
 * from 1, so the current record is the position to look up, and 0 stands for no record. Commands
 * that change data end with a notice to the document or leave the change to it, and its
 * CourseListChanged signal brings an active page up to date. The windows belong to the document's
 * main window, not to this page.
 */
#include "eventmanager/classes/ctlSingleEventCourse.h"

#include <QApplication>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/ManagerNames.h"
#include "eventmanager/classes/frmCourseControl.h"
#include "eventmanager/classes/frmManagerCourseEdit.h"
#include "eventmanager/classes/frmSort.h"
#include "eventmanager/document/clsSingleEventManager.h"

namespace OrvikEventManager2 {

namespace {

// The escaped backslash reaches the formatter as a single one, which marks the m as a plain letter
// instead of a format code.
const QString kCoursePageMetreFormat = QStringLiteral("#,0\\m");

}  // namespace

ctlSingleEventCourse::ctlSingleEventCourse(QWidget* parent)
    : ManagerListPage(parent, QStringLiteral("ctlSingleEventCourse"), "RES_COURSE_DATA") {
  setObjectName(QStringLiteral("ctlSingleEventCourse"));
  Grid()->setObjectName(QStringLiteral("grdCourse"));
  AddWholeLabel(1740);
  AddWholeButton(kWholeCourseLength, "RES_WHOLE_SETTING_COURSE_LENGTH", 2040,
                 [this] { ShowValueWindow(QStringLiteral("frmCourseLength")); });
  AddWholeButton(kWholeCoursePattern, "RES_WHOLE_SETTING_COURSE_PATTERN", 2520,
                 [this] { ShowCourseControlWindow(); });
}

void ctlSingleEventCourse::ListenToDocument() {
  // The page's own commands don't redraw the grid; they count on this signal, as a change made
  // elsewhere does.
  connect(Document(), &clsSingleEventManager::CourseListChanged, this,
          [this] { Run("CourseListChanged", [this] { RefreshWhenActive(); }); });
}

int ctlSingleEventCourse::RecordCount() const {
  return Document() ? Document()->CourseTable().Count() : 0;
}

void ctlSingleEventCourse::FillGrid() {
  OrvikClientCtrl2::ViewGrid& grid = *Grid();
  if (SmallView())
    grid.SetColumns({840, 690, 690, 390, 2940});
  else
    grid.SetColumns({840, 690, 690, 390, 8250});
  grid.SetHeaderTexts({"RES_CLIENT_CONTROL_COURSE_NAME", "RES_COURSE_LENGTH", "RES_COURSE_CLIMB",
                       "RES_CLIENT_CONTROL_COUNT", "RES_CLIENT_CONTROL_COURSE_SETTING"});
  for (int column = 1; column <= 3; ++column) grid.SetColumnAlignment(column, Qt::AlignRight);
  int row = 0;
  for (const auto& course : Document()->CourseTable()) {
    // Counted up before the first write, so the first course lands in row 1, the same number as
    // its position in the table.
    ++row;
    grid.SetText(row, 0, course->CourseName());
    grid.SetText(row, 1, course->CourseLengthToString(kCoursePageMetreFormat, QString()));
    grid.SetText(row, 2, course->CourseClimbToString(kCoursePageMetreFormat, QString()));
    grid.SetText(row, 3, QString::number(course->ControlCount()));
    grid.SetText(row, 4, course->ControlSettingToString(true));
  }
}

void ctlSingleEventCourse::AddNew() {
  if (!Loaded()) return;
  const QString name = AskNewName("RES_NEW_COURSE_INPUT_MESSAGE");
  if (name.isEmpty()) return;
  // A name already in use ends the command here with nothing created; classes refer to courses by
  // name, so two courses of one name could not be told apart.
  if (ManagerNames::NameTaken(Document()->CourseTable(), name, [](const OrvikClient2::clsManagerCourse& course) { return course.CourseName(); })) return;
  Document()->CreateNewCourse(name);
}

// Classes run on the course lose it (letter case counts); entries stay as they are.
void ctlSingleEventCourse::DeleteCurrent() {
  const int position = CurrentRecord();
  if (position == 0) return;
  CourseTableType& table = Document()->CourseTable();
  // Copied before the removal, since the record may be gone afterwards and the name is still
  // needed to find its classes.
  const QString name = table.Item(position)->CourseName();
  if (!ConfirmDelete(name)) return;
  table.Remove(position);
  for (const auto& record : Document()->ClassTable())
    if (record->CourseName() == name) record->setCourseName(QString());
  // Both notices wait until the two tables agree, so a listener that reads the classes finds none
  // still naming the removed course.
  Document()->NoticeCourseDataChanged();
  Document()->NoticeClassDataChanged();
}

void ctlSingleEventCourse::ShowSortWindow() {
  if (!Loaded()) return;
  auto* window = new frmSort(Document()->MainFormObject());
  window->InitByCourseList(Document());
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), window);
}

void ctlSingleEventCourse::OpenCurrent() {
  const int position = CurrentRecord();
  if (position == 0) return;
  auto* dialog = new frmManagerCourseEdit(Document()->MainFormObject());
  // The editor receives the record itself, so the position is needed only here and may change
  // while the dialog is open.
  dialog->DataSet(Document(), Document()->CourseTable().Item(position));
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), dialog);
}

// At most one in the program: an open one comes forward as it is.
void ctlSingleEventCourse::ShowCourseControlWindow() {
  if (!Loaded() || RecordCount() == 0) return;
  for (QWidget* open : QApplication::topLevelWidgets()) {
    // The visibility test passes over a window that was closed but not yet destroyed, which can
    // still be among the top-level widgets.
    if (qobject_cast<frmCourseControl*>(open) == nullptr || !open->isVisible()) continue;
    OrvikClientCtrl2::OpenWindowList::BringForward(open);
    return;
  }
  auto* window = new frmCourseControl(Document()->MainFormObject());
  window->DataSet(Document());
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), window);
}

ORVIK_REGISTER_CONTROL(ctlSingleEventCourse)

}  // namespace OrvikEventManager2
