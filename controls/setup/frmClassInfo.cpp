/*
 * Shows one class in a read-only window: its counts, start times, winner, settlements and limits,
 * with a button to edit the class. DataSet ties the window to a client system and a class id, lays
 * it out once and connects the signals. From then on data refreshes redraw the values, while
 * connection and lock changes update only the change button. The class is looked up by id whenever
 * it is needed, so no pointer to it is kept between events. Closing or destroying the window goes
 * through Release, which cuts the connections and clears the pointers.
 */
#include "controls/setup/frmClassInfo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WindowMember.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::CbasGeneral::kTimePatternH;

const QString kClassInfoRoutine = QStringLiteral("frmClassInfo");
const QString kClassEditWindow = QStringLiteral("frmClassEdit");
// A settlement with one of these negative values is a state, not a time. SettlementText compares
// for equality, which works because a double holds these numbers exactly.
constexpr double kNoSettlement = -1.0;
constexpr double kSettlementUndecided = -2.0;
constexpr double kSettlementDone = -3.0;

// The caption of each value label; the start times stand under the start
// count's caption.
constexpr const char* kClassInfoCaptionKeys[frmClassInfo::kFieldCount] = {
    "RES_CONTROL_COURSE",
    "RES_SIDE_PANEL_COUNTER_ENTRY",
    "RES_SIDE_PANEL_COUNTER_START",
    "RES_SIDE_PANEL_COUNTER_DNS",
    "RES_SIDE_PANEL_COUNTER_FINISH",
    "RES_SIDE_PANEL_COUNTER_MIKIKAN",
    "RES_SIDE_PANEL_COUNTER_START",
    "RES_WINDOW_FIRST_PLACE",
    "RES_WINDOW_WINNER_SETTLEMENT",
    "RES_WINNING_TIME",
    "RES_WINDOW_PRIZE_COUNT",
    "RES_WINDOW_PRIZE_SETTLEMENT",
    "RES_WINDOW_QUALIFY_COUNT",
    "RES_WINDOW_QUALIFY_SETTLEMENT",
    "RES_WINDOW_LIMIT_TIME",
    "RES_WINDOW_LIMIT_PERCENT",
    "RES_FINISH_LIMIT",
};

// Twips. A settlement stands beside its count, in the right-hand column.
constexpr int kClassInfoMargin = 240;
constexpr int kClassInfoTop = 600;
constexpr int kClassInfoRowHeight = 300;
constexpr int kClassInfoCaptionWidth = 2100;
constexpr int kClassInfoValueWidth = 2400;

// These two share the row of the field listed before them, so each must directly follow its count
// in the field order.
bool StandsBeside(int field) {
  return field == frmClassInfo::kPrizeSettlement || field == frmClassInfo::kQualifySettlement;
}

QLabel* NewClassInfoLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Class, course and runner names are shown as typed; Qt would otherwise render a text that looks
  // like HTML as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// The three state values are tested first, since they must not reach the time formatter. A real
// time is set between the two resource words: with P before and S after, 1:05:30 gives "P 1:05:30
// S". An empty first word also drops its space.
QString frmClassInfo::SettlementText(double settlement) {
  if (settlement == kNoSettlement) return GetResourceText("RES_WINDOW_SETTLEMENT_NONE");
  if (settlement == kSettlementUndecided) return GetResourceText("RES_WINDOW_MITEI");
  if (settlement == kSettlementDone) return GetResourceText("RES_WINDOW_SETTLEMENT_DONE");
  const QString pre = Platform::TrimSpaces(GetResourceText("RES_WINDOW_SETTLEMENT_TIME_PRE"));
  const QString post = Platform::TrimSpaces(GetResourceText("RES_WINDOW_SETTLEMENT_TIME_POST"));
  return (pre.isEmpty() ? QString() : pre + QLatin1Char(' ')) +
         Common::CbasGeneral::FormatTimeOverDay(settlement, QStringLiteral("h:nn:ss")) +
         QLatin1Char(' ') + post;
}

frmClassInfo::frmClassInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  // close() also deletes the window, so nothing may use a plain pointer to it after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kClassInfoRoutine);
  setWindowTitle(GetResourceText("RES_WINDOW_CLASS_INFO"));
  picDisplay_ = new QWidget(this);
  picDisplay_->setObjectName(QStringLiteral("picDisplay"));
  // Stays hidden until RefreshDisplay finds the class, so unfilled labels do not show; the two
  // buttons are children of the form itself and are not affected.
  picDisplay_->hide();
  lblClassName_ = NewClassInfoLabel(picDisplay_, QStringLiteral("lblClassName"));
  for (int field = 0; field < kFieldCount; ++field) {
    QLabel* caption = NewClassInfoLabel(picDisplay_, QStringLiteral("lblCaption%1").arg(field));
    caption->setText(GetResourceText(kClassInfoCaptionKeys[field]));
    lblCaption_.append(caption);
    lblValue_.append(NewClassInfoLabel(picDisplay_, QStringLiteral("lblValue%1").arg(field)));
  }
  lblFirstName_ = NewClassInfoLabel(picDisplay_, QStringLiteral("lblFirstName"));
  lblLimitPercentTime_ = NewClassInfoLabel(picDisplay_, QStringLiteral("lblLimitPercentTime"));
  // A QLabel has no signal for a double-click, so the form watches these two and opens the course
  // or the winner from eventFilter.
  Value(kCourse)->installEventFilter(this);
  lblFirstName_->installEventFilter(this);
  cmdChange_ = new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CHANGE"), this);
  cmdChange_->setObjectName(QStringLiteral("cmdChange"));
  cmdClose_ = new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), this);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdChange_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kClassInfoRoutine, [this] { OpenClassEdit(); }); });
}

// Covers a window destroyed without being closed, for instance with its parent; after a close the
// pointers are already clear and Release does nothing.
frmClassInfo::~frmClassInfo() {
  Release();
}

void frmClassInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
  // Dropping the earlier connections first lets DataSet be called again without a signal being
  // handled twice. With a null client system the window is left detached.
  Release();
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  objectId_ = objectId;
  mainData_ = clientSystem_->DataSystemObject()->MainDataObject();
  lockData_ = clientSystem_->NetworkSystemObject()->LockDataObject();
  if (!loaded_) Load();
  const auto refreshButton = [this] {
    Common::RunEventHandler(kClassInfoRoutine, [this] { RefreshChangeButton(); });
  };
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this, refreshButton);
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, refreshButton);
  connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this,
          [this] { Common::RunEventHandler(kClassInfoRoutine, [this] { RefreshDisplay(); }); });
  // The signal carries the id of the object concerned, and only a lock on this class changes the
  // button.
  const auto onLockChanged = [this](const QString& lockedId) {
    Common::RunEventHandler(kClassInfoRoutine, [&] {
      if (lockedId == objectId_) RefreshChangeButton();
    });
  };
  connect(lockData_, &OrvikClient2::clsLockData::Locked, this, onLockChanged);
  connect(lockData_, &OrvikClient2::clsLockData::Unlocked, this, onLockChanged);
  // The signals report only later changes, so the present state is read once here.
  RefreshChangeButton();
  RefreshDisplay();
}

void frmClassInfo::Load() {
  loaded_ = true;
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::ApplyControlFont(lblClassName_, 1, true, false);
  PlaceFitted(lblClassName_, kClassInfoMargin, 150, 6000, 330);
  using Common::frmTwips::ToPixels;
  const int gap = ToPixels(120);
  // Each column of values stands clear of the widest caption before it.
  int row = 0;
  // The columns are worked out from left to right in separate passes, since each needs the widest
  // caption before it. While the captions fit, the values start at 240 + 2100 = 2340 twips, the
  // side captions at 2340 + 2400 + 120 = 4860 and the side values at 4860 + 2100 = 6960.
  int valueLeft = ToPixels(kClassInfoMargin + kClassInfoCaptionWidth);
  QList<int> tops;
  for (int field = 0; field < kFieldCount; ++field) {
    // Stepping back reuses the row of the field before. In the order of the caption table, the
    // prize count takes row 10, its settlement row 10 again and the qualify count row 11, so the
    // 17 fields fill 15 rows.
    if (StandsBeside(field)) --row;
    tops.append(ToPixels(kClassInfoTop + kClassInfoRowHeight * row++));
    if (StandsBeside(field)) continue;
    QLabel* caption = lblCaption_.at(field);
    PlaceFitted(caption, kClassInfoMargin, 0, kClassInfoCaptionWidth, 255);
    caption->move(caption->x(), tops.last());
    valueLeft = qMax(valueLeft, caption->x() + caption->width() + gap);
  }
  const int sideLeft = valueLeft + ToPixels(kClassInfoValueWidth) + gap;
  int sideValueLeft = sideLeft + ToPixels(kClassInfoCaptionWidth);
  for (int field = 0; field < kFieldCount; ++field) {
    if (!StandsBeside(field)) continue;
    QLabel* caption = lblCaption_.at(field);
    PlaceFitted(caption, 0, 0, kClassInfoCaptionWidth, 255);
    caption->move(sideLeft, tops.at(field));
    sideValueLeft = qMax(sideValueLeft, caption->x() + caption->width() + gap);
  }
  for (int field = 0; field < kFieldCount; ++field) {
    const bool beside = StandsBeside(field);
    lblValue_.at(field)->setGeometry(beside ? sideValueLeft : valueLeft, tops.at(field),
                                     ToPixels(beside ? 1500 : kClassInfoValueWidth),
                                     ToPixels(255));
  }
  lblFirstName_->setGeometry(sideLeft, tops.at(kFirstPlace), ToPixels(3600), ToPixels(255));
  lblLimitPercentTime_->setGeometry(sideLeft, tops.at(kLimitPercent), ToPixels(1500),
                                    ToPixels(255));
  // The right edge is set by the side values or the winner's name, whichever reaches further. Both
  // end about 3600 twips after sideLeft while the side captions fit their 2100; a wider caption
  // pushes the side values out.
  const int width = qMax(sideValueLeft + ToPixels(1500), sideLeft + ToPixels(3600)) +
                    ToPixels(kClassInfoMargin);
  const int buttonsTop = ToPixels(kClassInfoTop + kClassInfoRowHeight * row + 180);
  PlaceFitted(cmdClose_, 0, 0, 1335, 375);
  PlaceFitted(cmdChange_, 0, 0, 1335, 375);
  cmdClose_->move(width - ToPixels(kClassInfoMargin) - cmdClose_->width(), buttonsTop);
  cmdChange_->move(cmdClose_->x() - gap - cmdChange_->width(), buttonsTop);
  picDisplay_->setGeometry(0, 0, width, buttonsTop);
  setFixedSize(width, buttonsTop + cmdClose_->height() + ToPixels(180));
  // An older window of the same class gives way; the others cascade.
  OpenWindowList::PlaceInsteadOfSameObject(this, kClassInfoRoutine);
}

void frmClassInfo::RefreshChangeButton() {
  // Without a connection the button is hidden; with one it is shown, but disabled while the class
  // is locked. With no lock data the class counts as unlocked.
  if (!clientSystem_ ||
      clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    cmdChange_->hide();
    return;
  }
  cmdChange_->show();
  cmdChange_->setEnabled(!lockData_ || !lockData_->IsLocked(objectId_));
}

void frmClassInfo::RefreshDisplay() {
  const OrvikClient2::clsClassData* classData =
      mainData_ ? mainData_->ClassData(objectId_) : nullptr;
  // When the id matches no class, the window stays open with its panel hidden, and a later refresh
  // that finds the class fills it again.
  if (classData == nullptr) {
    picDisplay_->hide();
    setWindowTitle(GetResourceText("RES_WINDOW_CLASS_INFO"));
    return;
  }
  setWindowTitle(classData->ClassName() + QStringLiteral(" - ") +
                 GetResourceText("RES_WINDOW_CLASS_INFO"));
  lblClassName_->setText(classData->ClassName());
  const OrvikClient2::clsCourseData* course = classData->CourseData();
  // The start and absent counts are derived: with 40 entered, 30 finished and 4 not finished, 34
  // are shown as started and 6 as absent. A runner in neither list counts among the 6.
  const int entered = classData->RunnerTable().Count();
  const int finished = classData->FinishList().Count();
  const int out = classData->NotFinishList().Count();
  const auto set = [this](Field field, const QString& text) { Value(field)->setText(text); };
  set(kCourse, course ? course->CourseName() : GetResourceText("RES_WINDOW_UNDEFINED"));
  set(kEntry, QString::number(entered));
  set(kStart, QString::number(finished + out));
  set(kDns, QString::number(entered - finished - out));
  set(kFinish, QString::number(finished));
  set(kNotFinished, QString::number(out));
  set(kWinningTime, classData->WinningTimeToString(kTimePatternH, QStringLiteral("-:--:--")));

  // The start list counts from 1, so its last runner is at Count(). An empty list has neither, so
  // it is tested for before each read.
  const OrvikClient2::clsStartList& starts = classData->StartList();
  const QString noStart = QStringLiteral("--:--:--");
  const QString firstStart =
      starts.Count() > 0 ? starts.RunnerData(1)->StartTimeToString(kTimePatternH) : noStart;
  const QString lastStart = starts.Count() > 0
                                ? starts.RunnerData(starts.Count())->StartTimeToString(kTimePatternH)
                                : noStart;
  set(kStartTimes, firstStart + GetResourceText("RES_MTR_MANAGER_TILDE") + lastStart);

  const OrvikClient2::clsRunnerData* first = classData->ResultList().FirstPlace();
  set(kFirstPlace, first ? first->ResultToString(-1, false) : QStringLiteral("--:--"));
  lblFirstName_->setText(first ? first->RunnerName() : QStringLiteral("--------------"));
  set(kWinnerSettlement, SettlementText(classData->WinnerSettlementTime()));

  const QString none = GetResourceText("RES_WINDOW_SETTLEMENT_NONE");
  // A settlement is asked for the last counted rank: three prizes show the settlement of rank 3. A
  // count of 0 has no such rank, so the text for none is shown and RankSettlementTime is not
  // called.
  const int prize = classData->PrizeCount();
  const int qualify = classData->QualifyCount();
  set(kPrizeCount, QString::number(prize));
  set(kPrizeSettlement, prize == 0 ? none : SettlementText(classData->RankSettlementTime(prize)));
  set(kQualifyCount, QString::number(qualify));
  set(kQualifySettlement,
      qualify == 0 ? none : SettlementText(classData->RankSettlementTime(qualify)));
  set(kLimitTime,
      classData->LimitTimeToString(kTimePatternH, GetResourceText("RES_WINDOW_UNDEFINED")));
  // A limit percent of 0 stands for no such limit. Caption, value and time are then hidden, but
  // the row keeps its place, as Load sets the layout only once.
  const bool percent = classData->LimitPercent() != 0;
  set(kLimitPercent, percent ? classData->LimitPercentToString(QStringLiteral("0\\%"), QString())
                             : QString());
  lblLimitPercentTime_->setText(
      percent ? classData->LimitPercentTimeToString(kTimePatternH, QString()) : QString());
  for (QLabel* label : {Caption(kLimitPercent), Value(kLimitPercent), lblLimitPercentTime_})
    label->setVisible(percent);
  set(kFinishLimit,
      classData->FinishTimeLimitToString(kTimePatternH, GetResourceText("RES_WINDOW_UNDEFINED")));
  for (QLabel* value : lblValue_) Common::ContentWidth::Refit(value);
  Common::ContentWidth::Refit(lblFirstName_);
  Common::ContentWidth::Refit(lblClassName_);
  picDisplay_->show();
}

void frmClassInfo::OpenClassEdit() {
  if (!clientSystem_) return;
  QWidget* window = OpenWindowList::Create(kClassEditWindow);
  // If DataSet throws, the window has not been shown yet, so it is deleted here and the error goes
  // on to the caller.
  try {
    WindowMember::Call(window, kClassEditWindow, QStringLiteral("DataSet"),
                       {QVariant::fromValue(clientSystem_.data()), objectId_});
  } catch (...) {
    delete window;
    throw;
  }
  Common::basCommonFunction::ShowFormModeless(clientSystem_->MainFormObject(), window);
  // Must come last: closing clears clientSystem_, which is used just above, and schedules this
  // window for deletion.
  close();
}

void frmClassInfo::OpenCourseWindow() {
  const OrvikClient2::clsClassData* classData =
      mainData_ ? mainData_->ClassData(objectId_) : nullptr;
  if (classData == nullptr || classData->CourseData() == nullptr) return;
  basClientControl::ShowObjectWindow(clientSystem_, classData->CourseData()->ObjectId());
}

void frmClassInfo::OpenFirstPlaceWindow() {
  const OrvikClient2::clsClassData* classData =
      mainData_ ? mainData_->ClassData(objectId_) : nullptr;
  const OrvikClient2::clsRunnerData* first =
      classData ? classData->ResultList().FirstPlace() : nullptr;
  if (first == nullptr) return;
  basClientControl::ShowObjectWindow(clientSystem_, first->ObjectId());
}

bool frmClassInfo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == Value(kCourse))
      Common::RunEventHandler(kClassInfoRoutine, [this] { OpenCourseWindow(); });
    else if (watched == lblFirstName_)
      Common::RunEventHandler(kClassInfoRoutine, [this] { OpenFirstPlaceWindow(); });
  }
  return QWidget::eventFilter(watched, event);
}

void frmClassInfo::closeEvent(QCloseEvent* event) {
  // The focus is moved before Release, which clears the client system that leads to the main form.
  if (clientSystem_) Common::basCommonFunction::SafeSetFocus(clientSystem_->MainFormObject());
  Release();
  QWidget::closeEvent(event);
}

void frmClassInfo::Release() {
  // The lambdas were connected with this form as their context, so disconnect(this) removes them
  // too. Each pointer is tested because it is null after an earlier Release, and because a
  // QPointer turns null when its object is destroyed first.
  if (clientSystem_) clientSystem_->disconnect(this);
  if (mainData_) mainData_->disconnect(this);
  if (lockData_) lockData_->disconnect(this);
  clientSystem_.clear();
  mainData_.clear();
  lockData_.clear();
}

ORVIK_REGISTER_CONTROL(frmClassInfo)

}  // namespace OrvikClientCtrl2
