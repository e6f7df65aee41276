/*
 * Works out a score runner's start, finish and time taken from competing sources, and turns the
 * time taken into points and a result text. CalcRecordTime picks the strongest source present,
 * derives the missing values from it, then applies exclusion and penalty times and finally carries
 * the milliseconds. CalcScoreResult takes times of that form and applies the class rules for
 * lateness and deduction. Times and milliseconds travel as separate pairs, so each step that
 * changes one has to consider the other.
 */
#include "client/score/basScoreCardCalculation.h"

#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"

namespace OrvikClient2::basScoreCardCalculation {

namespace {

// A time with its milliseconds.
struct TimeValue {
  double time;
  int32_t milliSec;
};

// Keeps the milliseconds in 0 to 999 by one step; a sum of several
// millisecond parts may still lie outside afterwards.
void Carry(double& time, int32_t& milliSec) {
  // 1250 becomes 250 with one second added, and -300 becomes 700 with one second taken off.
  if (milliSec >= 1000) {
    milliSec -= 1000;
    time += kOneSecond;
  } else if (milliSec < 0) {
    milliSec += 1000;
    time -= kOneSecond;
  }
}

// The first start that applies: the cards' own, a start gate time that no
// punch gave, the start list, the finish of the runner before; else none.
TimeValue StartOf(const clsRunnerData& runner, const ScoreCardTimes& card) {
  if (card.CardStartTime != kNoTime) return {card.CardStartTime, card.CardStartMilliSec};
  if (!runner.StartGateTimeIsPunchTime() && runner.StartGateStartTime() != kNoTime)
    return {runner.StartGateStartTime(), runner.StartGateStartMilliSec()};
  if (runner.StartListStartTime() != kNoTime)
    return {runner.StartListStartTime(), runner.StartListStartMilliSec()};
  // Last resort: the runner starts when the one before finished, provided that finish is known.
  if (const clsRunnerData* before = runner.BeforeRunnerData()) {
    if (before->FinishTime() != kNoRecordTime)
      return {before->FinishTime(), before->FinishMilliSec()};
  }
  return {kNoTime, 0};
}

}  // namespace

ScoreRunnerTimes CalcRecordTime(const clsRunnerData* runner, const ScoreCardTimes& card) {
  ScoreRunnerTimes out;
  if (!runner) return out;
  // A typed finish replaces the runner's manual finish and drops its manual time taken.
  const TimeValue givenFinish =
      card.SpecifiedFinishTime != kNoRecordTime
          ? TimeValue{card.SpecifiedFinishTime, 0}
          : TimeValue{runner->CompulsoryFinishTime(), runner->CompulsoryFinishMilliSec()};
  const TimeValue givenRecord =
      card.SpecifiedFinishTime != kNoRecordTime
          ? TimeValue{kNoRecordTime, 0}
          : TimeValue{runner->CompulsoryRecordTime(), runner->CompulsoryRecordMilliSec()};
  const TimeValue start = StartOf(*runner, card);
  double& S = out.StartTime;
  int32_t& Sms = out.StartMilliSec;
  double& F = out.FinishTime;
  int32_t& Fms = out.FinishMilliSec;
  double& R = out.RecordTime;
  int32_t& Rms = out.RecordMilliSec;
  S = start.time;
  Sms = start.milliSec;
  auto hasStart = [&] { return S != kNoTime; };

  const auto [D, Dms] = givenFinish;
  const auto [C, Cms] = givenRecord;
  const double PR = runner->PrimaryRecordTime();
  const int32_t PRms = runner->PrimaryRecordMilliSec();
  const double PF = runner->PrimaryFinishTime();
  const int32_t PFms = runner->PrimaryFinishMilliSec();
  const double E = card.LiftUpRecordTime;
  const double CF = card.CardFinishTime;
  const int32_t CFms = card.CardFinishMilliSec;
  // Set where the time taken is the finish less the start.
  bool fromFinish = false;
  // Needs a start. Without one the time taken stays unset and fromFinish stays false, which later
  // decides what a penalty moves.
  auto recordFromFinish = [&](double finish, int32_t finishMilliSec) {
    if (!hasStart()) return;
    R = finish - S;
    Rms = finishMilliSec - Sms;
    fromFinish = true;
  };

  // Sources in falling priority: given time taken, given finish, primary time taken, primary
  // finish, lift-up time, card finish. The first one present decides, and lower ones merely help
  // to fill in a missing start or finish.
  if (C != kNoRecordTime) {
    R = C;
    Rms = Cms;
    if (hasStart()) {
      // Start 10:00:00.600 and time taken 30:00.700 give 10:30:00 with 1300 milliseconds, which
      // Carry turns into 10:30:01.300.
      F = C + S;
      Fms = Sms + Cms;
    } else if (D != kNoRecordTime) {
      F = D;
      Fms = Dms;
      S = D - C;
      Sms = Dms - Cms;
    }
  } else if (D != kNoRecordTime) {
    F = D;
    Fms = Dms;
    // A missing start is calculated back from the finish. This has to happen before
    // recordFromFinish, which would otherwise find no start and leave the time taken unset.
    if (!hasStart() && PR != kNoRecordTime) {
      S = F - PR;
      Sms = Fms - PRms;
    } else if (!hasStart() && E != kNoRecordTime) {
      S = F - E;
      // The lift-up time has no milliseconds, so the start takes over those of the finish and the
      // time taken ends with 0.
      Sms = Fms;
    }
    recordFromFinish(D, Dms);
  } else if (PR != kNoRecordTime) {
    R = PR;
    Rms = PRms;
    if (hasStart()) {
      F = PR + S;
      Fms = Sms + PRms;
    } else if (PF != kNoRecordTime) {
      F = PF;
      Fms = PFms;
      S = PF - PR;
      Sms = PFms - PRms;
    }
  } else if (PF != kNoRecordTime) {
    F = PF;
    Fms = PFms;
    if (!hasStart() && E != kNoRecordTime) {
      S = F - E;
      Sms = Fms;
    }
    recordFromFinish(PF, PFms);
  } else if (E != kNoRecordTime) {
    R = E;
    Rms = 0;
    if (hasStart()) {
      F = E + S;
      Fms = Sms;
    } else if (CF != kNoRecordTime) {
      F = CF;
      Fms = CFms;
      S = CF - E;
      Sms = CFms;
    }
  } else if (CF != kNoRecordTime) {
    F = CF;
    Fms = CFms;
    recordFromFinish(CF, CFms);
  }

  if (R != kNoRecordTime) {
    // One exclusion time is subtracted at most, the primary before the secondary. Start and finish
    // are already set and stay as they are: 40 minutes less 3 gives 37 with the same finish.
    if (runner->PrimaryExclusionTime() != 0.0)
      R -= runner->PrimaryExclusionTime();
    else if (runner->SecondaryExclusionTime() != 0.0)
      R -= runner->SecondaryExclusionTime();
  }

  // A penalty lengthens the time taken and moves the finish later, or, when
  // the time came from the finish, a card start earlier.
  const double P = runner->PenaltyTime();
  const int32_t Pms = runner->PenaltyMilliSec();
  if (P != 0.0) {
    if (R != kNoRecordTime) {
      R += P;
      Rms += Pms;
    }
    if (fromFinish) {
      // Start 10:00, finish 10:30 and a penalty of 2 minutes give 32 minutes and a start of 9:58
      // when the card supplied the start. With a start from elsewhere, just the time taken grows.
      if (S != kNoTime && card.CardStartTime != kNoTime) {
        S -= P;
        Sms -= Pms;
      }
    } else if (F != kNoRecordTime) {
      // Here the finish moves instead: start 10:00 and a time taken of 30 minutes with the same
      // penalty give 32 minutes and a finish of 10:32.
      F += P;
      Fms += Pms;
    }
  }
  // Carrying comes last because the steps above add and subtract raw milliseconds.
  Carry(S, Sms);
  Carry(F, Fms);
  Carry(R, Rms);
  return out;
}

ScoreCardResult CalcScoreResult(const clsScoreRunnerData* scoreRunner,
                                const clsScoreData* scoreData, const ScoreRunnerTimes& times,
                                float standardRawPoint, const ScoreGivenPoints& given) {
  ScoreCardResult result;
  // A null score runner also leaves rules null, so the return below protects the later uses of
  // scoreRunner.
  const clsScoreClassData* rules = scoreRunner ? scoreRunner->ScoreClassData() : nullptr;
  if (!rules) return result;
  // Manual input replaces both given values together; the runner's own compulsory points are then
  // not consulted.
  const float givenRaw = given.Manual ? given.RawPoint : scoreRunner->CompulsoryRawPoint();
  const float givenAdjust = given.Manual ? given.AdjustPoint : scoreRunner->CompulsoryAdjust();
  // The deduction by the class rules is kept in the result even where a given adjustment is passed
  // along with it.
  result.StandardAdjust = rules->LateDeduction(times.RecordTime);
  const basScorePoint::CombinedPoints points =
      basScorePoint::Combine(givenRaw, givenAdjust, standardRawPoint, result.StandardAdjust);
  result.ScoreRawPoint = points.Raw;
  result.ScoreAdjustPoint = points.Adjust;
  result.ScorePoint = points.Total;

  const clsRunnerData* runner = scoreRunner->RunnerDataObject();
  // The order matters: disqualification outranks lateness, and lateness outranks the points text.
  // Manual input skips the disqualification check but not the lateness check. With no point value
  // the text keeps its default.
  if (!given.Manual && runner && runner->DisqualifyFlag())
    result.Result = scoreData ? scoreData->DisqualifiedText() : clsScoreData::kDisqualifiedText;
  else if (rules->IsLate(times.RecordTime, times.FinishTime))
    result.Result = scoreData ? scoreData->LateText() : clsScoreData::kLateText;
  else if (result.ScorePoint != NoPointValue)
    result.Result = basScorePoint::PointText(result.ScorePoint) +
                    Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CAPTION_POINT"));
  return result;
}

}  // namespace OrvikClient2::basScoreCardCalculation
