/*
 * Drives a team system that is bound to a main data, one batch of input at a time. The constructor
 * does the wiring once, the setters supply the start list and the lines of the two channels, and
 * Batch() applies edits and records and returns the resulting events as text. The free functions
 * at the end build the runner edits and record bodies that Batch() takes.
 */
#include "TeamSystemTestSupport.h"

#include <gtest/gtest.h>

namespace OrvikClient2::Testing {

TeamSystemHarness::TeamSystemHarness() : BoundDataHarness(false) {
  classFile_.setDataName(QStringLiteral("TEAM-CLASS"));
  teamFile_.setDataName(QStringLiteral("TEAM"));
  classChannel_.SetFileDataObject(&classFile_);
  teamChannel_.SetFileDataObject(&teamFile_);
  teams.SetEventDataObject(&main.eventData);
  teams.SetMainDataObject(&main.main);
  teams.SetWarningDataObject(&main.warnings);
  teams.SetDataErrorWindow(&main.errorWindow);
  teams.SetTeamClassSyncDataObject(&classChannel_);
  teams.SetTeamSyncDataObject(&teamChannel_);
  teams.Init();
  Attach(teams);
  main.SetLines(QStringLiteral("CLASS"), {QStringLiteral("Class"), QStringLiteral("M21")});
}

void TeamSystemHarness::SetRunners(int count) {
  QStringList lines{QStringLiteral("Start Number,Class,Name,Start Time")};
  // The minute is k - 1 padded to two digits, so runner 3 becomes "3,M21,Runner 3,10:02:00". It
  // isn't carried into the hour, so the count has to stay at 60 or below.
  for (int k = 1; k <= count; ++k)
    lines << QStringLiteral("%1,M21,Runner %1,10:%2:00").arg(k).arg(k - 1, 2, 10, QLatin1Char('0'));
  main.SetLines(QStringLiteral("STARTLIST"), lines);
}

void TeamSystemHarness::SetTeamLines(const QStringList& classLines, const QStringList& teamLines) {
  classFile_.SetInitData(classLines);
  teamFile_.SetInitData(teamLines);
}

QStringList TeamSystemHarness::Batch(const QStringList& recordBodies,
                                     const QList<RunnerEdit>& runnerEdits) {
  for (const auto& [startNumber, edit] : runnerEdits) EditRunner(Runner(startNumber), edit);
  return FinishBatch(recordBodies, teams, [](const clsDataEventItem& item) {
    // The last two values go into one arg() call, so a percent sign in the object id isn't taken
    // for a placeholder.
    return QStringLiteral("%1 %2:%3").arg(item.EventType).arg(item.ObjectId, item.BeforeValue);
  });
}

clsRunnerData& TeamSystemHarness::Runner(int startNumber) {
  clsRunnerData* runner = main.main.RunnerData(QStringLiteral("RUNNER_%1").arg(startNumber));
  EXPECT_NE(runner, nullptr) << startNumber;
  // A reference can't be null, so after the failure is recorded the throw ends the test.
  if (!runner) throw std::runtime_error("no such runner");
  return *runner;
}

clsTeamData& TeamSystemHarness::Team(int teamNumber) {
  clsTeamData* team = teams.TeamData(QStringLiteral("TEAM_TEAM_%1").arg(teamNumber));
  EXPECT_NE(team, nullptr) << teamNumber;
  if (!team) throw std::runtime_error("no such team");
  return *team;
}

std::function<void(clsRunnerData&)> Finish(double seconds, int milliSec) {
  // Captured by value, because the edit runs later, inside Batch().
  return [=](clsRunnerData& runner) {
    runner.SetPrimaryTime(QStringLiteral("OK"), Seconds(seconds), milliSec, -1.0, 0);
  };
}

std::function<void(clsRunnerData&)> Result(const QString& text) {
  return [=](clsRunnerData& runner) { runner.SetPrimaryTime(text, -1.0, 0, -1.0, 0); };
}

QString CompulsoryResultRecord(int teamNumber, const QString& result, const QString& time,
                               const QString& milliSec, const QString& additional,
                               const QString& additionalMilliSec) {
  // Team 1 with "DNS" and the defaults gives
  // "TEAM,GOT_COMPULSORY_RESULT,TEAM_TEAM_1,DNS,-1,0,0,0".
  return QStringList{QStringLiteral("TEAM"), QStringLiteral("GOT_COMPULSORY_RESULT"),
                     QStringLiteral("TEAM_TEAM_%1").arg(teamNumber), result, time, milliSec,
                     additional, additionalMilliSec}
      .join(u',');
}

}  // namespace OrvikClient2::Testing
