#pragma once

#include <QString>
#include <cstdint>

#include "client/base/OrvikEntityTypes.h"
#include "client/score/basScorePoint.h"

namespace OrvikClient2 {

class clsRunnerData;
class clsScoreData;
class clsScoreRunnerData;

// What the cards of a score card operation and its operator give the time
// calculation. Start 10.0, finish and times -1 mean none.
struct ScoreCardTimes {
  double CardStartTime = kNoTime;
  int32_t CardStartMilliSec = 0;
  double CardFinishTime = kNoRecordTime;
  int32_t CardFinishMilliSec = 0;
  // From an Emit card's activation to the card finish.
  double LiftUpRecordTime = kNoRecordTime;
  // Typed by the operator.
  double SpecifiedFinishTime = kNoRecordTime;
};

// The runner's start, finish and time taken, each with its milliseconds.
struct ScoreRunnerTimes {
  double StartTime = kNoTime;
  int32_t StartMilliSec = 0;
  double FinishTime = kNoRecordTime;
  int32_t FinishMilliSec = 0;
  double RecordTime = kNoRecordTime;
  int32_t RecordMilliSec = 0;
};

// Points given by hand: with Manual off the runner's own compulsory points
// stand in for them, and a disqualification shows in the result text.
struct ScoreGivenPoints {
  bool Manual = false;
  float RawPoint = NoPointValue;
  float AdjustPoint = NoPointValue;
};

struct ScoreCardResult {
  float StandardAdjust = NoPointValue;
  float ScoreRawPoint = NoPointValue;
  float ScoreAdjustPoint = NoPointValue;
  float ScorePoint = NoPointValue;
  // The points with their unit, the disqualification or late text, or empty.
  QString Result;
};

}  // namespace OrvikClient2

// The time and result arithmetic that ends every score card check and every
// manual-edit preview. Nothing shared changes.
namespace OrvikClient2::basScoreCardCalculation {

// The runner's times from the cards, a typed finish and the times the runner
// already holds (manual, primary, exclusion and penalty). No runner: none.
ScoreRunnerTimes CalcRecordTime(const clsRunnerData* runner, const ScoreCardTimes& cardTimes);

// The late deduction, the points and the result text. No runner or no score
// rules: every value none and an empty text.
ScoreCardResult CalcScoreResult(const clsScoreRunnerData* scoreRunner,
                                const clsScoreData* scoreData, const ScoreRunnerTimes& times,
                                float standardRawPoint, const ScoreGivenPoints& given);

}  // namespace OrvikClient2::basScoreCardCalculation
