#include "client/entities/basRunnerStatusFiling.h"

#include <QSet>
#include <functional>
#include <vector>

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

// The undo steps of one check: every change to a table or count is made
// together with its inverse, so that a step that fails (a key already taken,
// a runner missing from a list it should be in) takes back the steps before
// it and the runner is filed exactly as it was.
class UndoLog {
 public:
  // One allocation covers the steps of a usual check.
  UndoLog() { undo_.reserve(16); }
  template <class Do>
  void Step(Do&& change, std::function<void()> undo) {
    change();
    undo_.push_back(std::move(undo));
  }
  // A list update stands for its own inverse once the old values are back.
  template <class Change>
  void Update(Change update) {
    Step(update, update);
  }
  void Rollback() noexcept {
    for (auto step = undo_.rbegin(); step != undo_.rend(); ++step) {
      try {
        (*step)();
      } catch (...) {
        // The tables were consistent before the check; a failing inverse
        // means its step had not happened.
      }
    }
    undo_.clear();
  }

 private:
  std::vector<std::function<void()>> undo_;
};

// One check of one runner: the filing steps share the runner, its links and
// whether its finish changed (which hands the check on to the next leg).
class Filing {
 public:
  Filing(clsRunnerData& runner, MainDataLink& mainData, const Before& before, UndoLog& undo)
      : runner_(runner),
        mainData_(mainData),
        before_(before),
        after_(runner.ComputedValues()),
        classData_(runner.ClassData()),
        undo_(undo) {}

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
    auto add = [this] { mainData_.AddRunnerToSuspiciousTable(runner_); };
    auto remove = [this] { mainData_.RemoveRunnerFromSuspiciousTable(runner_); };
    if (after_.SuspiciousFlag)
      undo_.Step(add, remove);
    else
      undo_.Step(remove, add);
    mainData_.setSuspiciousRunnerTableRefreshedFlag(true);
  }

 private:
  // Each category once, under the first slot that holds it: a runner naming
  // one category twice (names compare without regard to case) is filed in
  // it once.
  template <class Visit>
  void ForEachCategory(Visit visit) {
    QSet<const clsCategoryData*> visited;
    for (int slot = 1; slot <= runner_.CategoryDataCount(); ++slot) {
      clsCategoryData* category = runner_.CategoryData(slot);
      if (category && !visited.contains(category)) {
        visited.insert(category);
        visit(*category, slot);
      }
    }
  }

  // A count step and its inverse.
  void Count(void (MainDataLink::*change)(), void (MainDataLink::*inverse)()) {
    undo_.Step([this, change] { (mainData_.*change)(); },
               [this, inverse] { (mainData_.*inverse)(); });
  }

  // The undo steps outlive this call: they hold the lists and the runner by
  // pointer.
  template <class List>
  void FileIn(List& list, bool in) {
    Toggle(
        in, [list = &list, runner = &runner_] { list->AddRunner(*runner); },
        [list = &list, runner = &runner_] { list->RemoveRunner(*runner); });
  }
  void FileInResults(clsResultList& list, int categoryIndex, bool in) {
    Toggle(
        in,
        [list = &list, runner = &runner_, categoryIndex] {
          list->AddRunner(*runner, categoryIndex);
        },
        [list = &list, runner = &runner_] { list->RemoveRunner(*runner); });
  }
  // True when the runner was placed again.
  bool PlaceAgain(clsResultList& list, int categoryIndex) {
    if (list.IsPlacedByItsValues(runner_, categoryIndex)) return false;
    undo_.Update([list = &list, runner = &runner_, categoryIndex] {
      list->UpdateRunner(*runner, categoryIndex);
    });
    return true;
  }
  template <class List>
  void Update(List& list) {
    undo_.Update([list = &list, runner = &runner_] { list->UpdateRunner(*runner); });
  }
  // Every place the rankings give, the place in the class's result list too.
  void ClearRanks() {
    runner_.setPositionInResultList(0);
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
    Update(classData_->StartList());
    classData_->setStartListRefreshedFlag(true);
  }

  // The step or its inverse: In files the runner, otherwise takes it out.
  template <class Add, class Remove>
  void Toggle(bool in, Add add, Remove remove) {
    if (in)
      undo_.Step(add, remove);
    else
      undo_.Step(remove, add);
  }

  // The runner table (first, so that a taken identity fails before anything
  // is counted), the entry counts, the card-number index, the class's runner
  // table and start list and the categories' entry counts.
  void FileInRunnerTables(bool in) {
    Toggle(
        in, [this] { mainData_.AddRunnerToRunnerTable(runner_); },
        [this] { mainData_.RemoveRunnerFromRunnerTable(runner_); });
    Toggle(
        in, [this] { mainData_.IncreaseEntryCount(); }, [this] { mainData_.DecreaseEntryCount(); });
    if (runner_.OpenEntryFlag())
      Toggle(
          in, [this] { mainData_.IncreaseOpenEntryCount(); },
          [this] { mainData_.DecreaseOpenEntryCount(); });
    Toggle(
        in, [this] { mainData_.AddRunnerToCardNumberTable(runner_); },
        [this] { mainData_.RemoveRunnerFromCardNumberTable(runner_); });
    if (classData_) {
      Toggle(
          in,
          [table = &classData_->RunnerTable(), runner = &runner_] {
            table->Add(runner, runner->ObjectId());
          },
          [table = &classData_->RunnerTable(), runner = &runner_] {
            table->Remove(runner->ObjectId());
          });
      classData_->setRunnerTableRefreshedFlag(true);
      FileIn(classData_->StartList(), in);
      classData_->setStartListRefreshedFlag(true);
    }
    ForEachCategory([this, in](clsCategoryData& category, int) {
      Toggle(
          in, [category = &category] { category->IncreaseEntryCount(); },
          [category = &category] { category->DecreaseEntryCount(); });
    });
  }

  void Leave(Status status) {
    switch (status) {
      case Status::orsNone:
        FileInRunnerTables(true);
        break;
      case Status::orsNotFinish:
        Count(&MainDataLink::DecreaseStartCount, &MainDataLink::IncreaseStartCount);
        if (classData_) {
          FileIn(classData_->NotFinishList(), false);
          classData_->setNotFinishListRefreshedFlag(true);
        }
        ForEachCategory([this](clsCategoryData& category, int) {
          FileIn(category.NotFinishList(), false);
          category.setNotFinishListRefreshedFlag(true);
        });
        break;
      case Status::orsFinish:
        Count(&MainDataLink::DecreaseStartCount, &MainDataLink::IncreaseStartCount);
        Count(&MainDataLink::DecreaseFinishCount, &MainDataLink::IncreaseFinishCount);
        if (classData_) {
          FileIn(classData_->FinishList(), false);
          classData_->setFinishListRefreshedFlag(true);
          FileInResults(classData_->ResultList(), -1, false);
          classData_->setResultListRefreshedFlag(true);
        }
        if (before_.course) {
          FileInResults(before_.course->ResultList(), -1, false);
          before_.course->setResultListRefreshedFlag(true);
        }
        ForEachCategory([this](clsCategoryData& category, int slot) {
          FileInResults(category.ResultList(), slot, false);
          category.setResultListRefreshedFlag(true);
        });
        finishChanged_ = true;
        break;
      case Status::orsNotStart:
        // An open entry that did not start was counted in neither count.
        if (runner_.OpenEntryFlag()) {
          Count(&MainDataLink::IncreaseEntryCount, &MainDataLink::DecreaseEntryCount);
          Count(&MainDataLink::IncreaseOpenEntryCount, &MainDataLink::DecreaseOpenEntryCount);
        }
        break;
    }
  }

  void Enter(Status status) {
    clsCourseData* course = runner_.CourseData();
    switch (status) {
      case Status::orsNone:
        FileInRunnerTables(false);
        break;
      case Status::orsNotFinish:
        Count(&MainDataLink::IncreaseStartCount, &MainDataLink::DecreaseStartCount);
        if (classData_) {
          FileIn(classData_->NotFinishList(), true);
          classData_->setNotFinishListRefreshedFlag(true);
        }
        ForEachCategory([this](clsCategoryData& category, int) {
          FileIn(category.NotFinishList(), true);
          category.setNotFinishListRefreshedFlag(true);
        });
        break;
      case Status::orsFinish:
        Count(&MainDataLink::IncreaseStartCount, &MainDataLink::DecreaseStartCount);
        Count(&MainDataLink::IncreaseFinishCount, &MainDataLink::DecreaseFinishCount);
        if (classData_) {
          FileIn(classData_->FinishList(), true);
          classData_->setFinishListRefreshedFlag(true);
          FileInResults(classData_->ResultList(), -1, true);
          classData_->setResultListRefreshedFlag(true);
        }
        if (course) {
          FileInResults(course->ResultList(), -1, true);
          course->setResultListRefreshedFlag(true);
        }
        ForEachCategory([this](clsCategoryData& category, int slot) {
          FileInResults(category.ResultList(), slot, true);
          category.setResultListRefreshedFlag(true);
        });
        finishChanged_ = true;
        break;
      case Status::orsNotStart:
        if (runner_.OpenEntryFlag()) {
          Count(&MainDataLink::DecreaseEntryCount, &MainDataLink::IncreaseEntryCount);
          Count(&MainDataLink::DecreaseOpenEntryCount, &MainDataLink::IncreaseOpenEntryCount);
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
          Update(classData_->NotFinishList());
          classData_->setNotFinishListRefreshedFlag(true);
        }
      }
      if (notFinished) {
        ForEachCategory([this](clsCategoryData& category, int) {
          Update(category.NotFinishList());
          category.setNotFinishListRefreshedFlag(true);
        });
      }
    }
    if (after_.Status != Status::orsFinish) return;
    if (after_.FinishTime != before_.values.FinishTime) {
      if (classData_) {
        Update(classData_->FinishList());
        classData_->setFinishListRefreshedFlag(true);
      }
      finishChanged_ = true;
    }
    // Each result list places the runner again once a value it orders by
    // changed: the record time of a disqualified runner shows in no text.
    if (classData_ && PlaceAgain(classData_->ResultList(), -1))
      classData_->setResultListRefreshedFlag(true);
    if (before_.course && PlaceAgain(before_.course->ResultList(), -1))
      before_.course->setResultListRefreshedFlag(true);
    ForEachCategory([this](clsCategoryData& category, int slot) {
      if (PlaceAgain(category.ResultList(), slot)) category.setResultListRefreshedFlag(true);
    });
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
  UndoLog& undo_;
  bool finishChanged_ = false;
};

// The check of one runner alone; true when its finish changed. A step that
// fails takes back every step before it and restores the runner's values.
bool CheckOne(clsRunnerData& runner, MainDataLink& mainData, bool remove) {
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

  UndoLog undo;
  // The undo steps refer to the filing: it lives until they have run.
  Filing filing(runner, mainData, before, undo);
  try {
    if (filing.StartChanged() && !remove)
      undo.Update([runner = &runner] { runner->UpdateInIntermediateTimeLists(); });
    filing.File();
    filing.FileSuspicious();
    return filing.FinishChanged();
  } catch (...) {
    runner.setComputedValues(before.values);
    undo.Rollback();
    throw;
  }
}

}  // namespace

void CheckStatus(clsRunnerData& runner, MainDataLink& mainData, bool remove) {
  // A changed finish moves the start of the next leg, and so on down the
  // change-over links; a runner already checked ends the walk, so that links
  // forming a loop cannot make it endless.
  bool finishChanged = CheckOne(runner, mainData, remove);
  clsRunnerData* last = &runner;
  // Filled only when the walk goes on: most runners have no next leg.
  QSet<const clsRunnerData*> checked;
  if (finishChanged && runner.AfterRunnerData()) checked.insert(&runner);
  while (finishChanged && last->AfterRunnerData() && !checked.contains(last->AfterRunnerData())) {
    last = last->AfterRunnerData();
    checked.insert(last);
    finishChanged = CheckOne(*last, mainData, false);
  }
  if (!mainData.InitializingFlag() && last->RelayTeamData())
    mainData.CheckRelayTeamStatus(*last->RelayTeamData());
}

}  // namespace OrvikClient2::basRunnerStatus
