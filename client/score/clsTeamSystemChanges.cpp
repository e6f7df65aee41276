// The team system's side of the change journal: the records of data class
// "TEAM", the snapshots of the teams a batch touches, and the refresh that
// rechecks the teams of runners whose results changed, ranks what changed
// and reports it.

#include <QSet>
#include <cmath>

#include "client/data/RecordWarning.h"
#include "client/data/basTableFile.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"

namespace OrvikClient2 {

namespace {

// Times given by hand beyond this many days are no team time: refused.
constexpr double kTimeBound = 1000.0;

// A signed time of the record, or nullopt when it is no sensible time.
std::optional<double> Time(const Common::CclsSplit& lineData, int item) {
  const double time = Common::CbasGeneral::TextToTime(lineData.Value(item), true, true, 0.0);
  // The finiteness test is needed besides the bound: a NaN compares false with everything and
  // would pass the second test.
  if (!std::isfinite(time) || std::fabs(time) > kTimeBound) return std::nullopt;
  return time;
}

std::optional<int32_t> MilliSec(const Common::CclsSplit& lineData, int item) {
  const QString text = lineData.Value(item);
  // An empty field counts as 0, while text that is no whole number becomes -1 and fails the range
  // test below, as 1000 does.
  const int32_t milliSec = text.isEmpty() ? 0 : basTableFile::WholeNumber(text).value_or(-1);
  if (milliSec < 0 || milliSec > 999) return std::nullopt;
  return milliSec;
}

// The runner events after which the runner's teams are worked out again; other event types leave
// the teams as they are.
bool RecomputesTeams(int eventType) {
  return eventType == odetGotPrimaryResult || eventType == odetGotSecondaryResult ||
         eventType == odetGotCompulsoryResult || eventType == odetResultChanged ||
         eventType == odetPersonalInfoChanged;
}

}  // namespace

// Field 3 holds the command, 4 the team and 5 the result text or the flag; a result record adds
// its time in 6 and 7 and the offset in 8 and 9. One refused time field drops the whole record.
// Ranking waits for CheckRefreshEvent, so several records in a batch cost one pass.
void clsTeamSystem::GotChangesData(const Common::CclsSplit& lineData, bool isInitData) {
  if (MainTablesReplaced()) ResetData();
  const QString command = lineData.Value(3);
  const bool result = command == QLatin1String("GOT_COMPULSORY_RESULT");
  const bool notCompete = command == QLatin1String("TEAM_NOT_COMPETE_EDIT");
  if (!result && !notCompete) return;
  clsTeamData* team = TeamData(lineData.Value(4));
  if (!team) {
    AddUnknownTeamWarning(lineData);
    return;
  }
  // Every field is read and checked before the team changes.
  std::optional<double> time, additional;
  std::optional<int32_t> milliSec, additionalMilliSec;
  if (result) {
    time = Time(lineData, 6);
    milliSec = MilliSec(lineData, 7);
    additional = Time(lineData, 8);
    additionalMilliSec = MilliSec(lineData, 9);
    if (!time || !milliSec || !additional || !additionalMilliSec) return;
  }
  // Must precede the change, or the old result would be lost. Initial data need no snapshot, as
  // their refresh reports no differences.
  if (!isInitData) TakeTeamSnapshot(*team);
  if (result)
    team->SetCompulsoryResult(lineData.Value(5), *time, *milliSec, *additional,
                              *additionalMilliSec);
  else
    team->setNotCompeteFlag(lineData.Value(5) == QLatin1String("True"));
  team->CheckStatus();
  refreshPending_ = true;
}

void clsTeamSystem::AddUnknownTeamWarning(const Common::CclsSplit& lineData) const {
  if (warningData_)
    warningData_->AddWarningItem(
        RecordWarning(lineData, lineData.Value(4), kUnknownObjectIdWarning));
}

void clsTeamSystem::TakeTeamSnapshot(const clsTeamData& team) {
  // The first snapshot of a batch wins: if a result goes from "DNS" to "?" and then to "OK", the
  // event still carries "DNS" as the old value.
  if (snapshots_.HasKey(team.ObjectId())) return;
  auto snapshot = std::make_shared<clsTeamSnapshot>();
  snapshot->ObjectId = team.ObjectId();
  snapshot->Result = team.Result();
  snapshot->FinishedMemberCount = team.FinishedMemberCount();
  snapshot->RankToString = team.RankToString();
  snapshot->Status = team.Status();
  snapshots_.Add(snapshot, team.ObjectId());
}

void clsTeamSystem::CheckTeamsOfChangedRunners() {
  if (!mainData_) return;
  // The set keeps a team from being rechecked twice when two of its members changed, or one member
  // has two events; the list keeps the order in which the teams were found.
  QSet<clsTeamData*> seen;
  QList<clsTeamData*> changed;
  for (const auto& item : mainData_->DataEventList()) {
    if (!item || !RecomputesTeams(item->EventType)) continue;
    const clsRunnerData* runner = mainData_->RunnerData(item->ObjectId);
    if (!runner) continue;
    for (clsTeamData* team : GetRelatedTeamList(*runner)) {
      if (seen.contains(team)) continue;
      seen.insert(team);
      changed << team;
    }
  }
  for (clsTeamData* team : changed) {
    TakeTeamSnapshot(*team);
    team->CheckStatus();
    refreshPending_ = true;
  }
}

// Runs after ranking, so both result and place are final. A team that ends the batch as it began
// gives no event, and one that changed in both gives two, each with the old value.
void clsTeamSystem::MakeDataEvents() {
  for (const auto& snapshot : snapshots_) {
    const clsTeamData* team = TeamData(snapshot->ObjectId);
    if (!team) continue;
    if (team->Result() != snapshot->Result)
      dataEvents_.append(NewDataEvent(odetResultChanged, team->ObjectId(), snapshot->Result));
    if (team->RankToString() != snapshot->RankToString)
      dataEvents_.append(
          NewDataEvent(odetRankChanged, team->ObjectId(), snapshot->RankToString));
  }
}

// Teams are rechecked before the lists are ranked, and the data events are built before Refreshed
// is sent, so listeners can read them. With initial data every team is rechecked, and Initialized
// goes out ahead of Refreshed. The pending flag stays set here, because ClearFlag needs it to know
// that list flags are to be reset.
void clsTeamSystem::CheckRefreshEvent(bool isInitData) {
  if (MainTablesReplaced()) ResetData();
  if (!isInitData && !isDataExists_) return;
  Trace(QStringLiteral("clsTeamSystem.CheckRefreshEvent Started"));
  if (isInitData) {
    for (const auto& team : tables_->TeamDataTable) team->CheckStatus();
  } else {
    CheckTeamsOfChangedRunners();
  }
  if (refreshPending_) {
    for (const auto& teamClass : tables_->TeamClassDataTable) teamClass->RefreshResultList();
    for (const auto& category : tables_->TeamCategoryDataTable) category->RefreshResultList();
    if (isInitData) {
      dataEvents_.clear();
      snapshots_.Clear();
      emit Initialized();
    } else {
      MakeDataEvents();
    }
    emit Refreshed();
  }
  Trace(QStringLiteral("clsTeamSystem.CheckRefreshEvent Finished"));
}

// Belongs after CheckRefreshEvent: called earlier, it would drop a waiting refresh together with
// the snapshots its events are made from. Those are cleared even when no refresh was pending.
void clsTeamSystem::ClearFlag() {
  if (refreshPending_) {
    for (const auto& teamClass : tables_->TeamClassDataTable) {
      teamClass->setTeamEntryListRefreshedFlag(false);
      teamClass->setTeamResultListRefreshedFlag(false);
    }
    for (const auto& category : tables_->TeamCategoryDataTable)
      category->setTeamResultListRefreshedFlag(false);
    refreshPending_ = false;
  }
  dataEvents_.clear();
  snapshots_.Clear();
}

}  // namespace OrvikClient2
