#include "ScoreDataTestSupport.h"

#include <gtest/gtest.h>

#include "common/CclsSplit.h"

namespace OrvikClient2::Testing {

ScoreDataHarness::ScoreDataHarness(bool useScore) {
  if (useScore) options.AddOptionData(QStringLiteral("SCORE"), QStringLiteral("Score.dat"));
  scoreFile_.setDataName(QStringLiteral("SCORE"));
  classFile_.setDataName(QStringLiteral("CLASS"));
  scoreChannel_.SetFileDataObject(&scoreFile_);
  classChannel_.SetFileDataObject(&classFile_);
  score.SetOptionsDataObject(&options);
  score.SetEventDataObject(&main.eventData);
  score.SetMainDataObject(&main.main);
  score.SetDataErrorWindow(&main.errorWindow);
  score.SetScoreSyncDataObject(&scoreChannel_);
  score.SetClassSyncDataObject(&classChannel_);
  score.Init();
  mainReplay_.SetWarningDataObject(&main.warnings);
  main.main.SetRecordApplier(&mainReplay_);
}

void ScoreDataHarness::SetTables(const QStringList& classLines, const QStringList& startListLines) {
  main.SetLines(QStringLiteral("CLASS"), classLines);
  main.SetLines(QStringLiteral("STARTLIST"), startListLines);
  classFile_.SetInitData(classLines);
}

void ScoreDataHarness::SetScoreLines(const QStringList& lines) {
  scoreFile_.SetInitData(lines);
}

void ScoreDataHarness::Apply(const QStringList& recordBodies, bool initFlag) {
  for (const QString& body : recordBodies) {
    Common::CclsSplit line;
    line.setExpression(
        QStringLiteral(","),
        QStringLiteral("2026/05/18 09:05:03,K%1,").arg(++key_, 14, 10, QLatin1Char('0')) + body);
    if (line.Value(2) == QLatin1String("MAIN"))
      main.main.GotChangesData(line, initFlag);
    else
      score.GotChangesData(line, initFlag);
  }
}

void ScoreDataHarness::Load(const QStringList& initialRecords) {
  main.main.setInitializingFlag(true);
  main.main.LoadInitData();
  if (!main.main.ErrorExistsFlag()) score.LoadInitData();
  Apply(initialRecords, true);
  main.main.setInitializingFlag(false);
  main.main.CheckRefreshEvent(true);
  score.CheckRefreshEvent(true);
  main.main.ClearFlag();
  score.ClearFlag();
}

QStringList ScoreDataHarness::Batch(const QStringList& recordBodies,
                                    const QList<RunnerEdit>& mainEdits) {
  for (const auto& [runnerId, edit] : mainEdits) {
    clsRunnerData& runner = Runner(runnerId);
    main.main.AddRunnerToCheckTable(runner);
    edit(runner);
    runner.CheckStatus(false);
    main.main.MarkRefreshPending();
  }
  Apply(recordBodies, false);
  QStringList seen;
  refreshes = 0;
  const auto connection = QObject::connect(&score, &clsScoreData::Refreshed, [&] {
    ++refreshes;
    for (const auto& item : score.DataEventList()) seen << item->ObjectId + u':' + item->BeforeValue;
  });
  main.main.CheckRefreshEvent(false);
  score.CheckRefreshEvent(false);
  QObject::disconnect(connection);
  main.main.ClearFlag();
  score.ClearFlag();
  return seen;
}

clsRunnerData& ScoreDataHarness::Runner(const QString& runnerId) {
  clsRunnerData* runner = main.main.RunnerData(runnerId);
  EXPECT_NE(runner, nullptr) << runnerId.toStdString();
  if (!runner) throw std::runtime_error("no such runner");
  return *runner;
}

clsScoreRunnerData& ScoreDataHarness::ScoreRunner(const QString& runnerId) {
  clsScoreRunnerData* scoreRunner = score.ScoreRunnerData(runnerId, true);
  EXPECT_NE(scoreRunner, nullptr) << runnerId.toStdString();
  if (!scoreRunner) throw std::runtime_error("no such score runner");
  return *scoreRunner;
}

QString StandardPointRecord(const QString& runnerId, const QString& points,
                            const QStringList& controlsAndTimes) {
  QStringList fields{QStringLiteral("SCORE"), QStringLiteral("GOT_STANDARD_POINT"), runnerId,
                     points};
  return (fields + controlsAndTimes).join(u',');
}

QString CompulsoryPointRecord(const QString& runnerId, const QString& rawPoints,
                              const QString& adjustPoints) {
  return QStringList{QStringLiteral("SCORE"), QStringLiteral("GOT_COMPULSORY_POINT"), runnerId,
                     rawPoints, adjustPoints}
      .join(u',');
}

}  // namespace OrvikClient2::Testing
