/*
 * Builds the approaching page from the current event data and asks for a page step when a refresh
 * brings news. NextContents makes a new page and fills it through AddRelayTeams in relay mode,
 * otherwise through AddRunners. Both first collect candidates with their passing times, then sort
 * them, and only then turn them into page lines. The manager keeps no lines between calls.
 */
#include "screen/clsScreenApproachManager.h"

#include <algorithm>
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
#include "common/EventHandlerGuard.h"
#include "screen/ScreenSelection.h"

namespace OrvikScreen2 {

namespace {
// Pairs an entry with its sort key. The pointer refers to event data and is used only within the
// method that collects it.
template <class Item>
struct Passing {
  double time;
  const Item* item;
};
}  // namespace

clsScreenApproachManager::clsScreenApproachManager(QObject* parent) : QObject(parent) {}

void clsScreenApproachManager::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // The old data system is let go first, so that a later refresh there cannot request steps for
  // the new one.
  disconnect(refreshConnection_);
  clientSystem_ = clientSystem;
  // This puts back the default, so Init has to be called after this method for its line count to
  // last.
  lineCount_ = 12;
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  if (dataSystem != nullptr)
    refreshConnection_ = connect(dataSystem, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this,
                                 &clsScreenApproachManager::OnFinishRefreshEvent);
}

void clsScreenApproachManager::OnFinishRefreshEvent() {
  Common::RunEventHandler(QStringLiteral("clsScreenApproachManager.mDataSystem_FinishRefreshEvent"), [this] {
    const OrvikClient2::clsMainData* mainData =
        ScreenSelection::MainDataOf(clientSystem_ != nullptr ? clientSystem_->DataSystemObject() : nullptr);
    if (mainData == nullptr) return;
    const auto& events = mainData->DataEventList();
    // One matching event is enough: a refresh with five finishes still asks for a single step.
    const bool arrival = std::any_of(events.cbegin(), events.cend(), [](const auto& event) {
      return event->EventType == OrvikClient2::odetFinished ||
             event->EventType == OrvikClient2::odetGotIntermediate;
    });
    if (arrival) emit StepPageRequested();
  });
}

ScreenPage clsScreenApproachManager::NextContents(qint32,
                                                  const std::optional<QStringList>& selectedClassIds) const {
  auto page = std::make_unique<clsScreenContents>();
  // The line count only travels with the page as its LineSize; it does not limit how many lines
  // are added.
  page->InitByApproaching(lineCount_);
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ != nullptr ? clientSystem_->DataSystemObject() : nullptr;
  if (ScreenSelection::RelayMode(ScreenSelection::RelayDataOf(dataSystem)))
    AddRelayTeams(*page, selectedClassIds);
  else
    AddRunners(*page, selectedClassIds);
  return page;
}

void clsScreenApproachManager::AddRunners(clsScreenContents& page,
                                          const std::optional<QStringList>& selectedClassIds) const {
  const OrvikClient2::clsMainData* mainData = ScreenSelection::MainDataOf(clientSystem_->DataSystemObject());
  if (mainData == nullptr) return;
  std::vector<Passing<OrvikClient2::clsRunnerData>> passings;
  for (const auto& classData : *mainData->ClassDataTable()) {
    if (!ScreenSelection::Holds(selectedClassIds, classData->ObjectId())) continue;
    const int pointCount = classData->IntermediateTimeListTable().Count();
    // A class without intermediate points has no last point to pass, so none of its runners can
    // appear.
    if (pointCount < 1) continue;
    // The lists count from 1, so the count itself addresses the last point.
    const OrvikClient2::clsInterPointData* lastPoint =
        classData->IntermediateTimeList(pointCount)->IntermediatePointData();
    if (lastPoint == nullptr) continue;
    const OrvikClient2::clsStartList& notFinished = classData->NotFinishList();
    for (int i = 1; i <= notFinished.Count(); ++i) {
      const OrvikClient2::clsRunnerData* runner = notFinished.RunnerData(i);
      // Every point must have been checked. In a class with three points, a runner with two checks
      // is left out even if one of them is the last point.
      if (runner->IntermediateCheckCount() != pointCount) continue;
      passings.push_back({runner->IntermediateTime(lastPoint->PointIndex()), runner});
    }
  }
  // The latest passing first; equal times keep the order of the classes and lists.
  std::stable_sort(passings.begin(), passings.end(),
                   [](const auto& a, const auto& b) { return a.time > b.time; });
  for (const auto& passing : passings) page.ApproachItems.emplace_back().setRunnerDataObject(*passing.item);
}

void clsScreenApproachManager::AddRelayTeams(clsScreenContents& page,
                                             const std::optional<QStringList>& selectedClassIds) const {
  const OrvikClient2::clsRelayData* relayData = ScreenSelection::RelayDataOf(clientSystem_->DataSystemObject());
  std::vector<Passing<OrvikClient2::clsRelayTeamData>> passings;
  for (const auto& relayClass : *relayData->RelayClassDataTable()) {
    if (!ScreenSelection::Holds(selectedClassIds, relayClass->ObjectId())) continue;
    const OrvikClient2::clsRelayEntryList& teams = relayClass->RelayEntryList();
    for (int i = 1; i <= teams.Count(); ++i) {
      const OrvikClient2::clsRelayTeamData* team = teams.RelayTeamData(i);
      // The team qualifies when the count for the current leg has reached the leg's full number of
      // points, which must be at least one. A team with all members finished has nobody on the
      // course and is skipped.
      const int latestPoint = team->LatestIntermediatePointCount();
      if (latestPoint < 1 || latestPoint != team->IntermediatePointCount() ||
          team->FinishedMemberCount() >= team->MemberCount())
        continue;
      // Adding the class start makes teams of different classes comparable: start 600 plus 1200
      // gives 1800, ahead of start 1200 plus 900, which gives 2100.
      passings.push_back(
          {team->ElapseInterTime(team->FinishedMemberCount() + 1, latestPoint) + relayClass->StartTime(), team});
    }
  }
  // The earliest passing first; among equal times the team listed last.
  std::reverse(passings.begin(), passings.end());
  // The stable sort keeps the reversed order among equals. Teams A, B and C with times 5, 3 and 5
  // come out as B, C, A.
  std::stable_sort(passings.begin(), passings.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  for (const auto& passing : passings) page.ApproachItems.emplace_back().setRelayTeamDataObject(*passing.item);
}

}  // namespace OrvikScreen2
