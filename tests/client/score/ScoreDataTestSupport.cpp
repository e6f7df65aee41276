/*
 * Connects a score data to the main data and to file objects filled from string lists, and turns a
 * test's edits and record bodies into one batch. Tests set tables and score lines before loading,
 * then call Batch for each later step. The free functions build the record bodies that Load and
 * Batch take.
 */
#include "ScoreDataTestSupport.h"

#include <gtest/gtest.h>

namespace OrvikClient2::Testing {

ScoreDataHarness::ScoreDataHarness(bool useScore) : BoundDataHarness(true) {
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
  // Init comes after all the setters, and Attach passes on the score data once it is set up.
  score.Init();
  Attach(score);
}

// The class lines go to two places, the main data and the score data's own class channel, so that
// both work from the same classes.
void ScoreDataHarness::SetTables(const QStringList& classLines, const QStringList& startListLines) {
  main.SetLines(QStringLiteral("CLASS"), classLines);
  main.SetLines(QStringLiteral("STARTLIST"), startListLines);
  classFile_.SetInitData(classLines);
}

void ScoreDataHarness::SetScoreLines(const QStringList& lines) {
  scoreFile_.SetInitData(lines);
}

QStringList ScoreDataHarness::Batch(const QStringList& recordBodies,
                                    const QList<RunnerEdit>& mainEdits) {
  // Main edits come before the records. An unknown runner throws here, before any record is
  // handled.
  for (const auto& [runnerId, edit] : mainEdits) EditRunner(Runner(runnerId), edit);
  return FinishBatch(recordBodies, score, [](const clsScoreDataEventItem& item) {
    return item.ObjectId + u':' + item.BeforeValue;
  });
}

clsRunnerData& ScoreDataHarness::Runner(const QString& runnerId) {
  clsRunnerData* runner = main.main.RunnerData(runnerId);
  // EXPECT_NE records the failure but carries on, and ASSERT_NE cannot be used in a function that
  // returns a value; the throw keeps the null pointer from being dereferenced.
  EXPECT_NE(runner, nullptr) << runnerId.toStdString();
  if (!runner) throw std::runtime_error("no such runner");
  return *runner;
}

clsScoreRunnerData& ScoreDataHarness::ScoreRunner(const QString& runnerId) {
  // Passing true adds a missing score runner, so this accessor can change the score data.
  clsScoreRunnerData* scoreRunner = score.ScoreRunnerData(runnerId, true);
  EXPECT_NE(scoreRunner, nullptr) << runnerId.toStdString();
  if (!scoreRunner) throw std::runtime_error("no such score runner");
  return *scoreRunner;
}

QString StandardPointRecord(const QString& runnerId, const QString& points,
                            const QStringList& controlsAndTimes) {
  QStringList fields{QStringLiteral("SCORE"), QStringLiteral("GOT_STANDARD_POINT"), runnerId,
                     points};
  // With no controls the record ends at the points, without a trailing comma.
  return (fields + controlsAndTimes).join(u',');
}

QString CompulsoryPointRecord(const QString& runnerId, const QString& rawPoints,
                              const QString& adjustPoints) {
  // Both numbers have their place in the record; a caller that gives one of them passes the text
  // for "no points" as the other.
  return QStringList{QStringLiteral("SCORE"), QStringLiteral("GOT_COMPULSORY_POINT"), runnerId,
                     rawPoints, adjustPoints}
      .join(u',');
}

}  // namespace OrvikClient2::Testing
