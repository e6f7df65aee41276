// The check of the lap data's card against a course other than its own.
#include "client/base/OrvikEntityTypes.h"
#include "client/entities/LapLegs.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

// Runs the card through the same checker type as the object's own check, using the flags and
// backup cards already held, and keeps the outcome in separate members, so the own check and laps
// stay as they are. A builder has to run first: without a card neither branch below is taken and
// no check is kept.
void clsLapData::CheckAnotherCourse(std::shared_ptr<const clsCourseData> courseData,
                                    bool makeLap) {
  // Pointers are compared, not contents. Because an unchanged course returns here, makeLap counts
  // only on a call that brings in a different course.
  if (courseData == anotherCourse_) return;
  anotherCourse_ = std::move(courseData);
  anotherFreePoint_ = anotherCourse_ && anotherCourse_->IsFreePoint();
  // Both go first because FromCheck asks the Emit check before the SI one; a check left over would
  // go on answering for the previous course.
  anotherEmitCheck_.reset();
  anotherSICheck_.reset();

  const PhysicalCardList* backups = backupCards_ ? &*backupCards_ : nullptr;
  if (emitCard_) {
    // The check stays local until its result is known. On kSettingError it is dropped with the
    // pointer, and the getters then give their none values.
    auto check = std::make_unique<clsEmitChecker>();
    if (check->Check(emitCard_, backups, anotherCourse_, useDnfResult_, ignoreMissPunch_) !=
        clsEmitChecker::kSettingError)
      anotherEmitCheck_ = std::move(check);
  } else if (siCard_) {
    auto check = std::make_unique<clsSIChecker>();
    if (check->Check(siCard_, backups, anotherCourse_, runner_, overnightFlag_, useDnfResult_,
                     ignoreMissPunch_) != clsSIChecker::kSettingError)
      anotherSICheck_ = std::move(check);
  }
  if (makeLap) BuildAnotherLaps();
}

void clsLapData::BuildAnotherLaps() {
  if (anotherEmitCheck_) {
    // The card time base stays the one of the object's own course.
    LapLegs::FillEmitLaps({*anotherEmitCheck_, *anotherCourse_, *emitCard_, startTime_,
                           finishTime_, recordTime_, false},
                          anotherLaps_);
  } else if (anotherSICheck_) {
    const clsSIChecker& check = *anotherSICheck_;
    // A runner without penalty on a course with lift-up start and punching
    // finish is timed from its start punch to its finish punch.
    const bool fromStartPunch = course_ && runner_ && runner_->PenaltyTime() == 0 &&
                                check.StartPunchTime() != kNoCardTime &&
                                check.FinishPunchTime() != kNoCardTime &&
                                anotherCourse_->IsPunchingFinish() &&
                                anotherCourse_->IsLiftUpStart();
    // The runner may be missing, as with a bare card, so it is passed as a plain pointer;
    // fromStartPunch is false in that case.
    LapLegs::FillSILaps({check, *anotherCourse_, runner_.get(), finishTime_, fromStartPunch},
                        anotherLaps_);
  }
}

// Gives 0 without a kept check, which PunchIndexText shows as empty text, just like a punch that
// is no control.
int32_t clsLapData::PunchAnotherControlIndex(int punchIndex) const {
  return FromCheck(anotherEmitCheck_, anotherSICheck_, 0,
                   [punchIndex](const auto& check) { return check.PunchControlIndex(punchIndex); });
}

QString clsLapData::PunchAnotherControlIndexToString(int punchIndex) const {
  return PunchIndexText(PunchAnotherControlIndex(punchIndex));
}

QString clsLapData::AnotherLapTimeToString(int index, const QString& formatExpression,
                                           const QString& noLap, const QString& skipLap,
                                           const QString& disqLap) const {
  return anotherLaps_.ToString(index, anotherFreePoint_, formatExpression, noLap, skipLap,
                               disqLap);
}

QString clsLapData::AnotherDisqDetail() const {
  return FromCheck(anotherEmitCheck_, anotherSICheck_, QString(),
                   [](const auto& check) { return check.DisqDetail(); });
}

QString clsLapData::AnotherCheckResult() const {
  return FromCheck(anotherEmitCheck_, anotherSICheck_, QString(),
                   [](const auto& check) { return check.Result(); });
}

}  // namespace OrvikClient2
