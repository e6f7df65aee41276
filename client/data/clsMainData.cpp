/*
 * Keeps the event's courses, classes, categories, intermediate points and runners in memory and
 * loads them from the initial lines of their channels. LoadInitData starts with fresh tables and
 * fills them in a fixed order, where a recorded error stops the later steps unless errors are
 * ignored. Journal lines that come in afterwards go through GotChangesData to the record applier.
 * Runners have a second store, records_, which owns them by address: EnterRunner registers a
 * runner there first, and AddRunnerToRunnerTable finds the owner there. A reset replaces the
 * tables instead of emptying them, so handles given out earlier stay readable.
 */
#include "client/data/clsMainData.h"

#include "client/data/DataErrorWindowLink.h"
#include "client/data/MainRecordApplier.h"
#include "client/data/basClassTable.h"
#include "client/data/basCourseTable.h"
#include "client/data/clsEventData.h"
#include "client/entities/PersonalDataLink.h"
#include "client/entities/RunnerSearchIndex.h"
#include "client/network/clsSyncData.h"
#include "common/CclsSort.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// A record of the table by key or position; nullptr when there is none.
template <class T>
T* ItemOf(const Platform::KeyedCollection<std::shared_ptr<T>>& table, const QString& key) {
  // An unknown key gives nullptr instead of an error. The plain pointer does not own the record,
  // so callers must not keep it beyond the table's life.
  const auto* found = table.Find(key);
  return found ? found->get() : nullptr;
}

template <class T>
T* ItemOf(const Platform::KeyedCollection<std::shared_ptr<T>>& table, int position) {
  // Positions count from 1, so 0 and Count + 1 both give nullptr.
  if (position < 1 || position > table.Count()) return nullptr;
  return table.Item(position).get();
}

}  // namespace

clsMainData::clsMainData(QObject* parent) : QObject(parent) {
  // Creates the tables at once, so the accessors have something to point at before any data
  // arrives. No event is bound yet, and the settings copy starts with its defaults.
  ResetTables();
}

// The QObject base would cut the connections too, but only after the members of this class are
// gone.
clsMainData::~clsMainData() {
  // No further settings events may reach a half-destroyed object.
  for (const auto& connection : eventConnections_) disconnect(connection);
  for (const auto& connection : personalConnections_) disconnect(connection);
}

std::shared_ptr<const clsMainData::Table<std::shared_ptr<clsCourseData>>>
clsMainData::CourseDataTable() const {
  // The handle points at one table but shares ownership of the whole table set. A caller that
  // holds it across a reset goes on reading the old set, complete and unchanged; the new one needs
  // a new call. The accessors below that name tables_ work the same way.
  return {tables_, &tables_->CourseDataTable};
}

std::shared_ptr<const clsMainData::Table<std::shared_ptr<clsClassData>>>
clsMainData::ClassDataTable() const {
  return {tables_, &tables_->ClassDataTable};
}

std::shared_ptr<const clsMainData::Table<std::shared_ptr<clsCategoryData>>>
clsMainData::CategoryDataTable() const {
  return {tables_, &tables_->CategoryDataTable};
}

std::shared_ptr<const clsMainData::Table<std::shared_ptr<clsInterPointData>>>
clsMainData::IntermediatePointTable() const {
  return {tables_, &tables_->IntermediatePointTable};
}

std::shared_ptr<const clsMainData::NameTable> clsMainData::CourseDataOptionFieldTable() const {
  return {tables_, &tables_->CourseDataOptionFieldTable};
}

std::shared_ptr<const clsMainData::NameTable> clsMainData::ClassDataOptionFieldTable() const {
  return {tables_, &tables_->ClassDataOptionFieldTable};
}

std::shared_ptr<const clsMainData::NameTable> clsMainData::ClassDataOtherValidFieldTable() const {
  // This table is held by its own shared pointer, outside the common set, so the pointer itself is
  // returned.
  return classOtherValidFields_;
}

bool clsMainData::ClassDataOptionFieldIsValidForOther(const QString& aFieldName) const {
  return classOtherValidFields_->HasKey(aFieldName);
}

std::shared_ptr<const clsMainData::NameTable> clsMainData::RunnerDataOptionFieldTable() const {
  return {tables_, &tables_->RunnerDataOptionFieldTable};
}

std::shared_ptr<const clsMainData::NameTable> clsMainData::IntermediatePointOptionFieldTable()
    const {
  return {tables_, &tables_->IntermediatePointOptionFieldTable};
}

clsCourseData* clsMainData::CourseData(const QString& courseId) const {
  return ItemOf(tables_->CourseDataTable, courseId);
}

clsCourseData* clsMainData::CourseData(int position) const {
  return ItemOf(tables_->CourseDataTable, position);
}

clsClassData* clsMainData::ClassData(const QString& classId) const {
  return ItemOf(tables_->ClassDataTable, classId);
}

clsClassData* clsMainData::ClassData(int position) const {
  return ItemOf(tables_->ClassDataTable, position);
}

clsCategoryData* clsMainData::CategoryData(const QString& categoryId) const {
  return ItemOf(tables_->CategoryDataTable, categoryId);
}

clsCategoryData* clsMainData::CategoryData(int position) const {
  return ItemOf(tables_->CategoryDataTable, position);
}

clsRunnerData* clsMainData::RunnerData(const QString& runnerId) const {
  // An empty id means no runner and is answered before the table is asked.
  if (runnerId.isEmpty()) return nullptr;
  return ItemOf(*runners_, runnerId);
}

clsRunnerData* clsMainData::RunnerData(int position) const {
  return ItemOf(*runners_, position);
}

clsInterPointData* clsMainData::IntermediatePointData(const QString& pointId) const {
  return ItemOf(tables_->IntermediatePointTable, pointId);
}

int clsMainData::IntermediatePointCount() const {
  return tables_->IntermediatePointTable.Count();
}

// Unlike the lookups that return plain pointers, this one makes the caller a co-owner, so the
// point outlives a reset for as long as it is held.
std::shared_ptr<clsInterPointData> clsMainData::IntermediatePointData(int pointIndex) const {
  if (pointIndex < 1 || pointIndex > IntermediatePointCount()) return nullptr;
  return tables_->IntermediatePointTable.Item(pointIndex);
}

bool clsMainData::ErrorExistsFlag() const {
  // Errors count only once a load has run, and not at all in a host that ignores them; the texts
  // themselves are kept either way.
  if (ignoreInitDataError_ || !initDataLoaded_) return false;
  return !initDataErrors_.isEmpty();
}

const CardNumberIndex::RunnerList* clsMainData::RunnerListFromCardNumber(
    int32_t cardNumber) const {
  return cardIndex_->RunnerListFromCardNumber(cardNumber);
}

// Collects each club once by key, then sorts: runners of clubs "B", "A", "B" and one without a
// club give "A", "B". Only the first club name of a runner is looked at.
QStringList clsMainData::ClubList() const {
  NameTable distinct;
  for (const auto& runner : *runners_) {
    const QString club = runner->ClubName1();
    // A runner without a club adds no empty name to the choosers.
    if (!club.isEmpty() && !distinct.HasKey(club)) distinct.Add(club, club);
  }
  Common::CclsSort sorted;
  for (const QString& club : distinct) sorted.AddString(club, club);
  QStringList clubs;
  // The sorter's positions start at 1, hence the loop up to and including Count.
  for (int k = 1; k <= sorted.Count(); ++k) clubs << sorted.StringItem(k);
  return clubs;
}

void clsMainData::SetMainFormObject(QObject* mainForm) {
  // A null or non-widget object is ignored, and the window set earlier stays in use.
  if (mainForm && mainForm->isWidgetType()) mainForm_ = mainForm;
}

// Unbinds the former event before taking the new one, so its renewals no longer arrive here. The
// settings copy is not refreshed at this point; the next reset takes it from the new event.
void clsMainData::SetEventDataObject(clsEventData* eventData) {
  for (const auto& connection : eventConnections_) disconnect(connection);
  eventConnections_.clear();
  eventData_ = eventData;
  if (eventData)
    eventConnections_ << connect(eventData, &clsEventData::RenewStarted, this,
                                 &clsMainData::OnEventRenewStarted);
}

void clsMainData::SetPersonalDataObject(PersonalDataLink* personalData) {
  for (const auto& connection : personalConnections_) disconnect(connection);
  personalConnections_.clear();
  personalData_ = personalData;
  if (personalData)
    personalConnections_ << connect(personalData, &PersonalDataLink::Changed, this,
                                    &clsMainData::OnPersonalDataChanged);
}

void clsMainData::Init() {
  ResetTables();
}

clsMainData::SettingsCopy clsMainData::CurrentEventSettings() const {
  // The settings are copied by value, so a renewal in the event object does not alter settings_ by
  // itself. Without an event the copy keeps its defaults.
  SettingsCopy copy;
  if (!eventData_) return copy;
  copy.MilliSecOrder = eventData_->MilliSecOrder();
  copy.RoundedUpFlag = eventData_->RoundedUpFlag();
  copy.UseMsecForRank = eventData_->UseMsecForRank();
  copy.RankTimeOverLower = eventData_->RankTimeOverLower();
  copy.CheckGrossTimeOverFlag = eventData_->CheckGrossTimeOverFlag();
  copy.FormatDisqFlag = eventData_->FormatDisqFlag();
  copy.FormatDisqExpression = eventData_->FormatDisqExpression();
  copy.IgnoreLatePossibilityFlag = eventData_->IgnoreLatePossibilityFlag();
  copy.LateStartAlert = eventData_->LateStartAlert();
  copy.EarlyStartAlert = eventData_->EarlyStartAlert();
  return copy;
}

// Brings the object back to the state before any load. New table objects are made so that readers
// holding the old ones are not disturbed.
void clsMainData::ResetTables() {
  tables_ = std::make_shared<MainTables>();
  classOtherValidFields_ = std::make_shared<NameTable>();
  runners_ = std::make_shared<RunnerTable>();
  // The search index keeps runner values between searches, so each change to the runner table must
  // be reported to it, a reset included.
  RunnerSearchIndex::NoteChange();
  suspicious_ = std::make_shared<SuspiciousTable>();
  cardIndex_ = std::make_shared<CardNumberIndex>();
  // This gives up the owning entries of the runners; those still held through an old table handle
  // live on until it is released.
  records_.clear();
  suspiciousRefreshed_ = true;
  entryCount_ = openEntryCount_ = startCount_ = finishCount_ = 0;
  // Taken anew here because LoadInitData derives the ranking rules from this copy right after the
  // reset.
  settings_ = CurrentEventSettings();
  temporaryDataCreated_ = false;
  rankFixBaseTime_ = 0.0;
  dataEvents_.clear();
  dataEventHistory_.clear();
  snapshots_ = std::make_shared<SnapshotTable>();
}

QStringList clsMainData::ChannelLines(const QPointer<clsSyncData>& channel) const {
  // A channel that is unbound or already destroyed loads like one without lines, giving an empty
  // table and no error here.
  return channel ? channel->InitData() : QStringList();
}

bool clsMainData::LoadStepRuns() const {
  // Asked before every step: one error in the courses, for instance, leaves classes and runners
  // unloaded, unless the host ignores errors.
  return tables_->Errors.isEmpty() || ignoreInitDataError_;
}

void clsMainData::LoadInitData() {
  // Must come before the reference below is taken, since the reset puts a new table set in
  // tables_.
  ResetTables();
  initDataErrors_.clear();
  initDataLoaded_ = true;
  MainTables& tables = *tables_;
  tables.IgnoreErrors = ignoreInitDataError_;
  // Set before any list is read, so that runners are loaded under the event's current ranking
  // rules.
  tables.Ranking = {settings_.MilliSecOrder, settings_.RoundedUpFlag, settings_.UseMsecForRank,
                    settings_.RankTimeOverLower};

  // The order follows the dependencies: a class refers to its course, so courses come before
  // classes, and the runner lists come last.
  if (LoadStepRuns())
    basCourseTable::LoadIntermediatePointTable(ChannelLines(intermediateSync_), tables);
  // This signal and the three below are sent even when their step was skipped, so listeners get
  // the same sequence on each load and must not take it as proof of success.
  emit IntermediateDataInitialized();
  if (LoadStepRuns()) basCourseTable::LoadCourseTable(ChannelLines(courseSync_), tables);
  emit CourseDataInitialized();
  if (LoadStepRuns()) basClassTable::LoadClassTable(ChannelLines(classSync_), tables);
  emit ClassDataInitialized();
  if (LoadStepRuns())
    basRunnerListTable::LoadRunnerList(ChannelLines(startListSync_),
                                       basRunnerListTable::RunnerList::StartList, tables, *this);
  if (LoadStepRuns())
    basRunnerListTable::LoadRunnerList(ChannelLines(openListSync_),
                                       basRunnerListTable::RunnerList::OpenList, tables, *this);
  emit RunnerDataInitialized();

  for (const auto& error : tables.Errors) initDataErrors_ << error.Text();
  refreshPending_ = true;
  if (ignoreInitDataError_) {
    // With errors ignored no window opens; instead the data is marked as temporary if a loader
    // said so or if there was any error.
    temporaryDataCreated_ = tables.TemporaryDataCreated || !initDataErrors_.isEmpty();
  } else if (!initDataErrors_.isEmpty()) {
    ShowErrorWindow();
  }
}

void clsMainData::ShowErrorWindow() {
  // Without a window the texts simply stay in initDataErrors_, where ErrorExistsFlag reports them.
  if (errorWindow_) errorWindow_->ShowDataErrors(mainForm_, initDataErrors_);
}

void clsMainData::Trace(const QString& text) const {
  if (debugMode_) Common::basCommonFunction::WriteDebugLog(text);
}

bool clsMainData::EnterRunner(const std::shared_ptr<clsRunnerData>& runner) {
  // Asked first: a duplicate key from any other table is another fault.
  if (runners_->HasKey(runner->ObjectId())) return false;
  // Must precede the status check: AddRunnerToRunnerTable looks the owner up in records_ and
  // raises an error when it is missing.
  records_.insert(runner.get(), runner);
  try {
    runner->CheckStatus(false);
  } catch (...) {
    // A failed check takes the registration back, so records_ does not keep a runner that was
    // refused, and the caller still gets the error.
    records_.remove(runner.get());
    throw;
  }
  return true;
}

void clsMainData::GotChangesData(const Common::CclsSplit& lineData, bool initFlag) {
  // Without an applier the line is dropped.
  if (recordApplier_) recordApplier_->Apply(*this, lineData, initFlag);
}

void clsMainData::AddRunnerToRunnerTable(clsRunnerData& runner) {
  // The table stores shared pointers, but the caller has only a reference, so the owner is found
  // by the object's address. A copy of a runner with the same id would not be found.
  const auto found = records_.constFind(&runner);
  // Runners enter through EnterRunner, which makes the main data their owner.
  if (found == records_.cend())
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("Runner entered without EnterRunner"));
  runners_->Add(found.value(), runner.ObjectId());
  RunnerSearchIndex::NoteChange();
}

void clsMainData::RemoveRunnerFromRunnerTable(const clsRunnerData& runner) {
  // Only the table entry goes. The entry in records_ remains, so the runner object stays valid for
  // whoever still refers to it.
  runners_->Remove(runner.ObjectId());
  RunnerSearchIndex::NoteChange();
}

// In the order of the runners' identities, not of the moments they became
// suspicious: a node that loads the journal checks each runner once at its
// end, and must list them as the node that followed every change does.
void clsMainData::AddRunnerToSuspiciousTable(clsRunnerData& runner) {
  // The table keeps a plain pointer; the runner's life depends on records_.
  suspicious_->Add(&runner, runner.ObjectId());
}

void clsMainData::RemoveRunnerFromSuspiciousTable(const clsRunnerData& runner) {
  // The runner stays in the runner table; only the mark as suspicious is taken away.
  suspicious_->Remove(runner.ObjectId());
}

}  // namespace OrvikClient2
