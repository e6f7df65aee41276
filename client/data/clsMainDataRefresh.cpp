// The refresh check of the main data: after each batch of change records it
// brings the class, course and category figures up to date, works out what
// happened to each competitor the batch touched, and warns when a late result
// pushes down a rank that had already been fixed.

#include "client/data/WarningDataLink.h"
#include "client/data/clsMainData.h"
#include "common/CbasGeneralTime.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

// Turns a batch of changes into data events by comparing each touched runner with a snapshot of
// its state before the batch. AddRunnerToCheckTable stores the snapshot while the old values still
// stand; once the batch is applied, CheckRefreshEvent runs the held status checks, recomputes the
// figures and lets CompareSnapshots append events. Listeners read those events during the
// Refreshed signal. ClearFlag must follow, since it moves the events to the history and starts an
// empty snapshot table for the next batch.
const QString kTimePattern = QStringLiteral("h\\:nn\\:ss");
const QString kDateTimePattern = QStringLiteral("yyyy\\/mm\\/dd hh\\:nn\\:ss");
const QString kTracePrefix = QStringLiteral("clsMainData.CheckRefreshEvent ");

// The result text the data events compare: at the event's own millisecond
// order, without the over-limit check.
QString ResultText(const clsRunnerData& runner) {
  return runner.ResultToString(-1, false);
}

QString TimeText(double time) {
  return Common::CbasGeneral::FormatTimeOverDay(time, kTimePattern);
}

}  // namespace

// Must run before the runner is changed, because it copies the values that count as "before". The
// first call in a batch wins: if a runner goes from rank 0 to 3 and then to 2, the snapshot still
// says 0, so the comparison spans the whole batch.
void clsMainData::AddRunnerToCheckTable(const clsRunnerData& runnerDataObject) {
  if (snapshots_->HasKey(runnerDataObject.ObjectId())) return;
  auto snapshot = std::make_shared<clsRunnerDataSnapshot>();
  snapshot->ObjectId = runnerDataObject.ObjectId();
  snapshot->PenacheckInfo = runnerDataObject.PenacheckInfo();
  snapshot->ResultToString = ResultText(runnerDataObject);
  snapshot->Status = runnerDataObject.Status();
  snapshot->Rank = runnerDataObject.Rank();
  snapshots_->Add(snapshot, snapshot->ObjectId);
}

// Does nothing when the old identity has no snapshot or the new one already has its own; an
// existing snapshot is never overwritten.
void clsMainData::RenameRunnerSnapshot(const QString& oldId, const QString& newId) {
  const auto* found = snapshots_->Find(oldId);
  if (found == nullptr || snapshots_->HasKey(newId)) return;
  // The shared pointer is copied because Remove drops the table's entry, and found must not be
  // used after that.
  const std::shared_ptr<clsRunnerDataSnapshot> snapshot = *found;
  snapshots_->Remove(oldId);
  snapshot->ObjectId = newId;
  snapshots_->Add(snapshot, newId);
}

// The snapshot belongs to the current table, so the pointer should not be kept beyond the batch;
// nullptr means the runner has no snapshot in it.
const clsRunnerDataSnapshot* clsMainData::PreviousRunnerSnapshot(const QString& runnerId) const {
  const auto* found = snapshots_->Find(runnerId);
  return found ? found->get() : nullptr;
}

// Returns the latest finish time among the classes' last listed finishers, or 0.0 when no class
// supplies a usable one. A class whose last finisher is doubtful contributes nothing; no earlier
// finisher of that class is tried instead.
double clsMainData::RecomputeClassFigures() const {
  double baseTime = 0.0;
  for (const auto& classData : tables_->ClassDataTable) {
    classData->CalculateLimitPercentTime();
    classData->RefreshIntermediateTimeRanks();
    const clsFinishList& finishList = classData->FinishList();
    if (finishList.Count() == 0) continue;
    const clsRunnerData& last = *finishList.RunnerData(finishList.Count());
    // A finisher whose start may be wrong would fix ranks on a false time.
    const bool trusted = settings_.IgnoreLatePossibilityFlag ||
                         (last.PenaltyTime() == 0.0 && !last.LatePossibilityFlag() &&
                          !last.LateConfirmedFlag());
    if (last.FinishTime() != kNoRecordTime && last.FinishTime() > baseTime && trusted)
      baseTime = last.FinishTime();
  }
  return baseTime;
}

QHash<QString, double> clsMainData::RecomputeRankFixRecordTimes(double baseTime) {
  QHash<QString, double> previous;
  // Keyed by the class's own identity text: the alert looks its class up by
  // the same text, and the class table keeps identities unique without case.
  for (const auto& classData : tables_->ClassDataTable) {
    // The old time has to be read before the next call replaces it. CheckRankFixAlert needs the
    // limit that applied before this batch, not the new one.
    previous.insert(classData->ObjectId(), classData->RankFixRecordTime());
    classData->CalculateRankFixRecordTime(baseTime);
  }
  for (const auto& course : tables_->CourseDataTable) course->RefreshResultList();
  for (const auto& category : tables_->CategoryDataTable) {
    category->RefreshResultList();
    category->CalculateRankFixRecordTime(baseTime);
  }
  return previous;
}

// The flag on the runner keeps it in the list once, however many records touch it, without
// searching the list.
void clsMainData::CheckRunnerStatusAtBatchEnd(const std::shared_ptr<clsRunnerData>& runner) {
  if (runner->StatusCheckHeld()) return;
  runner->setStatusCheckHeld(true);
  heldStatusChecks_.append(runner);
}

void clsMainData::CheckRefreshEvent(bool initFlag) {
  Trace(kTracePrefix + QStringLiteral("Started"));
  // The list is emptied and all flags are cleared before the first check runs, so a runner held
  // again during these checks is queued afresh for the next refresh check instead of altering the
  // list being walked.
  const QList<std::shared_ptr<clsRunnerData>> held = std::exchange(heldStatusChecks_, {});
  for (const std::shared_ptr<clsRunnerData>& runner : held) runner->setStatusCheckHeld(false);
  for (const std::shared_ptr<clsRunnerData>& runner : held) {
    // Comparing pointers also skips a record whose identity now belongs to another runner object,
    // not just one that has left the table.
    if (RunnerData(runner->ObjectId()) != runner.get()) continue;
    // One runner's failure keeps the others from nothing.
    Common::RunEventHandler(QStringLiteral("clsMainData.CheckRefreshEvent"),
                            [&] { runner->CheckStatus(false); });
  }
  if (!refreshPending_) {
    Trace(kTracePrefix + QStringLiteral("Finished"));
    return;
  }
  const double baseTime = RecomputeClassFigures();
  Trace(kTracePrefix + QStringLiteral("RankFixBaseTime,") +
        Platform::Format::Value(baseTime, kDateTimePattern));
  const QHash<QString, double> previousClassTimes = RecomputeRankFixRecordTimes(baseTime);

  // An initial load has no earlier state to compare with, so events, snapshots and history are
  // dropped before the signals go out.
  if (initFlag) {
    dataEvents_.clear();
    snapshots_ = std::make_shared<SnapshotTable>();
    dataEventHistory_.clear();
  } else {
    CompareSnapshots(previousClassTimes);
  }
  // Stored only after the comparison, because CheckRankFixAlert reads this member as the base time
  // of the previous refresh.
  rankFixBaseTime_ = baseTime;

  if (initFlag) {
    Trace(kTracePrefix + QStringLiteral("RaiseEvent Initialized"));
    emit Initialized();
  }
  Trace(kTracePrefix + QStringLiteral("RaiseEvent Refreshed"));
  emit Refreshed();
  Trace(kTracePrefix + QStringLiteral("Finished"));
}

void clsMainData::AppendFinishedEvent(const clsRunnerData& runner) {
  dataEvents_.append(NewDataEvent(odetFinished, runner.ObjectId()));
  Trace(kTracePrefix + QStringLiteral("FinishEvent,") + runner.ObjectId() + QLatin1Char(',') +
        runner.FinishTimeToString(kTimePattern, -1));
}

// One runner can yield several events. If its text changes from "A" to "B" while its status
// becomes finished and definite, it gets a finished event and then a result-changed event carrying
// "A". A changed penacheck text adds its own event, whether or not the result changed.
void clsMainData::CompareSnapshots(const QHash<QString, double>& previousClassTimes) {
  // The snapshots are read while events are appended; the table itself only
  // changes at ClearFlag.
  const std::shared_ptr<SnapshotTable> snapshots = snapshots_;
  for (const auto& snapshot : *snapshots) {
    clsRunnerData* runner = RunnerData(snapshot->ObjectId);
    // A runner that left the table during the batch produces no event.
    if (!runner) continue;
    const bool finishedNow = runner->Status() == OrvikRunnerStatus::orsFinish;
    if (ResultText(*runner) != snapshot->ResultToString) {
      if (snapshot->Status != OrvikRunnerStatus::orsFinish && finishedNow &&
          !runner->IndefiniteResultFlag())
        AppendFinishedEvent(*runner);
      // Only a runner that had no rank before can raise the alert; moving from rank 3 to rank 2
      // does not.
      if (snapshot->Rank <= 0 && runner->Rank() >= 1)
        CheckRankFixAlert(*runner, previousClassTimes);
      // An indefinite result that became definite reads as a finish; any
      // other change of the text as a changed result.
      if (finishedNow && snapshot->ResultToString == QLatin1String("?") &&
          !runner->IndefiniteResultFlag()) {
        AppendFinishedEvent(*runner);
      } else {
        dataEvents_.append(
            NewDataEvent(odetResultChanged, runner->ObjectId(), snapshot->ResultToString));
        Trace(kTracePrefix + QStringLiteral("ResultChangeEvent,") + runner->ObjectId() +
              QLatin1Char(',') + ResultText(*runner));
      }
    }
    if (runner->PenacheckInfo() != snapshot->PenacheckInfo) {
      dataEvents_.append(
          NewDataEvent(odetPenacheckInfoChanged, runner->ObjectId(), snapshot->PenacheckInfo));
      Trace(kTracePrefix + QStringLiteral("PenaCheckEvent,") + runner->ObjectId() +
            QLatin1Char(',') + runner->PenacheckInfo());
    }
  }
}

void clsMainData::CheckRankFixAlert(clsRunnerData& runner,
                                    const QHash<QString, double>& previousClassTimes) {
  clsClassData* classData = runner.ClassData();
  const double previousClassTime =
      classData ? previousClassTimes.value(classData->ObjectId(), kNoRecordTime)
                : kNoRecordTime;
  // This also covers a runner without a class, so classData is not null below.
  if (previousClassTime == kNoRecordTime || previousClassTime == kNoTime) return;
  // The runner must have finished before the previous base time and beaten the class's previous
  // limit, yet only now received a rank.
  const bool fixedRangePassed =
      runner.FinishTime() != kNoRecordTime && runner.FinishTime() < rankFixBaseTime_ &&
      runner.RecordTime() != kNoRecordTime && runner.RecordTime() < previousClassTime &&
      runner.RankFixFlag() && !runner.DisqualifyFlag() && runner.Rank() > 0;
  if (!fixedRangePassed) return;

  const clsResultList& results = classData->ResultList();
  for (int position = 1; position <= results.Count(); ++position) {
    const clsRunnerData* other = results.RunnerData(position);
    // The alert needs someone who was inside the old limit and is now behind this runner. With an
    // old limit of 50 minutes and a new result of 45, another runner at 48 or exactly 50 triggers
    // it; one at 44, 45 or 52 does not.
    if (!(other->RecordTime() > runner.RecordTime() && other->RecordTime() <= previousClassTime))
      continue;
    WarningItemValues warning;
    warning.TargetObjectId = runner.ObjectId();
    warning.Expression =
        Common::basCommonFunction::GetResourceText(QStringLiteral("RES_WARNING_RANK_FIX_TIME"))
            .replace(QStringLiteral("$1"), TimeText(previousClassTime))
            .replace(QStringLiteral("$2"),
                     runner.StartNumberToString(QStringLiteral("(000)")) + runner.RunnerName())
            .replace(QStringLiteral("$3"), ResultText(runner))
            .replace(QStringLiteral("$4"), Common::basCommonFunction::FormatRankText(runner.RankToString()))
            .replace(QStringLiteral("$5"), runner.ClassName());
    warning.SourceDate = Platform::Clock::Current().Now();
    // The identity depends on the runner alone, so a warning already present for this runner is
    // kept and no second one is added.
    warning.SourceId = QStringLiteral("RANK_FIX_TIME_TIME_") + runner.ObjectId();
    warning.ObjectId = QStringLiteral("WARNING_") + warning.SourceId;
    warning.WarningType = WarningDataLink::kRankFixIncorrect;
    if (warningData_ && !warningData_->HasWarningItem(warning.ObjectId))
      warningData_->AddWarningItem(warning);
    Trace(kTracePrefix + QStringLiteral("RankFixAlert,") + warning.Expression);
    // The first displaced runner is enough, so one call gives at most one warning.
    return;
  }
}

// Has to come after CheckRefreshEvent, which needs the pending mark and the snapshots. The
// refreshed flags are reset only if a refresh was pending, but the events and snapshots are put
// away in either case.
void clsMainData::ClearFlag() {
  if (refreshPending_) {
    suspiciousRefreshed_ = false;
    for (const auto& classData : tables_->ClassDataTable) classData->ClearRefreshedFlags();
    for (const auto& course : tables_->CourseDataTable) course->setResultListRefreshedFlag(false);
    for (const auto& category : tables_->CategoryDataTable) {
      category->setResultListRefreshedFlag(false);
      category->setNotFinishListRefreshedFlag(false);
    }
    refreshPending_ = false;
  }
  Trace(QStringLiteral("clsMainData.ClearFlag DataEventList Initialized"));
  dataEventHistory_.append(dataEvents_);
  dataEvents_.clear();
  // A new table is made instead of emptying the old one, so a holder of the old shared pointer
  // keeps its contents.
  snapshots_ = std::make_shared<SnapshotTable>();
}

}  // namespace OrvikClient2
