#pragma once

#include <cstdint>

#include "client/base/OrvikEntityTypes.h"
#include "client/score/clsScoreCheckData.h"

namespace OrvikClient2 {

class clsPhysicalCardData;
class clsScoreClassData;
class clsScoreData;

// The check items of one card of a score card check, with the start and
// finish the card itself gives. Every item stands in ValidCheckList and in
// exactly one of the two hour lists: a SPORTident punch without a time, and
// an Emit punch outside the card's trusted tail, is not trusted for its hour.
// An Emit card may still hold punches of an earlier use: only the punches
// after the last invalid code count, and of those only the run at the end
// whose times do not decrease is trusted; the others carry times relative
// to the first punch of their run.
class clsScoreCardWrapper {
 public:
  // `scoreClass` is nullptr when the runner is unknown or has no score rules.
  void DataSet(const clsPhysicalCardData& PhysicalCardData, const clsScoreData& ScoreDataObject,
               const clsScoreClassData* ScoreClassData);

  double StartTime() const { return startTime_; }
  int32_t StartMilliSec() const { return startMilliSec_; }
  double FinishTime() const { return finishTime_; }
  int32_t FinishMilliSec() const { return finishMilliSec_; }
  const ScoreCheckList& ValidCheckList() const { return valid_; }
  const ScoreCheckList& ValidHourCheckList() const { return validHour_; }
  const ScoreCheckList& InvalidHourCheckList() const { return invalidHour_; }

 private:
  void DataSetSI(const clsPhysicalCardData& card, const clsScoreClassData* rules);
  void DataSetEmit(const clsPhysicalCardData& card, const clsScoreClassData* rules);
  void AddItem(int punch, bool trustedHour);

  // Per punch of the card (index 0 unused): its code and hour.
  QList<int32_t> codes_;
  QList<double> hours_;
  const clsScoreData* scoreData_ = nullptr;
  const clsScoreClassData* rules_ = nullptr;
  int32_t cardNumber_ = 0;

  double startTime_ = kNoTime;
  int32_t startMilliSec_ = 0;
  double finishTime_ = kNoRecordTime;
  int32_t finishMilliSec_ = 0;
  ScoreCheckList valid_;
  ScoreCheckList validHour_;
  ScoreCheckList invalidHour_;
};

}  // namespace OrvikClient2
