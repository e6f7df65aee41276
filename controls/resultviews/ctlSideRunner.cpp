/*
 * Shows one runner's current state as a side item: an upper place holds the start time or a
 * record, a lower place a countdown or a predicted rank. DataSet connects to the data sources and
 * sets the runner id; after that the data signals and a one-second timer all lead to
 * RefreshRunnerPanel. It derives a display state with StateOf, refills the slow labels with
 * FillLabels, swaps the panels with SwitchPanels and writes the ticking values with
 * ShowLiveValues. Times of day and durations are fractions of a day, so 0.5 is noon or twelve
 * hours.
 */
#include "controls/resultviews/ctlSideRunner.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <cmath>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/score/clsScoreData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/shell/CbasControl.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::FormatRankText;
using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsClassData;
using OrvikClient2::clsRunnerData;
using OrvikClient2::kNoTime;
using OrvikClient2::OrvikRunnerStatus;
using State = ctlSideRunner::DisplayStateType;

const QString kSideRunnerClock = QStringLiteral("h\\:nn\\:ss");
const QColor kSideRunnerLiveColor(64, 0, 0);
const QColor kSideRunnerQuietColor(64, 64, 64);
constexpr int kPanelLeftTwips = 240;

// Body children are placed in twips from the item's top, as the design gives them.
QLabel* SideRunnerLabel(QWidget* parent, const char* name, int left, int top, int width,
                        bool alignRight = false) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Names come from event data; with the default automatic format, one that looks like markup
  // would be rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  Placed(label, left, top, width, 195);
  if (alignRight) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  Common::ContentWidth::FitText(label);
  return label;
}

// Builds one of the interchangeable panels of the body. The panels of a place share its rectangle,
// so they start hidden and SwitchPanels decides which one shows.
QWidget* SideRunnerPanel(QWidget* body, const char* name, int top, int height, bool arrow) {
  auto* panel = new QWidget(body);
  panel->setObjectName(QString::fromLatin1(name));
  // The top is given from the item's upper edge, but the parent is the body, which begins
  // kBodyTopTwips lower, hence the subtraction.
  Placed(panel, 0, top - ctlSideItem::kBodyTopTwips, ctlSideItem::kWidthTwips, height);
  panel->setAutoFillBackground(true);
  SetWidgetColor(panel, QPalette::Window, ctlSideItem::kBodyColor);
  panel->hide();
  if (arrow) {
    // A small grey arrow marks what comes next.
    QPixmap picture(9, 9);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPolygon(QPolygonF({QPointF(1, 0), QPointF(8, 4.5), QPointF(1, 9)}));
    auto* picArrow = new QLabel(panel);
    picArrow->setPixmap(picture);
    Placed(picArrow, 75, 60, 135, 135);
  }
  return panel;
}

void SetSideRunnerText(QLabel* label, const QString& text) {
  // The timer rewrites live labels each second; an unchanged text skips both the repaint and the
  // refit.
  if (label->text() == text) return;
  label->setText(text);
  Common::ContentWidth::Refit(label);
}

void SetTextColor(QLabel* label, const QColor& color) {
  SetWidgetColor(label, QPalette::WindowText, color);
}

QString SideRunnerClockText(double time) {
  return Platform::Format::Value(time, kSideRunnerClock);
}

// Tells the states whose values move with the clock. They are the same four for which LowerPanelOf
// names a panel, and the timer runs just for them; a new ticking state must be added in both
// places and in ShowLiveValues.
bool IsLiveState(State state) {
  return state == State::kBeforeStart || state == State::kRunning ||
         state == State::kRunningAfterPoint || state == State::kFinishedNotSettled;
}

// Times compare in whole milliseconds: a running time and a stored time
// that name the same moment differ in their last bits.
qint64 Milliseconds(double time) {
  // A day has 86400000 milliseconds: 0.25 becomes 21600000, which is 06:00:00.
  return std::llround(time * 86400000.0);
}

}  // namespace

ctlSideRunner::ctlSideRunner(QWidget* parent)
    : ctlSideItem(kOpenHeightTwips, parent), timer1_(new Platform::Timer(this)) {
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, kBodyColor);
  TitleRow()->setObjectName(QStringLiteral("picTitle"));
  TitleRowButton(TitleButton::Minimise)->setObjectName(QStringLiteral("cmdMimimize"));
  TitleRowButton(TitleButton::Open)->setObjectName(QStringLiteral("cmdMaximize"));
  QWidget* body = Body();
  const int bodyTop = kBodyTopTwips;
  lblClass_ = SideRunnerLabel(body, "lblClass", 60, 300 - bodyTop, 1200);
  lblClubName_ = SideRunnerLabel(body, "lblClubName", 1260, 300 - bodyTop, 1245, true);
  cmdDetail_ = AddBodyButton("RES_WINDOW_DETAIL", 60, 540);
  cmdDetail_->setObjectName(QStringLiteral("cmdDetail"));
  SetDetailButtonLook(cmdDetail_, false);
  cmdClose_ = AddBodyButton("RES_WINDOW_HIDE", 960, 540);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  // Takes the same place as the close button; LayoutButtons shows one or the other.
  cmdSplit_ = AddBodyButton("RES_SIDE_WINDOW_SPLIT", 960, 540);
  cmdSplit_->setObjectName(QStringLiteral("cmdSplit"));

  // The upper place: the start time or the record at the last point passed.
  picStartTime_ = SideRunnerPanel(body, "picStartTime", 900, 300, false);
  QLabel* startCaption =
      SideRunnerLabel(picStartTime_, "lblStartTimeCaption", kPanelLeftTwips, 60, 900);
  SetTextColor(startCaption, kSideRunnerQuietColor);
  SetSideRunnerText(startCaption, GetResourceText("RES_WINDOW_START"));
  lblStartTime_ = SideRunnerLabel(picStartTime_, "lblStartTime", 1200, 60, 1305, true);
  picRecord_ = SideRunnerPanel(body, "picRecord", 900, 300, false);
  lblPosition_ = SideRunnerLabel(picRecord_, "lblPosition", kPanelLeftTwips, 60, 1020);
  SetTextColor(lblPosition_, kSideRunnerQuietColor);
  lblResult_ = SideRunnerLabel(picRecord_, "lblResult", 1320, 60, 720, true);
  lblRank_ = SideRunnerLabel(picRecord_, "lblRank", 2040, 60, 465, true);

  // The lower place: the time to the start, the next point or the time to fix.
  picNextStart_ = SideRunnerPanel(body, "picNextStart", 1230, 735, true);
  QLabel* nextStartCaption =
      SideRunnerLabel(picNextStart_, "lblNextStartCaption", kPanelLeftTwips, 45, 1260);
  SetTextColor(nextStartCaption, kSideRunnerLiveColor);
  SetSideRunnerText(nextStartCaption, GetResourceText("RES_SIDE_LEFT_TIME_TO_START"));
  lblNextStart_ = SideRunnerLabel(picNextStart_, "lblNextStart", 1500, 45, 1005, true);
  SetTextColor(lblNextStart_, kSideRunnerLiveColor);

  picNextPoint_ = SideRunnerPanel(body, "picNextPoint", 1230, 735, true);
  lblNextPoint_ = SideRunnerLabel(picNextPoint_, "lblNextPoint", kPanelLeftTwips, 45, 1080);
  lblNextResult_ = SideRunnerLabel(picNextPoint_, "lblNextResult", 1320, 45, 720, true);
  lblNextRank_ = SideRunnerLabel(picNextPoint_, "lblNextRank", 2040, 45, 465, true);
  for (QLabel* label : {lblNextPoint_, lblNextResult_, lblNextRank_})
    SetTextColor(label, kSideRunnerLiveColor);
  auto* divider = new QFrame(picNextPoint_);
  divider->setFrameShape(QFrame::HLine);
  divider->setFrameShadow(QFrame::Sunken);
  Placed(divider, kPanelLeftTwips, 270, 2265, 30);
  // Two lines for the entries the runner is still ahead of, at 330 and 540 twips. The object names
  // count from 1, the arrays from 0.
  for (int line = 0; line < 2; ++line) {
    const int top = 330 + line * 210;
    const QByteArray number = QByteArray::number(line + 1);
    lblRunner_[line] = SideRunnerLabel(picNextPoint_, ("lblRunner" + number).constData(),
                                       kPanelLeftTwips, top, 1080);
    SetTextColor(lblRunner_[line], kSideRunnerQuietColor);
    lblRunnerResult_[line] = SideRunnerLabel(
        picNextPoint_, ("lblRunnerResult" + number).constData(), 1320, top, 720, true);
    lblRunnerRank_[line] = SideRunnerLabel(picNextPoint_, ("lblRunnerRank" + number).constData(),
                                           2040, top, 465, true);
  }

  picFix_ = SideRunnerPanel(body, "picFix", 1230, 735, true);
  QLabel* fixCaption = SideRunnerLabel(picFix_, "lblFixCaption", kPanelLeftTwips, 45, 1260);
  SetTextColor(fixCaption, kSideRunnerLiveColor);
  SetSideRunnerText(fixCaption, GetResourceText("RES_SIDE_LEFT_TIME_TO_FIX"));
  lblFix_ = SideRunnerLabel(picFix_, "lblFix", 1500, 45, 1005, true);
  SetTextColor(lblFix_, kSideRunnerLiveColor);

  setTitle(QString());
  // Nothing is shown until SwitchPanels meets a state other than kNone.
  TitleRow()->hide();
  body->hide();
  timer1_->setInterval(1000);
  connect(timer1_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSideRunner.Timer1"),
                            [this] { RefreshRunnerPanel(); });
  });
  // Minimise and open replace each other in the title row, so a click on either has to lay the
  // buttons out again from IsMinimised.
  connect(TitleRowButton(TitleButton::Minimise), &ctlFloatButton::Click, this,
          &ctlSideRunner::LayoutButtons);
  connect(TitleRowButton(TitleButton::Open), &ctlFloatButton::Click, this,
          &ctlSideRunner::LayoutButtons);
  connect(cmdClose_, &ctlFloatButton::Click, this, &ctlSideRunner::Closed);
  connect(cmdDetail_, &ctlFloatButton::Click, this, &ctlSideRunner::OnDetail);
  connect(cmdSplit_, &ctlFloatButton::Click, this, &ctlSideRunner::OnSplit);
  LayoutButtons();
}

ctlSideRunner::~ctlSideRunner() {
  // Disconnecting here, before the members are destroyed, keeps a late data signal from running a
  // refresh on a half-destroyed item.
  OrvikClient2::DisconnectAll(connections_);
}

bool ctlSideRunner::IsTimerEnabled() const {
  return timer1_->isActive();
}

// Points the item at a runner, or empties it when the client system is null. The flag chooses
// between the look of a list item, with title buttons and close, and that of the quick panel, with
// the split button. Repeated calls are cheap: the sources are connected only while no client
// system is held, so choosing another runner does not stack up connections.
void ctlSideRunner::DataSet(OrvikClient2::clsClientSystem* clientSystemObject,
                            const QString& objectId, bool showTitleButtonFlag) {
  showTitleButtonFlag_ = showTitleButtonFlag;
  LayoutButtons();
  if (clientSystemObject == nullptr) {
    // With an empty id the refresh falls to kNone, which hides the panels and stops the timer; the
    // sources are let go afterwards.
    runnerObjectId_.clear();
    RefreshRunnerPanel();
    ForgetClientSystem();
    return;
  }
  if (clientSystem_ == nullptr) {
    // Drops what is left in connections_ before new entries are added.
    ForgetClientSystem();
    clientSystem_ = clientSystemObject;
    auto* dataSystem = clientSystemObject->DataSystemObject();
    mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
    scoreData_ = dataSystem ? dynamic_cast<OrvikClient2::clsScoreData*>(
                                  dataSystem->DataObject(OrvikClient2::DataObjectRole::Score))
                            : nullptr;
    const auto fillAgain = [this] {
      // RefreshRunnerPanel fills the labels only for a new runner or a new state. Forgetting the
      // shown id makes it fill them again when the data of the same runner has changed.
      shownRunnerObjectId_.clear();
      Common::RunEventHandler(QStringLiteral("ctlSideRunner.Refreshed"),
                              [this] { RefreshRunnerPanel(); });
    };
    if (mainData_ != nullptr) {
      connections_ << connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, fillAgain);
      connections_ << connect(mainData_, &OrvikClient2::clsMainData::Initialized, this, [this] {
        // A reinitialised data set gives no assurance that the old id still names the same runner,
        // so the item goes empty instead of looking it up again.
        runnerObjectId_.clear();
        Common::RunEventHandler(QStringLiteral("ctlSideRunner.Initialized"),
                                [this] { RefreshRunnerPanel(); });
      });
    }
    // Score results are ranked after the main data's batch.
    if (scoreData_ != nullptr)
      connections_ << connect(scoreData_, &OrvikClient2::clsScoreData::Refreshed, this, fillAgain);
  }
  runnerObjectId_ = objectId;
  RefreshRunnerPanel();
}

// Setting clientSystem_ to null is also what lets the next DataSet connect afresh.
void ctlSideRunner::ForgetClientSystem() {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = nullptr;
  mainData_ = nullptr;
  scoreData_ = nullptr;
}

// The title row's buttons belong to an item of the panel's list; the split
// button to the quick panel's runner.
void ctlSideRunner::LayoutButtons() {
  // Minimise and open exclude each other, and without title buttons neither shows, whatever the
  // minimised state.
  const bool minimised = IsMinimised();
  TitleRowButton(TitleButton::Up)->setVisible(showTitleButtonFlag_);
  TitleRowButton(TitleButton::Down)->setVisible(showTitleButtonFlag_);
  TitleRowButton(TitleButton::Minimise)->setVisible(showTitleButtonFlag_ && !minimised);
  TitleRowButton(TitleButton::Open)->setVisible(showTitleButtonFlag_ && minimised);
  cmdClose_->setVisible(showTitleButtonFlag_);
  cmdSplit_->setVisible(!showTitleButtonFlag_);
}

// Brings the whole item up to date; the timer, the data signals, DataSet and OnSplit all end here.
// The old state is read first because the new one decides, by comparison, whether labels are
// refilled, panels swapped and the timer switched. On an ordinary tick with the same runner and
// state, just the live values are written.
void ctlSideRunner::RefreshRunnerPanel() {
  const State oldState = displayState_;
  // Without sources the item empties itself fully, so that nothing remembered can make a later
  // refresh skip its work.
  if (clientSystem_ == nullptr || mainData_ == nullptr) {
    displayState_ = State::kNone;
    runnerObjectId_.clear();
    shownRunnerObjectId_.clear();
    SwitchPanels(oldState, nullptr);
    timer1_->stop();
    return;
  }
  // Starting from the timer's present state means that a refresh without a state change leaves it
  // alone.
  bool timerWanted = timer1_->isActive();
  const clsRunnerData* runner =
      runnerObjectId_.isEmpty() ? nullptr : mainData_->RunnerData(runnerObjectId_);
  // An id the data does not know is dropped, so the item stays empty until DataSet names a runner
  // again.
  if (runner == nullptr) runnerObjectId_.clear();
  const clsClassData* classData = runner ? runner->ClassData() : nullptr;
  const bool scoreClass = classData != nullptr && classData->ScoreClassData() != nullptr;
  // Stays null for a class that is not a score class, and also while the score data has no entry
  // for the runner; StateOf needs the two cases told apart.
  const OrvikClient2::clsScoreRunnerData* scoreRunner =
      scoreClass && scoreData_ ? scoreData_->ScoreRunnerData(runner->ObjectId(), false) : nullptr;

  // The clock is read once, so that date and time of day belong to the same moment even around
  // midnight.
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  const double today = Platform::DateSerial::FromQDateTime(QDateTime(now.date(), QTime(0, 0)));
  // 09:00 gives 32400000 / 86400000 = 0.375, the same scale as the start times it is compared
  // with.
  const double timeOfDay = now.time().msecsSinceStartOfDay() / 86400000.0;
  displayState_ = StateOf(runner, scoreClass && scoreRunner == nullptr, today, timeOfDay);

  // A state reached at a tick (the start passed) names its next point too.
  if (runner != nullptr && displayState_ != State::kNone &&
      (runner->ObjectId() != shownRunnerObjectId_ || displayState_ != oldState))
    FillLabels(*runner, scoreRunner);

  if (displayState_ != oldState) {
    SwitchPanels(oldState, runner);
    // The second test overrides the first: between two quiet states the timer stays off, from
    // quiet to live it starts, from live to quiet it stops. Between two live states, such as the
    // start passing, it simply goes on.
    if (!IsLiveState(oldState)) timerWanted = true;
    if (!IsLiveState(displayState_)) timerWanted = false;
  }
  // Must come after SwitchPanels: ShowTimeToFix may hide the fix panel that the switch has just
  // shown.
  if (runner != nullptr && IsLiveState(displayState_))
    ShowLiveValues(*runner, scoreClass, timeOfDay);

  shownRunnerObjectId_ = runnerObjectId_;
  if (timerWanted != timer1_->isActive()) {
    if (timerWanted)
      timer1_->start();
    else
      timer1_->stop();
  }
}

// Derives the display state from the runner's status, the event date and the time of day. The
// order of the tests matters, as the first match wins. Nothing is changed here, so the caller can
// still compare the result with the old state.
ctlSideRunner::DisplayStateType ctlSideRunner::StateOf(const clsRunnerData* runner,
                                                       bool scoreRunnerMissing, double today,
                                                       double timeOfDay) const {
  // A score class runner without a score entry counts as nothing to show; the refresh after the
  // score data's signal looks again.
  if (runner == nullptr || scoreRunnerMissing) return State::kNone;
  // Tested ahead of the date, so a runner with this status shows the same on any day.
  if (runner->Status() == OrvikRunnerStatus::orsNotStart) return State::kNotStarted;
  const auto* eventData = mainData_->EventDataObject();
  const double eventDate = eventData ? eventData->EventDate() : 0.0;
  // An event date of zero skips the check. The floor removes a time part: 45000.75 still matches a
  // today of 45000.
  if (eventDate != 0.0 && std::floor(eventDate) != today) return State::kNotEventDay;
  switch (runner->Status()) {
    case OrvikRunnerStatus::orsNotFinish: {
      // The marker for a missing start must be ruled out before the value is used as a time.
      if (runner->StartTime() == kNoTime) return State::kNoStartTime;
      // The start moment itself already counts as running: with a start at 0.5, the state is
      // kBeforeStart at 0.4999 and running at 0.5.
      if (timeOfDay < runner->StartTime()) return State::kBeforeStart;
      const clsClassData* classData = runner->ClassData();
      if (classData == nullptr || runner->IntermediateCheckCount() == 0) return State::kRunning;
      return State::kRunningAfterPoint;
    }
    case OrvikRunnerStatus::orsFinish:
      // Not competing wins over disqualified, and both win over a fixed rank, so a settled rank is
      // never announced for either of them.
      if (runner->NotCompeteFlag()) return State::kNotCompeting;
      if (runner->DisqualifyFlag()) return State::kDisqualified;
      if (runner->RankFixFlag()) return State::kFinishedSettled;
      return State::kFinishedNotSettled;
    default:
      // A runner not yet checked keeps what the panel showed.
      return displayState_;
  }
}

// Writes the labels that do not tick: names, start time, the record in the upper place and the
// name of the next point. It reads displayState_, so the caller has to set the new state first.
void ctlSideRunner::FillLabels(const clsRunnerData& runner,
                               const OrvikClient2::clsScoreRunnerData* scoreRunner) {
  using Common::basCommonFunction::ToControlText;
  setTitle(ToControlText(runner.RunnerName()));
  SetSideRunnerText(lblClubName_, ToControlText(runner.ClubName()));
  SetSideRunnerText(lblClass_, runner.ClassName());
  SetSideRunnerText(lblStartTime_, runner.StartTimeToString(kSideRunnerClock));

  const clsClassData* classData = runner.ClassData();
  const int passed = runner.IntermediateCheckCount();
  // The time lists are numbered from 1, so the count of passed points is also the number of the
  // last one: after two points, list 2 is the last passed and list 3 the next.
  const OrvikClient2::clsInterTimeList* passedList =
      classData && passed > 0 ? classData->IntermediateTimeList(passed) : nullptr;
  const OrvikClient2::clsInterPointData* passedPoint =
      passedList ? passedList->IntermediatePointData() : nullptr;
  QString position;
  // Begins with the runner's own finish result; a score entry or the last passed point replaces it
  // below.
  QString result = runner.ResultToString(-1, false);
  QString rank = runner.RankToString();
  if (scoreRunner != nullptr) {
    result = scoreRunner->Result();
    rank = scoreRunner->RankToString();
  }
  switch (displayState_) {
    case State::kNotStarted:
    case State::kNotEventDay:
    case State::kDisqualified:
      position = GetResourceText("RES_WINDOW_RESULT");
      break;
    case State::kRunningAfterPoint:
      // Without point data the position stays blank and the result chosen above remains.
      if (passedPoint != nullptr) {
        position = passedPoint->PointName();
        result = runner.IntermediateRecordTimeToString(passedPoint->PointIndex());
        rank = runner.IntermediateRankToString(passedPoint->PointIndex());
      }
      break;
    default:
      position = GetResourceText("RES_WINDOW_FINISH");
      break;
  }
  SetSideRunnerText(lblPosition_, position);
  SetSideRunnerText(lblResult_, result);
  SetSideRunnerText(lblRank_, FormatRankText(rank));

  QString nextPoint;
  // Score classes get no next point name, as ShowLiveValues shows just their running time.
  if (scoreRunner == nullptr &&
      (displayState_ == State::kRunning || displayState_ == State::kRunningAfterPoint)) {
    const OrvikClient2::clsInterTimeList* nextList =
        classData && classData->IntermediateTimeListTable().Count() != passed
            ? classData->IntermediateTimeList(passed + 1)
            : nullptr;
    const OrvikClient2::clsInterPointData* point =
        nextList ? nextList->IntermediatePointData() : nullptr;
    nextPoint = point ? point->PointName() : GetResourceText("RES_WINDOW_FINISH");
  }
  SetSideRunnerText(lblNextPoint_, nextPoint);
}

// Unlike the lower place, the upper one depends on the runner too: away from the event day a
// finished runner shows the record, others the start time.
ctlSideRunner::UpperPanel ctlSideRunner::UpperPanelOf(DisplayStateType state,
                                                      const clsRunnerData* runner) const {
  switch (state) {
    case State::kNone:
      return UpperPanel::kNone;
    case State::kNotEventDay:
      return runner && runner->Status() == OrvikRunnerStatus::orsFinish ? UpperPanel::kRecord
                                                                        : UpperPanel::kStartTime;
    case State::kNoStartTime:
    case State::kBeforeStart:
    case State::kRunning:
      return UpperPanel::kStartTime;
    default:
      return UpperPanel::kRecord;
  }
}

ctlSideRunner::LowerPanel ctlSideRunner::LowerPanelOf(DisplayStateType state) {
  switch (state) {
    case State::kBeforeStart:
      return LowerPanel::kNextStart;
    case State::kRunning:
    case State::kRunningAfterPoint:
      return LowerPanel::kNextPoint;
    case State::kFinishedNotSettled:
      return LowerPanel::kFix;
    default:
      return LowerPanel::kNone;
  }
}

// Null stands for an empty place, and SwitchPanels tests for it before touching the widget.
QWidget* ctlSideRunner::UpperWidget(UpperPanel panel) const {
  if (panel == UpperPanel::kStartTime) return picStartTime_;
  if (panel == UpperPanel::kRecord) return picRecord_;
  return nullptr;
}

QWidget* ctlSideRunner::LowerWidget(LowerPanel panel) const {
  if (panel == LowerPanel::kNextStart) return picNextStart_;
  if (panel == LowerPanel::kNextPoint) return picNextPoint_;
  if (panel == LowerPanel::kFix) return picFix_;
  return nullptr;
}

// Hides the panels of the old state and shows those of the new one. RefreshRunnerPanel calls it
// only on a state change or when the sources are gone, after displayState_ has been set.
void ctlSideRunner::SwitchPanels(DisplayStateType oldState, const clsRunnerData* runner) {
  // The panel to hide comes from the stored upperPanel_, since it depended on the earlier runner,
  // who may no longer be at hand. The lower one can be derived again from the old state alone.
  if (QWidget* upper = UpperWidget(upperPanel_)) upper->hide();
  if (QWidget* lower = LowerWidget(LowerPanelOf(oldState))) lower->hide();
  upperPanel_ = UpperPanelOf(displayState_, runner);
  if (QWidget* upper = UpperWidget(upperPanel_)) upper->show();
  if (QWidget* lower = LowerWidget(LowerPanelOf(displayState_))) lower->show();
  const bool shown = displayState_ != State::kNone;
  TitleRow()->setVisible(shown);
  Body()->setVisible(shown);
}

// Writes the values that change with each tick. It takes the same time of day that StateOf used,
// so state and figures cannot disagree.
void ctlSideRunner::ShowLiveValues(const clsRunnerData& runner, bool scoreClass, double timeOfDay) {
  switch (displayState_) {
    case State::kBeforeStart:
      // Stays above zero because StateOf gives this state only before the start: a start at
      // 10:00:00 seen at 09:58:30 shows 0:01:30.
      SetSideRunnerText(lblNextStart_, SideRunnerClockText(runner.StartTime() - timeOfDay));
      break;
    case State::kRunning:
    case State::kRunningAfterPoint: {
      // Penalty time counts as if already run: a start at 10:00, a clock of 10:25 and a penalty of
      // two minutes give 0:27:00.
      const double runningTime = timeOfDay - runner.StartTime() + runner.PenaltyTime();
      SetSideRunnerText(lblNextResult_, SideRunnerClockText(runningTime));
      if (!scoreClass) ShowPredictedPlace(runner, runningTime, timeOfDay);
      break;
    }
    case State::kFinishedNotSettled:
      ShowTimeToFix(runner, timeOfDay);
      break;
    default:
      break;
  }
}

void ctlSideRunner::ShowPredictedPlace(const clsRunnerData& runner, double runningTime,
                                       double timeOfDay) {
  const clsClassData* classData = runner.ClassData();
  // StateOf also reports a runner without a class as running, so this case does occur.
  if (classData == nullptr) {
    SetSideRunnerText(lblNextRank_, QStringLiteral("--"));
    return;
  }
  // With every point passed the finish comes next; a class without points compares 0 with 0 and
  // goes straight to the finish.
  if (classData->IntermediateTimeListTable().Count() == runner.IntermediateCheckCount())
    ShowFinishPlace(*classData, runningTime, timeOfDay);
  else
    ShowPointPlace(runner, runningTime);
}

// Shows the rank the runner would get by finishing now, and the next two entries of the result
// list, whom the runner is still ahead of.
void ctlSideRunner::ShowFinishPlace(const clsClassData& classData, double runningTime,
                                    double timeOfDay) {
  const qint64 running = Milliseconds(runningTime);
  // Reaching a limit already counts as over it. The first two limits are set against the running
  // time, the third against the time of day; each is ignored while it holds kNoTime.
  const bool overLimit =
      (classData.LimitTime() != kNoTime && running >= Milliseconds(classData.LimitTime())) ||
      (classData.LimitPercentTime() != kNoTime &&
       running >= Milliseconds(classData.LimitPercentTime())) ||
      (classData.FinishTimeLimit() != kNoTime &&
       Milliseconds(timeOfDay) >= Milliseconds(classData.FinishTimeLimit()));
  if (overLimit) {
    SetSideRunnerText(lblNextRank_, QString());
    // The lines are blanked too, or the names from the last tick before the limit would stay.
    for (int line = 1; line <= 2; ++line) SetNeighbourLine(line, {}, {}, {});
    return;
  }
  const OrvikClient2::clsResultList& results = classData.ResultList();
  int place = 1;
  int stop = 1;
  // Walks the list, numbered from 1, past each entry at or ahead of the running time. With 30:00,
  // 32:00 and 35:00 ranked 1 to 3 and a running time of 33:00, it stops at entry 3 with place 3.
  // An empty list leaves place and stop at 1. A disqualified entry ends the walk whatever its
  // time.
  for (; stop <= results.Count(); ++stop) {
    const clsRunnerData& entry = *results.RunnerData(stop);
    if (Milliseconds(entry.RecordTime()) > running || entry.DisqualifyFlag()) break;
    // An entry out of competition is walked past without moving the place, though it can still
    // fill a neighbour line.
    if (!entry.NotCompeteFlag() && entry.Rank() > 0) place = entry.Rank() + 1;
  }
  SetSideRunnerText(lblNextRank_, FormatRankText(QString::number(place)));
  for (int line = 1; line <= 2; ++line) {
    // A stop at entry 3 puts entries 3 and 4 on the lines; positions past the end blank theirs.
    const int position = stop + line - 1;
    const clsRunnerData* entry =
        position <= results.Count() ? results.RunnerData(position) : nullptr;
    if (entry == nullptr || entry->DisqualifyFlag()) {
      SetNeighbourLine(line, {}, {}, {});
      continue;
    }
    SetNeighbourLine(line, entry->RunnerName(), entry->ResultToString(-1, false),
                     FormatRankText(entry->RankToString()));
  }
}

// Does for the next intermediate point what ShowFinishPlace does for the finish. The class must
// not be null, which ShowPredictedPlace has checked.
void ctlSideRunner::ShowPointPlace(const clsRunnerData& runner, double runningTime) {
  const OrvikClient2::clsInterTimeList* list =
      runner.ClassData()->IntermediateTimeList(runner.IntermediateCheckCount() + 1);
  const OrvikClient2::clsInterPointData* point = list ? list->IntermediatePointData() : nullptr;
  if (point == nullptr) return;
  const int pointIndex = point->PointIndex();
  int place = 1;
  int stop = 1;
  for (; stop <= list->Count(); ++stop) {
    const double time = list->RunnerData(stop)->IntermediateRecordTime(pointIndex);
    // Runners without a time at the point stand last in the list.
    if (time == OrvikClient2::kNoRecordTime || Milliseconds(time) > Milliseconds(runningTime))
      break;
    // An equal time counts as ahead: with 12:00, 12:40 and 13:10 ranked 1 to 3 and a running time
    // of 12:40, the place is 3 and the first line shows the runner with 13:10.
    place = list->RunnerData(stop)->IntermediateRank(pointIndex) + 1;
  }
  SetSideRunnerText(lblNextRank_, FormatRankText(QString::number(place)));
  for (int line = 1; line <= 2; ++line) {
    const int position = stop + line - 1;
    // Past the end the line is emptied, so a name from an earlier tick does not linger.
    if (position > list->Count()) {
      SetNeighbourLine(line, {}, {}, {});
      continue;
    }
    const clsRunnerData& entry = *list->RunnerData(position);
    SetNeighbourLine(line, entry.RunnerName(), entry.IntermediateRecordTimeToString(pointIndex),
                     FormatRankText(entry.IntermediateRankToString(pointIndex)));
  }
}

// Counts down to the moment when the finished runner's rank is settled, and hides the panel when
// there is no such moment ahead.
void ctlSideRunner::ShowTimeToFix(const clsRunnerData& runner, double timeOfDay) {
  // Negative without a class, with nobody out or with the latest starter out
  // lacking a start time.
  const clsClassData* classData = runner.ClassData();
  const int position = runner.PositionInResultList();
  // Without a class or a place in the result list, -1 takes the same path as a negative answer
  // from the class.
  const double fixMoment =
      classData && position > 0 ? classData->RankSettlementTime(position) : -1.0;
  const double timeToFix = fixMoment - timeOfDay;
  // Settlement at 14:30:00 seen at 14:28:45 shows 0:01:15; at 14:30:00 the difference is zero and
  // the panel goes.
  if (fixMoment < 0 || Milliseconds(timeToFix) <= 0) {
    // Only the panel is hidden. The state stays kFinishedNotSettled and the timer goes on, so the
    // countdown returns if the settlement moment moves later.
    picFix_->hide();
    return;
  }
  SetSideRunnerText(lblFix_, SideRunnerClockText(timeToFix));
  picFix_->show();
}

// A neighbour line's labels are written only when their texts change.
void ctlSideRunner::SetNeighbourLine(int line, const QString& name, const QString& result,
                                     const QString& rank) {
  const int slot = line - 1;
  // The pairs refer to the caller's strings, some of them temporaries, which live until this call
  // returns; the array must not outlive it.
  const std::pair<QLabel*, const QString&> texts[] = {
      {lblRunner_[slot], name}, {lblRunnerResult_[slot], result}, {lblRunnerRank_[slot], rank}};
  for (const auto& [label, text] : texts) {
    if (label->text() == text) continue;
    CbasControl::SetLabelCaption(label, text);
    Common::ContentWidth::Refit(label);
  }
}

void ctlSideRunner::OnDetail() {
  if (clientSystem_ == nullptr) return;
  Common::RunEventHandler(QStringLiteral("ctlSideRunner.cmdDetail"), [this] {
    basClientControl::ShowObjectWindow(clientSystem_, runnerObjectId_, false);
  });
}

void ctlSideRunner::OnSplit() {
  // A copy, so that the id handed out stays whole even if a receiver of the signal changes
  // runnerObjectId_ through DataSet.
  const QString objectId = runnerObjectId_;
  Common::RunEventHandler(QStringLiteral("ctlSideRunner.cmdSplit"), [this, &objectId] {
    emit Independent(objectId);
    // The runner now belongs to whoever took the signal, so this item empties itself. The quick
    // panel still remembers the id, and switching it off and on shows the runner again.
    runnerObjectId_.clear();
    RefreshRunnerPanel();
  });
}

ORVIK_REGISTER_CONTROL(ctlSideRunner)

}  // namespace OrvikClientCtrl2
