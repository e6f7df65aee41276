/*
 * Turns the lines of the two channels into class and team tables and keeps results and ranks
 * current from then on. OnFinishInitData only loads the tables; the next OnFinishRefreshEvent
 * computes all teams, and later ones recompute just the teams whose runners' results changed. A
 * snapshot of the team is kept before such a recomputation, and RefreshData compares it with the
 * new state to make the data events, then emits the signals and clears what belonged to that
 * refresh. Outside data is read through the callbacks in sources_, and an unset callback yields a
 * default.
 */
#include "forkrelay/data/clsForkRelayData.h"

#include <exception>

#include "client/base/OrvikDataEventTypes.h"
#include "client/data/clsDataEventItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/DataSystemLinks.h"
#include "client/entities/PersonalDataLink.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/system/ClientSystemWindows.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "forkrelay/data/ForkRelayTableLoader.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "forkrelay/data/clsForkRelayTeamResult.h"

namespace OrvikForkRelay2 {

namespace {

const QString kTeamNameDefault = QStringLiteral("RELAY_TEAM_NAME_DEFAULT");
const QString kClubNameDefault = QStringLiteral("CLUB_NAME_DEFAULT");
const QString kCountryNameDefault = QStringLiteral("COUNTRY_NAME_DEFAULT");

QStringList ChannelLines(OrvikClient2::clsNetworkSystem* network, const QString& dataName) {
  OrvikClient2::clsSyncData* channel = network != nullptr ? network->SyncDataObject(dataName) : nullptr;
  return channel != nullptr ? channel->InitData() : QStringList();
}

}  // namespace

clsForkRelayData::clsForkRelayData(QObject* parent) : QObject(parent) {}

clsForkRelayData::~clsForkRelayData() = default;

void clsForkRelayData::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  if (clientSystem == nullptr) return;
  OrvikClient2::clsDataSystem* dataSystem = clientSystem->DataSystemObject();
  OrvikClient2::clsNetworkSystem* network = clientSystem->NetworkSystemObject();
  OrvikClient2::clsMainData* mainData = dataSystem->MainDataObject();
  OrvikClient2::clsEventData* eventData = dataSystem->EventDataObject();
  // The personal object may be absent or of another type. The cast then gives null, which the
  // personalItem callback and the last connection below allow for.
  auto* personal =
      dynamic_cast<OrvikClient2::PersonalDataLink*>(dataSystem->DataObject(OrvikClient2::DataObjectRole::Personal));
  // The callbacks capture bare pointers to the client system's objects, so those objects must live
  // as long as these sources are in use.
  ForkRelaySources sources;
  sources.runner = [mainData](const QString& id) { return mainData->RunnerData(id); };
  sources.lapData = [dataSystem](const QString& id, bool ignoreManual) {
    ForkRelayFirstLaps first;
    if (auto laps = dataSystem->LapData(id, ignoreManual)) {
      first.LapCount = laps->LapCount();
      // Times are read only as far as laps exist: with one lap, LapTime1 is filled and LapTime2
      // keeps its default.
      if (first.LapCount >= 1) first.LapTime1 = laps->LapTime(1);
      if (first.LapCount >= 2) first.LapTime2 = laps->LapTime(2);
    }
    return first;
  };
  sources.classLines = [network] { return ChannelLines(network, kClassDataName); };
  sources.teamLines = [network] { return ChannelLines(network, kTeamDataName); };
  sources.dataEvents = [mainData] {
    QList<std::pair<int, QString>> events;
    for (const auto& item : mainData->DataEventList())
      events.append({static_cast<int>(item->EventType), item->ObjectId});
    return events;
  };
  sources.milliSecOrder = [eventData] { return static_cast<int>(eventData->MilliSecOrder()); };
  sources.useMsecForRank = [eventData] { return eventData->UseMsecForRank(); };
  sources.disqualifyExpression = [eventData] {
    return eventData->FormatDisqFlag() ? eventData->FormatDisqExpression() : QString();
  };
  sources.personalItem = [personal](const QString& name, const QString& defaultValue) {
    return personal != nullptr ? personal->ItemValue(name, defaultValue) : defaultValue;
  };
  sources.showErrors = [clientSystem, network](const QStringList& errors) {
    OrvikClient2::ClientSystemWindows::Current().ShowDataErrorWindow(
        clientSystem->MainFormObject(), errors, *network);
  };
  // The sources go in before the signals are connected, because the handlers read them. The call
  // also empties the tables.
  SetSources(std::move(sources));
  connect(dataSystem, &OrvikClient2::clsDataSystem::FinishInitData, this,
          &clsForkRelayData::OnFinishInitData);
  connect(dataSystem, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this,
          &clsForkRelayData::OnFinishRefreshEvent);
  connect(eventData, &OrvikClient2::clsEventData::RenewStarted, this,
          &clsForkRelayData::OnEventSettingsRenewed);
  if (personal != nullptr)
    connect(personal, &OrvikClient2::PersonalDataLink::Changed, this,
            &clsForkRelayData::OnPersonalItemChanged);
}

void clsForkRelayData::SetSources(ForkRelaySources sources) {
  sources_ = std::move(sources);
  ResetTables();
}

OrvikClient2::clsRunnerData* clsForkRelayData::Runner(const QString& runnerId) const {
  return sources_.runner ? sources_.runner(runnerId) : nullptr;
}

ForkRelayFirstLaps clsForkRelayData::LapData(const QString& runnerId, bool ignoreManualLap) const {
  return sources_.lapData ? sources_.lapData(runnerId, ignoreManualLap) : ForkRelayFirstLaps();
}

clsForkRelayTeamData* clsForkRelayData::ForkRelayTeamFromRunner(const QString& runnerId) const {
  return runnerTeamIndex_.value(runnerId);
}

clsForkRelayClassData* clsForkRelayData::ForkRelayClassData(const QString& objectId) const {
  // The key is upper-cased here, so classIndex_ must be filled with upper-cased identities. Team
  // identities are looked up as given.
  return classIndex_.value(objectId.toUpper());
}

clsForkRelayClassData* clsForkRelayData::ForkRelayClassData(int position) const {
  return position >= 1 && position <= ForkRelayClassCount()
             ? classes_[static_cast<size_t>(position - 1)].get()
             : nullptr;
}

clsForkRelayTeamData* clsForkRelayData::ForkRelayTeamData(const QString& objectId) const {
  return teamIndex_.value(objectId);
}

clsForkRelayTeamData* clsForkRelayData::ForkRelayTeamData(int position) const {
  return position >= 1 && position <= ForkRelayTeamCount()
             ? teams_[static_cast<size_t>(position - 1)].get()
             : nullptr;
}

void clsForkRelayData::ReadEventSettings() {
  const QString expression = sources_.disqualifyExpression ? sources_.disqualifyExpression() : QString();
  // The client system binding delivers an empty text when the event's disqualification format is
  // off, so that case ends as DISQ too.
  disqualifyExpression_ = expression.isEmpty() ? QStringLiteral("DISQ") : expression;
}

bool clsForkRelayData::ReadRankingSettings() {
  const int order = sources_.milliSecOrder ? sources_.milliSecOrder() : 0;
  const bool useMsec = sources_.useMsecForRank && sources_.useMsecForRank();
  // The new values are stored before true is returned, so a change is reported once and a second
  // call with the same settings gives false.
  if (order == milliSecOrder_ && useMsec == useMsecForRank_) return false;
  milliSecOrder_ = order;
  useMsecForRank_ = useMsec;
  return true;
}

void clsForkRelayData::ResetTables() {
  // The teams go first: they point into the classes' lists.
  runnerTeamIndex_.clear();
  // The indexes hold bare pointers to objects the vectors own, so each index is emptied before its
  // vector.
  teamIndex_.clear();
  teams_.clear();
  classIndex_.clear();
  classes_.clear();
  classOptionFieldNames_.clear();
  teamOptionFieldNames_.clear();
  // The settings are read again so that the teams loaded next are computed with current values.
  ReadRankingSettings();
  ReadEventSettings();
  dataEvents_.clear();
  snapshots_.clear();
  snapshotIndex_.clear();
  history_.clear();
}

void clsForkRelayData::OnFinishInitData() {
  // Set before loading, so the next refresh event takes the full path even when the load reports
  // errors.
  reloadPending_ = true;
  ResetTables();
  errors_.clear();
  ForkRelayTableLoader loader(*this);
  loader.LoadForkRelayClassData(sources_.classLines ? sources_.classLines() : QStringList());
  // Teams are read only against a class table that loaded without errors. Otherwise the team table
  // stays empty and just the class errors are shown.
  if (errors_.isEmpty())
    loader.LoadForkRelayTeamData(sources_.teamLines ? sources_.teamLines() : QStringList());
  if (!errors_.isEmpty() && sources_.showErrors) sources_.showErrors(errors_);
}

void clsForkRelayData::ComputeTeam(clsForkRelayTeamData& team) {
  try {
    team.CheckStatus();
  } catch (const std::exception& error) {
    // The team shows no result until a later computation succeeds.
    clsForkRelayTeamResult::Withdraw(team);
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsForkRelayData: ") + team.ObjectID() +
                                             QStringLiteral(" ") + QString::fromLocal8Bit(error.what()));
    errors_.append(Common::basCommonFunction::GetResourceText(
                       QStringLiteral("RES_MESSAGE_FORK_RELAY_TEAM_FAILED"), false) +
                   QLatin1Char(' ') + team.ObjectID());
  }
}

void clsForkRelayData::OnFinishRefreshEvent() {
  if (reloadPending_) {
    // Every team is computed before RefreshData ranks them, because a rank depends on the other
    // teams in the list too.
    for (const auto& team : teams_) ComputeTeam(*team);
    RefreshData(true);
    reloadPending_ = false;
    return;
  }
  const QList<std::pair<int, QString>> events =
      sources_.dataEvents ? sources_.dataEvents() : QList<std::pair<int, QString>>();
  for (const auto& [type, objectId] : events) {
    if (type == OrvikClient2::odetResultChanged) {
      if (clsForkRelayTeamData* team = ForkRelayTeamFromRunner(objectId)) {
        // The snapshot must come before ComputeTeam, which replaces the old result. A runner who
        // belongs to no team is passed over.
        TakeTeamSnapshot(*team);
        ComputeTeam(*team);
      }
    } else if (type == OrvikClient2::odetFinished) {
      // Recorded for a finished runner whether in a team or not; ObjectID is the runner's identity
      // here, while the events made in RefreshData carry a team's.
      dataEvents_.append({clsForkRelayDataEvntItm::kRunnerFinished, objectId, QString(), 0});
    }
  }
  RefreshData(false);
}

clsForkRelayTeamSnpsht clsForkRelayData::SnapshotOf(const clsForkRelayTeamData& team) const {
  clsForkRelayTeamSnpsht snapshot;
  snapshot.ObjectID = team.ObjectID();
  snapshot.ResultToString = team.ResultToString(milliSecOrder_, false);
  snapshot.FinishedMemberCount = team.FinishedMemberCount();
  snapshot.CompleteStageCount = team.CompleteStageCount();
  snapshot.CurrentStageFinishedMemberCount = team.CurrentStageFinishedMemberCount();
  snapshot.RankToString = team.RankToString();
  snapshot.Status = team.Status();
  snapshot.DisqualifyFlag = team.DisqualifyFlag();
  return snapshot;
}

void clsForkRelayData::TakeTeamSnapshot(const clsForkRelayTeamData& team) {
  // The first snapshot wins. When two runners of one team change in the same refresh, the second
  // call would otherwise store the result already recomputed for the first as the state before.
  if (snapshotIndex_.contains(team.ObjectID())) return;
  snapshotIndex_.insert(team.ObjectID(), static_cast<int>(snapshots_.size()));
  snapshots_.append(SnapshotOf(team));
}

void clsForkRelayData::RefreshData(bool afterLoad) {
  // Ranks are renewed before the comparison below, since SnapshotOf reads the rank text.
  for (const auto& classData : classes_) {
    classData->RefreshResultListRank();
    classData->RefreshStageListRank();
  }
  if (afterLoad) {
    // After a load there is no earlier state to compare with, so nothing gathered so far is
    // reported and the history starts empty.
    dataEvents_.clear();
    snapshots_.clear();
    snapshotIndex_.clear();
    history_.clear();
  } else {
    for (const clsForkRelayTeamSnpsht& before : snapshots_) {
      const clsForkRelayTeamData* team = ForkRelayTeamData(before.ObjectID);
      if (team == nullptr) continue;
      const clsForkRelayTeamSnpsht now = SnapshotOf(*team);
      if (now.ResultToString != before.ResultToString)
        dataEvents_.append(
            {clsForkRelayDataEvntItm::kResultChanged, team->ObjectID(), before.ResultToString, 0});
      if (now.RankToString != before.RankToString)
        dataEvents_.append(
            {clsForkRelayDataEvntItm::kRankChanged, team->ObjectID(), before.RankToString, 0});
      // A jump over several stages makes one event: going from 1 to 3 completed stages, it carries
      // "1" as the value before and 3 as the stage index. If the team has just 3 stages,
      // kLastStageCompleted follows as well.
      if (before.CompleteStageCount < now.CompleteStageCount)
        dataEvents_.append({clsForkRelayDataEvntItm::kStageCompleted, team->ObjectID(),
                            QString::number(before.CompleteStageCount), now.CompleteStageCount});
      if (now.CompleteStageCount == team->StageCount() &&
          before.CompleteStageCount != team->StageCount())
        dataEvents_.append(
            {clsForkRelayDataEvntItm::kLastStageCompleted, team->ObjectID(), QString(), 0});
      // Only the change to disqualified makes this event. A lifted disqualification shows up
      // through the result or rank text, if those differ.
      if (now.DisqualifyFlag && !before.DisqualifyFlag)
        dataEvents_.append(
            {clsForkRelayDataEvntItm::kTeamDisqualified, team->ObjectID(), QString(), 0});
    }
  }
  // After a load, listeners get Initialized and then Refreshed as well. The list flags are lowered
  // only after both signals, so a directly connected slot can still ask which lists changed.
  if (afterLoad) emit Initialized();
  emit Refreshed();
  for (const auto& classData : classes_) {
    classData->setForkRelayEntryListRefreshedFlag(false);
    classData->setForkRelayResultListRefreshedFlag(false);
    for (int stage = 1; stage <= classData->StageCount(); ++stage)
      classData->setElapseResultListRefreshedFlag(stage, false);
  }
  // Moved after the signals, so that during them DataEventList holds this refresh's events and
  // DataEventHistory those of earlier ones.
  history_.append(dataEvents_);
  dataEvents_.clear();
  snapshots_.clear();
  snapshotIndex_.clear();
}

void clsForkRelayData::OnEventSettingsRenewed() {
  ReadEventSettings();
  // The disqualification text is already renewed at this point. With unchanged ranking settings no
  // team is recomputed and Refreshed is not emitted.
  if (!ReadRankingSettings()) return;
  // The result keys count the milliseconds the new settings count: every
  // team is placed again by its new key.
  for (const auto& team : teams_) {
    TakeTeamSnapshot(*team);
    ComputeTeam(*team);
  }
  // RefreshResultListRank skips a class whose flag is down, so each class is flagged to have its
  // places given anew.
  for (const auto& classData : classes_) classData->setForkRelayResultListRefreshedFlag(true);
  RefreshData(false);
}

void clsForkRelayData::OnPersonalItemChanged(const QString& itemName) {
  int* member = itemName == kTeamNameDefault      ? &teamNameDefault_
                : itemName == kClubNameDefault    ? &clubNameDefault_
                : itemName == kCountryNameDefault ? &countryNameDefault_
                                                  : nullptr;
  if (member == nullptr) return;
  // The value falls back to 1 without a source, while a text that is not a number becomes 0
  // through toInt.
  const QString value =
      sources_.personalItem ? sources_.personalItem(itemName, QStringLiteral("1")) : QStringLiteral("1");
  *member = value.toInt();
  emit ExpressionDefaultChanged();
}

}  // namespace OrvikForkRelay2
