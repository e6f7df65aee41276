/*
 * Edits one class of the event in a dialog: its name, course, times, rounding, counts and file
 * name. DataSet has to come first; it fills the boxes from the record and uncovers the panel.
 * After that the event filter checks a box when Enter is pressed or the focus leaves it, and
 * Confirm checks all of them again before it sets the record's values. Boxes are addressed by
 * index throughout, selectedCourse_ holds the chosen course apart from the list, and loading_
 * marks changes the window makes itself. Closing lets go of document and record.
 */
#include "eventmanager/classes/frmManagerClassEdit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/classes/ManagerNames.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;
namespace Rules = ManagerBoxRules;

const QString kClassEditRoutine = QStringLiteral("frmManagerClassEdit");
const QString kClassEditTimeFormat = Common::CbasGeneral::kTimePatternH;
// Times are fractions of a day here, so one second is 1/86400. Confirm stores it in place of a
// rounding unit of zero.
constexpr double kClassEditOneSecond = 1.0 / 86400.0;

// Where a box's label and box stand: label key, left, top, box width (twips).
struct ClassBoxPlace {
  int index;
  const char* labelKey;
  int left;
  int top;
  int width;
};
constexpr int kClassEditLabelWidth = 2250;
constexpr int kClassEditBoxHeight = 300;
// The order of the rows is the order in which the boxes are created, and so Qt's default Tab
// order; the index alone decides the slot in txtData_. Every box index needs a row, as later code
// uses the slots without a null test.
const ClassBoxPlace kClassBoxPlaces[] = {
    {frmManagerClassEdit::kName, "RES_CLIENT_CONTROL_CLASS_NAME", 240, 240, 3000},
    {frmManagerClassEdit::kWinningTime, "RES_WINNING_TIME", 240, 1140, 1200},
    {frmManagerClassEdit::kLimitTime, "RES_WINDOW_LIMIT_TIME", 240, 1500, 1200},
    {frmManagerClassEdit::kFinishLimit, "RES_FINISH_LIMIT", 240, 1860, 1200},
    {frmManagerClassEdit::kPrizeCount, "RES_WINDOW_PRIZE_COUNT", 3840, 1140, 900},
    {frmManagerClassEdit::kQualifyCount, "RES_WINDOW_QUALIFY_COUNT", 3840, 1500, 900},
    {frmManagerClassEdit::kFileName, "RES_FILE_NAME", 3840, 1860, 1800},
    // Below the visible edge: filled, checked and written, never shown.
    {frmManagerClassEdit::kLimitPercent, "RES_WINDOW_LIMIT_PERCENT", 240, 3300, 900},
    {frmManagerClassEdit::kRoundUnit, "RES_WINDOW_ROUND_UNIT", 3840, 3660, 1200},
};
constexpr int kClassEditWidth = 8160;
// The last two rows of the table start at 3300 and 3660, below this height, while their panel is
// 4200 tall, so the window's edge cuts them off.
constexpr int kClassEditHeight = 2940;

// Where Enter moves on to from a box once its check has passed.
QWidget* NextAfterClassBox(int index, const std::array<QLineEdit*, frmManagerClassEdit::kBoxCount>& boxes,
                   QWidget* ok) {
  // The time boxes lead down the left column: winning time, limit time, finish limit. Whichever
  // index is the highest needs a case of its own, because the default would read past the end of
  // the array.
  switch (index) {
    case frmManagerClassEdit::kLimitTime: return boxes[frmManagerClassEdit::kFinishLimit];
    case frmManagerClassEdit::kFileName: return ok;
    case frmManagerClassEdit::kWinningTime: return boxes[frmManagerClassEdit::kLimitTime];
    default: return boxes[index + 1];
  }
}

}  // namespace

frmManagerClassEdit::frmManagerClassEdit(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("frmManagerClassEdit"));
  // Qt deletes the window after an accepted close, so a plain pointer to it must not be used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setWindowTitle(GetResourceText("RES_WINDOW_CHANGE_CLASS_SETTING"));
  lblWait_ = Placed(new QLabel(QStringLiteral("Please wait ..."), this), 240, 240, 3000, 300);
  pnlEdit_ = Placed(new QWidget(this), 0, 0, kClassEditWidth, 4200);
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  pnlEdit_->setAutoFillBackground(true);
  // Until DataSet shows the panel, only the wait label beneath it can be seen.
  pnlEdit_->hide();
  for (const ClassBoxPlace& place : kClassBoxPlaces) {
    auto* label = Placed(new QLabel(GetResourceText(place.labelKey), pnlEdit_), place.left,
                         place.top + 30, kClassEditLabelWidth, 255);
    label->setObjectName(QStringLiteral("lblData%1").arg(place.index));
    QLineEdit* box = Placed(new QLineEdit(pnlEdit_), place.left + kClassEditLabelWidth, place.top,
                            place.width, kClassEditBoxHeight);
    box->setObjectName(QStringLiteral("txtData%1").arg(place.index));
    OrvikClientCtrl2::SelectTextOnFocus(box);
    box->installEventFilter(this);
    txtData_[place.index] = box;
  }
  for (int index : {kWinningTime, kLimitTime, kFinishLimit, kPrizeCount, kQualifyCount, kLimitPercent})
    txtData_[index]->setAlignment(Qt::AlignRight);
  Placed(new QLabel(QStringLiteral("%"), pnlEdit_), 240 + kClassEditLabelWidth + 960, 3330, 200, 255);
  auto* courseLabel = Placed(new QLabel(GetResourceText("RES_CLIENT_COURSE"), pnlEdit_), 240, 630,
                             kClassEditLabelWidth, 255);
  courseLabel->setObjectName(QStringLiteral("lblCourse"));
  cboCourse_ = Placed(new QComboBox(pnlEdit_), 240 + kClassEditLabelWidth, 600, 3000, 315);
  cboCourse_->setObjectName(QStringLiteral("cboCourse"));
  cmdNew_ = Placed(new QPushButton(GetResourceText("RES_NEW_COURSE"), pnlEdit_), 5640, 585, 1800, 345);
  cmdNew_->setObjectName(QStringLiteral("cmdNew"));
  Placed(new QLabel(GetResourceText("RES_WINDOW_ROUND_TYPE"), pnlEdit_), 240, 3690, kClassEditLabelWidth, 255);
  cboRoundType_ = Placed(new QComboBox(pnlEdit_), 240 + kClassEditLabelWidth, 3660, 1500, 315);
  cboRoundType_->setObjectName(QStringLiteral("cboRoundType"));
  // The position in this list is the stored rounding type: DataSet and Confirm cast between index
  // and OrvikRoundType, so the entries must keep the order of that enum's values.
  for (const char* key : {"RES_WINDOW_ROUND_NONE", "RES_WINDOW_ROUND_OFF", "RES_WINDOW_ROUND_DOWN",
                          "RES_WINDOW_ROUND_UP"})
    cboRoundType_->addItem(GetResourceText(key));
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), pnlEdit_), 5460, 2400,
                  1200, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), pnlEdit_), 6720,
                      2400, 1200, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  // Has to follow the creation of the controls, since findChildren finds only those that exist by
  // now. The fonts also come before the buttons are fitted, as the width of a text depends on its
  // font.
  for (QWidget* control : findChildren<QWidget*>())
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  for (QPushButton* button : {cmdNew_, cmdOK_, cmdCancel_}) {
    button->setAutoDefault(false);
    Common::ContentWidth::FitText(button);
  }
  setFixedSize(Common::frmTwips::ToPixels(kClassEditWidth), Common::frmTwips::ToPixels(kClassEditHeight));

  // QComboBox sends activated for a choice by the user, not for setCurrentIndex. Choosing the
  // blank first entry makes the name empty, which means no course.
  connect(cboCourse_, &QComboBox::activated, this, [this](int) {
    if (!loading_) selectedCourse_ = cboCourse_->currentText();
  });
  connect(cmdNew_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kClassEditRoutine + QStringLiteral(".cmdNew_Click"), [this] { CreateCourse(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kClassEditRoutine + QStringLiteral(".cmdOK_Click"), [this] { Confirm(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

// Covers a window destroyed without having been closed; after a close there is nothing left to
// release.
frmManagerClassEdit::~frmManagerClassEdit() { ReleaseDocument(); }

void frmManagerClassEdit::DataSet(clsSingleEventManager* aSingleEventManager,
                                  std::shared_ptr<OrvikClient2::clsManagerClass> aClassData) {
  // Cuts the connection to an earlier document; without this, a second DataSet for the same
  // document would refill the course list twice per change.
  ReleaseDocument();
  document_ = aSingleEventManager;
  record_ = std::move(aClassData);
  // On a first call with either one missing, the window stays on its wait label and Confirm
  // returns false.
  if (!document_ || !record_) return;
  connect(document_, &clsSingleEventManager::CourseListChanged, this, [this] {
    Common::RunEventHandler(kClassEditRoutine + QStringLiteral(".CourseListChanged"), [this] { FillCourseList(); });
  });
  // While this is set, the event filter passes box events on unchecked and CheckBox accepts any
  // text, so half-filled boxes are not judged.
  loading_ = true;
  const OrvikClient2::clsManagerClass& record = *record_;
  txtData_[kName]->setText(record.ClassName());
  txtData_[kLimitTime]->setText(record.LimitTimeToString(kClassEditTimeFormat, QString()));
  txtData_[kLimitPercent]->setText(record.LimitPercentToString(QStringLiteral("0"), QString()));
  txtData_[kRoundUnit]->setText(
      Common::CbasGeneral::FormatTimeOverDay(record.LimitRoundUnit(), kClassEditTimeFormat));
  txtData_[kFinishLimit]->setText(record.FinishTimeLimitToString(kClassEditTimeFormat, QString()));
  txtData_[kPrizeCount]->setText(QString::number(record.PrizeCount()));
  txtData_[kQualifyCount]->setText(QString::number(record.QualifyCount()));
  txtData_[kFileName]->setText(record.FileName());
  txtData_[kWinningTime]->setText(record.WinningTimeToString(kClassEditTimeFormat, QString()));
  cboRoundType_->setCurrentIndex(static_cast<int>(record.LimitRoundType()));
  // Must be set before the list is filled, because FillCourseList finds the entry to select by
  // this name.
  selectedCourse_ = record.CourseName();
  FillCourseList();
  loading_ = false;
  lblWait_->hide();
  pnlEdit_->show();
}

// The entry of the selected course name, the last that equals it; none when
// no course has that name, which OK then keeps.
void frmManagerClassEdit::FillCourseList() {
  if (!document_) return;
  // The earlier state is put back at the end instead of false, because DataSet calls this while it
  // is still loading.
  const bool wasLoading = loading_;
  loading_ = true;
  // The blank entry in front moves each course up by one. With courses A and B and B selected, the
  // list holds three entries when B is matched, so the index is 3 - 1 = 2.
  QStringList courses{QString()};
  int selected = -1;
  for (const auto& course : document_->CourseTable()) {
    courses << course->CourseName();
    if (course->CourseName() == selectedCourse_) selected = static_cast<int>(courses.size()) - 1;
  }
  cboCourse_->clear();
  cboCourse_->addItems(courses);
  // An empty name means the blank entry, even if a course with an empty name was matched in the
  // loop.
  if (selectedCourse_.isEmpty()) selected = 0;
  cboCourse_->setCurrentIndex(selected);
  loading_ = wasLoading;
}

// Returns the text the box is to hold, which may differ from the one typed, or nothing when it is
// refused. It changes no state, so the event filter can ask for a verdict before anything beeps or
// moves the focus.
std::optional<QString> frmManagerClassEdit::Accepted(int index, const QString& text) const {
  switch (index) {
    case kLimitTime: return Rules::LimitTimeText(text);
    case kWinningTime:
    case kRoundUnit: return Rules::DurationText(text);
    case kFinishLimit: return Rules::TimeText(text);
    case kPrizeCount:
    case kQualifyCount: return Rules::WholeNumberText(text, 0);
    case kLimitPercent: return Rules::WholeNumberText(text, 100);
    case kFileName:
      // The name is judged without its outer spaces but returned with them; Confirm trims it
      // before storing.
      if (!ManagerNames::IsAllowedFileName(text.trimmed())) return std::nullopt;
      return text;
    // Any class name passes here; whether it clashes with another is settled only in Confirm.
    default: return text;
  }
}

// The result is always false, so a check can refuse and return in one statement.
bool frmManagerClassEdit::Refuse(QWidget* focus) {
  ManagerBoxRules::RefusalBeep();
  Common::basCommonFunction::SafeSetFocus(focus);
  return false;
}

bool frmManagerClassEdit::CheckBox(int index) {
  if (loading_) return true;
  QLineEdit* box = txtData_[index];
  const std::optional<QString> accepted = Accepted(index, box->text());
  if (!accepted) return Refuse(box);
  // Replaced only when different, since setText also drops the selection and the undo history.
  if (*accepted != box->text()) {
    loading_ = true;
    box->setText(*accepted);
    loading_ = false;
  }
  return true;
}

void frmManagerClassEdit::MoveOnFromBox(int index) {
  if (!CheckBox(index)) return;
  // Moving the focus raises FocusOut on this box, so its text is checked a second time, by then in
  // its accepted form.
  Common::basCommonFunction::SafeSetFocus(NextAfterClassBox(index, txtData_, cmdOK_));
}

bool frmManagerClassEdit::eventFilter(QObject* watched, QEvent* event) {
  const auto found = std::find(txtData_.begin(), txtData_.end(), watched);
  if (found == txtData_.end() || loading_) return QWidget::eventFilter(watched, event);
  const int index = static_cast<int>(found - txtData_.begin());
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Common::RunEventHandler(kClassEditRoutine + QStringLiteral(".txtData_KeyPress"),
                              [this, index] { MoveOnFromBox(index); });
      // The key stops here and reaches neither the line edit nor the window.
      return true;
    }
  } else if (event->type() == QEvent::FocusOut &&
             static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
             QApplication::focusWidget() != cmdCancel_) {
    // The refused box takes the focus back once the focus change is over;
    // leaving for Cancel checks nothing, as nothing will be written.
    Common::RunEventHandler(kClassEditRoutine + QStringLiteral(".txtData_Validate"), [this, index] {
      const std::optional<QString> accepted = Accepted(index, txtData_[index]->text());
      // Only an accepted text goes on to CheckBox, which would otherwise set the focus at once, in
      // the middle of the focus change.
      if (accepted) {
        CheckBox(index);
        return;
      }
      ManagerBoxRules::RefusalBeep();
      // The box is the timer's context object, so the call is dropped if the box is destroyed
      // first.
      QTimer::singleShot(0, txtData_[index], [box = txtData_[index]] {
        Common::basCommonFunction::SafeSetFocus(box);
      });
    });
  }
  return QWidget::eventFilter(watched, event);
}

void frmManagerClassEdit::CreateCourse() {
  if (!document_) return;
  QString proposal = txtData_[kName]->text();
  const auto courseName = [](const OrvikClient2::clsManagerCourse& course) { return course.CourseName(); };
  // The class name is offered as the course name unless a course already has it; then the prompt
  // starts empty.
  if (ManagerNames::NameTaken(document_->CourseTable(), proposal, courseName)) proposal.clear();
  Platform::Prompt::Input input;
  input.prompt = GetResourceText("RES_NEW_COURSE_INPUT_MESSAGE");
  input.title = cmdNew_->text();
  input.defaultText = proposal;
  // A cancelled prompt and an empty answer both become an empty name and create nothing.
  const QString name = Platform::Prompt::Current().AskText(input).value_or(QString());
  if (name.isEmpty()) return;
  if (ManagerNames::NameTaken(document_->CourseTable(), name, courseName)) return;
  // The course enters the document right away, so Cancel in this window does not take it back.
  document_->CreateNewCourse(name);
  // A CourseListChanged that arrives during the creation refills the list under the old name, so
  // it is filled again once the new name is set.
  selectedCourse_ = name;
  FillCourseList();
}

bool frmManagerClassEdit::Confirm() {
  if (!document_ || !record_) return false;
  // Includes boxes that never had the focus and those below the visible edge. The first refusal
  // ends the loop before any value is set.
  for (int index = 0; index < kBoxCount; ++index)
    if (!CheckBox(index)) return false;
  const QString name = txtData_[kName]->text().trimmed();
  const QString fileName = txtData_[kFileName]->text().trimmed();
  const ManagerNames::ClassClash clash = ManagerNames::TakeClassName(
      document_->ClassTable(), document_->ScoreClassTable(), record_.get(), name, fileName);
  // A clash puts the focus on the box that caused it, and none of the setters below has run yet.
  if (clash != ManagerNames::ClassClash::None)
    return Refuse(txtData_[clash == ManagerNames::ClassClash::Name ? kName : kFileName]);
  OrvikClient2::clsManagerClass& record = *record_;
  record.setClassName(name);
  const double limit = Rules::TimeOf(txtData_[kLimitTime]->text());
  // Zero is stored as kNoTime, so a limit of zero means no limit; the finish limit below is
  // treated the same way, while the winning time is stored as it is.
  record.setLimitTime(limit == 0.0 ? OrvikClient2::kNoTime : limit);
  record.setLimitPercent(Rules::WholeNumberOf(txtData_[kLimitPercent]->text()));
  record.setLimitRoundType(static_cast<OrvikClient2::OrvikRoundType>(cboRoundType_->currentIndex()));
  const double unit = Rules::TimeOf(txtData_[kRoundUnit]->text());
  record.setLimitRoundUnit(unit == 0.0 ? kClassEditOneSecond : unit);
  const double finishLimit = Rules::TimeOf(txtData_[kFinishLimit]->text());
  record.setFinishTimeLimit(finishLimit == 0.0 ? OrvikClient2::kNoTime : finishLimit);
  record.setPrizeCount(Rules::WholeNumberOf(txtData_[kPrizeCount]->text()));
  record.setQualifyCount(Rules::WholeNumberOf(txtData_[kQualifyCount]->text()));
  record.setFileName(fileName);
  // Taken from the member and not from the list, which shows no entry when the name matches no
  // course; its text would then wipe the stored name.
  record.setCourseName(selectedCourse_);
  record.setWinningTime(Rules::TimeOf(txtData_[kWinningTime]->text()));
  // Has to come before close(), whose closeEvent clears document_ and record_.
  document_->NoticeClassDataChanged();
  close();
  return true;
}

void frmManagerClassEdit::closeEvent(QCloseEvent* event) {
  // Done at the close because Qt deletes the window only later; until then no change of the course
  // list should reach it.
  ReleaseDocument();
  QWidget::closeEvent(event);
}

void frmManagerClassEdit::ReleaseDocument() {
  if (document_) document_->disconnect(this);
  document_ = nullptr;
  record_.reset();
}

ORVIK_REGISTER_CONTROL(frmManagerClassEdit)

}  // namespace OrvikEventManager2
