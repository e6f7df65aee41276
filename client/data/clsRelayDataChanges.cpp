// The relay data's side of the change journal: the records of data class
// "RELAY", the snapshots of the teams a batch touches, and the refresh that
// ranks what changed and reports it.

#include "client/data/RecordFreeText.h"
#include "client/data/RecordWarning.h"
#include "client/data/basTableFile.h"
#include "client/data/clsRelayData.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// Warning kinds the relay data raises.
constexpr int32_t kUnknownObjectId = kUnknownObjectIdWarning;
constexpr int32_t kOtherWarning = 4;

// The match is exact and case-sensitive, so "true" or "1" reads as false.
bool Flag(const Common::CclsSplit& lineData, int item) {
  return lineData.Value(item) == QLatin1String("True");
}

// A leg outside the class's legs is ignored by the class, so a number that
// does not even fit 32 bits reads as 0.
int Leg(const Common::CclsSplit& lineData, int item) {
  return basTableFile::WholeNumber(lineData.Value(item)).value_or(0);
}

double Time(const Common::CclsSplit& lineData, int item) {
  return Common::CbasGeneral::TextToTime(lineData.Value(item), true, true, 0.0);
}

}  // namespace

// The record is kept before it is applied, whatever comes of it. One for a team the tables lack
// only warns now, but takes effect in Renew's replay once a renewed team file holds that team.
void clsRelayData::GotChangesData(const Common::CclsSplit& lineData, bool isInitData) {
  records_.append(lineData);
  ApplyRecord(lineData, isInitData);
}

// Item 3 is the command. The two attribute-setting commands also begin with "RELAY_TEAM_", so they
// must be tested before the prefix or they would end in ApplyTeamRecord, which ignores them.
void clsRelayData::ApplyRecord(const Common::CclsSplit& lineData, bool isInitData) {
  const QString command = lineData.Value(3);
  if (command == QLatin1String("RELAY_TEAM_NOT_COMPETE_ATTRIBUTE_SETTING_EDIT")) {
    ReplaceAttributeList(lineData, tables_->NotCompeteFieldTable);
  } else if (command == QLatin1String("RELAY_TEAM_MEMO_ATTRIBUTE_SETTING_EDIT")) {
    ReplaceAttributeList(lineData, tables_->MemoFieldTable);
  } else if (command.startsWith(QLatin1String("RELAY_TEAM_"))) {
    ApplyTeamRecord(lineData, isInitData);
  } else {
    ApplyClassRecord(lineData);
  }
}

// The command is tested before the identity, so an unknown command passes silently while a known
// one for an unknown team warns.
void clsRelayData::ApplyTeamRecord(const Common::CclsSplit& lineData, bool isInitData) {
  const QString command = lineData.Value(3);
  static const QStringList kTeamCommands{
      QStringLiteral("RELAY_TEAM_NAME_EDIT"),     QStringLiteral("RELAY_TEAM_SIMPLE_MEMO"),
      QStringLiteral("RELAY_TEAM_ELEMENT_CLEAR"), QStringLiteral("RELAY_TEAM_SIMPLE_NOT_COMPETE"),
      QStringLiteral("RELAY_TEAM_MEMO_ELEMENT"),  QStringLiteral("RELAY_TEAM_NOT_COMPETE_ELEMENT")};
  if (!kTeamCommands.contains(command)) return;
  clsRelayTeamData* team = RelayTeamData(lineData.Value(4));
  if (!team) {
    AddWarning(lineData, lineData.Value(4), kUnknownObjectId);
    return;
  }
  // Only live records are announced. Initial records and Renew's replay arrive with isInitData
  // true and change the team without an event.
  if (!isInitData) {
    dataEvents_.append(NewDataEvent(odetRelayTeamInfoChanged, team->ObjectId()));
  }
  bool recheck = false;
  if (command == QLatin1String("RELAY_TEAM_NAME_EDIT")) {
    team->setTeamName1(RecordFreeText(lineData, 5));
    team->setTeamName2(RecordFreeText(lineData, 6));
    team->setClubName1(RecordFreeText(lineData, 7));
    team->setClubName2(RecordFreeText(lineData, 8));
    team->setCountryName1(RecordFreeText(lineData, 9));
    team->setCountryName2(RecordFreeText(lineData, 10));
  } else if (command == QLatin1String("RELAY_TEAM_SIMPLE_MEMO")) {
    team->setSimpleMemo(RecordFreeText(lineData, 5));
  } else if (command == QLatin1String("RELAY_TEAM_ELEMENT_CLEAR")) {
    team->ClearElement();
  } else if (command == QLatin1String("RELAY_TEAM_SIMPLE_NOT_COMPETE")) {
    team->setSimpleNotCompeteFlag(Flag(lineData, 5));
    recheck = true;
  } else if (command == QLatin1String("RELAY_TEAM_MEMO_ELEMENT")) {
    team->setMemoElement(RecordFreeText(lineData, 5), Flag(lineData, 6));
  } else {
    // Reached by RELAY_TEAM_NOT_COMPETE_ELEMENT alone, because kTeamCommands admits no other
    // command without a branch. A command added to that list needs its own branch, or it would be
    // handled as this one.
    team->setNotCompeteElement(RecordFreeText(lineData, 5), Flag(lineData, 6));
    recheck = true;
  }
  // Runs after the setters so that the check sees the new value; just the two not-compete commands
  // ask for it.
  if (recheck) team->CheckStatus();
  refreshPending_ = true;
}

// Item 4 is the class identity. A start record has its time in item 5, while the other three have
// the leg in item 5 and the time or flag in item 6. Unknown commands return before the lookup and
// so raise no warning.
void clsRelayData::ApplyClassRecord(const Common::CclsSplit& lineData) {
  const QString command = lineData.Value(3);
  const bool startTime = command == QLatin1String("RELAY_START_TIME_EDIT");
  const bool changeOverLimit = command == QLatin1String("RELAY_CHANGE_OVER_LIMIT_TIME_EDIT");
  const bool restartTime = command == QLatin1String("RELAY_RESTART_TIME_EDIT");
  const bool restartDone = command == QLatin1String("RELAY_RESTART_OPERATION_DONE");
  if (!startTime && !changeOverLimit && !restartTime && !restartDone) return;
  clsRelayClassData* relayClass = RelayClassData(lineData.Value(4));
  if (!relayClass) {
    AddWarning(lineData, lineData.Value(4), kUnknownObjectId);
    return;
  }
  // A new class start is not handed to the runners of the first leg here.
  if (startTime) {
    relayClass->setStartTime(Time(lineData, 5));
  } else if (changeOverLimit) {
    relayClass->setChangeOverLimitTime(Leg(lineData, 5), Time(lineData, 6));
    // Change-over limits and restart times share this flag; a completed restart has its own, so
    // listeners can tell a changed setting from an operation carried out.
    restartSettingRefreshed_ = true;
  } else if (restartTime) {
    relayClass->setRestartTime(Leg(lineData, 5), Time(lineData, 6));
    restartSettingRefreshed_ = true;
  } else {
    relayClass->setRestartDoneFlag(Leg(lineData, 5), Flag(lineData, 6));
    restartOperationRefreshed_ = true;
  }
  refreshPending_ = true;
}

// The record carries the whole list, so the old one is dropped first and a record without names
// leaves it empty. Names A, empty, B, A in items 4 to 7 give the list A, B and one warning for the
// second A.
void clsRelayData::ReplaceAttributeList(const Common::CclsSplit& lineData, NameTable& list) {
  list.Clear();
  for (int item = 4; item <= lineData.Bound(); ++item) {
    const QString name = RecordFreeText(lineData, item);
    if (name.isEmpty()) continue;
    try {
      list.Add(name, name);
    } catch (const Platform::RuntimeError& failure) {
      // A name listed twice: the rest still counts.
      AddWarning(lineData, failure.description(), kOtherWarning);
    }
  }
  attributeSettingRefreshed_ = true;
  refreshPending_ = true;
}

void clsRelayData::AddWarning(const Common::CclsSplit& lineData, const QString& subject,
                              int32_t warningType) const {
  if (warningData_) warningData_->AddWarningItem(RecordWarning(lineData, subject, warningType));
}

// The first call in a batch wins, and it must come before the team changes because the values are
// copied at the call. If a rank goes from 3 to 2 to 1 within a batch, the snapshot keeps 3 and a
// single rank event reports it.
void clsRelayData::AddRelayTeamToCheckTable(const clsRelayTeamData& team) {
  if (snapshots_.HasKey(team.ObjectId())) return;
  auto snapshot = std::make_shared<clsRelayTeamSnapshot>();
  snapshot->ObjectId = team.ObjectId();
  snapshot->ResultToString = team.ResultToString();
  snapshot->FinishedMemberCount = team.FinishedMemberCount();
  snapshot->LatestMemberInterPoint = team.LatestIntermediatePointCount();
  snapshot->RankToString = team.RankToString();
  snapshot->Status = team.Status();
  snapshots_.Add(snapshot, team.ObjectId());
}

// Ranking comes first so that the comparison below sees the batch's final texts. Without a pending
// refresh nothing is ranked or emitted; BuildTables sets the flag, so a load is reported even if
// no record follows it.
void clsRelayData::CheckRefreshEvent(bool isInitData) {
  Trace(QStringLiteral("clsRelayData.CheckRefreshEvent Started"));
  if (refreshPending_) {
    for (const auto& relayClass : tables_->RelayClassDataTable) {
      relayClass->RefreshResultRank();
      relayClass->RefreshElapseRank();
    }
    // What the initial data changed is not news, so its events and snapshots are dropped before
    // the signals go out.
    if (isInitData) {
      dataEvents_.clear();
      snapshots_.Clear();
    } else {
      for (const auto& snapshot : snapshots_) {
        // A snapshot holds the identity, not the team, so the team is looked up in the current
        // tables and skipped if they lack it.
        const clsRelayTeamData* team = RelayTeamData(snapshot->ObjectId);
        if (!team) continue;
        // Each event carries the old text; the new one is read from the team. A team whose result
        // and rank both changed gets two events, the result first.
        if (team->ResultToString() != snapshot->ResultToString)
          dataEvents_.append(
              NewDataEvent(odetResultChanged, team->ObjectId(), snapshot->ResultToString));
        if (team->RankToString() != snapshot->RankToString)
          dataEvents_.append(
              NewDataEvent(odetRankChanged, team->ObjectId(), snapshot->RankToString));
      }
    }
    if (isInitData) emit Initialized();
    emit Refreshed();
  }
  Trace(QStringLiteral("clsRelayData.CheckRefreshEvent Finished"));
}

// Must follow CheckRefreshEvent: run earlier, it would clear refreshPending_ and the batch would
// go unranked and unreported. Listeners to Refreshed can still read the flags, events and
// snapshots, which are emptied only here.
void clsRelayData::ClearFlag() {
  if (refreshPending_) {
    for (const auto& relayClass : tables_->RelayClassDataTable) relayClass->ClearRefreshedFlags();
    refreshPending_ = false;
  }
  attributeSettingRefreshed_ = restartSettingRefreshed_ = restartOperationRefreshed_ = false;
  dataEvents_.clear();
  snapshots_.Clear();
}

}  // namespace OrvikClient2
