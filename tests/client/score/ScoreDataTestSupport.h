#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "MainDataTestSupport.h"
#include "client/data/MainChangesReplay.h"
#include "client/entities/clsOptionsData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"
#include "client/score/clsScoreData.h"

namespace OrvikClient2::Testing {

// A main data and a score data bound as the data system binds them, with the
// class, start list and score channels' lines set by the test.
class ScoreDataHarness {
 public:
  // With `useScore` the options list the data block "SCORE".
  explicit ScoreDataHarness(bool useScore = true);

  // Class.dat for both the main and the score data, and the runners.
  void SetTables(const QStringList& classLines, const QStringList& startListLines);
  void SetScoreLines(const QStringList& lines);
  // The initial data as the data system runs it: main tables, score tables,
  // the initial replay of the given record bodies (data class, command and
  // fields, joined by commas; "SCORE" and "MAIN" records), then the refresh
  // with the initial flag and its end.
  void Load(const QStringList& initialRecords = {});
  // One later batch: the main edits (each runner snapshotted, edited and
  // checked again), then the record bodies, then the refresh and its end. The score data events
  // as "ObjectId:BeforeValue", read while Refreshed is raised.
  using RunnerEdit = std::pair<QString, std::function<void(clsRunnerData&)>>;
  QStringList Batch(const QStringList& recordBodies, const QList<RunnerEdit>& mainEdits = {});
  // How many times the last batch raised Refreshed.
  int refreshes = 0;

  clsRunnerData& Runner(const QString& runnerId);
  clsScoreRunnerData& ScoreRunner(const QString& runnerId);

  MainDataHarness main;
  clsOptionsData options;
  clsScoreData score;

 private:
  void Apply(const QStringList& recordBodies, bool initFlag);

  MainChangesReplay mainReplay_;
  clsFileData scoreFile_, classFile_;
  clsSyncData scoreChannel_, classChannel_;
  int key_ = 0;
};

// Bodies of the score system's records.
QString StandardPointRecord(const QString& runnerId, const QString& points,
                            const QStringList& controlsAndTimes = {});
QString CompulsoryPointRecord(const QString& runnerId, const QString& rawPoints,
                              const QString& adjustPoints);

}  // namespace OrvikClient2::Testing
