/*
 * Turns the punches of one physical card into score check items and picks out the start and finish
 * the card gives. DataSet copies codes and hours into two parallel lists, clears the results of an
 * earlier fill, and hands over to the SPORTident or the Emit path. Both paths settle the finish
 * first and then pass the punches they accept to AddItem, which names them and files them by
 * trust. The Emit path also rewrites hours in place, so its rebasing has to come before the items
 * are made.
 */
#include "client/score/clsScoreCardWrapper.h"

#include <algorithm>

#include "client/base/clsPhysicalCardData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"

namespace OrvikClient2 {

namespace {

// The first unit codes that no SPORTident or Emit control can have.
constexpr int32_t kFirstInvalidSICode = 512;
constexpr int32_t kFirstInvalidEmitCode = 250;

// The finish code lies above both limits, so it is let in separately; 0 and negative codes are
// refused.
bool IsValidCode(int32_t code, int32_t firstInvalid) {
  return code == clsScoreClassData::kFinishUnitCode || (code >= 1 && code < firstInvalid);
}

}  // namespace

void clsScoreCardWrapper::DataSet(const clsPhysicalCardData& PhysicalCardData,
                                  const clsScoreData& ScoreDataObject,
                                  const clsScoreClassData* ScoreClassData) {
  scoreData_ = &ScoreDataObject;
  rules_ = ScoreClassData;
  cardNumber_ = PhysicalCardData.CardNumber();
  const int n = std::max(0, PhysicalCardData.PunchCountWithoutStartAndReader());
  // Slot 0 is a filler that keeps punch i at index i, so the punch count is the list size less
  // one.
  codes_ = {0};
  hours_ = {kNoRecordTime};
  for (int i = 1; i <= n; ++i) {
    codes_ << PhysicalCardData.ControlCodeWithoutStart(i);
    hours_ << PhysicalCardData.PunchHourWithoutStart(i);
  }
  valid_.clear();
  validHour_.clear();
  invalidHour_.clear();
  startTime_ = kNoTime;
  startMilliSec_ = 0;
  finishTime_ = kNoRecordTime;
  finishMilliSec_ = 0;
  if (PhysicalCardData.CardType() == ocdEmit)
    DataSetEmit(PhysicalCardData, ScoreClassData);
  else
    DataSetSI(PhysicalCardData, ScoreClassData);
}

void clsScoreCardWrapper::AddItem(int punch, bool trustedHour) {
  clsScoreCheckData item;
  item.CheckTime = hours_[punch];
  item.UnitNumber = codes_[punch];
  item.CardNumber = cardNumber_;
  if (rules_ && rules_->IsFinishCode(item.UnitNumber))
    item.ControlName = QStringLiteral("F");
  else
    item.ControlName = scoreData_->ControlNameFromUnitCode(item.UnitNumber);
  (trustedHour ? validHour_ : invalidHour_).append(item);
  valid_.append(item);
}

void clsScoreCardWrapper::DataSetSI(const clsPhysicalCardData& card,
                                    const clsScoreClassData* rules) {
  const int n = static_cast<int>(codes_.size()) - 1;
  const auto siCard = card.SICardData();
  // Punches after the last finish-code punch take no part.
  int last = n;
  if (rules) {
    // The scan runs backwards, so the last finish punch wins, even one without a time;
    // milliseconds come from the card only for code 9999.
    for (int i = n; i >= 1; --i) {
      if (!rules->IsFinishCode(codes_[i])) continue;
      finishTime_ = hours_[i];
      finishMilliSec_ = codes_[i] == clsScoreClassData::kFinishUnitCode && siCard
                            ? siCard->FinishMilliSec()
                            : 0;
      last = i;
      break;
    }
  }
  for (int k = 1; k <= last; ++k) {
    if (IsValidCode(codes_[k], kFirstInvalidSICode)) AddItem(k, hours_[k] != kNoRecordTime);
  }
  if (rules && rules->IsLiftUpStart() && siCard && siCard->StartTime() != kNoRecordTime) {
    startTime_ = siCard->StartTime();
    startMilliSec_ = siCard->StartMilliSec();
  }
}

void clsScoreCardWrapper::DataSetEmit(const clsPhysicalCardData& card,
                                      const clsScoreClassData* rules) {
  const int n = static_cast<int>(codes_.size()) - 1;
  if (n < 1) return;
  // The trusted tail: the longest run at the end whose times do not
  // decrease; the scan stops at the last invalid code.
  double reference = hours_[n];
  bool inTail = true;
  int tail = 0;
  int stop = 0;
  // With hours 0.50, 0.10, 0.20, 0.30 the tail grows from punch 4 back to punch 2 and ends there,
  // since 0.50 is above 0.10.
  for (int i = n; i >= 1; --i) {
    if (inTail) {
      if (hours_[i] > reference) {
        inTail = false;
      } else {
        tail = i;
        reference = hours_[i];
        if (rules && finishTime_ == kNoRecordTime && rules->IsFinishCode(codes_[i])) {
          finishTime_ = hours_[i];
          finishMilliSec_ = 0;
        }
      }
    }
    if (!IsValidCode(codes_[i], kFirstInvalidEmitCode)) {
      stop = i;
      break;
    }
  }
  const int first = stop + 1;
  // The punch with the invalid code may itself have joined the tail, so the trusted part starts
  // after it at the earliest.
  int trusted = std::max(tail, first);
  // A reading unit behind the last punch in time: the card's clock is not to be trusted.
  const auto emitCard = card.EmitCardData();
  const int units = emitCard ? emitCard->PunchCount() : 0;
  if (units >= 2 && emitCard->UnitTime(units) < emitCard->UnitTime(units - 1)) trusted = n + 1;
  if (first <= n && first < trusted) {
    // Untrusted hours become offsets, and a step back in time opens a new run: 0.50, 0.52, 0.10,
    // 0.13 become 0, 0.02, 0, 0.03.
    double base = hours_[first];
    hours_[first] = 0.0;
    for (int k = first + 1; k <= trusted - 1; ++k) {
      if (hours_[k] >= base) {
        hours_[k] -= base;
      } else {
        base = hours_[k];
        hours_[k] = 0.0;
      }
    }
  }
  for (int k = first; k <= n; ++k) {
    if (IsValidCode(codes_[k], kFirstInvalidEmitCode)) AddItem(k, k >= trusted);
  }
}

}  // namespace OrvikClient2
