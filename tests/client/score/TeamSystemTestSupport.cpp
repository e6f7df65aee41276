#include "TeamSystemTestSupport.h"

#include <gtest/gtest.h>

#include "common/CclsSplit.h"

namespace OrvikClient2::Testing {

TeamSystemHarness::TeamSystemHarness() {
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
  mainReplay_.SetWarningDataObject(&main.warnings);
  main.main.SetRecordApplier(&mainReplay_);
  main.SetLines(QStringLiteral("CLASS"), {QStringLiteral("Class"), QStringLiteral("M21")});
}

void TeamSystemHarness::SetRunners(int count) {
  QStringList lines{QStringLiteral("Start Number,Class,Name,Start Time")};
  for (int k = 1; k <= count; ++k)
    lines << QStringLiteral("%1,M21,Runner %1,10:%2:00").arg(k).arg(k - 1, 2, 10, QLatin1Char('0'));
  main.SetLines(QStringLiteral("STARTLIST"), lines);
}

void TeamSystemHarness::SetTeamLines(const QStringList& classLines, const QStringList& teamLines) {
  classFile_.SetInitData(classLines);
  teamFile_.SetInitData(teamLines);
}

void TeamSystemHarness::Apply(const QStringList& recordBodies, bool initFlag) {
  for (const QString& body : recordBodies) {
    Common::CclsSplit line;
    line.setExpression(
        QStringLiteral(","),
        QStringLiteral("2026/05/18 09:05:03,K%1,").arg(++key_, 14, 10, QLatin1Char('0')) + body);
    teams.GotChangesData(line, initFlag);
  }
}

void TeamSystemHarness::Load(const QStringList& initialRecords) {
  main.main.setInitializingFlag(true);
  main.main.LoadInitData();
  if (!main.main.ErrorExistsFlag()) teams.LoadInitData();
  Apply(initialRecords, true);
  main.main.setInitializingFlag(false);
  main.main.CheckRefreshEvent(true);
  teams.CheckRefreshEvent(true);
  main.main.ClearFlag();
  teams.ClearFlag();
}

QStringList TeamSystemHarness::Batch(const QStringList& recordBodies,
                                     const QList<RunnerEdit>& runnerEdits) {
  for (const auto& [startNumber, edit] : runnerEdits) {
    clsRunnerData& runner = Runner(startNumber);
    main.main.AddRunnerToCheckTable(runner);
    edit(runner);
    runner.CheckStatus(false);
    main.main.MarkRefreshPending();
  }
  Apply(recordBodies, false);
  QStringList seen;
  refreshes = 0;
  const auto connection = QObject::connect(&teams, &clsTeamSystem::Refreshed, [&] {
    ++refreshes;
    for (const auto& item : teams.DataEventList())
      seen << QStringLiteral("%1 %2:%3").arg(item->EventType).arg(item->ObjectId, item->BeforeValue);
  });
  main.main.CheckRefreshEvent(false);
  teams.CheckRefreshEvent(false);
  QObject::disconnect(connection);
  main.main.ClearFlag();
  teams.ClearFlag();
  return seen;
}

clsRunnerData& TeamSystemHarness::Runner(int startNumber) {
  clsRunnerData* runner = main.main.RunnerData(QStringLiteral("RUNNER_%1").arg(startNumber));
  EXPECT_NE(runner, nullptr) << startNumber;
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
  return QStringList{QStringLiteral("TEAM"), QStringLiteral("GOT_COMPULSORY_RESULT"),
                     QStringLiteral("TEAM_TEAM_%1").arg(teamNumber), result, time, milliSec,
                     additional, additionalMilliSec}
      .join(u',');
}

}  // namespace OrvikClient2::Testing
