#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "BoundDataHarness.h"
#include "client/entities/clsOptionsData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"
#include "client/score/clsScoreData.h"

namespace OrvikClient2::Testing {

// A main data and a score data bound as the data system binds them, with the
// class, start list and score channels' lines set by the test; its records
// are "SCORE" and "MAIN" records.
class ScoreDataHarness : public BoundDataHarness {
 public:
  // With `useScore` the options list the data block "SCORE".
  explicit ScoreDataHarness(bool useScore = true);

  // Class.dat for both the main and the score data, and the runners.
  void SetTables(const QStringList& classLines, const QStringList& startListLines);
  void SetScoreLines(const QStringList& lines);
  // One later batch: the main edits (each runner snapshotted, edited and
  // checked again), then the record bodies, then the refresh and its end. The score data events
  // as "ObjectId:BeforeValue", read while Refreshed is raised.
  using RunnerEdit = std::pair<QString, std::function<void(clsRunnerData&)>>;
  QStringList Batch(const QStringList& recordBodies, const QList<RunnerEdit>& mainEdits = {});

  clsRunnerData& Runner(const QString& runnerId);
  clsScoreRunnerData& ScoreRunner(const QString& runnerId);

  clsOptionsData options;
  clsScoreData score;

 private:
  clsFileData scoreFile_, classFile_;
  clsSyncData scoreChannel_, classChannel_;
};

// Bodies of the score system's records.
QString StandardPointRecord(const QString& runnerId, const QString& points,
                            const QStringList& controlsAndTimes = {});
QString CompulsoryPointRecord(const QString& runnerId, const QString& rawPoints,
                              const QString& adjustPoints);

}  // namespace OrvikClient2::Testing
