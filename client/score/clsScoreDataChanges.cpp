// The score data's side of the change journal: the records of data class
// "SCORE", the snapshots of the score runners a batch touches, and the
// refresh that ranks the classes and reports whose result changed.

#include <QSet>
#include <cmath>

#include "client/data/RecordFreeText.h"
#include "client/data/basTableFile.h"
#include "client/data/clsDataEventItem.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// Points of a record field; a number beyond the single-precision range fails
// the record before anything changed.
float Points(const Common::CclsSplit& lineData, int item) {
  const QString text = RecordFreeText(lineData, item);
  // A value such as 1e39, above the single-precision maximum of about 3.4e38, yields no points and
  // ends in the exception.
  if (const auto points = basScorePoint::ToSingle(basTableFile::NumberValue(text))) return *points;
  throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                               QStringLiteral("Points out of range: ") + text);
}

// The checks of a standard point record: pairs of control name and time
// from field 6 on. A name without its time counts when the pair count
// rounds up (halves to even), with the time 0.
ScoreCheckList Checks(const Common::CclsSplit& lineData) {
  // Bound() is the last field's index. With 9 there are two full pairs, in fields 6 to 9. With 8
  // the 1.5 pairs round to 2, so the name in field 8 counts with time 0. With 6 or 10 the 0.5 or
  // 2.5 pairs round down to 0 or 2, and the last name is left out.
  const double pairs = (lineData.Bound() - 5) / 2.0;
  const int count = Platform::Rounding::ToLongHalfEven(pairs).value_or(0);
  ScoreCheckList checks;
  for (int k = 1; k <= count; ++k) {
    clsScoreCheckData check;
    check.ControlName = RecordFreeText(lineData, 6 + 2 * (k - 1));
    check.CheckTime =
        Common::CbasGeneral::TextToTime(lineData.Value(7 + 2 * (k - 1)), true, true, 0.0);
    checks.append(check);
  }
  return checks;
}

// Chooses the main data events that make RefreshChangedRunners recompute a score; a new event type
// that affects scores has to be added here.
bool RecomputesScore(OrvikDataEventType type) {
  return type == odetGotPrimaryResult || type == odetGotSecondaryResult ||
         type == odetGotCompulsoryResult || type == odetResultChanged ||
         type == odetPersonalInfoChanged;
}

}  // namespace

void clsScoreData::GotChangesData(const Common::CclsSplit& lineData, bool isInitData) {
  // Must come before the lookup below, as the score runners held so far belong to the earlier
  // runner table.
  if (MainTablesReplaced()) ClearData();
  const QString command = lineData.Value(3);
  const bool compulsory = command == QLatin1String("GOT_COMPULSORY_POINT");
  const bool standard = command == QLatin1String("GOT_STANDARD_POINT");
  if (!compulsory && !standard) return;
  // Every field is read before anything changes.
  const float rawPoint = Points(lineData, 5);
  // Field 6 is the adjustment only in a compulsory record; in a standard one it is the first
  // control name.
  const float adjustPoint = compulsory ? Points(lineData, 6) : 0.0f;
  const ScoreCheckList checks = standard ? Checks(lineData) : ScoreCheckList();
  // Created even when the runner's class has no score rules, so that the recorded points are not
  // lost.
  clsScoreRunnerData* scoreRunner = ScoreRunnerData(lineData.Value(4), true);
  if (!scoreRunner) return;
  // Taken before the points are set, so that it holds the old result. Initial data produce no
  // change events and need none.
  if (!isInitData) TakeSnapshot(*scoreRunner);
  if (compulsory)
    scoreRunner->SetCompulsoryPoint(rawPoint, adjustPoint);
  else
    scoreRunner->SetStandardPoint(rawPoint, checks);
  scoreRunner->RefreshResult();
  refreshPending_ = true;
}

void clsScoreData::TakeSnapshot(const clsScoreRunnerData& scoreRunner) {
  // The first snapshot of a batch wins. If a result goes from "120" to "130" and then "150", the
  // one event reports "120" as the value before.
  if (snapshots_.HasKey(scoreRunner.ObjectId())) return;
  auto snapshot = std::make_shared<clsScoreRunnerSnapshot>();
  snapshot->ObjectId = scoreRunner.ObjectId();
  snapshot->Result = scoreRunner.Result();
  const clsRunnerData* runner = scoreRunner.RunnerDataObject();
  snapshot->Status = runner ? runner->Status() : OrvikRunnerStatus::orsNone;
  snapshots_.Add(snapshot, snapshot->ObjectId);
}

QList<clsScoreRunnerData*> clsScoreData::MakeClassRunners() {
  QList<clsScoreRunnerData*> made;
  for (const auto& scoreClass : scoreClasses_) {
    const clsClassData* classData = scoreClass->ClassDataObject();
    if (!classData) continue;
    QStringList runnerIds;
    for (const clsRunnerData* runner : classData->RunnerTable())
      if (!scoreRunners_.HasKey(runner->ObjectId())) runnerIds << runner->ObjectId();
    for (const QString& runnerId : runnerIds)
      if (clsScoreRunnerData* scoreRunner = ScoreRunnerData(runnerId, true)) made << scoreRunner;
  }
  return made;
}

void clsScoreData::RefreshChangedRunners() {
  if (!mainData_) return;
  QSet<clsScoreRunnerData*> seen;
  QList<clsScoreRunnerData*> changed;
  for (const auto& item : mainData_->DataEventList()) {
    if (!item || !RecomputesScore(item->EventType)) continue;
    clsScoreRunnerData* scoreRunner = ScoreRunnerData(item->ObjectId, false);
    if (!scoreRunner || seen.contains(scoreRunner)) continue;
    seen.insert(scoreRunner);
    changed << scoreRunner;
  }
  // Adds only runners that had no entry in the table, so none collected above is recomputed twice.
  changed << MakeClassRunners();
  for (clsScoreRunnerData* scoreRunner : changed) {
    TakeSnapshot(*scoreRunner);
    scoreRunner->RefreshResult();
    refreshPending_ = true;
  }
}

void clsScoreData::MakeDataEvents() {
  for (const auto& snapshot : snapshots_) {
    const clsScoreRunnerData* scoreRunner = ScoreRunnerData(snapshot->ObjectId, false);
    // A result that ends the batch as it began gives no event, and neither does a runner who is
    // deleted or no longer in a score class.
    if (!scoreRunner || scoreRunner->Result() == snapshot->Result) continue;
    auto item = std::make_shared<clsScoreDataEventItem>();
    item->EventType = osdetResultChanged;
    item->ObjectId = snapshot->ObjectId;
    item->BeforeValue = snapshot->Result;
    dataEvents_.append(item);
  }
}

void clsScoreData::CheckRefreshEvent(bool isInitData) {
  if (MainTablesReplaced()) ClearData();
  // Without score classes a later batch has nothing to do, but initial data must go on so that
  // Initialized is emitted.
  if (!isInitData && !scoreDataExists_) return;
  if (mainData_) FollowRenumberedRunners();
  if (isInitData) {
    // The returned list is not needed, because the next line recomputes the whole table.
    MakeClassRunners();
    for (const auto& scoreRunner : scoreRunners_) scoreRunner->RefreshResult();
  } else {
    RefreshChangedRunners();
  }
  // Before the test of refreshPending_, which this call may set.
  RetireUnheldRunners();
  if (!refreshPending_) return;
  // Ranked only after the results above are final.
  for (const auto& scoreClass : scoreClasses_) scoreClass->RefreshResultList();
  if (isInitData) {
    dataEvents_.clear();
    snapshots_.Clear();
    dataEventHistory_.clear();
    emit Initialized();
  } else {
    MakeDataEvents();
  }
  // Listeners read the batch's data events during this signal; ClearFlag later moves them to the
  // history.
  emit Refreshed();
}

void clsScoreData::ClearFlag() {
  if (refreshPending_) {
    refreshPending_ = false;
    for (const auto& scoreClass : scoreClasses_) scoreClass->SetResultListRefreshedFlag(false);
  }
  dataEventHistory_ += dataEvents_;
  dataEvents_.clear();
  // Emptied so that the next batch compares with the results as they stand now.
  snapshots_.Clear();
}

}  // namespace OrvikClient2
