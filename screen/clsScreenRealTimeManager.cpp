/*
 * Queues finishes and intermediate passages as data refreshes bring them, and builds the next
 * real-time page when asked for one. A refresh handler fills the queue and may emit a step
 * request; NextContents then stores the caller's selection, prunes and expires the queue, and
 * builds a page from its front entry, or takes one from the rotation when the queue is empty. The
 * key of the last page given out links the two sides, as later arrivals are compared with it to
 * decide whether the page should step. Arrivals are collected only between Activate and
 * Deactivate, and both of these clear the queue.
 */
#include "screen/clsScreenRealTimeManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/EventHandlerGuard.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "screen/ScreenFinishOrder.h"
#include "screen/ScreenSelection.h"

namespace OrvikScreen2 {

namespace {

using OrvikClient2::odetFinished;
using OrvikClient2::odetGotIntermediate;

// Packs a relay stage into one number that can be compared: 2 finished members and 3 points passed
// give 203, which is beyond 1 member and 5 points, 105. The order holds while a leg has fewer than
// 100 points.
constexpr int kStageFactor = 100;

// One list of an arrival page: its length, the record at a position, and a
// line of that position appended plain or highlighted.
struct ArrivalList {
  // Positions run from 1 to this count, so a layout must not ask for position 0 or for one past
  // the count.
  int count;
  std::function<const void*(int position)> recordAt;
  std::function<void(int position, bool highlighted)> addLine;
  // Counts the lines already on the page. It is read afresh at each step, so a layout also sees
  // the lines it has just added.
  std::function<int()> lineCount;
};

// Every arrival that fits at its place; the leaders fill the rest from the top.
void InPlaceLayout(const ArrivalList& list, const QSet<const void*>& arrived, int lineCount) {
  // Starts at the number of arrivals to reserve their lines before any leader takes one. With 6
  // lines and arrivals at 2 and 8, the leaders 1, 3, 4 and 5 raise it from 2 to 6, and the page
  // reads 1, 2, 3, 4, 5, 8. With more arrivals than lines no leader is added and the loop's own
  // limit cuts the list.
  int shown = static_cast<int>(arrived.size());
  for (int i = 1; i <= list.count && list.lineCount() < lineCount; ++i) {
    if (arrived.contains(list.recordAt(i))) {
      list.addLine(i, true);
    } else if (shown < lineCount) {
      list.addLine(i, false);
      ++shown;
    }
  }
}

// The leaders, then the arrival with the one before it (when that one is no
// leader) and, with `lineAfter`, the one after it.
void LeadersLayout(const ArrivalList& list, const QSet<const void*>& arrived, int leaderLines,
                   int previousFrom, bool lineAfter) {
  bool arrivalShown = false;
  for (int i = 1; i <= list.count; ++i) {
    const bool isArrival = arrived.contains(list.recordAt(i));
    if (list.lineCount() < leaderLines) {
      list.addLine(i, isArrival);
    } else if (isArrival) {
      // Below `previousFrom` the line before the arrival already stands among the leaders and
      // would appear twice.
      if (i >= previousFrom && i > 1) list.addLine(i - 1, false);
      list.addLine(i, true);
      arrivalShown = true;
      if (!lineAfter) return;
    } else if (arrivalShown) {
      // Reached only with `lineAfter`. When the arrival is last in the list the loop ends first,
      // and the page has one line fewer.
      list.addLine(i, false);
      return;
    }
  }
}

void Highlight(clsScreenResultItem& line) {
  line.ForeColor = clsScreenResultItem::kYellow;
  line.StrongFlag = true;
}

QString RelayTimeText(double value) {
  return Common::CbasGeneral::CutLeft(Platform::Format::Value(value, Common::CbasGeneral::kTimePatternH), 2,
                                      QStringLiteral("0:"));
}

}  // namespace

// Turns the result texts into the leader's time and gaps to it, working from the texts alone. A
// team at 1:02:30 behind a leader at 1:00:00 gets "+ " and a gap of 2:30. A line whose gap is zero
// or negative keeps its text, and a leader time of 0 or less leaves the whole page as it is. It
// must run once per page, since it would read its own gaps as times.
void RewriteRelayResultTexts(clsScreenContents& page) {
  if (page.RelayItems.empty()) return;
  const double leaderTime = Common::CbasGeneral::TextToDate(page.RelayItems.front().ResultToString, 0);
  if (leaderTime <= 0) return;
  page.RelayItems.front().ResultToString = RelayTimeText(leaderTime);
  for (size_t i = 1; i < page.RelayItems.size(); ++i) {
    clsScreenRelayItem& line = page.RelayItems[i];
    const double gap = Common::CbasGeneral::TextToDate(line.ResultToString, 0) - leaderTime;
    if (gap > 0)
      line.ResultToString =
          QStringLiteral("+ ") + Common::CbasGeneral::CutLeft(RelayTimeText(gap), 1, QStringLiteral("0"));
  }
}

clsScreenRealTimeManager::clsScreenRealTimeManager(QObject* parent) : QObject(parent) {}

OrvikClient2::clsDataSystem* clsScreenRealTimeManager::DataSystem() const {
  return clientSystem_ != nullptr ? clientSystem_->DataSystemObject() : nullptr;
}
OrvikClient2::clsMainData* clsScreenRealTimeManager::MainData() const {
  return ScreenSelection::MainDataOf(DataSystem());
}
OrvikClient2::clsRelayData* clsScreenRealTimeManager::RelayData() const {
  return ScreenSelection::RelayDataOf(DataSystem());
}
bool clsScreenRealTimeManager::RelayMode() const { return ScreenSelection::RelayMode(RelayData()); }

// Can be called again with another system or with null: the old connections are cut first, so a
// refresh of the former system no longer reaches this queue. The new pointer must be stored before
// DataSystem() is called, which reads it.
void clsScreenRealTimeManager::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  for (const auto& connection : dataConnections_) disconnect(connection);
  dataConnections_.clear();
  clientSystem_ = clientSystem;
  if (OrvikClient2::clsDataSystem* dataSystem = DataSystem()) {
    dataConnections_ << connect(dataSystem, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this,
                                &clsScreenRealTimeManager::OnFinishRefreshEvent);
    // The event data is rebuilt from the new initial data: no arrival survives it.
    dataConnections_ << connect(dataSystem, &OrvikClient2::clsDataSystem::StartInitData, this,
                                &clsScreenRealTimeManager::ResetQueue);
  }
  // Holds until Activate passes the real line count.
  lineCount_ = 6;
  rotation_.setClientSystemObject(clientSystem);
  ResetQueue();
}

void clsScreenRealTimeManager::Activate(int aScreenLineSize) {
  ResetQueue();
  lineCount_ = aScreenLineSize;
  rotation_.setScreenLineCount(aScreenLineSize);
  active_ = true;
}

void clsScreenRealTimeManager::Deactivate() {
  ResetQueue();
  active_ = false;
}

// Also forgets the selection and the last page's key, so the first arrival queued afterwards
// counts as a reason to step.
void clsScreenRealTimeManager::ResetQueue() {
  queue_.clear();
  arrivalPage_ = false;
  lastPage_.reset();
  classIds_.reset();
  pointIds_.reset();
  rotation_.ResetCycle();
}

// Looks the runner up by id at each call, because a queue entry holds the event and no runner. The
// result is null when there is no main data.
OrvikClient2::clsRunnerData* clsScreenRealTimeManager::RunnerOf(const clsScreenDataEvent& entry) const {
  const OrvikClient2::clsMainData* mainData = MainData();
  return mainData != nullptr ? mainData->RunnerData(entry.DataEventItem->ObjectId) : nullptr;
}

void clsScreenRealTimeManager::OnFinishRefreshEvent() {
  Common::RunEventHandler(QStringLiteral("clsScreenRealTimeManager.mDataSystem_FinishRefreshEvent"),
                          [this] { CollectArrivals(); });
}

// Tests against the class selection stored by the latest NextContents. In relay mode the team must
// also have a rank of at least 1; an individual runner needs only a selected class.
bool clsScreenRealTimeManager::Followed(const OrvikClient2::clsRunnerData* runner) const {
  if (runner == nullptr) return false;
  if (!RelayMode()) {
    const OrvikClient2::clsClassData* classData = runner->ClassData();
    return classData != nullptr && ScreenSelection::Holds(classIds_, classData->ObjectId());
  }
  const OrvikClient2::clsRelayTeamData* team = runner->RelayTeamData();
  const OrvikClient2::clsRelayClassData* relayClass = team != nullptr ? team->RelayClassData() : nullptr;
  return relayClass != nullptr && team->Rank() >= 1 &&
         ScreenSelection::Holds(classIds_, relayClass->ObjectId());
}

// Needs main data and a last page, both of which it dereferences; CollectArrivals checks them
// before the call.
bool clsScreenRealTimeManager::ConcernsLastPage(const OrvikClient2::clsDataEventItem& event) const {
  const OrvikClient2::clsRunnerData* runner = MainData()->RunnerData(event.ObjectId);
  if (runner == nullptr) return false;
  const OrvikClient2::clsClassData* classData = runner->ClassData();
  switch (lastPage_->ContentsType) {
    case sctRealTimeIndivFinish:
      return event.EventType == odetFinished && classData != nullptr &&
             classData->ObjectId() == lastPage_->ClassObjectId;
    case sctRealTimeIndivIntermediate:
      return event.EventType == odetGotIntermediate && classData != nullptr &&
             event.InterPointObjectId == lastPage_->PointObjectId &&
             classData->ObjectId() == lastPage_->ClassObjectId;
    case sctRealTimeRelay: {
      const OrvikClient2::clsRelayTeamData* team = runner->RelayTeamData();
      const OrvikClient2::clsRelayClassData* relayClass = team != nullptr ? team->RelayClassData() : nullptr;
      // The team is at the stage of the page or beyond.
      return relayClass != nullptr && relayClass->ObjectId() == lastPage_->ClassObjectId &&
             team->FinishedMemberCount() * kStageFactor + team->LatestIntermediatePointCount() >=
                 lastPage_->FinishedMemberCount * kStageFactor + lastPage_->LatestIntermediatePointIndex;
    }
    default:
      return false;
  }
}

void clsScreenRealTimeManager::CollectArrivals() {
  const OrvikClient2::clsMainData* mainData = MainData();
  if (!active_ || mainData == nullptr) return;
  const auto& events = mainData->DataEventList();
  // One time for the whole refresh, so its entries reach their age limit together.
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  bool step = false;
  for (const auto& event : events) {
    if (event->EventType == odetFinished) {
      if (!ScreenSelection::FinishSelected(pointIds_)) continue;
    } else if (event->EventType == odetGotIntermediate) {
      if (!ScreenSelection::Holds(pointIds_, event->InterPointObjectId)) continue;
    } else {
      continue;
    }
    // Without an arrival page on show, each selected arrival is reason enough to step. Once set,
    // the flag stays set for the rest of the refresh.
    if (!arrivalPage_ || !lastPage_ || ConcernsLastPage(*event)) step = true;
    clsScreenDataEvent entry{event, now, false};
    // A new arrival for the page on show goes before the arrivals it shows.
    if (!queue_.empty() && step && queue_.front().DoneFlag) queue_.push_front(std::move(entry));
    else queue_.push_back(std::move(entry));
  }
  // The refresh's last data event decides: arrivals of classes not followed
  // never step the page.
  if (step && !events.isEmpty() && Followed(mainData->RunnerData(events.last()->ObjectId)))
    emit StepPageRequested();
}

// Judges an entry by the runner's present data, not by the data at the time it was queued.
// `moveToEnd` is written only for a passage ranked below the page's last line, so the caller has
// to preset it to false.
bool clsScreenRealTimeManager::Keeps(const clsScreenDataEvent& entry, int finishesQueued,
                                     bool& moveToEnd) const {
  const OrvikClient2::clsRunnerData* runner = RunnerOf(entry);
  if (!Followed(runner)) return false;
  const bool relayMode = RelayMode();
  const OrvikClient2::clsRelayTeamData* team = relayMode ? runner->RelayTeamData() : nullptr;
  if (team != nullptr) {
    // Only arrivals at the leading team's stage stay.
    const OrvikClient2::clsRelayTeamData* leader = team->RelayClassData()->RelayResultList().FirstPlace();
    // Both counts must match exactly. Once the leader stands at 2 members and 1 point, a queued
    // arrival of a team at 2 members and 0 points is dropped.
    if (leader != nullptr && (team->FinishedMemberCount() != leader->FinishedMemberCount() ||
                              team->LatestIntermediatePointCount() != leader->LatestIntermediatePointCount()))
      return false;
  }
  const OrvikClient2::clsDataEventItem& event = *entry.DataEventItem;
  if (event.EventType != odetGotIntermediate) return true;
  const OrvikClient2::clsInterPointData* point = MainData()->IntermediatePointData(event.InterPointObjectId);
  if (point == nullptr || runner->IntermediateRecordTime(point->PointIndex()) < 0) return false;
  // A class without a list for the point has no page for the passage.
  if (!relayMode && runner->ClassData()->IntermediateTimeList(point->ObjectId()) == nullptr) return false;
  const int rank = relayMode ? team->Rank() : runner->IntermediateRank(point->PointIndex());
  if (!relayMode && rank < 1) return false;
  // With 6 lines, a passage ranked 9th keeps its place when no finish is queued, goes to the end
  // behind one finish, and is dropped when there are two. Rank 6 still fits and is not affected.
  if (rank > lineCount_) {
    // A passage far down waits behind one finish and gives way to more.
    if (finishesQueued >= 2) return false;
    moveToEnd = finishesQueued == 1;
  }
  return true;
}

// Drops what Keeps refuses and puts passages far down the ranking at the end. Selection and line
// count must be set beforehand, as Keeps reads both.
void clsScreenRealTimeManager::PruneQueue() {
  int finishes = static_cast<int>(std::count_if(queue_.cbegin(), queue_.cend(), [](const auto& entry) {
    return entry.DataEventItem->EventType == odetFinished;
  }));
  std::vector<clsScreenDataEvent> kept, moved;
  // From the last to the first: an entry moved or dropped leaves the ones not yet visited alone.
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
    bool moveToEnd = false;
    if (!Keeps(*it, finishes, moveToEnd)) {
      // A dropped finish no longer counts against the passages still to be visited, which are
      // those nearer the front.
      if (it->DataEventItem->EventType == odetFinished) --finishes;
      continue;
    }
    (moveToEnd ? moved : kept).push_back(std::move(*it));
  }
  // `kept` was filled from back to front, so reading it in reverse restores the queue's order. The
  // moved entries follow in the order visited: a finish A followed by far passages B and C becomes
  // A, C, B.
  queue_.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
  for (auto& entry : moved) queue_.push_back(std::move(entry));
}

// Removes entries that were shown and are older than the interval, counted from when they were
// queued, not from when they were shown. An entry not yet shown does not expire here, however old
// it is.
void clsScreenRealTimeManager::ExpireQueue() {
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  // The interval is in seconds and the ages in milliseconds; widening before the multiplication
  // keeps a large interval from overflowing int. With 10 seconds, an entry aged exactly 10000 ms
  // stays.
  const qint64 limit = static_cast<qint64>(interval_) * 1000;
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                              [&](const clsScreenDataEvent& entry) {
                                return entry.DoneFlag && entry.ItemDate.msecsTo(now) > limit;
                              }),
               queue_.end());
  // Brings waiting arrivals to the front, where NextContents takes its entry, and keeps the order
  // within both groups. When only shown entries remain, their page is built again until they
  // expire.
  std::stable_partition(queue_.begin(), queue_.end(), [](const auto& entry) { return !entry.DoneFlag; });
}

ScreenPage clsScreenRealTimeManager::NextContents(qint32, const std::optional<QStringList>& selectedClassIds,
                                                  const std::optional<QStringList>& aSelectedInterPointIdList) {
  // Cleared first, so that a return without a page leaves no old key for later arrivals to be
  // compared with.
  arrivalPage_ = false;
  lastPage_.reset();
  classIds_ = selectedClassIds;
  pointIds_ = aSelectedInterPointIdList;
  const OrvikClient2::clsMainData* mainData = MainData();
  if (mainData == nullptr) return nullptr;
  // Has to follow the storing of the selection, and to precede ArrivalPage, which dereferences the
  // front entry's runner and class or team without checking them.
  PruneQueue();
  ExpireQueue();
  ScreenPage page;
  if (!queue_.empty()) {
    arrivalPage_ = true;
    page = ArrivalPage(queue_.front());
  } else {
    const ScreenRealTimeRotation::Selection selection{classIds_, pointIds_, lineCount_};
    const OrvikClient2::clsRelayData* relayData = RelayData();
    page = ScreenSelection::RelayMode(relayData) ? rotation_.NextRelayPage(*relayData, selection)
                                                 : rotation_.NextPage(*mainData, selection);
  }
  if (!page) return page;
  // Applies to relay pages from the queue and from the rotation alike.
  if (page->ContentsType == sctRealTimeRelay) RewriteRelayResultTexts(*page);
  lastPage_ = PageKey{page->ContentsType, page->ClassObjectId, page->PointObjectId, page->FinishedMemberCount,
                      page->LatestIntermediatePointIndex};
  return page;
}

ScreenPage clsScreenRealTimeManager::ArrivalPage(clsScreenDataEvent& first) {
  OrvikClient2::clsRunnerData& runner = *RunnerOf(first);
  return RelayMode() ? RelayArrivalPage(runner) : IndividualArrivalPage(first, runner);
}

// Gathers the queued arrivals of the same kind and class, and for a passage the same point, on one
// page. Those shown before and not yet expired are included, so they stay highlighted beside the
// new ones.
ScreenPage clsScreenRealTimeManager::IndividualArrivalPage(clsScreenDataEvent& first,
                                                           OrvikClient2::clsRunnerData& runner) {
  const OrvikClient2::clsClassData& classData = *runner.ClassData();
  const OrvikClient2::clsDataEventItem& event = *first.DataEventItem;
  const bool finish = event.EventType == odetFinished;
  rotation_.setPosition(classData.ClassIndex());
  QSet<const void*> arrived;
  for (clsScreenDataEvent& entry : queue_) {
    const OrvikClient2::clsDataEventItem& other = *entry.DataEventItem;
    if (other.EventType != event.EventType || (!finish && other.InterPointObjectId != event.InterPointObjectId))
      continue;
    const OrvikClient2::clsRunnerData* arrival = RunnerOf(entry);
    if (arrival == nullptr || arrival->ClassData() != &classData) continue;
    // A set of runners, so two entries for one runner count as a single arrival when the layout is
    // chosen.
    arrived.insert(arrival);
    entry.DoneFlag = true;
  }
  auto page = std::make_unique<clsScreenContents>();
  clsScreenContents* shown = page.get();
  const auto lines = [shown] { return static_cast<int>(shown->ResultItems.size()); };
  int rank = 0;
  ArrivalList list;
  if (finish) {
    page->InitByRealTimeIndivFinish(classData.ObjectId(), lineCount_);
    // Shared by the two closures below, which keep the finish order alive as long as the list uses
    // it.
    const auto results = std::make_shared<ScreenFinishOrder>(classData);
    rank = results->Rank(runner);
    list = {results->Count(), [results](int i) -> const void* { return results->RunnerData(i); },
            [results, shown](int i, bool highlighted) {
              clsScreenResultItem& line = shown->ResultItems.emplace_back();
              results->FillLine(line, i);
              if (highlighted) Highlight(line);
            },
            lines};
  } else {
    // Not null here, because Keeps has dropped passages whose class has no list for the point.
    const OrvikClient2::clsInterTimeList* passings = classData.IntermediateTimeList(event.InterPointObjectId);
    const OrvikClient2::clsInterPointData* point = passings->IntermediatePointData();
    page->InitByRealTimeIndivIntermediate(classData.ObjectId(), event.InterPointObjectId, lineCount_);
    if (point == nullptr) return page;
    rank = runner.IntermediateRank(point->PointIndex());
    list = {passings->Count(), [passings](int i) -> const void* { return passings->RunnerData(i); },
            [passings, point, shown](int i, bool highlighted) {
              clsScreenResultItem& line = shown->ResultItems.emplace_back();
              line.setRunnerDataObjectForInter(*point, *passings->RunnerData(i));
              if (highlighted) Highlight(line);
            },
            lines};
  }
  // A single arrival too low for the top of the page gets the leaders and its neighbours. With 6
  // lines, rank 9 gives 1, 2, 3, 8, 9, 10 and rank 5 gives 1 to 6. Several arrivals, or one ranked
  // 4th or better, are laid out in place.
  if (rank > lineCount_ - 2 && arrived.size() == 1)
    LeadersLayout(list, arrived, lineCount_ - 3, lineCount_ - 1, true);
  else
    InPlaceLayout(list, arrived, lineCount_);
  return page;
}

// Gathers teams instead of runners: each queued arrival of this relay class marks its team,
// whichever member it belongs to.
ScreenPage clsScreenRealTimeManager::RelayArrivalPage(OrvikClient2::clsRunnerData& runner) {
  const OrvikClient2::clsRelayTeamData& team = *runner.RelayTeamData();
  const OrvikClient2::clsRelayClassData* relayClass = team.RelayClassData();
  rotation_.setPosition(relayClass->RelayClassIndex());
  QSet<const void*> arrived;
  for (clsScreenDataEvent& entry : queue_) {
    const OrvikClient2::clsRunnerData* arrival = RunnerOf(entry);
    const OrvikClient2::clsRelayTeamData* arrivedTeam = arrival != nullptr ? arrival->RelayTeamData() : nullptr;
    if (arrivedTeam == nullptr || arrivedTeam->RelayClassData() != relayClass) continue;
    arrived.insert(arrivedTeam);
    entry.DoneFlag = true;
  }
  auto page = std::make_unique<clsScreenContents>();
  page->InitByRealTimeRelay(team, lineCount_);
  clsScreenContents* shown = page.get();
  const OrvikClient2::clsRelayResultList* results = &relayClass->RelayResultList();
  // The list ends at the first team not at the arrived team's stage.
  int atStage = 0;
  // `atStage` is both the number of teams accepted and, plus one, the position to test next.
  // Ending the list here keeps times taken at different stages off the same page.
  while (atStage < results->Count()) {
    const OrvikClient2::clsRelayTeamData* other = results->RelayTeamData(atStage + 1);
    if (other->FinishedMemberCount() != team.FinishedMemberCount() ||
        other->LatestIntermediatePointCount() != team.LatestIntermediatePointCount())
      break;
    ++atStage;
  }
  const ArrivalList list{atStage, [results](int i) -> const void* { return results->RelayTeamData(i); },
                         [results, shown](int i, bool highlighted) {
                           clsScreenRelayItem& line = shown->RelayItems.emplace_back();
                           line.setRelayTeamDataObject(*results->RelayTeamData(i));
                           if (highlighted) {
                             line.ForeColor = clsScreenResultItem::kYellow;
                             line.StrongFlag = true;
                           }
                         },
                         [shown] { return static_cast<int>(shown->RelayItems.size()); }};
  // One leader more than on the individual page and no line after the arrival. With 6 lines, rank
  // 9 gives 1, 2, 3, 4, 8, 9; rank 5 gives 1 to 5, since the team before it is already a leader.
  if (team.Rank() > lineCount_ - 2 && arrived.size() == 1)
    LeadersLayout(list, arrived, lineCount_ - 2, lineCount_, false);
  else
    InPlaceLayout(list, arrived, lineCount_);
  return page;
}

}  // namespace OrvikScreen2
