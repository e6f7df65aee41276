// Timing commands: finish times of the three timing channels, exclusion and
// start gate times, intermediate times, clearing of online results, the
// compulsory result and the desk's edits of all times and of the laps.
#include <cmath>

#include "client/data/MainChangesReplayRecord.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"

namespace OrvikClient2::MainChangesReplayParts {
namespace {

// A timing channel's five fields from the item of its result on.
struct TimingFields {
  // The order of these fields matters: Read fills them by position, and Apply passes them on in
  // the same order.
  QString Result;
  double RecordTime;
  int32_t RecordMilliSec;
  double FinishTime;
  int32_t FinishMilliSec;

  // Takes five items in a row: first = 5 reads items 5 to 9. A record with several channels
  // therefore steps by five, as RunnerTimeEdit does with 8, 13 and 18.
  static TimingFields Read(const ReplayRecord& record, int first) {
    return {record.Text(first), record.Time(first + 1), record.MilliSec(first + 2),
            record.Time(first + 3), record.MilliSec(first + 4)};
  }
  // The primary, secondary, backup and compulsory setters share one signature, so the caller picks
  // the channel by passing the setter.
  void Apply(clsRunnerData& runner,
             void (clsRunnerData::*setter)(const QString&, double, int, double, int)) const {
    (runner.*setter)(Result, RecordTime, RecordMilliSec, FinishTime, FinishMilliSec);
  }
};

// A time that arrives for a runner marked "did not start" shows it did start:
// the mark goes, and the notice log says when.
void ClearDns(const ReplayRecord& record, clsRunnerData& runner) {
  // Does nothing for a runner without the mark, so handlers can call it without testing first.
  if (runner.CompulsoryResult() != kDns) return;
  // The moment comes from the record's item 0 and not from the clock, so a replay logs the same
  // time. Subtracting the floor drops the day: a stamp of 45000.75 leaves 0.75 to be formatted.
  const double stamp = Common::CbasGeneral::TextToDate(record.Text(0), 0.0);
  runner.AddNoticeLog(
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_WARNING_CLEAR_DNS")) +
      QStringLiteral(" (") +
      Platform::Format::Value(stamp - std::floor(stamp), Common::CbasGeneral::kTimePatternH) +
      QLatin1Char(')'));
  // Only the result text is emptied. The setter takes all five values, so the other four are
  // passed back as they stand.
  runner.SetCompulsoryTime(QString(), runner.CompulsoryRecordTime(),
                           runner.CompulsoryRecordMilliSec(), runner.CompulsoryFinishTime(),
                           runner.CompulsoryFinishMilliSec());
}

// Items 5 to 9 hold the result and its times, 10 and 11 the penalty. ClearDns is not called,
// because this record sets the very result that holds the mark and may be putting it there.
void CompulsoryResultEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  const TimingFields result = TimingFields::Read(record, 5);
  const double penalty = record.Time(10);
  const int32_t penaltyMilliSec = record.MilliSec(11);
  record.Event(odetGotCompulsoryResult, runner->ObjectId());
  // Comes before the setters, so that the check sees the runner with its old values.
  record.Check(*runner);
  result.Apply(*runner, &clsRunnerData::SetCompulsoryTime);
  runner->SetPenaltyTime(penalty, penaltyMilliSec);
  record.CheckStatus(*runner);
  record.Done();
}

// Raises no event and leaves a "did not start" mark in place, unlike the primary and secondary
// times.
void GotBackupTime(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  // The backup timing takes no part in the status: stored, nothing else.
  TimingFields::Read(record, 5).Apply(*runner, &clsRunnerData::SetBackupTime);
  record.Done();
}

// Primary and secondary times differ only in the event raised and the setter used, so both are
// template arguments. The rest, including the order of the steps, is shared.
template <OrvikDataEventType eventType,
          void (clsRunnerData::*Setter)(const QString&, double, int, double, int)>
void GotFinishTime(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  const TimingFields timing = TimingFields::Read(record, 5);
  record.Event(eventType, runner->ObjectId());
  record.Check(*runner);
  timing.Apply(*runner, Setter);
  // Must come before the status check, or the status would still be judged with the "did not
  // start" mark set.
  ClearDns(record, *runner);
  record.CheckStatus(*runner);
  record.Done();
}

// Stores the time and rechecks the status, but raises no event, makes no prior check and does not
// lift a "did not start" mark.
template <void (clsRunnerData::*Setter)(double)>
void GotExclusionTime(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  (runner->*Setter)(record.Time(5));
  record.CheckStatus(*runner);
  record.Done();
}

void GotStartGateTime(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  const double time = record.Time(5);
  const int32_t milliSec = record.MilliSec(6);
  record.Check(*runner);
  runner->SetStartGateStartTime(time, milliSec);
  // Written on every record, so a gate time without "PUNCH" in item 7, or with a bound below 7,
  // also removes the mark of an earlier punch. ClearOnlineResult relies on this mark to spare
  // punched times.
  runner->setStartGateTimeIsPunchTime(record.Bound() >= 7 &&
                                      record.Text(7) == QLatin1String("PUNCH"));
  ClearDns(record, *runner);
  record.CheckStatus(*runner);
  record.Done();
}

void RunnerLapEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  // No value and a list are different things to the setter. A record with a bound of 4 passes no
  // value; one with a bound of 7 passes three laps, from items 5, 6 and 7.
  std::optional<QList<double>> laps;
  if (record.Bound() > 4) {
    laps.emplace();
    for (int item = 5; item <= record.Bound(); ++item) laps->append(record.Time(item));
  }
  record.Check(*runner);
  runner->setManualLapData(laps);
  record.CheckStatus(*runner);
  record.Done();
}

// The record names both a runner and a point. An unknown point is warned about and ends the
// handler before anything changes and before Done.
void RunnerIntermediate(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  clsInterPointData* point = record.main.IntermediatePointData(record.Text(5));
  if (!point) {
    record.WarnUnknown(record.Text(5));
    return;
  }
  // The text is first brought into time form, then parsed, then held to the time range. The 6
  // names the item the value came from.
  const double time = record.InTimeRange(
      Common::CbasGeneral::TextToTime(Common::CbasGeneral::FormatTimeText(record.Text(6), true),
                                      false, false, 0.0),
      6);
  const int pointIndex = point->PointIndex();
  // The old time must be compared before it is overwritten below. A record that repeats the stored
  // time raises no event and makes no check.
  if (time != runner->IntermediateTime(pointIndex)) {
    record.Event(odetGotIntermediate, runner->ObjectId(), point->ObjectId());
    record.Check(*runner);
  }
  runner->setIntermediateTime(pointIndex, time);
  // ClearDns tests the mark itself; it is tested here too so that the status is rechecked only
  // when the mark goes. Otherwise an intermediate time leaves the status alone.
  if (runner->CompulsoryResult() == kDns) {
    ClearDns(record, *runner);
    record.CheckStatus(*runner);
  }
  record.Done();
}

// Clears one kind of online time from every runner that has one.
struct ClearKind {
  // Has decides whether a runner is touched at all. The four named kinds ignore pointIndex; only
  // the intermediate point kind uses it.
  bool (*Has)(const clsRunnerData& runner, int pointIndex);
  void (*Clear)(clsRunnerData& runner, int pointIndex);
  // Kinds that decide the result are snapshotted and rechecked.
  bool Recheck;
};

// Item 4 names either one of the fixed kinds or an intermediate point. This is the one timing
// command that names no runner and goes through the whole table.
void ClearOnlineResult(const ReplayRecord& record) {
  static const QHash<QString, ClearKind> kKinds{
      {QStringLiteral("PRIMARY_TIMING"),
       {[](const clsRunnerData& r, int) { return r.PrimaryFinishTime() != kNoRecordTime; },
        [](clsRunnerData& r, int) {
          // Only the finish time and its milliseconds are cleared; the channel's result and record
          // time are passed back unchanged. The secondary and backup kinds do the same.
          r.SetPrimaryTime(r.PrimaryResult(), r.PrimaryRecordTime(), r.PrimaryRecordMilliSec(),
                           kNoRecordTime, 0);
        },
        true}},
      {QStringLiteral("SECONDARY_TIMING"),
       {[](const clsRunnerData& r, int) { return r.SecondaryFinishTime() != kNoRecordTime; },
        [](clsRunnerData& r, int) {
          r.SetSecondaryTime(r.SecondaryResult(), r.SecondaryRecordTime(),
                             r.SecondaryRecordMilliSec(), kNoRecordTime, 0);
        },
        true}},
      {QStringLiteral("BACKUP_TIMING"),
       {[](const clsRunnerData& r, int) { return r.BackupFinishTime() != kNoRecordTime; },
        [](clsRunnerData& r, int) {
          r.SetBackupTime(r.BackupResult(), r.BackupRecordTime(), r.BackupRecordMilliSec(),
                          kNoRecordTime, 0);
        },
        false}},
      // A start punch is the runner's own; only online start times go.
      {QStringLiteral("START_GATE_TIMING"),
       {[](const clsRunnerData& r, int) {
          // A punched time counts as not held, so the loop below skips that runner entirely.
          return r.StartGateStartTime() != kNoTime && !r.StartGateTimeIsPunchTime();
        },
        [](clsRunnerData& r, int) { r.SetStartGateStartTime(kNoTime, 0); }, true}},
  };
  // For intermediate times 0.0 means none, where the finish times use kNoRecordTime.
  static const ClearKind kPointKind{
      [](const clsRunnerData& r, int point) { return r.IntermediateTime(point) != 0.0; },
      [](clsRunnerData& r, int point) { r.setIntermediateTime(point, 0.0); }, false};

  const QString kindText = record.Text(4);
  const auto found = kKinds.constFind(kindText);
  // The fixed names are looked up first, so a point with the same name as one of them could not be
  // cleared. The pointer stays valid because both tables are static and constant.
  const ClearKind* kind = found != kKinds.cend() ? &found.value() : &kPointKind;
  int pointIndex = 0;
  // The point is resolved once, before the loop, so an unknown name raises one warning and leaves
  // every runner untouched.
  if (kind == &kPointKind) {
    clsInterPointData* point = record.main.IntermediatePointData(kindText);
    if (!point) {
      record.WarnUnknown(kindText);
      return;
    }
    pointIndex = point->PointIndex();
  }
  // A recheck may refile a runner; walk a copy of the table.
  QList<std::shared_ptr<clsRunnerData>> runners;
  // The copy holds shared pointers, so each runner also stays alive while the loop works on it.
  for (const auto& runner : *record.main.RunnerDataTable()) runners << runner;
  for (const auto& runner : runners) {
    // Runners with nothing to clear are passed over, which spares them the check and the status
    // recheck.
    if (!kind->Has(*runner, pointIndex)) continue;
    if (kind->Recheck) record.Check(*runner);
    kind->Clear(*runner, pointIndex);
    if (kind->Recheck) record.CheckStatus(*runner);
  }
  record.Done();
}

// Items: 5 start-list time, 6 and 7 gate time, 8 to 12 primary, 13 to 17 secondary, 18 to 22
// compulsory, 23 and 24 penalty, and optionally 25 start-list milliseconds. All are read before
// the runner is touched, so a failing item cannot leave half an edit.
void RunnerTimeEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  const double startListTime = record.Time(5);
  const double gateTime = record.Time(6);
  const int32_t gateMilliSec = record.MilliSec(7);
  const TimingFields primary = TimingFields::Read(record, 8);
  const TimingFields secondary = TimingFields::Read(record, 13);
  const TimingFields compulsory = TimingFields::Read(record, 18);
  const double penalty = record.Time(23);
  const int32_t penaltyMilliSec = record.MilliSec(24);
  // A record with a bound of 24 carries no start-list milliseconds, and the setter for them is
  // then not called.
  const bool hasStartListMilliSec = record.Bound() > 24;
  const int32_t startListMilliSec = hasStartListMilliSec ? record.MilliSec(25) : 0;

  record.Check(*runner);
  runner->setStartListStartTime(startListTime);
  // An unchanged start gate time keeps the mark of a start punch.
  if (gateTime != runner->StartGateStartTime() || gateMilliSec != runner->StartGateStartMilliSec()) {
    runner->SetStartGateStartTime(gateTime, gateMilliSec);
    runner->setStartGateTimeIsPunchTime(false);
  }
  primary.Apply(*runner, &clsRunnerData::SetPrimaryTime);
  secondary.Apply(*runner, &clsRunnerData::SetSecondaryTime);
  compulsory.Apply(*runner, &clsRunnerData::SetCompulsoryTime);
  // After the start-list time: the penalty setter compares against it.
  runner->SetPenaltyTime(penalty, penaltyMilliSec);
  if (hasStartListMilliSec) runner->setStartListStartMilliSec(startListMilliSec);
  // One status check after all the setters, so the status is judged on the complete set of new
  // times.
  record.CheckStatus(*runner);
  record.Done();
}

}  // namespace

void AddTimingHandlers(HandlerTable& handlers) {
  handlers.insert(QStringLiteral("COMPULSORY_RESULT_EDIT"), CompulsoryResultEdit);
  handlers.insert(QStringLiteral("GOT_BACKUP_TIME"), GotBackupTime);
  // Both finish time commands read the same items; the template arguments alone decide which
  // channel receives them.
  handlers.insert(QStringLiteral("GOT_PRIMARY_TIME"),
                  GotFinishTime<odetGotPrimaryResult, &clsRunnerData::SetPrimaryTime>);
  handlers.insert(QStringLiteral("GOT_SECONDARY_TIME"),
                  GotFinishTime<odetGotSecondaryResult, &clsRunnerData::SetSecondaryTime>);
  handlers.insert(QStringLiteral("GOT_PRIMARY_EXCLUSION_TIME"),
                  GotExclusionTime<&clsRunnerData::SetPrimaryExclusionTime>);
  handlers.insert(QStringLiteral("GOT_SECONDARY_EXCLUSION_TIME"),
                  GotExclusionTime<&clsRunnerData::SetSecondaryExclusionTime>);
  handlers.insert(QStringLiteral("GOT_START_GATE_TIME"), GotStartGateTime);
  handlers.insert(QStringLiteral("RUNNER_INTERMEDIATE"), RunnerIntermediate);
  handlers.insert(QStringLiteral("CLEAR_ONLINE_RESULT"), ClearOnlineResult);
  handlers.insert(QStringLiteral("RUNNER_TIME_EDIT"), RunnerTimeEdit);
  handlers.insert(QStringLiteral("RUNNER_LAP_EDIT"), RunnerLapEdit);
}

}  // namespace OrvikClient2::MainChangesReplayParts
