/*
 * Builds the ranking of one class at a given time of day. The constructor takes the results in
 * order, holds back the disqualified, lets PlaceRunnersOut insert the runners still out, then
 * appends the disqualified. Place compares a runner with the entries listed so far, so the order
 * of these steps decides the result. HeaderTexts, Rows and Looks only read the finished list, and
 * share one layout: three columns per group, then name and club.
 */
#include "controls/liveviews/RunnerRankList.h"

#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::clsRunnerData;

RunnerRankList::RunnerRankList(const OrvikClient2::clsClassData& classData, double timeOfDay)
    : timeOfDay_(timeOfDay) {
  const int points = classData.IntermediateTimeListTable().Count();
  for (int point = 1; point <= points; ++point) {
    const OrvikClient2::clsInterPointData* pointData =
        classData.IntermediateTimeList(point)->IntermediatePointData();
    pointIndexes_.push_back(pointData != nullptr ? pointData->PointIndex() : 0);
    pointNames_ << (pointData != nullptr ? pointData->PointName() : QString());
  }
  std::vector<Entry> disqualified;
  const OrvikClient2::clsResultList& results = classData.ResultList();
  for (int position = 1; position <= results.Count(); ++position) {
    clsRunnerData* runner = results.RunnerData(position);
    (runner->DisqualifyFlag() ? disqualified : entries_).push_back({runner, points + 1});
  }
  // The disqualified join only after this step, so that no runner still out is compared with their
  // times.
  PlaceRunnersOut(classData);
  entries_.insert(entries_.end(), disqualified.begin(), disqualified.end());
}

void RunnerRankList::PlaceRunnersOut(const OrvikClient2::clsClassData& classData) {
  // From the last point back, so that runners placed at a later point are already listed, with
  // their times, when those who got less far are placed among them.
  for (int point = PointCount(); point >= 1; --point) {
    // The times of the listed runners at the point and at the next group,
    // read once for the point's pass.
    PointTimes times;
    for (const Entry& entry : entries_) {
      times.splits.push_back(entry.runner->IntermediateRecordTime(pointIndexes_[point - 1]));
      times.nexts.push_back(NextTime(*entry.runner, point));
    }
    // Moves forward through the pass: Place does not look again at entries before it, which relies
    // on the list giving its runners in ascending time at the point.
    int searchStart = 0;
    const OrvikClient2::clsInterTimeList& list = *classData.IntermediateTimeList(point);
    for (int position = 1; position <= list.Count(); ++position) {
      clsRunnerData* runner = list.RunnerData(position);
      // Without a start time a runner has no time at the point to be
      // placed by, and no place in the ranking.
      if (runner->Status() != OrvikClient2::OrvikRunnerStatus::orsNotFinish ||
          runner->IntermediateRecordTime(pointIndexes_[point - 1]) == OrvikClient2::kNoRecordTime ||
          ReachedLaterPoint(*runner, point))
        continue;
      Place(*runner, point, times, searchStart);
    }
  }
}

bool RunnerRankList::ReachedLaterPoint(const clsRunnerData& runner, int point) const {
  for (int later = point + 1; later <= PointCount(); ++later)
    if (runner.IntermediateRecordTime(pointIndexes_[later - 1]) > 0) return true;
  return false;
}

// Before the first listed runner slower at the point, unless the runner
// has been out longer than the next runner from there needed to reach its
// next point: then among those by that next time.
void RunnerRankList::Place(clsRunnerData& runner, int point, PointTimes& times,
                           int& searchStart) {
  const double split = runner.IntermediateRecordTime(pointIndexes_[point - 1]);
  const auto count = static_cast<int>(entries_.size());
  int at = count;
  int nextStart = count + 1;
  for (int k = searchStart; k < count; ++k) {
    const double time = times.splits[k];
    // Equal times are passed over, so a runner goes behind those level at the point.
    if (time == OrvikClient2::kNoRecordTime || time <= split) continue;
    const double running = RunningTime(runner);
    int firstNext = k;
    while (firstNext < count && times.nexts[firstNext] <= 0) ++firstNext;
    // Example in minutes: entries with split/next 10/20, 12/23 and 13/26, and a runner with split
    // 11, so k = 1. At 21 running, 21 is not above 23 and the runner goes in at 1. At 24 the 23
    // has been missed; the first next time of at least 24 is 26, so the place is 2.
    if (firstNext < count && running > 0 && running > times.nexts[firstNext]) {
      at = firstNext;
      while (at < count && !(times.nexts[at] > 0 && times.nexts[at] >= running)) ++at;
      // The insertion lies behind k here, so entry k is still the first slower one and the next
      // runner must be compared with it again.
      nextStart = k;
    } else {
      at = k;
      nextStart = k + 1;
    }
    break;
  }
  // The three inserts share one index, since times.splits[i] and times.nexts[i] must describe
  // entries_[i].
  entries_.insert(entries_.begin() + at, Entry{&runner, point});
  times.splits.insert(times.splits.begin() + at, split);
  times.nexts.insert(times.nexts.begin() + at, NextTime(runner, point));
  searchStart = nextStart;
}

double RunnerRankList::NextTime(const clsRunnerData& runner, int point) const {
  return point == PointCount() ? runner.RecordTime()
                               : runner.IntermediateRecordTime(pointIndexes_[point]);
}

double RunnerRankList::RunningTime(const clsRunnerData& runner) const {
  return runner.StartTime() == Common::CbasGeneral::kNoTime ? 0.0
                                                            : timeOfDay_ - runner.StartTime();
}

QStringList RunnerRankList::HeaderTexts() const {
  QStringList texts;
  for (const QString& name : pointNames_) texts << QString() << name << QString();
  texts << QString() << Common::basCommonFunction::GetResourceText("RES_CONTROL_FINISH")
        << QString() << Common::basCommonFunction::GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME")
        << Common::basCommonFunction::GetResourceText("RES_CLIENT_CONTROL_CLUB_NAME");
  return texts;
}

QList<QStringList> RunnerRankList::Rows() const {
  QList<QStringList> rows;
  rows.reserve(static_cast<qsizetype>(entries_.size()));
  const QList<RowLook> looks = Looks();
  for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
    const clsRunnerData& runner = *entries_[entry].runner;
    QStringList row;
    for (const int pointIndex : pointIndexes_)
      row << runner.IntermediateRankToString(pointIndex)
          << runner.IntermediateRecordTimeToString(pointIndex) << QString();
    row << runner.RankToString() << runner.ResultToString(-1, false) << QString()
        << runner.RunnerName() << runner.ClubName();
    if (const int running = looks[static_cast<qsizetype>(entry)].runningGroup; running > 0) {
      // Group g has its rank in column 3g - 3 and its time in 3g - 2: columns 3 and 4 for group 2.
      row[3 * running - 3].clear();
      row[3 * running - 2] =
          Platform::Format::Value(RunningTime(runner), Common::CbasGeneral::kTimePatternH);
    }
    rows << row;
  }
  return rows;
}

QList<RunnerRankList::RowLook> RunnerRankList::Looks() const {
  QList<RowLook> looks;
  looks.reserve(static_cast<qsizetype>(entries_.size()));
  for (const Entry& entry : entries_) {
    RowLook look{entry.lastGroup, 0};
    // A finisher's group is PointCount() + 1 and gets no running cell. For a runner out, lastGroup
    // + 1 is at most the finish group, so the cell exists; a start still ahead gives no positive
    // time and no cell.
    if (entry.lastGroup <= PointCount() &&
        entry.runner->StartTime() != Common::CbasGeneral::kNoTime &&
        RunningTime(*entry.runner) > 0)
      look.runningGroup = entry.lastGroup + 1;
    looks << look;
  }
  return looks;
}

}  // namespace OrvikClientCtrl2
