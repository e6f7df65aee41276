/*
 * Holds the teams, classes and categories of one load in a shared table set and answers lookups by
 * id, position or runner. A load swaps in an empty set, reads the classes, then the teams against
 * the main data's runners, and leaves the ranking to the next CheckRefreshEvent through
 * refreshPending_. A change of the event's timing settings rechecks the teams and sorts the lists
 * again, with the ranking left over in the same way. The plain pointers handed out are owned by
 * the table set, so callers must not keep them past a reset.
 */
#include "client/score/clsTeamSystem.h"

#include "client/data/DataErrorWindowLink.h"
#include "client/data/NameFormDefaults.h"
#include "client/data/clsEventData.h"
#include "client/entities/PersonalDataLink.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsSyncData.h"
#include "client/score/basTeamTable.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {

namespace {

template <class T>
T* ByKey(const Platform::KeyedCollection<std::shared_ptr<T>>& table, const QString& key) {
  const auto* found = table.Find(key);
  return found ? found->get() : nullptr;
}

template <class T>
T* ByPosition(const Platform::KeyedCollection<std::shared_ptr<T>>& table, int position) {
  // The range test comes first, so position 0 or Count() + 1 gives nullptr and never reaches Item.
  return position >= 1 && position <= table.Count() ? table.Item(position).get() : nullptr;
}

}  // namespace

clsTeamSystem::clsTeamSystem(QObject* parent)
    : QObject(parent), tables_(std::make_shared<TeamTables>()) {}

clsTeamSystem::~clsTeamSystem() = default;

clsTeamClassData* clsTeamSystem::TeamClassData(const QString& teamClassId) const {
  return ByKey(tables_->TeamClassDataTable, teamClassId);
}

clsTeamClassData* clsTeamSystem::TeamClassData(int position) const {
  return ByPosition(tables_->TeamClassDataTable, position);
}

clsTeamCategoryData* clsTeamSystem::TeamCategoryData(const QString& teamCategoryId) const {
  return ByKey(tables_->TeamCategoryDataTable, teamCategoryId);
}

clsTeamCategoryData* clsTeamSystem::TeamCategoryData(int position) const {
  return ByPosition(tables_->TeamCategoryDataTable, position);
}

clsTeamData* clsTeamSystem::TeamData(const QString& teamId) const {
  return ByKey(tables_->TeamDataTable, teamId);
}

clsTeamData* clsTeamSystem::TeamData(int position) const {
  return ByPosition(tables_->TeamDataTable, position);
}

// Ignoring the errors only turns this answer false; the texts stay in InitDataErrorList.
bool clsTeamSystem::ErrorExistsFlag() const {
  return !ignoreInitDataError_ && loaded_ && !errors_.isEmpty();
}

const clsTeamSnapshot* clsTeamSystem::PreviousTeamSnapshot(const QString& teamId) const {
  return ByKey(snapshots_, teamId);
}

QList<clsTeamData*> clsTeamSystem::GetRelatedTeamList(const clsRunnerData& aRunner) const {
  const auto* teams = tables_->RelatedTeamTable.Find(aRunner.ObjectId());
  return teams ? *teams : QList<clsTeamData*>();
}

// Works on a detached copy, so the team in the tables keeps its result. A text that reads as a
// time is turned into "OK" plus that time, while a text such as "DNS" is passed on as it stands.
std::unique_ptr<clsTeamData> clsTeamSystem::GetResultEditResult(const clsTeamData& aTeamData,
                                                                const QString& aResult,
                                                                const QString& aAdditional) const {
  QString result = aResult;
  if (Common::CbasGeneral::ToHalfWidth(aResult, true, true, true, true, true, false) ==
      QLatin1String("OK"))
    result = QStringLiteral("OK");
  double time = clsTeamData::kNoTime;
  int32_t milliSec = 0;
  if (Common::basCommonFunction::ParseTimeWithFraction(aResult, time, milliSec))
    result = QStringLiteral("OK");
  double additional = 0.0;
  int32_t additionalMilliSec = 0;
  if (!aAdditional.isEmpty())
    Common::basCommonFunction::ParseTimeWithFraction(aAdditional, additional, additionalMilliSec);
  auto edited = aTeamData.DetachedCopy();
  edited->SetCompulsoryResult(result, time, milliSec, additional, additionalMilliSec);
  edited->CalcResult();
  return edited;
}

void clsTeamSystem::SetMainFormObject(QObject* mainForm) {
  // Only a window can own the data-error window.
  if (mainForm && mainForm->isWidgetType()) mainForm_ = mainForm;
}

void clsTeamSystem::SetEventDataObject(clsEventData* eventData) {
  // The old object's connections go first; otherwise its signals would still run the handler after
  // the switch.
  for (const auto& connection : eventConnections_) disconnect(connection);
  eventConnections_.clear();
  eventData_ = eventData;
  if (eventData)
    eventConnections_ << connect(eventData, &clsEventData::RenewStarted, this,
                                 &clsTeamSystem::OnEventRenewStarted);
}

void clsTeamSystem::SetPersonalDataObject(PersonalDataLink* personalData) {
  for (const auto& connection : personalConnections_) disconnect(connection);
  personalConnections_.clear();
  personalData_ = personalData;
  if (personalData)
    personalConnections_ << connect(personalData, &PersonalDataLink::Changed, this,
                                    &clsTeamSystem::OnPersonalDataChanged);
}

void clsTeamSystem::SetTeamClassSyncDataObject(clsSyncData* syncData) {
  classSync_ = syncData;
}

void clsTeamSystem::SetTeamSyncDataObject(clsSyncData* syncData) {
  teamSync_ = syncData;
}

void clsTeamSystem::Init() {
  ResetData();
}

// Without event data the disqualification text falls back to "DISQ", while the three timing
// settings keep their last values.
void clsTeamSystem::TakeEventSettings() {
  disqualifyExpression_ = eventData_ && eventData_->FormatDisqFlag()
                              ? eventData_->FormatDisqExpression()
                              : QStringLiteral("DISQ");
  if (!eventData_) return;
  milliSecOrder_ = eventData_->MilliSecOrder();
  useMsecForRank_ = eventData_->UseMsecForRank();
  rankTimeOverLower_ = eventData_->RankTimeOverLower();
}

// Puts a new table set in place and drops the events and snapshots with it, since they name teams
// of the old set. The load errors are left alone; LoadInitData clears them itself.
void clsTeamSystem::ResetData() {
  isDataExists_ = false;
  tables_ = std::make_shared<TeamTables>();
  loadedRunners_.reset();
  TakeEventSettings();
  dataEvents_.clear();
  snapshots_.Clear();
}

bool clsTeamSystem::MainTablesReplaced() const {
  // Teams hold the runners of the load they were read with; once the main
  // data replaced its runners without a new team load, they are dropped.
  return isDataExists_ && mainData_ && loadedRunners_.lock() != mainData_->RunnerDataTable();
}

QStringList clsTeamSystem::ChannelLines(const QPointer<clsSyncData>& channel) const {
  return channel ? channel->InitData() : QStringList();
}

void clsTeamSystem::LoadInitData() {
  Trace(QStringLiteral("clsTeamSystem.LoadInitData Started"));
  ResetData();
  errors_.clear();
  loaded_ = true;
  TeamTables& tables = *tables_;
  const auto runners = mainData_ ? mainData_->RunnerDataTable() : nullptr;
  // Remembered as a weak pointer, so the comparison in MainTablesReplaced works without keeping an
  // outdated runner table alive.
  loadedRunners_ = runners;
  basTeamTable::LoadTeamClassTable(ChannelLines(classSync_), this, tables);
  // A class file with errors leaves the teams unread.
  if (tables.Errors.isEmpty() || ignoreInitDataError_) {
    static const clsMainData::RunnerTable kNoRunners;
    basTeamTable::LoadTeamTable(ChannelLines(teamSync_), runners ? *runners : kNoRunners, this,
                                tables);
  }
  for (const auto& error : tables.Errors) errors_ << error.Text();
  // Classes alone decide this: a load with one class and no teams still counts as data, and later
  // batches are then processed.
  isDataExists_ = tables.TeamClassDataTable.Count() > 0;
  // Makes the coming CheckRefreshEvent rank the lists and send its signals even when no change
  // record follows the load.
  refreshPending_ = true;
  if (ErrorExistsFlag() && errorWindow_) errorWindow_->ShowDataErrors(mainForm_, errors_);
  Trace(QStringLiteral("clsTeamSystem.LoadInitData Finished"));
}

// The disqualification text is taken over before the comparison, because a change in it alone
// needs no recheck of teams. When a timing setting differs, the order matters: new settings, then
// a snapshot and recheck of each team, and only then the re-sorting, which copies the keys the
// teams have at that moment.
void clsTeamSystem::OnEventRenewStarted() {
  if (!eventData_) return;
  disqualifyExpression_ = eventData_->FormatDisqFlag() ? eventData_->FormatDisqExpression()
                                                       : QStringLiteral("DISQ");
  if (eventData_->MilliSecOrder() == milliSecOrder_ &&
      eventData_->UseMsecForRank() == useMsecForRank_ &&
      eventData_->RankTimeOverLower() == rankTimeOverLower_)
    return;
  TakeEventSettings();
  // After this reset the tables are empty, so the loops below find nothing to recheck.
  if (MainTablesReplaced()) ResetData();
  for (const auto& team : tables_->TeamDataTable) {
    TakeTeamSnapshot(*team);
    team->CheckStatus();
  }
  for (const auto& teamClass : tables_->TeamClassDataTable) {
    teamClass->TeamResultList().Resort();
    teamClass->setTeamResultListRefreshedFlag(true);
  }
  for (const auto& category : tables_->TeamCategoryDataTable) {
    category->TeamResultList().Resort();
    category->setTeamResultListRefreshedFlag(true);
  }
  refreshPending_ = true;
}

void clsTeamSystem::OnPersonalDataChanged(const QString& itemName) {
  // The result points at the one of the three members that belongs to the item name, so the
  // assignment below changes that member directly; null means the item is no name form.
  int* target =
      NameFormSetting(itemName, teamNameDefault_, clubNameDefault_, countryNameDefault_);
  if (!target || !personalData_) return;
  *target = personalData_->NameFormDefault(itemName);
  emit ExpressionDefaultChanged();
}

void clsTeamSystem::Trace(const QString& text) const {
  if (debugMode_) Common::basCommonFunction::WriteDebugLog(text);
}

}  // namespace OrvikClient2
