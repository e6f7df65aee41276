/*
 * Builds and runs the edit window for one course record of a document. DataSet fills the boxes
 * from the shared record and only then shows the panel; the record keeps its old values until
 * Confirm has passed every check and calls Write, so Cancel has nothing to undo. The watcher calls
 * back on Enter and when a box is left, and Confirm repeats the same checks for the boxes nobody
 * visited. loading_ mutes the checks while code rather than the user sets a text. Closing lets go
 * of document and record, so DataSet has to come before Confirm, and anything that needs the
 * document before close().
 */
#include "eventmanager/classes/frmManagerCourseEdit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/CourseControlText.h"
#include "eventmanager/classes/EditBoxWatcher.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/classes/ManagerNames.h"
#include "eventmanager/classes/YesNoOptions.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/SoundPlayer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsManagerCourse;
using OrvikClientCtrl2::Placed;
namespace ControlText = CourseControlText;

// Goes to the watcher as it stands and, with the suffix .cmdOK_Click, to RunEventHandler.
const QString kCourseEditRoutine = QStringLiteral("frmManagerCourseEdit");
// The sizes here and the places in the constructor are twips; ToPixels converts them before Qt
// sees them.
constexpr int kCourseEditWidth = 8100;
constexpr int kCourseEditHeight = 6900;
constexpr int kCourseEditBoxHeight = 300;

// left is the left edge of the caption; the box starts 1760 twips further right, so the name box
// with left 240 stands at 2000.
struct CourseDataPlace {
  int index;
  QString label;
  int left;
  int top;
  int width;
};

// Where Enter moves on to from a data box: name, short name, file name,
// length, climb, then the first control box (-1).
int NextDataBox(int index) {
  // Enter passes over the course type list, which the tab order visits between file name and
  // length.
  switch (index) {
    case frmManagerCourseEdit::kName: return frmManagerCourseEdit::kShortName;
    case frmManagerCourseEdit::kShortName: return frmManagerCourseEdit::kFileName;
    case frmManagerCourseEdit::kFileName: return frmManagerCourseEdit::kLength;
    case frmManagerCourseEdit::kLength: return frmManagerCourseEdit::kClimb;
    default: return -1;
  }
}

// The number a length or climb box is written as: the number at its start,
// halves to even; nothing when it is beyond 32 bits.
std::optional<qint32> TypedMetres(const QString& text) {
  // 2500.5 becomes 2500 and 2501.5 becomes 2502. An empty result makes DataBoxAccepted refuse the
  // box, while Write turns it into 0.
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text));
}


}  // namespace

// Creates the widgets once and leaves the panel hidden for DataSet. The watcher is made first
// because the boxes are handed to it as they are created, and ShowPage(0) runs near the end
// because it touches every control box, every caption and both arrows.
frmManagerCourseEdit::frmManagerCourseEdit(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("frmManagerCourseEdit"));
  // Qt deletes the window after an accepted close, so a caller must not use its pointer after
  // Cancel or a successful Confirm.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setWindowTitle(GetResourceText("RES_WINDOW_COURSE_EDIT"));
  pnlEdit_ = Placed(new QWidget(this), 0, 0, kCourseEditWidth, kCourseEditHeight);
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  pnlEdit_->hide();
  // The callbacks give the watcher the loading state, the handling of Enter and the test for
  // leaving a box. They capture this, so the watcher must not outlive the members they use.
  boxWatcher_ = new EditBoxWatcher(
      this, kCourseEditRoutine, [this] { return loading_; }, [this](QLineEdit* box) { EnterInBox(box); },
      [this](QLineEdit* box) { return BoxAccepted(box); });

  const QString metres = QStringLiteral(" (m)");
  const CourseDataPlace places[] = {
      {kName, GetResourceText("RES_CLIENT_CONTROL_COURSE_NAME"), 240, 210, 2200},
      {kShortName, GetResourceText("RES_COURSE_SHORT_NAME"), 4440, 210, 1600},
      {kFileName, GetResourceText("RES_CONTROL_OUTPUT_FILE_NAME"), 240, 570, 2200},
      {kLength, GetResourceText("RES_COURSE_LENGTH") + metres, 240, 930, 900},
      {kClimb, GetResourceText("RES_COURSE_CLIMB") + metres, 4440, 930, 900},
  };
  for (const CourseDataPlace& place : places) {
    auto* label = Placed(new QLabel(place.label, pnlEdit_), place.left, place.top + 30, 1700, 255);
    label->setObjectName(QStringLiteral("lblData%1").arg(place.index));
    QLineEdit* box = Placed(new QLineEdit(pnlEdit_), place.left + 1760, place.top, place.width, kCourseEditBoxHeight);
    box->setObjectName(QStringLiteral("txtData%1").arg(place.index));
    boxWatcher_->Watch(box);
    // The indexes 2 and 5 have no entry in places, so these two slots of txtData_ stay null; a
    // loop over the whole array may compare the pointers but not follow them.
    txtData_[place.index] = box;
  }
  txtData_[kLength]->setAlignment(Qt::AlignRight);
  txtData_[kClimb]->setAlignment(Qt::AlignRight);
  Placed(new QLabel(GetResourceText("RES_COURSE_METHOD"), pnlEdit_), 4440, 600, 1700, 255);
  cboMethodType_ = Placed(new QComboBox(pnlEdit_), 6200, 570, 1660, 315);
  cboMethodType_->setObjectName(QStringLiteral("cboMethodType"));
  // The order of the two items is fixed: DataSet and Write both take index 1 as free point and
  // index 0 as the other type.
  cboMethodType_->addItem(GetResourceText("RES_COURSE_METHOD_POINT_O"));
  cboMethodType_->addItem(GetResourceText("RES_COURSE_METHOD_FREE_POINT_O"));

  fraStart_ = new YesNoOptions(pnlEdit_, "RES_LIFT_UP_START", 1560, 4000);
  fraStart_->setObjectName(QStringLiteral("fraStart"));
  fraStart_->move(Common::frmTwips::ToPixels(240), Common::frmTwips::ToPixels(1320));
  fraFinish_ = new YesNoOptions(pnlEdit_, "RES_PANCHING_FINISH", 1560, 3600);
  fraFinish_->setObjectName(QStringLiteral("fraFinish"));
  fraFinish_->move(Common::frmTwips::ToPixels(4440), Common::frmTwips::ToPixels(1320));
  txtFinish_ = Placed(new QLineEdit(pnlEdit_), 6000, 1650, 1740, kCourseEditBoxHeight);
  txtFinish_->setObjectName(QStringLiteral("txtFinish"));
  boxWatcher_->Watch(txtFinish_);
  // Focus given to the option group lands in the finish box.
  fraFinish_->setFocusProxy(txtFinish_);
  // Typing a finish code answers the finish question with Yes. An empty text or a lone * leaves
  // the choice alone, and so does a text set under loading_.
  connect(txtFinish_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (loading_ || text.isEmpty() || text == QStringLiteral("*")) return;
    fraFinish_->Choose(true);
  });

  auto* unitNote = Placed(new QLabel(GetResourceText("RES_MULTI_UNIT_MESSAGE"), pnlEdit_), 240, 2040, 7600, 255);
  unitNote->setObjectName(QStringLiteral("lblMultiUnit"));
  // Every page uses the same 48 places, four columns of 12, and ShowPage decides which set is
  // seen. For k = 61, j is 13, so column 1 and row 1: the caption reads 62 and the box stands at
  // left 2790, top 2640, on page 61 / 48 = 1.
  for (int k = 0; k < kControlBoxes; ++k) {
    const int j = k % kBoxesPerPage;
    const int column = j / 12;
    const int row = j % 12;
    lblControlCaption_[k] = Placed(new QLabel(QString::number(k + 1), pnlEdit_),
                                   1950 * column + 330, 300 * row + 2400, 480, 255);
    lblControlCaption_[k]->setAlignment(Qt::AlignRight);
    txtControl_[k] = Placed(new QLineEdit(pnlEdit_), 1950 * column + 840, 300 * row + 2340, 900, kCourseEditBoxHeight);
    txtControl_[k]->setObjectName(QStringLiteral("txtControl%1").arg(k));
    boxWatcher_->Watch(txtControl_[k]);
  }
  auto* finishNote = Placed(new QLabel(GetResourceText("RES_MESSAGE_SI_FINISH_STATION"), pnlEdit_),
                            240, 6000, 7600, 255);
  finishNote->setObjectName(QStringLiteral("lblSiFinish"));
  cmdLeftShow_ = Placed(new OrvikClientCtrl2::ctlFloatButton(pnlEdit_), 240, 6360, 600, 345);
  cmdLeftShow_->setObjectName(QStringLiteral("cmdLeftShow"));
  cmdLeftShow_->setCaption1(QStringLiteral("<"));
  cmdLeftShow_->setCaption2(QString());
  cmdLeftShow_->setStyle(2);
  cmdRightShow_ = Placed(new OrvikClientCtrl2::ctlFloatButton(pnlEdit_), 960, 6360, 600, 345);
  cmdRightShow_->setObjectName(QStringLiteral("cmdRightShow"));
  cmdRightShow_->setCaption1(QStringLiteral(">"));
  cmdRightShow_->setCaption2(QString());
  cmdRightShow_->setStyle(2);
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), pnlEdit_), 5460, 6360, 1200, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), pnlEdit_), 6720,
                      6360, 1200, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  boxWatcher_->setCancelButton(cmdCancel_);
  // Tab order: the data boxes, then the control boxes in their order.
  QWidget* previous = txtData_[kName];
  for (QWidget* next : {static_cast<QWidget*>(txtData_[kShortName]), static_cast<QWidget*>(txtData_[kFileName]),
                        static_cast<QWidget*>(cboMethodType_), static_cast<QWidget*>(txtData_[kLength]),
                        static_cast<QWidget*>(txtData_[kClimb])}) {
    setTabOrder(previous, next);
    previous = next;
  }
  for (QLineEdit* box : txtControl_) {
    setTabOrder(previous, box);
    previous = box;
  }
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QPushButton* button : {cmdOK_, cmdCancel_}) button->setAutoDefault(false);
  setFixedSize(Common::frmTwips::ToPixels(kCourseEditWidth), Common::frmTwips::ToPixels(kCourseEditHeight));
  ShowPage(0);

  connect(cmdLeftShow_, &OrvikClientCtrl2::ctlFloatButton::Click, this, [this] { ShowPage(page_ - 1); });
  connect(cmdRightShow_, &OrvikClientCtrl2::ctlFloatButton::Click, this, [this] { ShowPage(page_ + 1); });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCourseEditRoutine + QStringLiteral(".cmdOK_Click"), [this] { Confirm(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

frmManagerCourseEdit::~frmManagerCourseEdit() {
  // The boxes go after this window's members: they must not reach them.
  delete boxWatcher_;
  // A window destroyed without a close event still holds the record here; after a close both
  // members are already empty.
  ReleaseDocument();
}

// Keeps a share of the record, so Write changes the very object the caller passed. With a null
// document or record the panel stays hidden and Confirm returns false. It expects a fresh window:
// control boxes past the course's last control are not emptied.
void frmManagerCourseEdit::DataSet(clsSingleEventManager* aSingleEventManager,
                                   std::shared_ptr<clsManagerCourse> CourseData) {
  document_ = aSingleEventManager;
  record_ = std::move(CourseData);
  if (!document_ || !record_) return;
  // Without this flag, filling the finish box would run its change handler as if the user had
  // typed.
  loading_ = true;
  const clsManagerCourse& course = *record_;
  txtData_[kName]->setText(course.CourseName());
  txtData_[kShortName]->setText(course.CourseShortName());
  txtData_[kFileName]->setText(course.FileName());
  cboMethodType_->setCurrentIndex(course.IsFreePoint() ? 1 : 0);
  txtData_[kLength]->setText(course.CourseLengthToString(QStringLiteral("0"), QString()));
  txtData_[kClimb]->setText(course.CourseClimbToString(QStringLiteral("0"), QString()));
  // The first argument tells whether the record defines an answer, the second which one. The
  // finish text follows, and loading_ keeps it from turning a recorded No into Yes.
  fraStart_->ShowChoice(!course.StartIsNotDefined(), course.IsLiftUpStart());
  fraFinish_->ShowChoice(!course.FinishIsNotDefined(), course.IsPunchingFinish());
  txtFinish_->setText(course.FinishIsNotDefined() ? QString() : ControlText::FinishBoxText(course));
  // The course counts its controls from 1, the boxes from 0. A course with 200 controls shows its
  // first 192 here, and Confirm later refuses to write it.
  const int controls = std::clamp(course.ControlCount(), 0, kControlBoxes);
  for (int i = 1; i <= controls; ++i) txtControl_[i - 1]->setText(ControlText::ControlBoxText(course, i));
  loading_ = false;
  pnlEdit_->show();
}

// Takes any number: it is clamped, so the arrows can pass page_ - 1 or page_ + 1 unchecked. Page 1
// shows boxes 48 to 95. Boxes on the other pages are only hidden; they keep their text and Confirm
// reads them too.
void frmManagerCourseEdit::ShowPage(int page) {
  page_ = std::clamp(page, 0, kPageCount - 1);
  for (int k = 0; k < kControlBoxes; ++k) {
    const bool shown = k / kBoxesPerPage == page_;
    txtControl_[k]->setVisible(shown);
    lblControlCaption_[k]->setVisible(shown);
  }
  cmdLeftShow_->setVisible(page_ > 0);
  cmdRightShow_->setVisible(page_ < kPageCount - 1);
}

// The result is false in every case, so a failing check can end with "return Refuse(box)".
bool frmManagerCourseEdit::Refuse(QWidget* focus) {
  ManagerBoxRules::RefusalBeep();
  Common::basCommonFunction::SafeSetFocus(focus);
  return false;
}

// A bare test without beep, focus change or rewriting, so both the watcher's callback and
// CheckDataBox can use it. Name and short name pass with any text; an empty or duplicate name is
// refused only in Confirm.
bool frmManagerCourseEdit::DataBoxAccepted(int index) const {
  const QString text = txtData_[index]->text();
  // Length and climb may stay empty. Otherwise the text must be numeric and fit 32 bits once
  // rounded: 3000000000 is a number but lies above 2147483647, so it is refused.
  if (index == kLength || index == kClimb)
    return text.isEmpty() || (Platform::NumberText::IsNumeric(text) && TypedMetres(text));
  return index != kFileName || ManagerNames::IsAllowedFileName(text.trimmed());
}

bool frmManagerCourseEdit::CheckDataBox(int index) {
  if (loading_ || DataBoxAccepted(index)) return true;
  return Refuse(txtData_[index]);
}

// Shared by the control boxes and the finish box; finishBox selects the rule Normalized applies.
// An accepted text is replaced by its normalized form, a refused one stays for the user to
// correct.
bool frmManagerCourseEdit::CheckBoxText(QLineEdit* box, bool finishBox) {
  if (loading_) return true;
  const std::optional<QString> shown = ControlText::Normalized(box->text(), finishBox);
  if (!shown) return Refuse(box);
  if (*shown != box->text()) {
    // The rewriting is not typing: under loading_ the finish box's handler does not choose Yes
    // because of it.
    loading_ = true;
    box->setText(*shown);
    loading_ = false;
  }
  return true;
}

bool frmManagerCourseEdit::CheckControlBox(int index) { return CheckBoxText(txtControl_[index], false); }

bool frmManagerCourseEdit::CheckFinishBox() { return CheckBoxText(txtFinish_, true); }

// Tells the box's group by looking its pointer up. A refused box ends the method before the focus
// moves on.
void frmManagerCourseEdit::EnterInBox(QLineEdit* box) {
  const auto data = std::find(txtData_.begin(), txtData_.end(), box);
  if (data != txtData_.end()) {
    const int index = static_cast<int>(data - txtData_.begin());
    if (!CheckDataBox(index)) return;
    const int next = NextDataBox(index);
    if (next >= 0) {
      Common::basCommonFunction::SafeSetFocus(txtData_[next]);
      return;
    }
    ShowPage(0);
    Common::basCommonFunction::SafeSetFocus(txtControl_[0]);
    return;
  }
  // Enter in the finish box only checks it; the focus is not sent anywhere else.
  if (box == txtFinish_) {
    CheckFinishBox();
    return;
  }
  // Only data boxes, the finish box and control boxes are given to the watcher, so what is left
  // here must be a control box and the search finds it.
  const int k = static_cast<int>(std::find(txtControl_.begin(), txtControl_.end(), box) - txtControl_.begin());
  if (!CheckControlBox(k)) return;
  if (k == kControlBoxes - 1) {
    Common::basCommonFunction::SafeSetFocus(cmdOK_);
    return;
  }
  // The page has to turn before the focus moves, as the next box is still hidden. Enter in k = 47
  // gives 48 % 48 == 0, so page 1 comes up and box 48 gets the focus.
  if ((k + 1) % kBoxesPerPage == 0) ShowPage((k + 1) / kBoxesPerPage);
  Common::basCommonFunction::SafeSetFocus(txtControl_[k + 1]);
}

// Normalized is asked first so that a refused text never reaches CheckBoxText, whose Refuse would
// add a second refusal to the watcher's. An accepted text does go through it, to be rewritten in
// its normalized form.
bool frmManagerCourseEdit::BoxAccepted(QLineEdit* box) {
  const auto data = std::find(txtData_.begin(), txtData_.end(), box);
  if (data != txtData_.end()) return DataBoxAccepted(static_cast<int>(data - txtData_.begin()));
  const bool finish = box == txtFinish_;
  return ControlText::Normalized(box->text(), finish) && CheckBoxText(box, finish);
}

// Runs from the single boxes to the rules between them, then to the comparison with the other
// courses, and writes last. Each refusal returns before Write, so the record and the tables are
// still as they were.
bool frmManagerCourseEdit::Confirm() {
  if (!document_ || !record_) return false;
  for (int index : {kName, kShortName, kFileName, kLength, kClimb})
    if (!CheckDataBox(index)) return false;
  for (int k = 0; k < kControlBoxes; ++k) {
    if (CheckControlBox(k)) continue;
    // The refused box can be on a hidden page: box 100 belongs to page 100 / 48 = 2, which must be
    // up before the box is given the focus.
    ShowPage(k / kBoxesPerPage);
    return Refuse(txtControl_[k]);
  }
  if (!CheckFinishBox()) return false;
  // The boxes cannot hold the controls beyond the last: written back they would be lost.
  if (record_->ControlCount() > kControlBoxes) {
    ManagerBoxRules::RefusalBeep();
    return false;
  }
  // The trimmed forms are what is compared and what is written, so a name differing only by outer
  // blanks counts as the same.
  const QString name = txtData_[kName]->text().trimmed();
  const QString fileName = txtData_[kFileName]->text().trimmed();
  if (name.isEmpty()) return Refuse(txtData_[kName]);
  CourseTableType& courses = document_->CourseTable();
  for (const auto& other : courses) {
    // The record is told apart by its address, not its name; otherwise a course saved under its
    // old name would clash with itself. File names must differ as well, but several courses may
    // have none.
    if (other.get() == record_.get()) continue;
    if (ManagerNames::SameName(other->CourseName(), name)) return Refuse(txtData_[kName]);
    if (!fileName.isEmpty() && ManagerNames::SameName(other->FileName(), fileName))
      return Refuse(txtData_[kFileName]);
  }
  // The loop above compared names; this asks about the table's keys, because Write puts a renamed
  // course under the new name.
  if (ManagerNames::KeyHeldByOther(courses, record_.get(), name)) return Refuse(txtData_[kName]);
  if (!fraStart_->IsChosen()) {
    fraStart_->ShowMissing();
    ManagerBoxRules::RefusalBeep();
    return false;
  }
  if (!fraFinish_->IsChosen()) {
    fraFinish_->ShowMissing();
    return Refuse(txtFinish_);
  }
  // scan.gap is the index of a control box to refuse, negative when there is none; scan.controls
  // is the count handed on to Write.
  const ControlText::BoxScan scan = ControlText::ScanBoxes(BoxTexts());
  if (scan.gap >= 0) return Refuse(txtControl_[scan.gap]);
  // Yes for the punching finish needs at least one code in the finish box; No goes through without
  // one.
  const ControlText::Parts finish = ControlText::Split(txtFinish_->text());
  if (fraFinish_->IsYes() && finish.codes.isEmpty()) return Refuse(txtFinish_);
  const bool classesRenamed = Write(name, fileName, scan.controls);
  // The notices come after Write, so that listeners find the finished record, and before close(),
  // whose closeEvent clears document_.
  document_->NoticeCourseDataChanged();
  // The class page shows the course names: it must not keep the old one.
  if (classesRenamed) document_->NoticeClassDataChanged();
  close();
  return true;
}

// Every check has passed: nothing below can be refused. True when a class
// took the new name.
bool frmManagerCourseEdit::Write(const QString& name, const QString& fileName, int controlCount) {
  clsManagerCourse& course = *record_;
  // Taken before setCourseName replaces it: the classes are found by the old name.
  const QString oldName = course.CourseName();
  bool classesRenamed = false;
  for (const auto& record : document_->ClassTable()) {
    // Classes refer to their course by name, so those holding exactly the old one are moved along.
    // With an unchanged name every class is skipped and the result is false.
    if (record->CourseName() != oldName || oldName == name) continue;
    record->setCourseName(name);
    classesRenamed = true;
  }
  if (name != oldName) ManagerNames::ReKeyInPlace(document_->CourseTable(), record_.get(), name);
  // Confirm insisted on an answer to both questions, so neither can still be undefined.
  course.setStartIsNotDefined(false);
  course.setFinishIsNotDefined(false);
  course.setCourseName(name);
  // Must stay ahead of WriteBoxes, which puts the controls back from the boxes; called after it,
  // this would wipe the new ones.
  course.ClearControlSetting();
  course.setFileName(fileName);
  course.setCourseShortName(txtData_[kShortName]->text());
  course.setIsFreePoint(cboMethodType_->currentIndex() == 1);
  // An empty length or climb passes the checks and is stored as 0.
  course.setCourseLength(TypedMetres(txtData_[kLength]->text()).value_or(0));
  course.setCourseClimb(TypedMetres(txtData_[kClimb]->text()).value_or(0));
  course.setIsLiftUpStart(fraStart_->IsYes());
  ControlText::WriteBoxes(course, BoxTexts(), controlCount, txtFinish_->text(), fraFinish_->IsYes());
  return classesRenamed;
}

QRadioButton* frmManagerCourseEdit::StartOption(int index) const { return fraStart_->Option(index); }

QRadioButton* frmManagerCourseEdit::FinishOption(int index) const { return fraFinish_->Option(index); }

// Returns 192 texts, hidden pages and empty boxes included, so that a position in the list, such
// as scan.gap, is also an index into txtControl_.
QStringList frmManagerCourseEdit::BoxTexts() const {
  QStringList texts;
  for (const QLineEdit* box : txtControl_) texts << box->text();
  return texts;
}

// OK and Cancel both come through here. The record is let go at once, without waiting for Qt to
// delete the window.
void frmManagerCourseEdit::closeEvent(QCloseEvent* event) {
  ReleaseDocument();
  QWidget::closeEvent(event);
}

// Drops this window's share of the record only. It may run twice, and afterwards Confirm returns
// false at its first line.
void frmManagerCourseEdit::ReleaseDocument() {
  document_ = nullptr;
  record_.reset();
}

ORVIK_REGISTER_CONTROL(frmManagerCourseEdit)

}  // namespace OrvikEventManager2
