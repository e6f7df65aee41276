/*
 * Chooses the next live page by walking the class table from position_ and wrapping at its end.
 * NextPage looks for a class whose results are still open or that has passings at a chosen point,
 * and CandidatePage decides between the finish and an intermediate page. If a full round finds
 * nothing, Fallback draws on one of the two list pagers. NextRelayPage walks the relay classes in
 * the same way but has no fallback. Both walks share position_ and leave it just behind the class
 * shown, so the next request continues from there.
 */
#include "screen/ScreenRealTimeRotation.h"

#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "screen/ScreenFinishOrder.h"
#include "screen/ScreenSelection.h"

namespace OrvikScreen2 {

namespace ScreenRealTimePages {

ScreenPage FinishPage(const OrvikClient2::clsClassData& classData, int lineCount) {
  auto page = std::make_unique<clsScreenContents>();
  page->InitByRealTimeIndivFinish(classData.ObjectId(), lineCount);
  const ScreenFinishOrder results(classData);
  for (int i = 1; i <= std::min(lineCount, results.Count()); ++i)
    results.FillLine(page->ResultItems.emplace_back(), i);
  return page;
}

ScreenPage IntermediatePage(const OrvikClient2::clsClassData& classData,
                            const OrvikClient2::clsInterTimeList& list, int lineCount) {
  const OrvikClient2::clsInterPointData* point = list.IntermediatePointData();
  auto page = std::make_unique<clsScreenContents>();
  page->InitByRealTimeIndivIntermediate(classData.ObjectId(), point != nullptr ? point->ObjectId() : QString(),
                                        lineCount);
  // A list without a point still gives a page, with an empty point id and no lines, so the result
  // is not null.
  if (point == nullptr) return page;
  for (int i = 1; i <= std::min(lineCount, list.Count()); ++i)
    page->ResultItems.emplace_back().setRunnerDataObjectForInter(*point, *list.RunnerData(i));
  return page;
}

}  // namespace ScreenRealTimePages

void ScreenRealTimeRotation::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  resultPager_.setClientSystemObject(clientSystem);
  startPager_.setClientSystemObject(clientSystem);
  // Setting the client system puts both pagers at six lines, so another count must be set after
  // this call. It concerns the pagers alone; the live pages take theirs from Selection.
  setScreenLineCount(6);
}

void ScreenRealTimeRotation::setScreenLineCount(int lineCount) {
  resultPager_.setScreenLineCount(lineCount);
  startPager_.setScreenLineCount(lineCount);
}

void ScreenRealTimeRotation::InitPagers() {
  resultPager_.Init();
  startPager_.Init();
}

// Tells whether the finish page is still worth showing: somebody must be out, and the settled lead
// must not fill too much of the class. Take 10 lines, 12 settled places and 14 runners in the
// finish list. With 2 runners out the share is 12 / 16 = 0.75 and the class is passed over; with 6
// out it is 12 / 20 = 0.6 and the class is shown.
bool ScreenRealTimeRotation::FinishCandidate(const OrvikClient2::clsClassData& classData,
                                             int lineCount) const {
  const int runnersOut = classData.NotFinishList().Count();
  if (runnersOut == 0) return false;
  // The leaders whose places can no longer change.
  const OrvikClient2::clsResultList& results = classData.ResultList();
  int settled = 0;
  // Counting stops at the first disqualified runner or open place, so a fixed place below an open
  // one does not count.
  while (settled < results.Count()) {
    const OrvikClient2::clsRunnerData* runner = results.RunnerData(settled + 1);
    if (runner->DisqualifyFlag() || !runner->RankFixFlag()) break;
    ++settled;
  }
  // Two screens full of settled places rule the class out whatever its share.
  if (settled >= 2 * lineCount) return false;
  // The divisor is at least 1, since a class with nobody out has already returned.
  const double share = static_cast<double>(settled) / (classData.FinishList().Count() + runnersOut);
  return !(settled >= lineCount && share >= 0.7);
}

// Searches downwards from the list just before `before`, or from the table's last list if that is
// lower. Passing the list count + 1 therefore covers the whole table, while 3 covers lists 2 and
// 1. When nothing qualifies, *position is left untouched.
const OrvikClient2::clsInterTimeList* ScreenRealTimeRotation::LastPassedList(
    const OrvikClient2::clsClassData& classData, const Selection& selection, int before, int* position) {
  for (int j = std::min(before - 1, classData.IntermediateTimeListTable().Count()); j >= 1; --j) {
    const OrvikClient2::clsInterTimeList* list = classData.IntermediateTimeList(j);
    const OrvikClient2::clsInterPointData* point = list != nullptr ? list->IntermediatePointData() : nullptr;
    if (point == nullptr || list->Count() < 1 || !ScreenSelection::Holds(selection.pointIds, point->ObjectId()))
      continue;
    if (position != nullptr) *position = j;
    return list;
  }
  return nullptr;
}

ScreenPage ScreenRealTimeRotation::CandidatePage(const OrvikClient2::clsClassData& classData,
                                                 const Selection& selection) {
  // This may step past the last class; NextPage brings the value back to 1 at its next call.
  ++position_;
  const int listCount = classData.IntermediateTimeListTable().Count();
  const bool singleClass = selection.classIds && selection.classIds->size() == 1;
  if (listCount == 0 || !ScreenSelection::PointsWanted(selection.pointIds) || !singleClass)
    return ScreenRealTimePages::FinishPage(classData, selection.lineCount);
  // The followed class: its finish, then its points from the last to the first.
  int position = 0;
  // With three qualifying lists, cyclePosition_ starts at 0, which gives the finish page and sets
  // it to 4. The next pages show lists 3, 2 and 1, and the value 1 then leads back to the finish
  // page. Lists that do not qualify are skipped and shorten the cycle.
  const OrvikClient2::clsInterTimeList* list =
      cyclePosition_ <= 1 ? nullptr : LastPassedList(classData, selection, cyclePosition_, &position);
  if (list == nullptr) {
    cyclePosition_ = listCount + 1;
    return ScreenRealTimePages::FinishPage(classData, selection.lineCount);
  }
  cyclePosition_ = position;
  return ScreenRealTimePages::IntermediatePage(classData, *list, selection.lineCount);
}

ScreenPage ScreenRealTimeRotation::NextPage(const OrvikClient2::clsMainData& mainData,
                                            const Selection& selection) {
  const int classCount = mainData.ClassDataTable()->Count();
  // Covers the initial 0, a step past the end and a table that has shrunk since the last call.
  if (position_ < 1 || position_ > classCount) position_ = 1;
  const int start = position_;
  const bool finishWanted = ScreenSelection::FinishSelected(selection.pointIds);
  const bool pointsWanted = ScreenSelection::PointsWanted(selection.pointIds);
  bool resultsSeen = false;
  while (true) {
    const OrvikClient2::clsClassData* classData = mainData.ClassData(position_);
    if (classData != nullptr && ScreenSelection::Holds(selection.classIds, classData->ObjectId())) {
      // While the finish is wanted, a class with results does not reach the points branch, even if
      // its places are settled. That branch serves classes without results and selections without
      // the finish.
      if (classData->ResultList().Count() >= 1 && finishWanted) {
        // Noted before the candidate test, so that settled classes too make Fallback prefer result
        // lists to start lists.
        resultsSeen = true;
        if (FinishCandidate(*classData, selection.lineCount)) return CandidatePage(*classData, selection);
      } else if (pointsWanted) {
        const int listCount = classData->IntermediateTimeListTable().Count();
        if (const auto* list = LastPassedList(*classData, selection, listCount + 1)) {
          ++position_;
          return ScreenRealTimePages::IntermediatePage(*classData, *list, selection.lineCount);
        }
      }
    }
    if (++position_ > classCount) position_ = 1;
    // Back at the start, every class has been looked at once. With an empty table the wrap to 1
    // ends the loop after a single step.
    if (position_ == start) return Fallback(resultsSeen, selection);
  }
}

ScreenPage ScreenRealTimeRotation::Fallback(bool resultsSeen, const Selection& selection) {
  // The page is drawn before the point selection is checked, so the pager moves on even when null
  // is returned.
  ScreenPage page = resultsSeen ? resultPager_.NextContents(sctRealTimeIndivFinish, selection.classIds)
                                : startPager_.NextContents(sctStartListInRealTime, selection.classIds);
  // A screen that follows chosen points shows no list pages.
  if (selection.pointIds && !selection.pointIds->isEmpty()) return nullptr;
  return page;
}

ScreenPage ScreenRealTimeRotation::NextRelayPage(const OrvikClient2::clsRelayData& relayData,
                                                 const Selection& selection) {
  const int classCount = relayData.RelayClassDataTable()->Count();
  // The loop reads the item at position_ directly, so an empty table has to leave here.
  if (classCount == 0) return nullptr;
  if (position_ < 1 || position_ > classCount) position_ = 1;
  const int start = position_;
  while (true) {
    const OrvikClient2::clsRelayClassData* relayClass =
        relayData.RelayClassDataTable()->Item(position_).get();
    const OrvikClient2::clsRelayResultList& results = relayClass->RelayResultList();
    const OrvikClient2::clsRelayTeamData* leader = results.FirstPlace();
    if (ScreenSelection::Holds(selection.classIds, relayClass->ObjectId()) && results.Count() >= 1 &&
        leader != nullptr) {
      ++position_;
      auto page = std::make_unique<clsScreenContents>();
      page->InitByRealTimeRelay(*leader, selection.lineCount);
      for (int i = 1; i <= results.Count() && int(page->RelayItems.size()) < selection.lineCount; ++i) {
        const OrvikClient2::clsRelayTeamData* team = results.RelayTeamData(i);
        // The page lists the teams level with the leader. If the leader has 2 finished members and
        // 3 points, a team with 2 and 2 ends the page, and teams below it are not looked at.
        if (team->FinishedMemberCount() != leader->FinishedMemberCount() ||
            team->LatestIntermediatePointCount() != leader->LatestIntermediatePointCount())
          break;
        page->RelayItems.emplace_back().setRelayTeamDataObject(*team);
      }
      return page;
    }
    if (++position_ > classCount) position_ = 1;
    if (position_ == start) return nullptr;
  }
}

}  // namespace OrvikScreen2
