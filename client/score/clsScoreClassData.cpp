/*
 * Applies the score rules of one class: points for visits, deductions for time over the limits,
 * lateness, and the ranking of its result list. SetControlPoint fills three tables under one
 * control name, and RefreshScorePoint reads the points and the multiple flag back from them.
 * CalcFullPoint has to run after the points are set, since later additions do not update its sum.
 * The class is held weakly, so methods that need it fetch it at the time of use and cope with its
 * absence.
 */
#include "client/score/clsScoreClassData.h"

#include <QSet>

#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/TimeLimit.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

// One minute in days, the shortest gap between two scoring visits of an
// every-visit control.
constexpr double kRevisitGap = 1.0 / 1440.0;

}  // namespace

void clsScoreClassData::SetClassDataObject(const std::shared_ptr<clsClassData>& classData) {
  class_ = classData;
  classObjectId_ = classData ? classData->ObjectId() : QString();
}

QString clsScoreClassData::TimeText(double time, const QString& format,
                                    const QString& noLimit) const {
  return time == kNoTime ? noLimit : Platform::Format::Value(time, format);
}

QString clsScoreClassData::StandardTimeToString(const QString& FormatExpression,
                                                const QString& NoLimitExpression) const {
  return TimeText(standardTime_, FormatExpression, NoLimitExpression);
}

QString clsScoreClassData::ExtendedTimeToString(const QString& FormatExpression,
                                                const QString& NoLimitExpression) const {
  return TimeText(extendedTime_, FormatExpression, NoLimitExpression);
}

QString clsScoreClassData::MaximumTimeToString(const QString& FormatExpression,
                                               const QString& NoLimitExpression) const {
  return TimeText(maximumTime_, FormatExpression, NoLimitExpression);
}

void clsScoreClassData::SetControlPoint(const QString& aControlName, float aPoint,
                                        bool aPointMultiple) {
  // The name table refuses a repeated name before anything else changes.
  controlNames_.Add(aControlName, aControlName);
  controlPoints_.Add(aPoint, aControlName);
  controlPointMultiples_.Add(aPointMultiple, aControlName);
}

float clsScoreClassData::ControlPoint(const QString& aControlName) const {
  const float* points = controlPoints_.Find(aControlName);
  return points ? *points : 0.0f;
}

bool clsScoreClassData::ControlPointMultiple(const QString& aControlName) const {
  const bool* multiple = controlPointMultiples_.Find(aControlName);
  return multiple && *multiple;
}

// The sum restarts at zero, so a repeated call does not double it; points of 10, 20 and -5 give
// 30.
void clsScoreClassData::CalcFullPoint() {
  fullPoint_ = 0.0f;
  for (float points : controlPoints_)
    if (points > 0.0f) fullPoint_ += points;
}

QString clsScoreClassData::PunchingFinishCodeToString() const {
  QStringList texts;
  for (int32_t code : finishCodes_) {
    texts << (code == kFinishUnitCode ? QStringLiteral("F")
              : code == kAnyUnitCode  ? QStringLiteral("*")
                                      : QString::number(code));
  }
  return texts.join(QLatin1Char('/'));
}

// Splits the lateness at the extended time so that no second is charged twice. With limits of 60
// and 70 minutes, rates of 60 seconds, and 1 and 5 points per step, a time of 72:30 is 750 seconds
// late: 600 make 10 steps for 10 points and 150 make 3 steps for 15, so the result is -25.
float clsScoreClassData::LateDeduction(double RecordTime) const {
  if (standardTime_ == kNoTime || RecordTime == kNoRecordTime ||
      !Common::TimeLimit::IsPast(standardTime_, RecordTime))
    return 0.0f;
  using Common::CbasGeneral::TimeToSeconds;
  // Seconds late up to the extended time, and beyond it.
  int32_t standardLate = TimeToSeconds(RecordTime - standardTime_);
  int32_t extendedLate = 0;
  if (extendedTime_ != kNoTime && Common::TimeLimit::IsPast(extendedTime_, RecordTime)) {
    extendedLate = TimeToSeconds(RecordTime - extendedTime_);
    standardLate -= extendedLate;
  }
  // Every started step of the rate costs the step's points.
  auto steps = [](int32_t seconds, int32_t rate) { return (seconds - 1) / rate + 1; };
  double deduction = 0.0;
  if (standardDeductionRate_ > 0 && standardLate > 0)
    deduction = -static_cast<double>(steps(standardLate, standardDeductionRate_)) *
                standardDeductionPoint_;
  if (extendedDeductionRate_ > 0 && extendedLate > 0)
    deduction -= static_cast<double>(steps(extendedLate, extendedDeductionRate_)) *
                 extendedDeductionPoint_;
  return basScorePoint::ToSingle(deduction).value_or(0.0f);
}

// The maximum time is held against the time taken, the latest finish against the finish itself. A
// limit not set or a time missing leaves its test out.
bool clsScoreClassData::IsLate(double RecordTime, double FinishTime) const {
  if (maximumTime_ != kNoTime && RecordTime != kNoRecordTime &&
      Common::TimeLimit::IsPast(maximumTime_, RecordTime))
    return true;
  const clsClassData* classData = ClassDataObject();
  const double latestFinish = classData ? classData->FinishTimeLimit() : kNoTime;
  return latestFinish != kNoTime && FinishTime != kNoRecordTime &&
         Common::TimeLimit::IsPast(latestFinish, FinishTime);
}

// Works through the list in its given order and overwrites earlier points, so a reordered list can
// score differently. A start punch takes precedence over the runner's own start; with neither, no
// check counts as before the start.
void clsScoreClassData::RefreshScorePoint(ScoreCheckList* ControlCheckList,
                                          const clsScoreRunnerData* aScoreRunnerData,
                                          double aStartPunchTime) const {
  if (!ControlCheckList) return;
  double startTime = kNoTime;
  if (aStartPunchTime != kNoTime) {
    startTime = aStartPunchTime;
  } else if (aScoreRunnerData) {
    if (const clsRunnerData* runner = aScoreRunnerData->RunnerDataObject())
      startTime = runner->StartTime();
  }
  QSet<QString> visited;
  double previousTime = -1.0;
  for (clsScoreCheckData& check : *ControlCheckList) {
    const double time = check.CheckTime;
    const bool beforeStart = time != -1.0 && startTime != kNoTime && time < startTime;
    float points = 0.0f;
    if (beforeStart) {
      // A punch before the start counts for nothing and is no visit.
    } else if (ControlPointMultiple(check.ControlName)) {
      // The gap is taken from the check just before, whatever its control. Hours that run
      // backwards or are missing do not make a visit too soon.
      const bool tooSoon = time != -1.0 && previousTime != -1.0 && time >= previousTime &&
                           time - previousTime < kRevisitGap;
      points = tooSoon ? 0.0f : ControlPoint(check.ControlName);
    } else {
      // Names compare as the points table does: without regard to case.
      const QString name = check.ControlName.toCaseFolded();
      if (!visited.contains(name)) {
        points = ControlPoint(check.ControlName);
        visited.insert(name);
      }
    }
    check.ScorePoint = points;
    // Moves on even when the check scored nothing: of visits to an every-visit control at 0, 40
    // and 80 seconds only the first scores, as each gap is 40 seconds.
    previousTime = time;
  }
}

// Does nothing unless the flag is set, and leaves the flag as it is. The ranks have to be zeroed
// before the list is ranked, or the reset would wipe the new ones.
void clsScoreClassData::RefreshResultList() {
  if (!resultListRefreshed_) return;
  if (clsClassData* classData = ClassDataObject()) {
    if (scoreData_) {
      // Only runners still filed in the class are ranked; the list of
      // identities is taken first since fetching may create score runners.
      QStringList runnerIds;
      for (const clsRunnerData* runner : classData->RunnerTable()) runnerIds << runner->ObjectId();
      for (const QString& runnerId : runnerIds)
        if (clsScoreRunnerData* scoreRunner = scoreData_->ScoreRunnerData(runnerId, true))
          scoreRunner->SetRank(0);
    }
  }
  resultList_.RefreshRunnerRank();
}

// Stores nothing here: true asks the score data for a refresh, false is ignored.
void clsScoreClassData::SetClassLimitChangedFlag(bool flag) {
  if (flag && scoreData_) scoreData_->SetRefreshFlag(true);
}

}  // namespace OrvikClient2
