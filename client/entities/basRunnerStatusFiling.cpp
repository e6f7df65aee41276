#include "client/entities/basRunnerStatusFiling.h"

#include "client/entities/MainDataLink.h"
#include "client/entities/basRunnerStatus.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2::basRunnerStatus {

namespace {

using Status = OrvikRunnerStatus;

// What the filing steps compare against: the runner as the check found it.
struct Before {
  RunnerComputedValues values;
  clsCourseData* course;
};

// One check of one runner: the filing steps share the runner, its links and
// whether its finish changed (which hands the check on to the next leg).
class Filing {
 public:
  Filing(clsRunnerData& runner, MainDataLink& mainData, const Before& before)
      : runner_(runner),
        mainData_(mainData),
        before_(before),
        after_(runner.ComputedValues()),
        classData_(runner.ClassData()) {}

  bool StartChanged() const {
    return after_.StartTime != before_.values.StartTime ||
           after_.StartMilliSec != before_.values.StartMilliSec;
  }
  bool FinishChanged() const { return finishChanged_; }

  void File() {
    if (after_.Status != before_.values.Status) {
      ClearRanks();
      Leave(before_.values.Status);
      Enter(after_.Status);
      if (after_.Status != Status::orsNone && StartChanged() && classData_) UpdateStartList();
    } else if (after_.Status != Status::orsNone) {
      KeepStatus();
    }
  }

  void FileSuspicious() {
    if (after_.SuspiciousFlag == before_.values.SuspiciousFlag) return;
    if (after_.SuspiciousFlag)
      mainData_.AddRunnerToSuspiciousTable(runner_);
    else
      mainData_.RemoveRunnerFromSuspiciousTable(runner_);
    mainData_.setSuspiciousRunnerTableRefreshedFlag(true);
  }

 private:
  template <class Visit>
  void ForEachCategory(Visit visit) {
    for (int slot = 1; slot <= runner_.CategoryDataCount(); ++slot)
      if (clsCategoryData* category = runner_.CategoryData(slot)) visit(*category, slot);
  }

  void ClearRanks() {
    runner_.setRank(0);
    runner_.setRankInGross(0);
    runner_.setRankInCourse(0);
    runner_.setRankInCourseGross(0);
    for (int slot = 1; slot <= runner_.CategoryDataCount(); ++slot) {
      runner_.setRankInCategory(slot, 0);
      runner_.setRankInCategoryGross(slot, 0);
    }
  }

  void UpdateStartList() {
    classData_->StartList().UpdateRunner(runner_);
    classData_->setStartListRefreshedFlag(true);
  }

  void Leave(Status status) {
    switch (status) {
      case Status::orsNone:
        // First, so that a taken identity fails before anything is counted.
        mainData_.AddRunnerToRunnerTable(runner_);
        mainData_.IncreaseEntryCount();
        if (runner_.OpenEntryFlag()) mainData_.IncreaseOpenEntryCount();
        mainData_.AddRunnerToCardNumberTable(runner_);
        if (classData_) {
          classData_->RunnerTable().Add(&runner_, runner_.ObjectId());
          classData_->setRunnerTableRefreshedFlag(true);
          classData_->StartList().AddRunner(runner_);
          classData_->setStartListRefreshedFlag(true);
        }
        ForEachCategory([](clsCategoryData& category, int) { category.IncreaseEntryCount(); });
        break;
      case Status::orsNotFinish:
        mainData_.DecreaseStartCount();
        if (classData_) {
          classData_->NotFinishList().RemoveRunner(runner_);
          classData_->setNotFinishListRefreshedFlag(true);
        }
        ForEachCategory([this](clsCategoryData& category, int) {
          category.NotFinishList().RemoveRunner(runner_);
          category.setNotFinishListRefreshedFlag(true);
        });
        break;
      case Status::orsFinish:
        mainData_.DecreaseStartCount();
        mainData_.DecreaseFinishCount();
        if (classData_) {
          classData_->FinishList().RemoveRunner(runner_);
          classData_->setFinishListRefreshedFlag(true);
          classData_->ResultList().RemoveRunner(runner_);
          classData_->setResultListRefreshedFlag(true);
        }
        if (before_.course) {
          before_.course->ResultList().RemoveRunner(runner_);
          before_.course->setResultListRefreshedFlag(true);
        }
        ForEachCategory([this](clsCategoryData& category, int) {
          category.ResultList().RemoveRunner(runner_);
          category.setResultListRefreshedFlag(true);
        });
        finishChanged_ = true;
        break;
      case Status::orsNotStart:
        // An open entry that did not start was counted in neither count.
        if (runner_.OpenEntryFlag()) {
          mainData_.IncreaseEntryCount();
          mainData_.IncreaseOpenEntryCount();
        }
        break;
    }
  }

  void Enter(Status status) {
    clsCourseData* course = runner_.CourseData();
    switch (status) {
      case Status::orsNone:
        mainData_.RemoveRunnerFromRunnerTable(runner_);
        mainData_.DecreaseEntryCount();
        if (runner_.OpenEntryFlag()) mainData_.DecreaseOpenEntryCount();
        mainData_.RemoveRunnerFromCardNumberTable(runner_);
        if (classData_) {
          classData_->RunnerTable().Remove(runner_.ObjectId());
          classData_->setRunnerTableRefreshedFlag(true);
          classData_->StartList().RemoveRunner(runner_);
          classData_->setStartListRefreshedFlag(true);
        }
        ForEachCategory([](clsCategoryData& category, int) { category.DecreaseEntryCount(); });
        break;
      case Status::orsNotFinish:
        mainData_.IncreaseStartCount();
        if (classData_) {
          classData_->NotFinishList().AddRunner(runner_);
          classData_->setNotFinishListRefreshedFlag(true);
        }
        ForEachCategory([this](clsCategoryData& category, int) {
          category.NotFinishList().AddRunner(runner_);
          category.setNotFinishListRefreshedFlag(true);
        });
        break;
      case Status::orsFinish:
        mainData_.IncreaseStartCount();
        mainData_.IncreaseFinishCount();
        if (classData_) {
          classData_->FinishList().AddRunner(runner_);
          classData_->setFinishListRefreshedFlag(true);
          classData_->ResultList().AddRunner(runner_, -1);
          classData_->setResultListRefreshedFlag(true);
        }
        if (course) {
          course->ResultList().AddRunner(runner_, -1);
          course->setResultListRefreshedFlag(true);
        }
        ForEachCategory([this](clsCategoryData& category, int slot) {
          category.ResultList().AddRunner(runner_, slot);
          category.setResultListRefreshedFlag(true);
        });
        finishChanged_ = true;
        break;
      case Status::orsNotStart:
        if (runner_.OpenEntryFlag()) {
          mainData_.DecreaseEntryCount();
          mainData_.DecreaseOpenEntryCount();
        }
        break;
    }
  }

  void KeepStatus() {
    const bool notFinished = after_.Status == Status::orsNotFinish;
    if (StartChanged()) {
      if (classData_) {
        UpdateStartList();
        if (notFinished) {
          classData_->NotFinishList().UpdateRunner(runner_);
          classData_->setNotFinishListRefreshedFlag(true);
        }
      }
      if (notFinished) {
        ForEachCategory([this](clsCategoryData& category, int) {
          category.NotFinishList().UpdateRunner(runner_);
          category.setNotFinishListRefreshedFlag(true);
        });
      }
    }
    if (after_.Status != Status::orsFinish) return;
    if (after_.FinishTime != before_.values.FinishTime) {
      if (classData_) {
        classData_->FinishList().UpdateRunner(runner_);
        classData_->setFinishListRefreshedFlag(true);
      }
      finishChanged_ = true;
    }
    // The record time reaches the comparison through BasicResult, which shows
    // it to the second.
    if (after_.BasicResult != before_.values.BasicResult ||
        after_.RecordMilliSec != before_.values.RecordMilliSec || StartChanged() ||
        after_.GrossRecordTime != before_.values.GrossRecordTime) {
      if (classData_) {
        classData_->ResultList().UpdateRunner(runner_, -1);
        classData_->setResultListRefreshedFlag(true);
      }
      if (before_.course) {
        before_.course->ResultList().UpdateRunner(runner_, -1);
        before_.course->setResultListRefreshedFlag(true);
      }
      ForEachCategory([this](clsCategoryData& category, int slot) {
        category.ResultList().UpdateRunner(runner_, slot);
        category.setResultListRefreshedFlag(true);
      });
    }
    if (after_.RankingPlaceFlag != before_.values.RankingPlaceFlag) {
      if (classData_) classData_->setResultListRefreshedFlag(true);
      if (before_.course) before_.course->setResultListRefreshedFlag(true);
    }
  }

  clsRunnerData& runner_;
  MainDataLink& mainData_;
  const Before& before_;
  const RunnerComputedValues& after_;
  clsClassData* classData_;
  bool finishChanged_ = false;
};

}  // namespace

void CheckStatus(clsRunnerData& runner, MainDataLink& mainData, bool remove) {
  const Before before{runner.ComputedValues(), runner.CourseData()};
  const RunnerStatusSettings settings{mainData.RoundedUpFlag(), mainData.CheckGrossTimeOverFlag(),
                                      mainData.IgnoreLatePossibilityFlag(),
                                      mainData.LateStartAlert(), mainData.EarlyStartAlert()};
  RunnerComputedValues values =
      ComputeValues(runner, settings, {0, runner.LateConfirmedFlag(), remove});
  // The message count reads the flags just computed, so they are stored first.
  runner.setComputedValues(values);
  values.SuspiciousFlag = !remove && runner.SuspiciousMessageCount() > 0;
  runner.setComputedValues(values);

  Filing filing(runner, mainData, before);
  if (filing.StartChanged() && !remove) runner.UpdateInIntermediateTimeLists();
  filing.File();
  filing.FileSuspicious();

  if (filing.FinishChanged() && runner.AfterRunnerData()) {
    runner.AfterRunnerData()->CheckStatus(false);
  } else if (!mainData.InitializingFlag() && runner.RelayTeamData()) {
    mainData.CheckRelayTeamStatus(*runner.RelayTeamData());
  }
}

}  // namespace OrvikClient2::basRunnerStatus
