#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/base/OrvikEntityTypes.h"
#include "client/score/basScorePoint.h"
#include "client/score/clsScoreCheckData.h"

namespace OrvikClient2 {

class clsRunnerData;
class clsScoreClassData;
class clsScoreData;

// The score-orienteering result of one competitor: the points of the card
// check (standard points with their control checks), the points entered by
// hand (compulsory points), the time deduction of the class rules, the
// resulting points, copies of the competitor's status, the late and
// time-over flags and the class rank. Recomputing also keeps the class
// result lists in step: a finished competitor of a class with score rules
// stands in that class's list.
class clsScoreRunnerData {
 public:
  clsScoreRunnerData() = default;
  clsScoreRunnerData(const clsScoreRunnerData&) = delete;
  clsScoreRunnerData& operator=(const clsScoreRunnerData&) = delete;

  QString ObjectId() const { return objectId_; }
  // nullptr when the class has no score rules.
  clsScoreClassData* ScoreClassData() const { return scoreClass_; }
  bool LateForStandardTime() const { return lateForStandardTime_; }
  bool TimeOverFlag() const { return timeOver_; }
  float ScoreAdjust() const { return scoreAdjust_; }
  // The adjustment as a number: 0 for none; a deduction shown as a positive
  // number with ReductionExpression.
  float ScoreAdjustToString(bool ReductionExpression = false) const;
  float ScorePoint() const { return scorePoint_; }
  QString ScorePointToString() const { return basScorePoint::PointText(scorePoint_); }
  float ScoreRawPoint() const { return scoreRawPoint_; }
  QString ScoreRawPointToString() const { return basScorePoint::PointText(scoreRawPoint_); }
  // nullptr once the main data dropped the competitor.
  clsRunnerData* RunnerDataObject() const { return runner_.lock().get(); }
  int32_t Rank() const { return rank_; }
  QString RankToString() const;
  bool DisqualifyFlag() const { return disqualify_; }
  // "DNS", the points with their unit, "DISQ", "LATE", "?" or empty.
  QString Result() const;
  QString StatusToString() const;
  QString StatusToAlphabetString() const;

  // Store the points of a record; nothing is recomputed. No standard points
  // (NoPointValue) drop the check list.
  void SetCompulsoryPoint(float RawPoint, float AdjustPoint);
  void SetStandardPoint(float RawPoint, const ScoreCheckList& CheckList);
  float CompulsoryRawPoint() const { return compulsoryRawPoint_; }
  float CompulsoryAdjust() const { return compulsoryAdjust_; }
  float StandardRawPoint() const { return standardRawPoint_; }
  // A record gave compulsory or standard points.
  bool HoldsRecordedPoints() const {
    return compulsoryRawPoint_ != NoPointValue || compulsoryAdjust_ != NoPointValue ||
           standardRawPoint_ != NoPointValue;
  }
  // nullptr when there are no standard points.
  const ScoreCheckList* ControlCheckList() const {
    return checks_ ? &*checks_ : nullptr;
  }

  // For the score data and the class ranking.
  void SetScoreDataObject(clsScoreData* scoreData) { scoreData_ = scoreData; }
  void SetRunnerDataObject(const std::shared_ptr<clsRunnerData>& runner);
  void SetRank(int32_t rank) { rank_ = rank; }
  // Recomputes from the competitor, the class rules and the points, and
  // moves the runner in or out of the class result lists when its result changed.
  void RefreshResult();

 private:
  struct Copies {
    QString classObjectId;
    float scorePoint = 0.0f;
    OrvikRunnerStatus status = OrvikRunnerStatus::orsNone;
    double finishTime = 0.0;
    double recordTime = 0.0;
    bool disqualify = false;
    bool indefinite = false;
    bool notCompete = false;
    bool timeOver = false;
    bool operator==(const Copies&) const = default;
  };

  Copies Current() const;
  clsScoreClassData* FindScoreClass(const clsRunnerData* runner) const;
  void CopyRunner(const clsRunnerData* runner);
  float TimeDeduction();
  bool IsTimeOver() const;
  void TakePoints(float deduction);
  bool RunnerNotCompeting() const;

  clsScoreData* scoreData_ = nullptr;
  std::weak_ptr<clsRunnerData> runner_;
  QString objectId_;
  clsScoreClassData* scoreClass_ = nullptr;
  int32_t rank_ = 0;
  float scorePoint_ = 0.0f;
  float scoreRawPoint_ = 0.0f;
  float scoreAdjust_ = 0.0f;
  double finishTime_ = 0.0;
  double recordTime_ = 0.0;
  OrvikRunnerStatus status_ = OrvikRunnerStatus::orsNone;
  bool disqualify_ = false;
  bool indefinite_ = false;
  bool lateForStandardTime_ = false;
  bool timeOver_ = false;
  bool notCompete_ = false;
  float compulsoryRawPoint_ = NoPointValue;
  float compulsoryAdjust_ = NoPointValue;
  float standardRawPoint_ = NoPointValue;
  std::optional<ScoreCheckList> checks_;
};

}  // namespace OrvikClient2
