/*
 * Works out one runner's score result from the main data, the stored points and the rules of the
 * runner's score class, and keeps that class's result list in step. The setters just store raw
 * points; RefreshResult then copies the runner's state, computes deduction and total, and moves
 * the runner between lists if something changed. The text methods read the copies made there, so
 * they show the result as of the last refresh, apart from the few marks they ask of the runner
 * directly.
 */
#include "client/score/clsScoreRunnerData.h"

#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreResultLine.h"
#include "common/CbasGeneralTime.h"
#include "common/TimeLimit.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

void clsScoreRunnerData::SetRunnerDataObject(const std::shared_ptr<clsRunnerData>& runner) {
  runner_ = runner;
  // Kept as a copy because result lists file their entries under this id, and an entry must still
  // be found when the runner object is no longer available.
  objectId_ = runner ? runner->ObjectId() : QString();
}

void clsScoreRunnerData::SetCompulsoryPoint(float RawPoint, float AdjustPoint) {
  // Total and list place stay as they are until RefreshResult runs; the same goes for
  // SetStandardPoint.
  compulsoryRawPoint_ = RawPoint;
  compulsoryAdjust_ = AdjustPoint;
}

void clsScoreRunnerData::SetStandardPoint(float RawPoint, const ScoreCheckList& CheckList) {
  standardRawPoint_ = RawPoint;
  // Checks are kept just as long as there are points that belong to them.
  if (RawPoint == NoPointValue)
    checks_.reset();
  else
    checks_ = CheckList;
}

float clsScoreRunnerData::ScoreAdjustToString(bool ReductionExpression) const {
  // Without a score the adjustment reads as 0 instead of the marker value. With
  // ReductionExpression the sign turns, so an adjustment of -15 is given as a reduction of 15.
  if (scoreAdjust_ == NoPointValue) return 0.0f;
  return basScorePoint::SevenDigits(ReductionExpression ? -scoreAdjust_ : scoreAdjust_);
}

clsScoreRunnerData::Copies clsScoreRunnerData::Current() const {
  // The values are matched to the members of Copies by position, so both must keep the same order.
  // RefreshResult compares two of these to detect a change; a field left out here cannot trigger a
  // list update by itself.
  return {scoreClass_ ? scoreClass_->ClassObjectId() : QString(),
          scorePoint_,
          status_,
          finishTime_,
          recordTime_,
          disqualify_,
          indefinite_,
          notCompete_,
          timeOver_};
}

clsScoreClassData* clsScoreRunnerData::FindScoreClass(const clsRunnerData* runner) const {
  const clsClassData* classData = runner ? runner->ClassData() : nullptr;
  if (!classData) return nullptr;
  // Spares the look-up while the runner stays in the same class.
  if (scoreClass_ && scoreClass_->ClassObjectId() == classData->ObjectId()) return scoreClass_;
  return scoreData_ ? scoreData_->ScoreClassData(classData->ObjectId()) : nullptr;
}

void clsScoreRunnerData::CopyRunner(const clsRunnerData* runner) {
  // A competitor the main data dropped counts as one that never started.
  status_ = runner ? runner->Status() : OrvikRunnerStatus::orsNone;
  finishTime_ = runner ? runner->FinishTime() : kNoRecordTime;
  recordTime_ = runner ? runner->RecordTime() : kNoRecordTime;
  disqualify_ = runner && runner->DisqualifyFlag();
  indefinite_ = runner && runner->IndefiniteResultFlag();
  notCompete_ = runner && runner->NotCompeteFlag();
}

float clsScoreRunnerData::TimeDeduction() {
  // Needs a score class and a recordTime_ already copied from the runner. The flag set here
  // affects the order in the result list, while the deduction comes from the class's own rules.
  const double standardTime = scoreClass_->StandardTime();
  lateForStandardTime_ = standardTime != kNoTime && recordTime_ != kNoRecordTime &&
                         Common::TimeLimit::IsPast(standardTime, recordTime_);
  return scoreClass_->LateDeduction(recordTime_);
}

bool clsScoreRunnerData::IsTimeOver() const {
  return scoreClass_->IsLate(recordTime_, finishTime_);
}

void clsScoreRunnerData::TakePoints(float deduction) {
  // Compulsory and standard points are stored apart and joined only here, together with the time
  // deduction.
  const basScorePoint::CombinedPoints points = basScorePoint::Combine(
      compulsoryRawPoint_, compulsoryAdjust_, standardRawPoint_, deduction);
  scoreRawPoint_ = points.Raw;
  scoreAdjust_ = points.Adjust;
  scorePoint_ = points.Total;
}

void clsScoreRunnerData::RefreshResult() {
  // Taken before anything is overwritten: the old status and class tell which list may still hold
  // the runner.
  const Copies before = Current();
  clsScoreClassData* const beforeClass = scoreClass_;
  const clsRunnerData* runner = RunnerDataObject();
  scoreClass_ = FindScoreClass(runner);
  // Must precede the calculations below, which work on the copied times and not on the runner.
  CopyRunner(runner);
  if (!scoreClass_) {
    lateForStandardTime_ = timeOver_ = false;
    // Without a score class there are no rules to score by, so all three values become the
    // no-point marker rather than 0.
    scoreRawPoint_ = scoreAdjust_ = scorePoint_ = NoPointValue;
  } else {
    const float deduction = TimeDeduction();
    timeOver_ = IsTimeOver();
    TakePoints(deduction);
  }
  // An unchanged result leaves the lists and their refreshed flags untouched.
  if (Current() == before) return;
  // The runner leaves the old list even if the class is the same, because the keys of an entry are
  // fixed when it is added. After a move from class A to class B, both lists are changed and both
  // are flagged.
  if (before.status == OrvikRunnerStatus::orsFinish && beforeClass) {
    clsScoreResultList& list = beforeClass->ResultList();
    // RemoveRunner raises an error for a runner who is not listed, and AddRunner below for one who
    // already is; hence both tests.
    if (list.Contains(*this)) list.RemoveRunner(*this);
    beforeClass->SetResultListRefreshedFlag(true);
  }
  if (status_ == OrvikRunnerStatus::orsFinish && scoreClass_) {
    clsScoreResultList& list = scoreClass_->ResultList();
    if (!list.Contains(*this)) list.AddRunner(*this);
    scoreClass_->SetResultListRefreshedFlag(true);
  }
}

bool clsScoreRunnerData::RunnerNotCompeting() const {
  // Asks the runner itself instead of the copy notCompete_, so a change shows before the next
  // refresh.
  const clsRunnerData* runner = RunnerDataObject();
  return runner && runner->NotCompeteFlag();
}

QString clsScoreRunnerData::RankToString() const {
  return ScoreRankText(rank_, RunnerDataObject());
}

QString clsScoreRunnerData::Result() const {
  switch (status_) {
    case OrvikRunnerStatus::orsNotStart:
      return QStringLiteral("DNS");
    case OrvikRunnerStatus::orsFinish:
      break;
    case OrvikRunnerStatus::orsNotFinish:
    case OrvikRunnerStatus::orsNone:
      return QString();
  }
  // The order decides which text wins: an open result shows "?" even if the runner is also
  // disqualified, and disqualification hides a time over.
  if (indefinite_) return QStringLiteral("?");
  // The texts can be set in the score data; without one the built-in constants serve.
  if (disqualify_) return scoreData_ ? scoreData_->DisqualifiedText() : clsScoreData::kDisqualifiedText;
  if (timeOver_) return scoreData_ ? scoreData_->LateText() : clsScoreData::kLateText;
  return basScorePoint::PointText(scorePoint_) +
         Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CAPTION_POINT"));
}

QString clsScoreRunnerData::StatusToString() const {
  auto text = [](const char* key) {
    return Common::basCommonFunction::GetResourceText(QString::fromLatin1(key));
  };
  // Brings its own leading blank, so it can be appended directly to another text.
  auto inBrackets = [&](const char* key) { return QStringLiteral(" (") + text(key) + u')'; };
  const clsRunnerData* runner = RunnerDataObject();
  const bool notCompeting = RunnerNotCompeting();
  const bool substitute = runner && runner->SubstitutionEntryFlag();
  switch (status_) {
    case OrvikRunnerStatus::orsNotStart:
      return text("RES_CLIENT_STATUS_NOT_START");
    case OrvikRunnerStatus::orsNotFinish:
      if (!notCompeting) return text("RES_CLIENT_STATUS_NOT_FINISH");
      return text("RES_CLIENT_STATUS_NOT_FINISH") +
             inBrackets(substitute ? "RES_CLIENT_STATUS_SUBSTITUTE"
                                   : "RES_CLIENT_STATUS_NOT_COMPETE");
    default:
      break;
  }
  // From here on the first match wins, so a runner out of competition who is disqualified or over
  // time is shown as such, without the not-competing text.
  if (disqualify_) return text("RES_CLIENT_STATUS_DISQUALIFY");
  if (timeOver_) return text("RES_CLIENT_STATUS_TIME_OVER");
  if (!notCompeting) return text("RES_CLIENT_STATUS_FINISHED");
  // Being a substitute takes precedence over an open entry when both flags are set.
  if (substitute) return text("RES_CLIENT_STATUS_NOT_COMPETE") + inBrackets("RES_CLIENT_STATUS_SUBSTITUTE");
  if (runner && runner->OpenEntryFlag())
    return text("RES_CLIENT_STATUS_NOT_COMPETE") + inBrackets("RES_CLIENT_STATUS_OPEN_ENTRY");
  return text("RES_CLIENT_STATUS_NOT_COMPETE");
}

QString clsScoreRunnerData::StatusToAlphabetString() const {
  // Fixed English words that do not depend on the program language, unlike StatusToString.
  // Substitutes and open entries are not told apart here; both read "not compete" if the runner's
  // not-compete flag is set.
  if (status_ == OrvikRunnerStatus::orsNotStart) return QStringLiteral("not start");
  if (status_ == OrvikRunnerStatus::orsNotFinish) return QStringLiteral("not finish");
  if (disqualify_) return QStringLiteral("disqualify");
  if (timeOver_) return QStringLiteral("time over");
  if (RunnerNotCompeting()) return QStringLiteral("not compete");
  return QStringLiteral("finished");
}

}  // namespace OrvikClient2
