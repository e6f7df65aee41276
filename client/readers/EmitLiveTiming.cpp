/*
 * Takes a punch record through parsing, choice of runner and choice of timing entry, and stocks a
 * journal change and a log line when the time is to be applied. ApplyRecord drives the steps and
 * stops early for an unreadable record, an unknown card or an undecided one. FindPass walks the
 * link's entries, reading the runner's values through CurrentValue and letting the shared
 * applied-times map stand in for values the journal has not brought back. ApplyRecord adds to that
 * map after Stock, and FindPass drops entries from it once the runner's own value has changed.
 */
#include "client/readers/EmitLiveTiming.h"

#include <cmath>

#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"

namespace OrvikClient2 {

namespace {

// Times travel as whole seconds in fractions of a day; two readings of one
// time differ far less than a millisecond.
bool SameTime(double a, double b) { return std::fabs(a - b) < 1e-8; }

bool HasStart(const clsRunnerData& runner) { return !SameTime(runner.StartTime(), kNoTime); }
bool HasFinish(const clsRunnerData& runner) {
  return !SameTime(runner.FinishTime(), kNoRecordTime);
}

}  // namespace

EmitLiveTiming::EmitLiveTiming(const clsMainData& mainData, clsChangesData& changes,
                               clsOperationData& operations, const QStringList& points,
                               bool overnight, bool useMsec, AppliedTimes& appliedTimes)
    : mainData_(mainData),
      changes_(changes),
      operations_(operations),
      points_(points),
      overnight_(overnight),
      useMsec_(useMsec),
      appliedTimes_(appliedTimes) {}

EmitLiveTiming::Result EmitLiveTiming::ApplyRecord(const QString& text, bool initial) {
  Result result;
  EmitLiveRecord record;
  if (EmitLiveRecord::Read(text, overnight_, useMsec_, record) != EmitLiveRecord::Reading::Read)
    return result;
  result.Item = std::make_shared<clsEmitLiveItem>();
  clsEmitLiveItem& item = *result.Item;
  item.CardNumber = record.CardNumber;
  item.CheckTime = record.CheckTime;
  item.CheckMsec = record.CheckMsec;
  item.ControlCode = record.ControlCode;

  const auto* list = mainData_.RunnerListFromCardNumber(record.CardNumber);
  if (!list || list->Count() == 0) {
    item.UnknownCardErrorFlag = true;
    // The item carries the error flag in either case, but the initial batch writes no log line for
    // it.
    if (!initial) operations_.AddOnlineControlUnknownCardLog(record.CardNumber, record.CheckTime);
    result.Kind = Outcome::UnknownCard;
    return result;
  }
  const clsRunnerData* runner = ChooseRunner(record.CardNumber, record.CheckTime);
  if (!runner) {
    item.UndecidedCardErrorFlag = true;
    if (!initial)
      operations_.AddOnlineControlUndecidedCardLog(record.CardNumber, record.CheckTime);
    result.Kind = Outcome::UndecidedCard;
    return result;
  }

  const Pass pass = FindPass(*runner, record);
  item.RunnerObjectId = runner->ObjectId();
  item.PointObjectId = pass.Entry;
  if (pass.Applied) {
    Stock(*runner, pass.Entry, record);
    // The key must match the one FindPass looks up. `pass.Own` is the runner's own value, not an
    // earlier applied time: with no own value, 10:00 applied and then 10:05, storing 10:00 as the
    // replaced value would make the next lookup drop the entry.
    appliedTimes_.insert(runner->ObjectId() + QStringLiteral("/ov2wd/") + pass.Entry,
                         {pass.Own, record.CheckTime});
  }
  result.Kind = Outcome::Given;
  result.Runner = runner;
  result.Applied = pass.Applied;
  return result;
}

// A finished runner whose finish lies after the punch may have carried the
// card then; otherwise the card went with the runner started last before it.
const clsRunnerData* EmitLiveTiming::ChooseRunner(int32_t cardNumber, double checkTime) const {
  // Dereferences the list unchecked, so the caller must have ruled out an unknown card first, as
  // ApplyRecord does.
  const auto& list = *mainData_.RunnerListFromCardNumber(cardNumber);
  if (list.Count() == 1) return list.Item(1);
  bool finishedAfter = false;
  for (int i = 1; i <= list.Count(); ++i) {
    const clsRunnerData* runner = list.Item(i);
    if (runner->Status() == OrvikRunnerStatus::orsFinish && HasFinish(*runner) &&
        runner->FinishTime() > checkTime)
      finishedAfter = true;
  }
  // Once some runner finished after the punch, only a finished runner whose start and finish
  // enclose it is taken; with none the card stays undecided instead of falling through to runners
  // still out. With A running from 9:00 to 10:00 and B started at 10:30 and not finished, a punch
  // at 9:40 goes to A, one at 8:50 to nobody, and one at 10:45 to B by the loop further down.
  if (finishedAfter) {
    for (int i = 1; i <= list.Count(); ++i) {
      const clsRunnerData* runner = list.Item(i);
      if (runner->Status() == OrvikRunnerStatus::orsFinish && HasFinish(*runner) &&
          runner->FinishTime() >= checkTime && HasStart(*runner) && runner->StartTime() < checkTime)
        return runner;
    }
    return nullptr;
  }
  const clsRunnerData* latest = nullptr;
  for (int i = 1; i <= list.Count(); ++i) {
    const clsRunnerData* runner = list.Item(i);
    if (runner->Status() != OrvikRunnerStatus::orsNotFinish || !HasStart(*runner) ||
        runner->StartTime() >= checkTime)
      continue;
    if (!latest || runner->StartTime() > latest->StartTime()) latest = runner;
  }
  return latest;
}

EmitLiveTiming::Pass EmitLiveTiming::FindPass(const clsRunnerData& runner,
                                              const EmitLiveRecord& record) {
  Pass pass;
  for (int p = 0; p < kPassCount; ++p) {
    pass.Entry = p < points_.size() ? points_[p] : QString();
    if (pass.Entry == kMultipleIntermediate) {
      // Zero is also what a record without a control code field holds, so it cannot pick a point.
      if (record.ControlCode == 0) return pass;
      const auto points = mainData_.IntermediatePointTable();
      for (int i = 1; points && i <= points->Count(); ++i) {
        if (points->Item(i)->ControlCode() == record.ControlCode) {
          pass.Entry = points->Item(i)->ObjectId();
          break;
        }
      }
      // No point of the event has this control code; the pass goes back unapplied with the name
      // still in place.
      if (pass.Entry == kMultipleIntermediate) return pass;
    }
    double current = 0.0;
    int32_t currentMsec = 0;
    double noValue = 0.0;
    // An entry that names no timing or point the event has gives no time.
    if (!CurrentValue(runner, pass.Entry, current, currentMsec, noValue)) return pass;
    pass.Own = current;
    const auto applied =
        appliedTimes_.find(runner.ObjectId() + QStringLiteral("/ov2wd/") + pass.Entry);
    if (applied != appliedTimes_.end()) {
      // Once the runner's own value has moved, a record came back through the
      // journal and the runner's value holds again.
      if (SameTime(current, applied->Replaced))
        current = applied->Applied;
      else
        appliedTimes_.erase(applied);
    }
    if ((!useMsec_ || currentMsec == record.CheckMsec) && SameTime(current, record.CheckTime))
      return pass;
    const bool farApart = std::fabs(record.CheckTime - current) > kPassWindow;
    const QString next = p + 1 < points_.size() ? points_[p + 1] : QString();
    // The fifth entry has no successor, so it takes the time when it is empty or when the punch is
    // more than two minutes away in either direction.
    if (p == kPassCount - 1) {
      pass.Applied = SameTime(current, noValue) || farApart;
      return pass;
    }
    if (SameTime(current, noValue)) {
      pass.Applied = true;
      return pass;
    }
    // The last configured entry is overwritten by a punch more than two minutes off: with 10:00:00
    // held, 10:05:00 replaces it, while 10:01:30 counts as the same pass and is dropped.
    if (next.isEmpty()) {
      pass.Applied = farApart;
      return pass;
    }
    // Moves on to the next entry only for a punch more than two minutes after this one. With
    // 10:00:00 held, 10:01:30 or anything earlier ends here unapplied, and 10:03:00 is tried
    // against the next entry.
    if (current + kPassWindow >= record.CheckTime) return pass;
  }
  return pass;
}

bool EmitLiveTiming::CurrentValue(const clsRunnerData& runner, const QString& entry,
                                  double& value, int32_t& msec, double& noValue) const {
  // FindPass takes a value equal to `noValue` as still missing, so the mark must fit the entry:
  // the start gate and the intermediate points set their own below.
  noValue = kNoRecordTime;
  if (entry == kPrimary) {
    value = runner.PrimaryFinishTime();
    msec = runner.PrimaryFinishMilliSec();
  } else if (entry == kSecondary) {
    value = runner.SecondaryFinishTime();
    msec = runner.SecondaryFinishMilliSec();
  } else if (entry == kBackup) {
    value = runner.BackupFinishTime();
    msec = runner.BackupFinishMilliSec();
  } else if (entry == kStartGate) {
    noValue = kNoTime;
    value = runner.StartGateStartTime();
    msec = runner.StartGateStartMilliSec();
  } else {
    const clsInterPointData* point =
        entry.isEmpty() ? nullptr : mainData_.IntermediatePointData(entry);
    if (!point) return false;
    noValue = 0.0;
    value = runner.IntermediateTime(point->PointIndex());
    msec = 0;
  }
  return true;
}

void EmitLiveTiming::Stock(const clsRunnerData& runner, const QString& entry,
                           const EmitLiveRecord& record) {
  const double time = record.CheckTime;
  const int32_t msec = record.CheckMsec;
  if (entry == kPrimary) {
    operations_.AddOnlineControlPrimaryTimingLog(runner, time, msec);
    changes_.AddGotPrimaryTime(runner.ObjectId(), QString(), kNoRecordTime, 0, time, msec);
  } else if (entry == kSecondary) {
    operations_.AddOnlineControlSecondaryTimingLog(runner, time, msec);
    // The runner's present secondary result and record time are passed along here, where the
    // primary and backup calls pass an empty result and no record time.
    changes_.AddGotSecondaryTime(runner.ObjectId(), runner.SecondaryResult(),
                                 runner.SecondaryRecordTime(), runner.SecondaryRecordMilliSec(),
                                 time, msec);
  } else if (entry == kBackup) {
    operations_.AddOnlineControlBackupTimingLog(runner, time, msec);
    changes_.AddGotBackupTime(runner.ObjectId(), QString(), kNoRecordTime, 0, time, msec);
  } else if (entry == kStartGate) {
    operations_.AddOnlineControlStartGateTimingLog(runner, time, msec);
    changes_.AddGotStartGateTime(runner.ObjectId(), time, msec);
  } else if (const clsInterPointData* point = mainData_.IntermediatePointData(entry)) {
    operations_.AddOnlineControlIntermediateTimeLog(runner, *point, time);
    changes_.AddGotIntermediateTime(runner.ObjectId(), entry, time);
  }
}

}  // namespace OrvikClient2
