/*
 * Builds a small relay class for tests and drives it through real runner and team checks. AddTeam
 * creates, files and links the runners, Finish gives one of them a time and checks that runner,
 * and CheckAndRank then checks the teams and ranks the class. AddTeam has to come first, because
 * Finish finds its runner in the event's table by start number.
 */
#include "RelayTestSupport.h"

namespace OrvikClient2::Testing {

RelayEvent::RelayEvent(int legs, int points) {
  for (int p = 1; p <= points; ++p) main.AddPoint(QStringLiteral("P%1").arg(p), 100 + p);
  classData = main.AddClass(QStringLiteral("H21"), main.AddCourse(QStringLiteral("A")));
  relayClass = std::make_shared<clsRelayClassData>();
  relayClass->setRelayClassName(QStringLiteral("H21"));
  relayClass->setMemberCount(legs);
  relayClass->setStartTime(At(10, 0));
  for (const auto& point : main.points) relayClass->AddInterPoint(point);
}

clsRunnerData& RelayEvent::Runner(int startNumber) const {
  return **main.runners.Find(QStringLiteral("RUNNER_%1").arg(startNumber));
}

std::shared_ptr<clsRelayTeamData> RelayEvent::AddTeam(int teamNumber,
                                                      const QList<int>& startNumbers) {
  auto team = std::make_shared<clsRelayTeamData>();
  team->SetRelayDataObject(&relay);
  team->setTeamNumber(teamNumber);
  team->setRelayClassData(relayClass);
  QList<std::shared_ptr<clsRunnerData>> legs;
  for (int startNumber : startNumbers) {
    std::shared_ptr<clsRunnerData> runner;
    if (startNumber != 0) {
      runner = main.NewRunner(startNumber, classData);
      main.runners.Add(runner, runner->ObjectId());
    }
    // An empty leg keeps its slot, so {11, 0, 13} still puts runner 13 on leg 3.
    legs << runner;
  }
  // Linking waits until the whole list is built, since a leg points forward to the next runner as
  // well as back.
  for (int leg = 1; leg <= legs.size(); ++leg) {
    const auto& runner = legs[leg - 1];
    if (!runner) continue;
    team->setMember(leg, runner);
    runner->setRelayTeamData(team);
    runner->setRelayOrder(leg);
    if (leg > 1) runner->setBeforeRunnerData(legs[leg - 2]);
    if (leg < legs.size()) runner->setAfterRunnerData(legs[leg]);
  }
  if (legs.value(0)) legs[0]->setStartListStartTime(relayClass->StartTime());
  // Filed in the event's tables as the load does, before the team's first check.
  main.initializing = true;
  for (const auto& runner : legs)
    if (runner) runner->CheckStatus(false);
  main.initializing = false;
  teams << team;
  return team;
}

void RelayEvent::Finish(int startNumber, double recordTime, int recordMilliSec) {
  clsRunnerData& runner = Runner(startNumber);
  runner.SetPrimaryTime(QStringLiteral("OK"), recordTime, recordMilliSec, kNoRecordTime, 0);
  runner.CheckStatus(false);
}

void RelayEvent::CheckAndRank() {
  for (const auto& team : teams) team->CheckStatus();
  Rank();
}

void RelayEvent::Rank() {
  // Both rankings come before the clearing, which would otherwise wipe the flags that mark the
  // lists to rank.
  relayClass->RefreshResultRank();
  relayClass->RefreshElapseRank();
  relayClass->ClearRefreshedFlags();
}

}  // namespace OrvikClient2::Testing
