/*
 * Looks up and makes score runners on top of the main data's runners, and loads and clears the
 * score tables. A load empties the tables, copies the event settings, reads the score rules step
 * by step and asks for a refresh. Lookups try the score table first and then the main data, which
 * decides whether a runner exists. Score runners that no longer belong move to a retired table and
 * come back from there as the same object. The collaborators must be set before Init, because
 * clearing reads the event settings and the runner table.
 */
#include "client/score/clsScoreData.h"

#include "client/base/basObjectId.h"
#include "client/data/DataErrorWindowLink.h"
#include "client/data/basTableFile.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsOptionsData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsSyncData.h"
#include "common/IdentityOrder.h"

namespace OrvikClient2 {

clsScoreData::clsScoreData(QObject* parent) : ScoreAutoPrintSource(parent) {}

void clsScoreData::SetMainDataObject(clsMainData* mainData) {
  // Without this a second call would leave the handler on the earlier main data connected. On the
  // first call the connection is empty and nothing happens.
  disconnect(classLimitConnection_);
  mainData_ = mainData;
  if (!mainData) return;
  classLimitConnection_ =
      connect(mainData, &clsMainData::ClassLimitChanged, this, [](clsClassData& classData) {
        if (clsScoreClassData* scoreClass = classData.ScoreClassData())
          scoreClass->SetClassLimitChangedFlag(true);
      });
}

clsScoreData::~clsScoreData() = default;

clsScoreClassData* clsScoreData::ScoreClassData(const QString& ClassID) const {
  const auto* scoreClass = scoreClasses_.Find(ClassID);
  return scoreClass ? scoreClass->get() : nullptr;
}

// Even with aCreateIfNull false this can insert into scoreRunners_, when the runner's class has
// score rules, so it must not be called while that table is being walked. A hit in the table
// returns without asking the main data.
clsScoreRunnerData* clsScoreData::ScoreRunnerData(const QString& RunnerId, bool aCreateIfNull) {
  if (RunnerId.isEmpty()) return nullptr;
  if (const auto* scoreRunner = scoreRunners_.Find(RunnerId)) return scoreRunner->get();
  const auto runners = mainData_ ? mainData_->RunnerDataTable() : nullptr;
  const auto* runner = runners ? runners->Find(RunnerId) : nullptr;
  if (!runner || !*runner) return nullptr;
  const clsClassData* classData = (*runner)->ClassData();
  const bool hasScoreClass = classData && classData->ScoreClassData();
  if (!hasScoreClass && !aCreateIfNull) return nullptr;
  // Kept under the runner's own identity, whatever the letter case asked by,
  // and in identity order: a node that followed the race asks for runners in
  // another order than one that loaded the journal, and the score document
  // lists them in table order.
  const QString identity = (*runner)->ObjectId();
  std::shared_ptr<clsScoreRunnerData> scoreRunner = TakeKeptRunner(**runner);
  if (!scoreRunner) {
    scoreRunner = std::make_shared<clsScoreRunnerData>();
    scoreRunner->SetScoreDataObject(this);
  }
  // Set on a reused object too: a retired one is found by identity and may still point to an
  // earlier runner object.
  scoreRunner->SetRunnerDataObject(*runner);
  // The position is computed only now, because TakeKeptRunner may have removed an entry and
  // shifted the ones after it.
  scoreRunners_.Insert(Common::IdentityInsertPosition(scoreRunners_, identity), scoreRunner,
                       identity);
  return scoreRunner.get();
}

std::shared_ptr<clsScoreRunnerData> clsScoreData::TakeKeptRunner(const clsRunnerData& runner) {
  // Searched by runner object rather than by key, since after a change of start number the entry
  // still stands under the old identity.
  for (int position = 1; position <= scoreRunners_.Count(); ++position) {
    if (scoreRunners_.Item(position)->RunnerDataObject() != &runner) continue;
    std::shared_ptr<clsScoreRunnerData> renumbered = scoreRunners_.Item(position);
    scoreRunners_.Remove(position);
    return renumbered;
  }
  const auto* retired = retiredRunners_.Find(runner.ObjectId());
  if (!retired) return nullptr;
  // Copied before the removal, because `retired` points into the table and the table may hold the
  // last share.
  std::shared_ptr<clsScoreRunnerData> kept = *retired;
  retiredRunners_.Remove(runner.ObjectId());
  return kept;
}

// Needs mainData_ to be set; CheckRefreshEvent tests that. The identities are collected first
// because ScoreRunnerData removes from and inserts into the table walked here. An entry kept under
// "12" whose runner is now "15" is found by its runner object and stored again under "15", if
// nothing stands there yet.
void clsScoreData::FollowRenumberedRunners() {
  QStringList renumbered;
  for (int position = 1; position <= scoreRunners_.Count(); ++position) {
    const clsRunnerData* runner = scoreRunners_.Item(position)->RunnerDataObject();
    if (runner && runner->ObjectId() != scoreRunners_.KeyAt(position) &&
        mainData_->RunnerData(runner->ObjectId()) == runner)
      renumbered << runner->ObjectId();
  }
  for (const QString& runnerId : renumbered) ScoreRunnerData(runnerId, true);
}

void clsScoreData::RetireUnheldRunners() {
  // Backwards, so that a removal shifts only positions already visited.
  for (int position = scoreRunners_.Count(); position >= 1; --position) {
    const std::shared_ptr<clsScoreRunnerData>& scoreRunner = scoreRunners_.Item(position);
    const QString identity = scoreRunners_.KeyAt(position);
    const clsRunnerData* runner = scoreRunner->RunnerDataObject();
    // A deleted runner is out of the main data's table, though objects that
    // show it may still hold it.
    const bool runnerHeld = runner && mainData_ && mainData_->RunnerData(identity) == runner;
    // Stays null for a runner the main data no longer holds, so that neither of the two tests
    // below can keep its score runner.
    const clsClassData* classData = runnerHeld ? runner->ClassData() : nullptr;
    if (classData && classData->ScoreClassData()) continue;
    if (runnerHeld && scoreRunner->HoldsRecordedPoints()) continue;
    // Computed once more, so that it leaves the result list of a class it left.
    scoreRunner->RefreshResult();
    // CheckRefreshEvent tests this flag after the retiring, so the class lists are ranked again
    // even if nothing else changed.
    refreshPending_ = true;
    if (!retiredRunners_.HasKey(identity)) retiredRunners_.Add(scoreRunner, identity);
    scoreRunners_.Remove(position);
  }
}

std::optional<clsScoreData::ScoredRunner> clsScoreData::ScoredRunnerOf(const QString& runnerId) {
  const clsScoreRunnerData* scoreRunner = ScoreRunnerData(runnerId, false);
  if (!scoreRunner) return std::nullopt;
  return ScoredRunner{scoreRunner->ObjectId(), scoreRunner->RunnerDataObject()};
}

clsScoreRunnerData* clsScoreData::CardUser(int32_t CardNumber) {
  const auto* holders = mainData_ ? mainData_->RunnerListFromCardNumber(CardNumber) : nullptr;
  if (!holders || holders->Count() != 1) return nullptr;
  return ScoreRunnerData(holders->Item(1)->ObjectId(), true);
}

QString clsScoreData::ControlNameFromUnitCode(int32_t UnitCodeValue) const {
  if (!controlNames_) return QString();
  // Unit codes are keyed by plain decimal text, so 31 is looked up as "31".
  const QString* control = controlNames_->Find(QString::number(UnitCodeValue));
  return control ? *control : QString();
}

QString clsScoreData::UnitNumberListFromControlCode(const QString& aControlName) const {
  const QString* units = unitNumberLists_.Find(aControlName);
  return units ? *units : QString();
}

std::unique_ptr<clsScoreResultList> clsScoreData::ScoreCategoryResultList(
    const QString& CategoryID) {
  auto list = std::make_unique<clsScoreResultList>();
  list->SetRankTimeOverLower(rankTimeOverLower_);
  const clsCategoryData* category = mainData_ ? mainData_->CategoryData(CategoryID) : nullptr;
  // An unknown category gives an empty list, not nullptr.
  if (!category) return list;
  const clsResultList& results = category->ResultList();
  for (int position = 1; position <= results.Count(); ++position) {
    const clsRunnerData* runner = results.RunnerData(position);
    // Created on demand, so that runners of classes without score rules are listed too; such
    // entries leave the table at the next refresh unless they hold recorded points.
    clsScoreRunnerData* scoreRunner = runner ? ScoreRunnerData(runner->ObjectId(), true) : nullptr;
    if (scoreRunner && !list->Contains(*scoreRunner)) list->AddRunner(*scoreRunner);
  }
  list->RefreshLineRank();
  return list;
}

bool clsScoreData::ErrorExistsFlag() const {
  return !ignoreInitDataError_ && !errors_.isEmpty();
}

void clsScoreData::SetMainFormObject(QObject* mainForm) {
  // Only a window can own the data-error window.
  if (mainForm && mainForm->isWidgetType()) mainForm_ = mainForm;
}

void clsScoreData::SetOptionsDataObject(clsOptionsData* optionsData) {
  optionsData_ = optionsData;
}

// Only connects; the settings themselves are copied by the next ClearData or when the event data
// announce a renewal.
void clsScoreData::SetEventDataObject(clsEventData* eventData) {
  for (const auto& connection : eventConnections_) disconnect(connection);
  eventConnections_.clear();
  eventData_ = eventData;
  if (eventData)
    eventConnections_ << connect(eventData, &clsEventData::RenewStarted, this,
                                 &clsScoreData::OnEventRenewStarted);
}

void clsScoreData::SetScoreSyncDataObject(clsSyncData* syncData) {
  scoreSync_ = syncData;
}

void clsScoreData::SetClassSyncDataObject(clsSyncData* syncData) {
  classSync_ = syncData;
}

void clsScoreData::Init() {
  ClearData();
}

void clsScoreData::TakeEventSettings() {
  if (!eventData_) return;
  formatDisqFlag_ = eventData_->FormatDisqFlag();
  formatDisqExpression_ = eventData_->FormatDisqExpression();
  formatScoreLateFlag_ = eventData_->FormatScoreLateFlag();
  formatScoreLateExpression_ = eventData_->FormatScoreLateExpression();
  rankTimeOverLower_ = eventData_->RankTimeOverLower();
}

void clsScoreData::ClearData() {
  scoreDataExists_ = false;
  // Runners first: the class lists they stand in go with the classes.
  scoreRunners_.Clear();
  retiredRunners_.Clear();
  scoreClasses_.Clear();
  repeatedScoreClasses_.clear();
  dataEvents_.clear();
  snapshots_.Clear();
  dataEventHistory_.clear();
  // Remembers which runner table the emptied score data now belong to. Otherwise
  // MainTablesReplaced would stay true and the next record would clear everything again.
  loadedRunners_ = mainData_ ? mainData_->RunnerDataTable() : nullptr;
  TakeEventSettings();
}

bool clsScoreData::IsUseScoreData() const {
  return optionsData_ && optionsData_->IsUseScoreData();
}

bool clsScoreData::MainTablesReplaced() const {
  // The weak pointer does not keep a replaced table alive. Once that table is gone, lock() gives
  // null, which differs from the new table and so counts as replaced.
  return mainData_ && loadedRunners_.lock() != mainData_->RunnerDataTable();
}

QStringList clsScoreData::ChannelLines(const QPointer<clsSyncData>& channel) const {
  return channel ? channel->InitData() : QStringList();
}

void clsScoreData::LoadInitData() {
  ClearData();
  // Cleared here and not in ClearData, so a clearing caused by replaced main tables keeps the
  // problems of the last load.
  errors_.clear();
  if (IsUseScoreData()) {
    // Asked again before each step. One error from the point table, when errors are not ignored,
    // means that the class settings are not read and no full points are calculated.
    auto stepRuns = [this] { return errors_.isEmpty() || ignoreInitDataError_; };
    if (stepRuns()) LoadScorePointTable();
    if (stepRuns()) LoadClassScoreSettings();
    if (stepRuns())
      for (const auto& scoreClass : scoreClasses_) scoreClass->CalcFullPoint();
    scoreDataExists_ = !scoreClasses_.IsEmpty();
  }
  // Set even when score data are not in use, so that the refresh after the initial data still
  // reaches its signals.
  refreshPending_ = true;
  if (ErrorExistsFlag() && errorWindow_) errorWindow_->ShowDataErrors(mainForm_, errors_);
}

void clsScoreData::AddError(const QString& key, const std::optional<QString>& value,
                            int lineNumber) {
  errors_ << basTableFile::TableLoadError{key, value, kScoreFileName, lineNumber}.Text();
}

void clsScoreData::OnEventRenewStarted() {
  if (!eventData_) return;
  // Compares before copying, so a renewal that changes nothing asks for no refresh.
  auto take = [this](auto& copy, const auto& value) {
    if (copy == value) return;
    copy = value;
    refreshPending_ = true;
  };
  take(formatDisqFlag_, eventData_->FormatDisqFlag());
  take(formatDisqExpression_, eventData_->FormatDisqExpression());
  take(formatScoreLateFlag_, eventData_->FormatScoreLateFlag());
  take(formatScoreLateExpression_, eventData_->FormatScoreLateExpression());
  const bool rankTimeOverLower = eventData_->RankTimeOverLower();
  if (rankTimeOverLower == rankTimeOverLower_) return;
  rankTimeOverLower_ = rankTimeOverLower;
  for (const auto& scoreClass : scoreClasses_) {
    // Each result list holds its own copy of the setting, so the existing lists must be told
    // before they are ranked again.
    scoreClass->ResultList().SetRankTimeOverLower(rankTimeOverLower);
    scoreClass->SetResultListRefreshedFlag(true);
  }
  refreshPending_ = true;
}

QString clsScoreData::DisqualifiedText() const {
  // The flag decides, not the text: a set flag with an empty expression gives an empty result
  // text.
  return formatDisqFlag_ ? formatDisqExpression_ : kDisqualifiedText;
}

QString clsScoreData::LateText() const {
  return formatScoreLateFlag_ ? formatScoreLateExpression_ : kLateText;
}

}  // namespace OrvikClient2
