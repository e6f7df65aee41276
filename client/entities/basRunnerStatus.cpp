/*
 * Works out a runner's start, finish, running time, result text, status and flags from the
 * compulsory, primary and secondary sources. ComputeValues runs the steps on one shared Timing:
 * the start, then running time and finish, then exclusion and penalty, then the carry of
 * milliseconds, and at last the flags. The order matters, because each step reads what the earlier
 * ones left there. Times are in days, with their milliseconds kept beside them until the carry.
 */
#include "client/entities/basRunnerStatus.h"

#include "client/entities/clsClassData.h"
#include "common/CbasGeneralTime.h"
#include "common/TimeLimit.h"

namespace OrvikClient2::basRunnerStatus {

namespace {

constexpr double kOneSecond = 1.0 / 86400.0;
// Lets a start difference exactly equal to the alert pass despite rounding.
constexpr double kAlertTolerance = 1e-8;

// Starts and class limits are tested against kNoTime, finishes and running times against
// kNoRecordTime; the two tests must not be swapped.
bool StartIsSet(double time) {
  return time != kNoTime;
}
bool TimeIsSet(double time) {
  return time != kNoRecordTime;
}

// Working state of one computation. Milliseconds are summed in 64 bits: the
// sources' milliseconds and the penalty's come from stored data, and their
// sums and differences are brought back into 0..999 only at the end.
struct Timing {
  double start = kNoTime;
  int64_t startMs = 0;
  double finish = kNoRecordTime;
  int64_t finishMs = 0;
  double record = kNoRecordTime;
  int64_t recordMs = 0;
  // Start and finish as they stood before the penalty moved either of them.
  double startBeforePenalty = kNoTime;
  int64_t startMsBeforePenalty = 0;
  double finishBeforePenalty = kNoRecordTime;
  int64_t finishMsBeforePenalty = 0;
  // In days; above zero for a late start, below zero for an early one.
  double latePossibility = 0.0;
  // Set when the running time was computed as finish minus start; the penalty then leaves the
  // finish alone.
  bool recordFromFinish = false;
  // A compulsory time or finish switches the late-start check off.
  bool compulsoryUsed = false;

  // The source gives a running time: the finish follows from the start, or the
  // start from the source's own finish when there is no start.
  void FromRecord(const RunnerTimingSource& source) {
    record = source.RecordTime;
    recordMs = source.RecordMilliSec;
    if (StartIsSet(start)) {
      // A known start wins over the source's own finish: start 10:00:00 and running time 0:45:00
      // give 10:45:00, whatever finish the source holds.
      finish = start + source.RecordTime;
      finishMs = startMs + int64_t{source.RecordMilliSec};
    } else if (TimeIsSet(source.FinishTime)) {
      finish = source.FinishTime;
      finishMs = source.FinishMilliSec;
      start = source.FinishTime - source.RecordTime;
      // This may fall below zero: finish 100 ms and running time 300 ms give -200, which
      // NormaliseMilliSec later turns into 800 and one second less.
      startMs = int64_t{source.FinishMilliSec} - source.RecordMilliSec;
    } else {
      // The running time stays valid even though neither start nor finish can be placed.
      finish = kNoRecordTime;
      finishMs = 0;
    }
  }

  // The source gives a finish only: without a start, the first given running
  // time of the fallbacks places the start; the record is finish - start.
  void FromFinish(const RunnerTimingSource& source,
                  std::initializer_list<const RunnerTimingSource*> startFallbacks) {
    finish = source.FinishTime;
    finishMs = source.FinishMilliSec;
    if (!StartIsSet(start)) {
      for (const RunnerTimingSource* fallback : startFallbacks) {
        // A fallback lends its running time only; its finish is not looked at.
        if (!TimeIsSet(fallback->RecordTime)) continue;
        start = finish - fallback->RecordTime;
        startMs = finishMs - int64_t{fallback->RecordMilliSec};
        break;
      }
    }
    // Tested again because the loop may have found a start. In that case the record below comes
    // out as the fallback's running time.
    if (!StartIsSet(start)) {
      record = kNoRecordTime;
      recordMs = 0;
    } else {
      record = finish - start;
      recordMs = finishMs - startMs;
      recordFromFinish = true;
    }
  }
};

RunnerTimingSource SourceOf(const QString& result, double recordTime, int recordMilliSec,
                            double finishTime, int finishMilliSec) {
  return {result, recordTime, recordMilliSec, finishTime, finishMilliSec};
}

// The start gate goes before the start list, and the finish of the runner before is the last
// resort. When none is set, the start stays unset and TakeRecordAndFinish may still derive it from
// a finish and a running time.
void TakeStart(const clsRunnerData& runner, Timing& timing) {
  if (StartIsSet(runner.StartGateStartTime())) {
    timing.start = runner.StartGateStartTime();
    timing.startMs = runner.StartGateStartMilliSec();
  } else if (StartIsSet(runner.StartListStartTime())) {
    timing.start = runner.StartListStartTime();
    timing.startMs = runner.StartListStartMilliSec();
  } else if (const clsRunnerData* before = runner.BeforeRunnerData();
             before && TimeIsSet(before->FinishTime())) {
    timing.start = before->FinishTime();
    timing.startMs = before->FinishMilliSec();
  }
}

void TakeRecordAndFinish(const clsRunnerData& runner, Timing& timing) {
  const RunnerTimingSource compulsory = SourceOf(
      runner.CompulsoryResult(), runner.CompulsoryRecordTime(), runner.CompulsoryRecordMilliSec(),
      runner.CompulsoryFinishTime(), runner.CompulsoryFinishMilliSec());
  const RunnerTimingSource primary =
      SourceOf(runner.PrimaryResult(), runner.PrimaryRecordTime(), runner.PrimaryRecordMilliSec(),
               runner.PrimaryFinishTime(), runner.PrimaryFinishMilliSec());
  const RunnerTimingSource secondary = SourceOf(
      runner.SecondaryResult(), runner.SecondaryRecordTime(), runner.SecondaryRecordMilliSec(),
      runner.SecondaryFinishTime(), runner.SecondaryFinishMilliSec());

  // The late-start difference of a source that has both a running time and a
  // finish: when the clock started against the planned start.
  auto notePunchedStart = [&timing](const RunnerTimingSource& source) {
    if (TimeIsSet(source.FinishTime) && StartIsSet(timing.start)) {
      // Finish 10:50, running time 0:45 and start 10:00 give 0:05, a start five minutes late. When
      // FromRecord has just derived the start from this same source, the difference is zero.
      timing.latePossibility = source.FinishTime - source.RecordTime - timing.start;
    }
  };

  // A higher source wins with whatever it has: a compulsory finish goes before a primary running
  // time. Within one source the running time goes before the finish.
  if (TimeIsSet(compulsory.RecordTime)) {
    timing.compulsoryUsed = true;
    timing.FromRecord(compulsory);
  } else if (TimeIsSet(compulsory.FinishTime)) {
    timing.compulsoryUsed = true;
    timing.FromFinish(compulsory, {&primary, &secondary});
  } else if (TimeIsSet(primary.RecordTime)) {
    timing.FromRecord(primary);
    notePunchedStart(primary);
  } else if (TimeIsSet(primary.FinishTime)) {
    timing.FromFinish(primary, {&secondary});
  } else if (TimeIsSet(secondary.RecordTime)) {
    timing.FromRecord(secondary);
    notePunchedStart(secondary);
  } else if (TimeIsSet(secondary.FinishTime)) {
    timing.FromFinish(secondary, {});
  } else {
    timing.finish = kNoRecordTime;
    timing.finishMs = 0;
    timing.record = kNoRecordTime;
    timing.recordMs = 0;
  }
}

void ApplyExclusionAndPenalty(const clsRunnerData& runner, Timing& timing) {
  if (TimeIsSet(timing.record)) {
    // One exclusion at most is deducted, the primary one first. Start and finish keep their
    // values, so the running time may then be shorter than the span between them.
    if (runner.PrimaryExclusionTime() != 0.0) {
      timing.record -= runner.PrimaryExclusionTime();
    } else if (runner.SecondaryExclusionTime() != 0.0) {
      timing.record -= runner.SecondaryExclusionTime();
    }
  }
  timing.startBeforePenalty = timing.start;
  timing.startMsBeforePenalty = timing.startMs;
  timing.finishBeforePenalty = timing.finish;
  timing.finishMsBeforePenalty = timing.finishMs;

  // Penalty milliseconds count only together with a penalty time that is not zero.
  if (runner.PenaltyTime() == 0.0) return;
  if (TimeIsSet(timing.record)) {
    timing.record += runner.PenaltyTime();
    timing.recordMs += runner.PenaltyMilliSec();
  }
  if (timing.recordFromFinish) {
    // The finish was measured: a penalty moves a punched start back instead.
    if (StartIsSet(timing.start) && StartIsSet(runner.StartGateStartTime())) {
      // Start 10:00, finish 10:45 and a penalty of 0:02 give a running time of 0:47 and a start of
      // 9:58. Without a start gate time, start and finish both stay and only the running time
      // grows.
      timing.start -= runner.PenaltyTime();
      timing.startMs -= runner.PenaltyMilliSec();
    }
  } else if (TimeIsSet(timing.finish)) {
    // Here the finish follows from a running time or is paired with one, so it moves later by the
    // penalty.
    timing.finish += runner.PenaltyTime();
    timing.finishMs += runner.PenaltyMilliSec();
  }
}

void SetStatusAndFlags(const clsRunnerData& runner, const RunnerStatusSettings& settings,
                       const Timing& timing, RunnerComputedValues& values) {
  const QString text = values.BasicResult;
  values.DisqualifyFlag = false;
  values.RankingPlaceFlag = false;
  values.IndefiniteResultFlag = false;
  // "OK" counts like an empty text here: the times decide. Any other text settles the status at
  // once, and the class limits below are not looked at.
  if (!text.isEmpty() && text != QLatin1String("OK")) {
    if (text == QLatin1String("DNS")) {
      values.Status = OrvikRunnerStatus::orsNotStart;
    } else {
      values.Status = OrvikRunnerStatus::orsFinish;
      values.IndefiniteResultFlag = text == QLatin1String("?");
      // Every text that gets here, other than "?", counts as a disqualification.
      values.DisqualifyFlag = !values.IndefiniteResultFlag;
    }
    return;
  }
  if (TimeIsSet(timing.record) && timing.record > 0) {
    // With rounding up, 0:45:10 and 300 ms is shown as 0:45:11. This relies on milliseconds
    // already carried into 0..999; a negative rest would not be rounded.
    const double shown =
        timing.record + (settings.RoundedUpFlag && timing.recordMs > 0 ? kOneSecond : 0.0);
    values.BasicResult =
        Common::CbasGeneral::FormatTimeOverDay(shown, QStringLiteral("h\\:nn\\:ss"));
    values.Status = OrvikRunnerStatus::orsFinish;
    values.RankingPlaceFlag = !runner.NotCompeteFlag();
  } else if (!TimeIsSet(timing.finish) && text.isEmpty()) {
    values.Status = OrvikRunnerStatus::orsNotFinish;
  } else {
    // Reached by a running time of zero or less, by a finish without a running time, and by "OK"
    // without any time.
    values.BasicResult = QStringLiteral("?");
    values.Status = OrvikRunnerStatus::orsFinish;
    values.IndefiniteResultFlag = true;
  }

  const clsClassData* classData = runner.ClassData();
  if (!classData) return;
  const double limit = classData->LimitTime();
  if (StartIsSet(limit)) {
    if (TimeIsSet(timing.record) && Common::TimeLimit::IsPast(limit, timing.record, timing.recordMs)) {
      // Going over a limit takes away the ranking place only; the status and the shown time stay.
      values.RankingPlaceFlag = false;
    }
    if (settings.CheckGrossTimeOverFlag && TimeIsSet(values.GrossRecordTime) &&
        Common::TimeLimit::IsPast(limit, values.GrossRecordTime)) {
      values.RankingPlaceFlag = false;
    }
  }
  const double finishLimit = classData->FinishTimeLimit();
  // The finish compared here already includes a penalty that was added to it.
  if (StartIsSet(finishLimit) && TimeIsSet(timing.finish) &&
      Common::TimeLimit::IsPast(finishLimit, timing.finish, timing.finishMs)) {
    values.RankingPlaceFlag = false;
  }
}

void SetLateStart(const clsRunnerData& runner, const RunnerStatusSettings& settings,
                  bool lateConfirmed, const Timing& timing, RunnerComputedValues& values) {
  double difference = timing.latePossibility;
  // With both starts known, their difference replaces the one taken from the source: gate 10:07
  // against list 10:05 gives 0:02. It reads the runner's own values, so a start moved by a penalty
  // has no effect on it.
  if (StartIsSet(runner.StartGateStartTime()) && StartIsSet(runner.StartListStartTime())) {
    difference = runner.StartGateStartTime() - runner.StartListStartTime();
  }
  values.LatePossibilityTime = difference;
  if (values.IndefiniteResultFlag) {
    values.IrregularResultFlag = true;
    values.LatePossibilityFlag = false;
    values.LatePossibilityTime = 0.0;
    return;
  }
  values.IrregularResultFlag = false;
  values.LatePossibilityFlag = false;
  // The difference stays in LatePossibilityTime although no flag is raised.
  if (runner.PenaltyTime() != 0.0 || timing.compulsoryUsed) return;
  // Late and early starts have their own alerts, and a difference equal to the alert still passes:
  // with an alert of 60 seconds, 60 late is within and 61 is not.
  const bool within = difference >= 0 ? !(difference - kAlertTolerance > settings.LateStartAlert)
                                      : !(-difference - kAlertTolerance > settings.EarlyStartAlert);
  if (within) return;
  values.LatePossibilityFlag = true;
  // A confirmed or ignored late start is still flagged as possible, but no longer makes the result
  // irregular.
  values.IrregularResultFlag = !(settings.IgnoreLatePossibilityFlag || lateConfirmed);
}

}  // namespace

void NormaliseMilliSec(double& time, int64_t& milliSec) {
  // Rounds down for negative values too: -200 carries -1 and leaves 800, -1000 carries -1 and
  // leaves 0, and 2300 carries 2 and leaves 300. Plain division would give 0 for -200 and leave it
  // negative.
  const int64_t carriedSeconds = milliSec >= 0 ? milliSec / 1000 : -((999 - milliSec) / 1000);
  // An unset time must come with milliseconds in 0..999, as Timing keeps it, or the carry would
  // change the value that marks it as unset.
  if (carriedSeconds == 0) return;
  time += static_cast<double>(carriedSeconds) * kOneSecond;
  milliSec -= carriedSeconds * 1000;
}

void NormaliseMilliSec(double& time, int& milliSec) {
  int64_t wide = milliSec;
  NormaliseMilliSec(time, wide);
  milliSec = static_cast<int>(wide);
}

RunnerComputedValues ComputeValues(const clsRunnerData& runner,
                                   const RunnerStatusSettings& settings,
                                   const RunnerCheckInputs& inputs) {
  RunnerComputedValues values;
  Timing timing;
  TakeStart(runner, timing);

  // The text is chosen apart from the times, so a compulsory text can stand beside a running time
  // from the secondary source.
  if (!runner.CompulsoryResult().isEmpty()) {
    values.BasicResult = runner.CompulsoryResult();
  } else if (!runner.PrimaryResult().isEmpty()) {
    values.BasicResult = runner.PrimaryResult();
  } else {
    values.BasicResult = runner.SecondaryResult();
  }
  // Copied now, because SetStatusAndFlags may replace BasicResult with the formatted time or "?".
  values.PenacheckInfo = values.BasicResult;

  TakeRecordAndFinish(runner, timing);
  ApplyExclusionAndPenalty(runner, timing);

  // Must come before the casts to int and before SetStatusAndFlags, which both count on small
  // milliseconds.
  NormaliseMilliSec(timing.start, timing.startMs);
  NormaliseMilliSec(timing.finish, timing.finishMs);
  NormaliseMilliSec(timing.record, timing.recordMs);
  NormaliseMilliSec(timing.startBeforePenalty, timing.startMsBeforePenalty);
  NormaliseMilliSec(timing.finishBeforePenalty, timing.finishMsBeforePenalty);
  // Normalised, every millisecond value lies in 0..999.
  values.StartTime = timing.start;
  values.StartMilliSec = static_cast<int>(timing.startMs);
  values.FinishTime = timing.finish;
  values.FinishMilliSec = static_cast<int>(timing.finishMs);
  values.RecordTime = timing.record;
  values.RecordMilliSec = static_cast<int>(timing.recordMs);
  values.StartTimeBeforePenalty = timing.startBeforePenalty;
  values.StartMilliSecBeforePenalty = static_cast<int>(timing.startMsBeforePenalty);
  values.FinishTimeBeforePenalty = timing.finishBeforePenalty;
  values.FinishMilliSecBeforePenalty = static_cast<int>(timing.finishMsBeforePenalty);

  values.GrossRecordTime = kNoRecordTime;
  if (TimeIsSet(timing.finish)) {
    if (StartIsSet(runner.StartListStartTime())) {
      // Counts from the listed start even when the gate gave another: list 10:00, gate 10:05 and
      // finish 10:50 give 0:50 gross against a running time of 0:45. Milliseconds are left out.
      values.GrossRecordTime = timing.finish - runner.StartListStartTime();
    } else if (StartIsSet(timing.start)) {
      values.GrossRecordTime = timing.finish - timing.start;
    }
  }

  SetStatusAndFlags(runner, settings, timing, values);
  // Needs the IndefiniteResultFlag set by the call before it.
  SetLateStart(runner, settings, inputs.LateConfirmedFlag, timing, values);

  values.NoActivateFlag = values.BasicResult == QLatin1String("NO ACTIVATE");
  // Has to follow SetLateStart, which sets IrregularResultFlag afresh and would undo this.
  if (values.NoActivateFlag) values.IrregularResultFlag = true;
  values.SuspiciousFlag = inputs.SuspiciousMessageCount > 0;

  // Comes last so that it overrides the computed status; the times and the other flags are kept.
  if (inputs.Remove) {
    values.Status = OrvikRunnerStatus::orsNone;
    values.SuspiciousFlag = false;
  }
  return values;
}

}  // namespace OrvikClient2::basRunnerStatus
