#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "BoundDataHarness.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"
#include "client/score/clsTeamSystem.h"

namespace OrvikClient2::Testing {

// A main data and a team system bound as the data system binds them, with
// the start list and the two team channels' lines set by the test; its
// records are "TEAM" records.
class TeamSystemHarness : public BoundDataHarness {
 public:
  TeamSystemHarness();

  // Runners 1..count in class M21, each starting a minute after the one before from 10:00.
  void SetRunners(int count);
  void SetTeamLines(const QStringList& classLines, const QStringList& teamLines);
  // One later batch: the runners' edits, then the record bodies, then the
  // refresh and its end. The team data events as "TYPE ObjectId BeforeValue",
  // read while Refreshed is raised.
  using RunnerEdit = std::pair<int, std::function<void(clsRunnerData&)>>;
  QStringList Batch(const QStringList& recordBodies, const QList<RunnerEdit>& runnerEdits = {});

  clsRunnerData& Runner(int startNumber);
  clsTeamData& Team(int teamNumber);

  clsTeamSystem teams;

 private:
  clsFileData classFile_, teamFile_;
  clsSyncData classChannel_, teamChannel_;
};

// A runner's finish after the given running time in seconds, milliseconds apart.
std::function<void(clsRunnerData&)> Finish(double seconds, int milliSec = 0);
// A runner's result given as a text ("DNS", "DISQ", "?").
std::function<void(clsRunnerData&)> Result(const QString& text);
// The record body of a result given by hand.
QString CompulsoryResultRecord(int teamNumber, const QString& result, const QString& time = "-1",
                               const QString& milliSec = "0", const QString& additional = "0",
                               const QString& additionalMilliSec = "0");

}  // namespace OrvikClient2::Testing
