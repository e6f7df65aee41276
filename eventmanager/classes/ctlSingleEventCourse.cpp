#include "eventmanager/classes/ctlSingleEventCourse.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/ManagerNames.h"
#include "eventmanager/classes/frmCourseControl.h"
#include "eventmanager/classes/frmManagerCourseEdit.h"
#include "eventmanager/classes/frmSort.h"
#include "eventmanager/document/clsSingleEventManager.h"

namespace OrvikEventManager2 {

namespace {

const QString kCoursePageMetreFormat = QStringLiteral("#,0\\m");

}  // namespace

ctlSingleEventCourse::ctlSingleEventCourse(QWidget* parent)
    : ManagerListPage(parent, QStringLiteral("ctlSingleEventCourse"), "RES_COURSE_DATA") {
  setObjectName(QStringLiteral("ctlSingleEventCourse"));
  Grid()->setObjectName(QStringLiteral("grdCourse"));
  using Common::basCommonFunction::GetResourceText;
  lblWhole_ = OrvikClientCtrl2::Placed(new QLabel(GetResourceText("RES_WHOLE_SETTING"), this), 11460, 1740, 1200, 255);
  lblWhole_->setObjectName(QStringLiteral("lblWhole1"));
  cmdWholeCoursePattern_ = OrvikClientCtrl2::Placed(
      new QPushButton(GetResourceText("RES_WHOLE_SETTING_COURSE_PATTERN"), this), 11400, 2520, 1275, 315);
  cmdWholeCoursePattern_->setObjectName(QStringLiteral("cmdWhole5"));
  cmdWholeCoursePattern_->setAutoDefault(false);
  Common::basCommonFunction::ApplyFontToControls({lblWhole_, cmdWholeCoursePattern_});
  Common::ContentWidth::FitText(lblWhole_);
  Common::ContentWidth::FitText(cmdWholeCoursePattern_);
  connect(cmdWholeCoursePattern_, &QPushButton::clicked, this,
          [this] { Run("cmdWhole_Click", [this] { ShowCourseControlWindow(); }); });
}

// The course-wide controls keep to the page's right and bottom edges.
void ctlSingleEventCourse::resizeEvent(QResizeEvent* event) {
  ManagerListPage::resizeEvent(event);
  using Common::frmTwips::kTwipsPerPixel;
  const int dw = width() * kTwipsPerPixel - kDesignWidth;
  const int dh = height() * kTwipsPerPixel - kDesignHeight;
  if (height() * kTwipsPerPixel <= 1500 || width() * kTwipsPerPixel <= 4500) return;
  lblWhole_->move(Common::frmTwips::ToPixels(11460 + dw), Common::frmTwips::ToPixels(1740 + dh));
  cmdWholeCoursePattern_->move(Common::frmTwips::ToPixels(11400 + dw), Common::frmTwips::ToPixels(2520 + dh));
}

void ctlSingleEventCourse::ListenToDocument() {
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
    ++row;
    grid.SetText(row, 0, course->CourseName());
    grid.SetText(row, 1, course->CourseLengthToString(kCoursePageMetreFormat, QString()));
    grid.SetText(row, 2, course->CourseClimbToString(kCoursePageMetreFormat, QString()));
    grid.SetText(row, 3, QString::number(course->ControlCount()));
    grid.SetText(row, 4, course->ControlSettingToString(true));
  }
  cmdWholeCoursePattern_->setEnabled(row > 0);
}

void ctlSingleEventCourse::AddNew() {
  if (!Loaded()) return;
  const QString name = AskNewName("RES_NEW_COURSE_INPUT_MESSAGE");
  if (name.isEmpty()) return;
  for (const auto& course : Document()->CourseTable())
    if (ManagerNames::SameName(course->CourseName(), name)) return;
  Document()->CreateNewCourse(name);
}

// Classes run on the course lose it (letter case counts); entries stay as they are.
void ctlSingleEventCourse::DeleteCurrent() {
  const int position = CurrentRecord();
  if (position == 0) return;
  CourseTableType& table = Document()->CourseTable();
  const QString name = table.Item(position)->CourseName();
  if (!ConfirmDelete(name)) return;
  table.Remove(position);
  for (const auto& record : Document()->ClassTable())
    if (record->CourseName() == name) record->setCourseName(QString());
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
  dialog->DataSet(Document(), Document()->CourseTable().Item(position));
  Common::basCommonFunction::ShowFormModeless(Document()->MainFormObject(), dialog);
}

// At most one in the program: an open one comes forward as it is.
void ctlSingleEventCourse::ShowCourseControlWindow() {
  if (!Loaded() || RecordCount() == 0) return;
  for (QWidget* open : QApplication::topLevelWidgets()) {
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
