/*
 * Lists the runners who have just passed the last intermediate point of their class, until shortly
 * after they finish. Refreshed events from the main data add a line or rewrite it with the result,
 * a timer takes old lines out, and Initialized empties the list. lstApproach_ and runnerIds_ must
 * be changed together, since row i of the one belongs to id i of the other. The signal and timer
 * handlers run inside RunEventHandler.
 */
#include "controls/liveviews/ctlApproachView.h"

#include <QListWidget>

#include "client/base/OrvikDataEventTypes.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "platform/Clock.h"
#include "platform/Rounding.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

using OrvikClient2::clsRunnerData;

// Tick and stay are both 30 seconds, so while connected a finished line goes at the first tick
// after its stay, up to about a minute after the finish.
constexpr qint64 kApproachTickMilliseconds = 30000;
// How long a finished runner's line stays, as a fraction of a day.
constexpr double kApproachStayDays = 30.0 / 86400.0;

// The point of the last intermediate time list of the runner's class;
// nullptr when the class or its lists are missing.
const OrvikClient2::clsInterPointData* LastPointOfClass(const clsRunnerData& runner) {
  const OrvikClient2::clsClassData* classData = runner.ClassData();
  if (classData == nullptr) return nullptr;
  const auto& lists = classData->IntermediateTimeListTable();
  if (lists.Count() == 0) return nullptr;
  // Item counts from 1, so Count() names the last list; the empty case has to return before this.
  return lists.Item(lists.Count())->IntermediatePointData();
}

}  // namespace

ctlApproachView::ctlApproachView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_APPROACH_VIEW"), 600, parent),
      lstApproach_(new QListWidget(this)),
      timer_(new Platform::Timer(this)) {
  lstApproach_->setObjectName(QStringLiteral("lstApproach"));
  lstApproach_->setSelectionMode(QAbstractItemView::SingleSelection);
  Common::basCommonFunction::ApplyControlFont(lstApproach_, 2, false, false);
  SetBody(lstApproach_);
  connect(timer_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlApproachView.tmrApproach_Timer"),
                            [this] { OnTimer(); });
  });
  timer_->setInterval(kApproachTickMilliseconds);
  timer_->start();
}

ctlApproachView::~ctlApproachView() {
  // The handlers use members of this class, which are destroyed before QObject would cut the
  // connections itself.
  OrvikClient2::DisconnectAll(connections_);
}

void ctlApproachView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Cut first, so that the former main data no longer reaches these handlers, and setting the same
  // system twice does not run them twice per signal.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  if (mainData_ == nullptr) return;
  connections_ = {
      connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this,
              [this] {
                Common::RunEventHandler(QStringLiteral("ctlApproachView.mainData_Refreshed"),
                                        [this] { OnRefreshed(); });
              }),
      connect(mainData_, &OrvikClient2::clsMainData::Initialized, this,
              [this] {
                Common::RunEventHandler(QStringLiteral("ctlApproachView.mainData_Initialized"),
                                        [this] { OnInitialized(); });
              }),
  };
}

void ctlApproachView::HideTitle() {
  HideTitleBand();
}

QString ctlApproachView::ApproachLineText(const clsRunnerData& runner) {
  const OrvikClient2::clsInterPointData* point = LastPointOfClass(runner);
  if (point == nullptr) return QString();
  const QString gap = QStringLiteral("   ");
  return runner.StartNumberToString(QStringLiteral("(000)")) + gap + runner.ClassName() + gap +
         runner.RunnerName() + gap + point->PointName() + QStringLiteral("  ") +
         runner.IntermediateRecordTimeToString(point->PointIndex()) + gap +
         Common::basCommonFunction::FormatRankText(
             runner.IntermediateRankToString(point->PointIndex()));
}

QString ctlApproachView::FinishLineText(const clsRunnerData& runner) {
  const QString approach = ApproachLineText(runner);
  // Without an approach part there is no finish line either, and OnRefreshed then leaves the old
  // text in place.
  if (approach.isEmpty()) return QString();
  return approach + QStringLiteral("  ") +
         Common::basCommonFunction::GetResourceText("RES_CONTROL_RIGHT_ARROW") +
         QStringLiteral("  ") + runner.ResultToString(-1, false) + QStringLiteral("   ") +
         Common::basCommonFunction::FormatRankText(runner.RankToString());
}

void ctlApproachView::OnRefreshed() {
  using OrvikClient2::OrvikDataEventType;
  // Events are taken in list order, so a finish that follows the runner's intermediate time in the
  // same batch finds the new line.
  for (const auto& item : mainData_->DataEventList()) {
    if (item->EventType == OrvikDataEventType::odetGotIntermediate) {
      const clsRunnerData* runner = mainData_->RunnerData(item->ObjectId);
      const OrvikClient2::clsInterPointData* point =
          mainData_->IntermediatePointData(item->InterPointObjectId);
      if (runner == nullptr || point == nullptr) continue;
      const OrvikClient2::clsInterPointData* last = LastPointOfClass(*runner);
      if (last == nullptr || last->ObjectId() != point->ObjectId()) continue;
      lstApproach_->addItem(ApproachLineText(*runner));
      runnerIds_.append(runner->ObjectId());
    } else if (item->EventType == OrvikDataEventType::odetFinished) {
      // The search goes on past a match, because a runner reported twice at the last point has two
      // rows and both take the result.
      for (int row = 0; row < runnerIds_.size(); ++row) {
        if (runnerIds_[row] != item->ObjectId) continue;
        const clsRunnerData* runner = mainData_->RunnerData(item->ObjectId);
        const QString line = runner != nullptr ? FinishLineText(*runner) : QString();
        if (!line.isEmpty()) lstApproach_->item(row)->setText(line);
      }
    }
  }
  if (lstApproach_->count() > 0) lstApproach_->setCurrentRow(0);
}

void ctlApproachView::OnInitialized() {
  lstApproach_->clear();
  runnerIds_.clear();
}

void ctlApproachView::OnTimer() {
  if (clientSystem_ == nullptr || mainData_ == nullptr ||
      clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect)
    return;
  const double now = Platform::Clock::Current().Now();
  // The clock counts in days, so the part after the decimal point is the time of day, on the scale
  // of FinishTime: 0.75 is 18:00.
  const double timeOfDay = now - Platform::Rounding::Floor(now);
  // Backwards, because removing a row moves up the rows behind it; those in front, still to be
  // visited, keep their numbers.
  for (int row = static_cast<int>(runnerIds_.size()) - 1; row >= 0; --row) {
    const clsRunnerData* runner = mainData_->RunnerData(runnerIds_[row]);
    // With a finish at 10:00:00 the line stays at 10:00:30 and goes at 10:00:31. A runner no
    // longer held goes at the next tick, one without a finish stays.
    const bool gone =
        runner == nullptr || (runner->Status() == OrvikClient2::OrvikRunnerStatus::orsFinish &&
                              runner->FinishTime() != OrvikClient2::kNoRecordTime &&
                              timeOfDay - kApproachStayDays > runner->FinishTime());
    if (!gone) continue;
    // takeItem hands the item over to the caller, who must delete it.
    delete lstApproach_->takeItem(row);
    runnerIds_.removeAt(row);
  }
}

ORVIK_REGISTER_CONTROL(ctlApproachView)

}  // namespace OrvikClientCtrl2
