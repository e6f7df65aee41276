/*
 * Keeps the relay classes and teams of one load in a single shared RelayTables object, which a
 * load replaces as a whole. LoadInitData takes the lines from the two channels and BuildTables
 * reads them, the classes first and then the teams against the main data's runners. Renew does the
 * same with one channel's lines exchanged, then replays the kept records on the new tables. The
 * event settings are held as copies, so a change is found by comparing the event with the copy.
 * Loads and setting changes only set refreshPending_; ranking and the refresh signals follow in
 * CheckRefreshEvent.
 */
#include "client/data/clsRelayData.h"

#include "client/data/DataErrorWindowLink.h"
#include "client/data/NameFormDefaults.h"
#include "client/data/basRelayClassTable.h"
#include "client/data/basRelayTeamTable.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/PersonalDataLink.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsSyncData.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

const QString kDefaultDisqualifyExpression = QStringLiteral("DISQ");

}  // namespace

// The tables exist from construction on, so a lookup before the first load finds empty tables
// instead of a null pointer.
clsRelayData::clsRelayData(QObject* parent)
    : QObject(parent), tables_(std::make_shared<RelayTables>()) {}

clsRelayData::~clsRelayData() = default;

// The returned pointer aims at one member but shares ownership of the whole RelayTables object, so
// the classes a team refers to live on with the team table.
std::shared_ptr<const clsRelayData::RelayClassTable> clsRelayData::RelayClassDataTable() const {
  return {tables_, &tables_->RelayClassDataTable};
}

std::shared_ptr<const clsRelayData::RelayTeamTable> clsRelayData::RelayTeamDataTable() const {
  return {tables_, &tables_->RelayTeamDataTable};
}

// The result is owned by the current tables. A caller that keeps it across a load must also hold
// the table pointer, or it may dangle.
clsRelayClassData* clsRelayData::RelayClassData(const QString& relayClassId) const {
  const auto* relayClass = tables_->RelayClassDataTable.Find(relayClassId);
  return relayClass ? relayClass->get() : nullptr;
}

clsRelayTeamData* clsRelayData::RelayTeamData(const QString& relayTeamId) const {
  const auto* team = tables_->RelayTeamDataTable.Find(relayTeamId);
  return team ? team->get() : nullptr;
}

// Ignoring errors changes this answer but not the list: with three problems and
// IgnoreInitDataError called, it is false while InitDataErrorList still has three texts.
bool clsRelayData::ErrorExistsFlag() const {
  return !ignoreInitDataError_ && loaded_ && !errors_.isEmpty();
}

const clsRelayTeamSnapshot* clsRelayData::PreviousRelayTeamSnapshot(
    const QString& relayTeamId) const {
  const auto* snapshot = snapshots_.Find(relayTeamId);
  return snapshot ? snapshot->get() : nullptr;
}

void clsRelayData::SetMainFormObject(QObject* mainForm) {
  // Only a window can own the data-error window.
  if (mainForm && mainForm->isWidgetType()) mainForm_ = mainForm;
}

// The old connections go first; otherwise a replaced event would still reach the handler, and
// setting the same event twice would run it twice per signal. The settings themselves are not read
// here but in ClearData.
void clsRelayData::SetEventDataObject(clsEventData* eventData) {
  for (const auto& connection : eventConnections_) disconnect(connection);
  eventConnections_.clear();
  eventData_ = eventData;
  if (eventData)
    eventConnections_ << connect(eventData, &clsEventData::RenewStarted, this,
                                 &clsRelayData::OnEventRenewStarted);
}

void clsRelayData::SetPersonalDataObject(PersonalDataLink* personalData) {
  for (const auto& connection : personalConnections_) disconnect(connection);
  personalConnections_.clear();
  personalData_ = personalData;
  if (personalData)
    personalConnections_ << connect(personalData, &PersonalDataLink::Changed, this,
                                    &clsRelayData::OnPersonalDataChanged);
}

void clsRelayData::SetRelayClassSyncDataObject(clsSyncData* syncData) {
  classSync_ = syncData;
}

void clsRelayData::SetRelayTeamSyncDataObject(clsSyncData* syncData) {
  teamSync_ = syncData;
}

void clsRelayData::Init() {
  ClearData();
}

QString clsRelayData::CurrentDisqualifyExpression() const {
  if (eventData_ && eventData_->FormatDisqFlag()) return eventData_->FormatDisqExpression();
  return kDefaultDisqualifyExpression;
}

// Without an event object the answer is the present copy, so a comparison with ranking_ finds no
// change and the last options stay in force.
RelayRankingOptions clsRelayData::EventRanking() const {
  if (!eventData_) return ranking_;
  return {eventData_->MilliSecOrder(), eventData_->UseMsecForRank(),
          eventData_->RankRestartTeamLower()};
}

void clsRelayData::TakeEventSettings() {
  ranking_ = EventRanking();
  disqualifyExpression_ = CurrentDisqualifyExpression();
}

// The kept lines and records_ are left alone because Renew still needs them. The settings are
// taken here, ahead of ReadTables, which hands ranking_ to the class load.
void clsRelayData::ClearData() {
  tables_ = std::make_shared<RelayTables>();
  dataEvents_.clear();
  snapshots_.Clear();
  TakeEventSettings();
}

QStringList clsRelayData::ChannelLines(const QPointer<clsSyncData>& channel) const {
  return channel ? channel->InitData() : QStringList();
}

void clsRelayData::ReadTables(RelayTables& tables) {
  static const basRelayClassTable::PointTable kNoPoints;
  const auto& points = mainData_ ? *mainData_->IntermediatePointTable() : kNoPoints;
  basRelayClassTable::LoadRelayClassTable(classLines_, points, ranking_, tables);
  // A class file with errors leaves the teams unread.
  if (!tables.Errors.isEmpty() && !ignoreInitDataError_) return;
  static const basRelayTeamTable::RunnerTable kNoRunners;
  const auto runners = mainData_ ? mainData_->RunnerDataTable() : nullptr;
  basRelayTeamTable::LoadRelayTeamTable(
      teamLines_, {runners ? *runners : kNoRunners, this, warningData_}, tables);
}

// The local reference stays usable after an exception, so problems noted before it are still
// collected.
void clsRelayData::BuildTables() {
  ClearData();
  errors_.clear();
  RelayTables& tables = *tables_;
  try {
    ReadTables(tables);
  } catch (const std::exception& failure) {
    // A line that makes a runner's check fail ends the load with what was
    // read so far; the failure is reported like any other problem.
    const auto* runtimeError = dynamic_cast<const Platform::RuntimeError*>(&failure);
    errors_ << (runtimeError ? runtimeError->description()
                             : QString::fromLocal8Bit(failure.what()));
  }
  QStringList texts;
  for (const auto& error : tables.Errors) texts << error.Text();
  // The problems from the files come before the exception's text: two table errors and one
  // exception give three texts, the exception last.
  errors_ = texts + errors_;
  refreshPending_ = true;
  if (ErrorExistsFlag() && errorWindow_) errorWindow_->ShowDataErrors(mainForm_, errors_);
}

void clsRelayData::LoadInitData() {
  Trace(QStringLiteral("clsRelayData.LoadInitData Started"));
  classLines_ = ChannelLines(classSync_);
  teamLines_ = ChannelLines(teamSync_);
  records_.clear();
  // Must be set before BuildTables, whose ErrorExistsFlag call answers false while it is unset;
  // the first load's errors would then open no window.
  loaded_ = true;
  BuildTables();
  Trace(QStringLiteral("clsRelayData.LoadInitData Finished"));
}

QStringList clsRelayData::RenewedChannelNames() const {
  return {QStringLiteral("RELAY-CLASS"), QStringLiteral("RELAY-TEAM")};
}

// A runner is released only by the team it points back to. As that pointer is cleared at once, a
// runner listed on two legs or in two teams is returned at most once.
std::vector<clsRunnerData*> clsRelayData::ReleaseMembers(const RelayTables& tables) const {
  std::vector<clsRunnerData*> members;
  for (const auto& team : tables.RelayTeamDataTable)
    for (int leg = 1; leg <= team->MemberCount(); ++leg) {
      clsRunnerData* runner = team->Member(leg);
      if (!runner || runner->RelayTeamData() != team.get()) continue;
      runner->setRelayTeamData(nullptr);
      runner->setRelayOrder(0);
      runner->setBeforeRunnerData(nullptr);
      runner->setAfterRunnerData(nullptr);
      // A start the load gave is the load's, not the start list's.
      const clsRelayClassData* relayClass = team->RelayClassData();
      // Only a start equal to the class start is taken back: with a class start of 36000, a runner
      // at 36000 loses it and one at 36060 keeps it.
      if (tables.ClassStartGiven.contains(runner->ObjectId()) && relayClass &&
          runner->StartListStartTime() == relayClass->StartTime())
        runner->setStartListStartTime(kNoTime);
      members.push_back(runner);
    }
  return members;
}

void clsRelayData::Renew(const QString& dataName, const QStringList& lines) {
  (dataName == QLatin1String("RELAY-CLASS") ? classLines_ : teamLines_) = lines;
  // Before the first load the lines wait for it; a load the main data's
  // errors kept from running stays undone.
  if (!loaded_) return;
  Trace(QStringLiteral("clsRelayData.Renew ") + dataName);
  // Holds the old classes and teams until the end of the call, although BuildTables replaces
  // tables_.
  const std::shared_ptr<RelayTables> old = tables_;
  // Comes before BuildTables so that the load meets runners without a team, leg or neighbour left
  // from the old tables.
  const std::vector<clsRunnerData*> released = ReleaseMembers(*old);
  BuildTables();
  // Goes through ApplyRecord because GotChangesData would append to the list being walked. Passing
  // true keeps old records from raising data events again.
  for (const Common::CclsSplit& record : records_) ApplyRecord(record, true);
  // The released runners are checked one by one since the new file may leave some in no team,
  // where CheckRelayTeams would not reach them. Both checks follow the replay so that they see the
  // recorded values.
  for (clsRunnerData* runner : released) runner->CheckStatus(false);
  CheckRelayTeams();
}

void clsRelayData::CheckRelayTeams() {
  for (const auto& team : tables_->RelayTeamDataTable) team->CheckStatus();
}

bool clsRelayData::InRelayTeam(const clsRunnerData& runner) const {
  return runner.RelayTeamData() != nullptr;
}

// No team, no class and a class without a start all give nullopt, so a caller never receives
// kNoTime as if it were a time.
std::optional<double> clsRelayData::RelayClassStartTime(const clsRunnerData& runner) const {
  const clsRelayTeamData* team = runner.RelayTeamData();
  const clsRelayClassData* relayClass = team ? team->RelayClassData() : nullptr;
  if (!relayClass || relayClass->StartTime() == kNoTime) return std::nullopt;
  return relayClass->StartTime();
}

// A new disqualification text only asks for a refresh. New ranking options must also be handed to
// each class's result list. The early return keeps a refresh already requested for the text.
void clsRelayData::OnEventRenewStarted() {
  const QString expression = CurrentDisqualifyExpression();
  if (expression != disqualifyExpression_) {
    disqualifyExpression_ = expression;
    refreshPending_ = true;
  }
  const RelayRankingOptions ranking = EventRanking();
  if (ranking == ranking_) return;
  ranking_ = ranking;
  for (const auto& relayClass : tables_->RelayClassDataTable) {
    relayClass->RelayResultList().SetRankingOption(ranking);
    relayClass->setRelayResultListRefreshedFlag(true);
  }
  refreshPending_ = true;
}

// NameFormSetting picks which of the three defaults the item name stands for; for other items
// nothing is stored or emitted. The signal is sent even when the new value equals the old.
void clsRelayData::OnPersonalDataChanged(const QString& itemName) {
  int* target =
      NameFormSetting(itemName, teamNameDefault_, clubNameDefault_, countryNameDefault_);
  if (!target || !personalData_) return;
  *target = personalData_->NameFormDefault(itemName);
  emit ExpressionDefaultChanged();
}

void clsRelayData::Trace(const QString& text) const {
  if (debugMode_) Common::basCommonFunction::WriteDebugLog(text);
}

}  // namespace OrvikClient2
