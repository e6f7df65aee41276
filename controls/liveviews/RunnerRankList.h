#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace OrvikClient2 {
class clsClassData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The live ranking of one class across its intermediate points and the
// finish: the finishers in result order, the runners still out placed among
// them by their time at the last point they reached and by how long they
// have been running since, the disqualified finishers last. A snapshot of
// the class at one time of day; it holds record pointers, so it lives no
// longer than one refresh.
class RunnerRankList {
 public:
  struct Entry {
    OrvikClient2::clsRunnerData* runner;
    // The group of the last point reached: 1 to PointCount() for a runner
    // still out, PointCount() + 1 (the finish) for a finisher.
    int lastGroup;
  };
  // How a row's cells look: the rank and time cells of `lastGroup` stand
  // out; the time cell of `runningGroup` (0 for none) shows the running
  // time so far.
  struct RowLook {
    int lastGroup = 0;
    int runningGroup = 0;
    bool operator==(const RowLook&) const = default;
  };

  RunnerRankList(const OrvikClient2::clsClassData& classData, double timeOfDay);

  int PointCount() const { return static_cast<int>(pointIndexes_.size()); }
  const std::vector<Entry>& Entries() const { return entries_; }

  // The grid's header texts: per group rank, time (the point's name or the
  // finish) and gap, then name and club.
  QStringList HeaderTexts() const;
  // One row of texts per entry, in the order of Entries().
  QList<QStringList> Rows() const;
  QList<RowLook> Looks() const;

 private:
  // The listed runners' times at the point being placed and at the group
  // after it, entry by entry.
  struct PointTimes {
    std::vector<double> splits;
    std::vector<double> nexts;
  };

  void PlaceRunnersOut(const OrvikClient2::clsClassData& classData);
  bool ReachedLaterPoint(const OrvikClient2::clsRunnerData& runner, int point) const;
  void Place(OrvikClient2::clsRunnerData& runner, int point, PointTimes& times, int& searchStart);
  // The runner's time at the group after `point`: at the finish its record
  // time, else its time at the next point.
  double NextTime(const OrvikClient2::clsRunnerData& runner, int point) const;
  // The time of day less the start time; 0 without a start time.
  double RunningTime(const OrvikClient2::clsRunnerData& runner) const;

  double timeOfDay_;
  std::vector<int> pointIndexes_;
  QStringList pointNames_;
  std::vector<Entry> entries_;
};

}  // namespace OrvikClientCtrl2
