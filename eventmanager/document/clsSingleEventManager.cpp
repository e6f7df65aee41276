/*
 * Keeps one event as tables of editable records and moves them between memory and the event's
 * folder through a client system of its own. A load connects, merges the folder's courses,
 * classes, score points and runners into the tables in that order, and files the runners with
 * their classes. A save connects, writes the tables, disconnects and, with a work copy in use,
 * copies the result back over the event folder. DataSet has to run first, because it creates the
 * client system. Edits in between set flags that tell the next save whether the runner lists,
 * event settings and cloud release values need writing, and signals tell the windows what changed.
 */
#include "eventmanager/document/clsSingleEventManager.h"

#include <QDir>
#include <QFileInfo>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/data/clsManagerEvent.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsOptionsData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/network/DataFolderFiles.h"
#include "client/network/FolderLockFile.h"
#include "client/network/OrvikEncodeType.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "eventmanager/classes/ManagerNames.h"
#include "eventmanager/document/WorkCopyFiles.h"
#include "eventmanager/document/basEventManagerTables.h"
#include "eventmanager/document/basScoreControlOrder.h"
#include "eventmanager/document/basStartPlanFile.h"
#include "eventmanager/document/clsManagerScClass.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using OrvikClient2::OrvikNetworkStatus;

// The limit is inclusive: a file of 20 bytes counts as changes data, one of 19 does not.
constexpr qint64 kChangesDataMinimumSize = 20;

// A new table of the records in their order, each under its own name; a
// record whose name is taken already is dropped.
template <class Table, class NameOf>
Table Rekeyed(const Table& table, NameOf nameOf) {
  // Editors rename records in place, so a table's keys can lag behind the names. A class renamed
  // from "H21" to "H21E" is still found under "H21" until this runs, and afterwards under "H21E".
  Table rekeyed;
  for (const auto& record : table) {
    const QString key = nameOf(*record);
    // Records without a name are dropped as well. Of two records with the same name, the first in
    // table order stays.
    if (!key.isEmpty() && !rekeyed.HasKey(key)) rekeyed.Add(record, key);
  }
  return rekeyed;
}

// A missing table gives an empty one, so callers can assign the result without a null check.
NameTableType CopyOfNames(const std::shared_ptr<const NameTableType>& names) {
  return names ? *names : NameTableType();
}

}  // namespace

clsSingleEventManager::clsSingleEventManager(QObject* parent) : QObject(parent) {}

// Defined here rather than in the header, because the unique_ptr members need the complete types
// of the client system and the event record to delete them, and the header just declares those
// names.
clsSingleEventManager::~clsSingleEventManager() = default;

// Both paths start out equal. folderPath_ is what loads and saves open, while eventFolderPath_
// keeps the real event folder; they differ just as long as a work copy is in use.
void clsSingleEventManager::DataSet(const QString& folderPath, QWidget* mainWindow,
                                    clsManagerConfig* managerConfig) {
  folderPath_ = folderPath;
  eventFolderPath_ = folderPath;
  useTempFolder_ = false;
  managerConfig_ = managerConfig;
  clientSystem_ = std::make_unique<OrvikClient2::clsClientSystem>();
  clientSystem_->Init(mainWindow, QStringLiteral("EventManager"), false, true, false, false, false,
                      true, false, false);
  mainForm_ = clientSystem_->MainFormObject();
  clientSystem_->DataSystemObject()->IgnoreInitDataError();
  OrvikClient2::clsNetworkSystem* network = clientSystem_->NetworkSystemObject();
  network->setNoRefreshLastFolder(true);
  // SaveData asks for the data to renew under this same "MULTI-DAY" name, so the two strings have
  // to match.
  network->NetworkDataObject()->FolderDataObject()->AddFile(
      QStringLiteral("MULTI-DAY"), QStringLiteral("MultiDay.dat"), true,
      OrvikClient2::OrvikEncodeType::oecUnicode, false);

  classTable_.Clear();
  classOptionFields_.Clear();
  courseTable_.Clear();
  courseOptionFields_.Clear();
  runnerTable_.Clear();
  runnerOptionFields_.Clear();
  scoreClassTable_.Clear();
  scoreControlNames_.Clear();
  scoreUnitNumbers_.Clear();
  startListFieldString_.clear();
  openListFieldString_.clear();
  scoreOption_ = false;
  // With this cleared and the event record below dropped, the next load reads the score points and
  // event settings from the new folder. BuildManagerTables would otherwise keep those of the
  // previous one.
  scorePointMemoryIsValid_ = false;
  managerEventData_.reset();
  multiDayDataStored_ = false;
  cloudReleaseResult_ = 0.0;
  cloudReleaseCourse_ = 0.0;
  cloudReleaseLimitKey_.clear();
  cloudReleaseLimitLastKey_.clear();
  cloudReleaseModifiedFlag_ = false;
  modifiedFlag_ = false;
}

// Terminating goes out before anything is torn down, so its receivers can still reach the client
// system. A second call emits the signal again and then returns.
void clsSingleEventManager::PrepareTerminate() {
  emit Terminating();
  if (!clientSystem_) return;
  if (clientSystem_->NetworkStatus() != OrvikNetworkStatus::onsDisconnect)
    clientSystem_->Disconnect();
  mainForm_ = nullptr;
  clientSystem_->PrepareTerminate();
  clientSystem_.reset();
  loadedTables_.clear();
}

// Gives nullptr before DataSet and after PrepareTerminate, when there is no client system.
OrvikClient2::clsLocalNameData* clsSingleEventManager::LocalNameDataObject() const {
  return clientSystem_ ? clientSystem_->LocalSystemObject()->LocalNameDataObject() : nullptr;
}

void clsSingleEventManager::setScoreOption(bool value) {
  // Setting the value it already has must not mark the document modified. The option itself
  // reaches the folder's options in WriteManagerTables.
  if (value == scoreOption_) return;
  scoreOption_ = value;
  modifiedFlag_ = true;
  emit ModifiedFlagRefreshed();
}

// The table owns the returned record, so the pointer is good just while the record stays in it. An
// empty name gives nullptr even when creation is asked for, unless the table already holds such a
// key.
clsManagerScClass* clsSingleEventManager::ScoreClassData(const QString& className,
                                                          bool createWhenMissing) {
  if (auto* found = scoreClassTable_.Find(className)) return found->get();
  if (!createWhenMissing || className.isEmpty()) return nullptr;
  // Creating a record does not mark the document modified; an editor that fills it reports that
  // through NoticeScoreDataChanged.
  auto record = std::make_shared<clsManagerScClass>();
  scoreClassTable_.Add(record, className);
  return record.get();
}

namespace {

// The key is the start number as plain decimal text, 105 giving "105". BuildRunners and
// FileRunnersWithClasses form their keys the same way, and lookups across the runner table and the
// class lists depend on that.
QString RunnerTableKey(const OrvikClient2::clsManagerRunner& runner) {
  return QString::number(runner.StartNumber());
}

}  // namespace

void clsSingleEventManager::AppendExtraEntry(
    const std::shared_ptr<OrvikClient2::clsManagerRunner>& runner, bool noEvents) {
  const QString key = RunnerTableKey(*runner);
  // A start number already held would leave two records for one number:
  // the one held stays, and the class lists keep following the table.
  if (runnerTable_.HasKey(key)) return;
  runnerTable_.Add(runner, key);
  // A runner whose class is not in the class table is kept in the runner table alone.
  if (auto* classRecord = classTable_.Find(runner->ClassName())) {
    auto& list = runner->StartListStartTime() != OrvikClient2::kNoTime
                     ? (*classRecord)->StartTimeSettledRunnerList()
                     : (*classRecord)->StartTimeNoneRunnerList();
    if (!list.HasKey(key)) list.Add(runner, key);
  }
  // With noEvents neither flag is set. A caller adding many runners this way has to call
  // NoticeRunnerDataChanged afterwards, or the next save may skip the runner lists.
  if (noEvents) return;
  modifiedFlag_ = true;
  runnerListModifiedFlag_ = true;
  emit ModifiedFlagRefreshed();
}

// Works by start number, not by object identity: the record removed is whichever one the tables
// hold under the number of the runner passed in. A number that is not held is no error.
void clsSingleEventManager::DeleteEntry(const OrvikClient2::clsManagerRunner& runner,
                                        bool noEvents) {
  const QString key = RunnerTableKey(runner);
  if (runnerTable_.HasKey(key)) runnerTable_.Remove(key);
  if (auto* classRecord = classTable_.Find(runner.ClassName())) {
    // The runner is taken from both lists, so a start time changed since it
    // was filed leaves no stale entry behind.
    for (auto* list : {&(*classRecord)->StartTimeSettledRunnerList(),
                       &(*classRecord)->StartTimeNoneRunnerList()})
      if (list->HasKey(key)) list->Remove(key);
  }
  if (noEvents) return;
  runnerListModifiedFlag_ = true;
  emit StartListChanged();
}

void clsSingleEventManager::CreateNewClass(const QString& className) {
  auto record = std::make_shared<OrvikClient2::clsManagerClass>();
  record->setClassName(className);
  // The class is linked to the first course whose name has the same comparison form, and takes
  // that course's own spelling. Without a match the course name is left unset.
  const QString wanted = ManagerNames::ComparisonForm(className);
  for (const auto& course : courseTable_) {
    if (ManagerNames::ComparisonForm(course->CourseName()) != wanted) continue;
    record->setCourseName(course->CourseName());
    break;
  }
  record->setFileName(Common::basCommonFunction::NameToFileName(className));
  record->setFinishTimeLimit(OrvikClient2::kNoTime);
  record->setLimitRoundType(OrvikClient2::ortRoundUp);
  // A day has 1440 minutes, so with times held as fractions of a day this unit is one minute.
  record->setLimitRoundUnit(1.0 / 1440.0);
  record->setLimitTime(OrvikClient2::kNoTime);
  record->setLimitPercent(0);
  record->setWinningTime(0.0);
  // An empty name adds nothing either, yet the notice below still goes out.
  if (!className.isEmpty() && !classTable_.HasKey(className)) classTable_.Add(record, className);
  NoticeClassDataChanged();
}

void clsSingleEventManager::CreateNewCourse(const QString& courseName) {
  auto record = std::make_shared<OrvikClient2::clsManagerCourse>();
  record->setCourseName(courseName);
  record->setFileName(Common::basCommonFunction::NameToFileName(courseName));
  QString head;
  QString rest;
  // The short name is what follows the first hyphen: "A-Long" gives "Long". A name without a
  // hyphen is used whole.
  Common::CbasGeneral::SplitAtFirst(courseName, QStringLiteral("-"), head, rest, true);
  record->setCourseShortName(courseName.contains(u'-') ? rest : courseName);
  record->setIsLiftUpStart(false);
  record->setStartIsNotDefined(true);
  record->setFinishIsNotDefined(true);
  if (!courseName.isEmpty() && !courseTable_.HasKey(courseName)) courseTable_.Add(record, courseName);
  NoticeCourseDataChanged();
}

// In each of these notices the flags are set before the signals go out, so a receiver that asks
// ModifiedFlag already gets the new state.
void clsSingleEventManager::NoticeClassDataChanged() {
  modifiedFlag_ = true;
  emit ClassListChanged();
  emit ModifiedFlagRefreshed();
}

void clsSingleEventManager::NoticeCourseDataChanged() {
  modifiedFlag_ = true;
  emit CourseListChanged();
  emit ModifiedFlagRefreshed();
}

void clsSingleEventManager::NoticeRunnerDataChanged() {
  modifiedFlag_ = true;
  // WriteManagerTables leaves out the runner lists unless this flag is set; modifiedFlag_ alone
  // would not get changed runners written.
  runnerListModifiedFlag_ = true;
  emit StartListChanged();
  emit ModifiedFlagRefreshed();
}

void clsSingleEventManager::DrawStartTime(OrvikClient2::clsManagerClass& aManagerClass,
                                          bool aReDrawAllRunners) {
  StartTimeDraw::Draw(aManagerClass, aReDrawAllRunners, drawKeys_());
  // Both flags are set whether or not the draw changed a start time.
  modifiedFlag_ = true;
  runnerListModifiedFlag_ = true;
  emit ModifiedFlagRefreshed();
}

void clsSingleEventManager::NoticeScoreDataChanged() {
  modifiedFlag_ = true;
  emit ScoreDataChanged();
  emit ModifiedFlagRefreshed();
}

bool clsSingleEventManager::setUseTempFolder(bool value) {
  if (value == useTempFolder_) return true;
  if (!value) {
    // This deletes a whole folder tree, so folderPath_ must be the work copy here. The comparison
    // at the top ensures it: this branch is reached just when useTempFolder_ is true, and that
    // flag is set together with the work copy's path. Setting one without the other would delete
    // the event folder itself.
    QDir(folderPath_).removeRecursively();
    folderPath_ = eventFolderPath_;
    useTempFolder_ = false;
    return true;
  }
  const QString workCopy = WorkCopyFiles::CreateExclusiveFolder(
      Common::basCommonFunction::GetAppTempFolder(), Platform::Clock::Current().CurrentDateTime());
  if (workCopy.isEmpty()) {
    ShowFailure(QStringLiteral("RES_MESSAGE_WORK_COPY_FAILED"), QString());
    return false;
  }
  if (!WorkCopyFiles::CopyTree(Common::CbasGeneral::RemovePathSeparator(eventFolderPath_),
                               workCopy)) {
    // A partial copy would look, at the first save, as if files had been deleted.
    QDir(workCopy).removeRecursively();
    ShowFailure(QStringLiteral("RES_MESSAGE_WORK_COPY_FAILED"), eventFolderPath_);
    return false;
  }
  // The members change after the copy is complete, so any failure above leaves the document
  // working on the event folder as before.
  folderPath_ = workCopy;
  useTempFolder_ = true;
  return true;
}

// The numbers are compared exactly, so the smallest difference counts as a change. When all three
// values are equal nothing is flagged, and the next save leaves the cloud data alone.
void clsSingleEventManager::ChangeCloudResultRelease(double resultRelease, double courseRelease,
                                                     const QString& limitKey) {
  bool changed = false;
  if (resultRelease != cloudReleaseResult_) {
    cloudReleaseResult_ = resultRelease;
    changed = true;
  }
  if (courseRelease != cloudReleaseCourse_) {
    cloudReleaseCourse_ = courseRelease;
    changed = true;
  }
  if (limitKey != cloudReleaseLimitKey_) {
    cloudReleaseLimitKey_ = limitKey;
    // The last key remembers the latest non-empty one. Setting "K1" and then an empty key leaves
    // the limit key empty and the last key "K1", so the earlier key can still be offered again.
    if (!limitKey.isEmpty()) cloudReleaseLimitLastKey_ = limitKey;
    changed = true;
  }
  if (!changed) return;
  cloudReleaseModifiedFlag_ = true;
  modifiedFlag_ = true;
  emit ModifiedFlagRefreshed();
}

bool clsSingleEventManager::ConnectFolder() {
  if (!clientSystem_) return false;
  clientSystem_->Connect(folderPath_, false);
  // Success is judged by the status after the call. The path opened is the work copy while one is
  // in use.
  return clientSystem_->NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

// DataLoading goes out while the folder is still open, so receivers can read more through the
// client system. DataLoaded follows once the attempt is over, on failure too, with the outcome as
// its argument.
bool clsSingleEventManager::LoadData() {
  bool loaded = false;
  try {
    if (ConnectFolder()) {
      BuildManagerTables();
      emit DataLoading();
      clientSystem_->Disconnect();
      // Data that arrived from the cloud went into the work copy and would otherwise wait for the
      // next save to reach the event folder. If this copy-back fails, a message is shown but the
      // load still counts as successful.
      if (clientSystem_->NetworkSystemObject()->IsDataMovedFromCloud() && useTempFolder_)
        CopyBackToEventFolder(false);
      loaded = true;
    }
  } catch (const std::exception& error) {
    if (clientSystem_) clientSystem_->Disconnect();
    ShowFailure(QStringLiteral("RES_MESSAGE_LOAD_FAILED"), QString::fromUtf8(error.what()));
  }
  emit DataLoaded(loaded);
  return loaded;
}

// After a true result the caller has to call Disconnect, which closes the folder and emits
// DataLoaded. A false result emits no DataLoaded.
bool clsSingleEventManager::Connect() {
  try {
    if (!ConnectFolder()) return false;
    BuildManagerTables();
    emit DataLoading();
    return true;
  } catch (const std::exception& error) {
    clientSystem_->Disconnect();
    ShowFailure(QStringLiteral("RES_MESSAGE_LOAD_FAILED"), QString::fromUtf8(error.what()));
    return false;
  }
}

void clsSingleEventManager::Disconnect() {
  if (clientSystem_ && clientSystem_->NetworkStatus() != OrvikNetworkStatus::onsDisconnect)
    clientSystem_->Disconnect();
  emit DataLoaded(true);
}

bool clsSingleEventManager::SaveData(const QString& precedingResults) {
  bool saved = false;
  try {
    if (ConnectFolder()) {
      WriteManagerTables();
      emit DataSaving();
      // The multi-day data is replaced while the folder is still open and after the receivers of
      // DataSaving have run, so it is the later of the two writes.
      if (!precedingResults.isEmpty()) {
        clientSystem_->NetworkSystemObject()->SyncDataObject(QStringLiteral("MULTI-DAY"))
            ->RenewData(precedingResults);
        multiDayDataStored_ = true;
      }
      clientSystem_->Disconnect();
      // The client system is disconnected before the copy-back, so the work copy is closed while
      // its files are read. Without a work copy the event folder has been written directly and
      // nothing is left to do.
      saved = !useTempFolder_ || CopyBackToEventFolder(true);
    }
  } catch (const std::exception& error) {
    if (clientSystem_) clientSystem_->Disconnect();
    ShowFailure(QStringLiteral("RES_MESSAGE_SAVE_FAILED"), QString::fromUtf8(error.what()));
  }
  // WriteManagerTables clears the flag as soon as the tables are written, which is before the
  // copy-back. If the event folder's lock is then refused, the flag is false although the event
  // folder is unchanged, and it is set again here.
  if (!saved && !modifiedFlag_) {
    // What did not reach the event folder is still to be saved.
    modifiedFlag_ = true;
    emit ModifiedFlagRefreshed();
  }
  emit DataSaved(saved);
  return saved;
}

bool clsSingleEventManager::CopyBackToEventFolder(bool withSubfolders) {
  const QString eventFolder = Common::CbasGeneral::RemovePathSeparator(eventFolderPath_);
  // Holding the folder's lock while copying keeps a server from opening the
  // folder half copied; a root serving it refuses the lock, and the copy
  // would overwrite the race's journal under it.
  OrvikClient2::FolderLockFile lock;
  if (!lock.Take(eventFolder)) {
    ShowFailure(QStringLiteral("RES_MESSAGE_SAVE_FOLDER_LOCKED"), eventFolder);
    return false;
  }
  bool complete = true;
  if (withSubfolders) {
    complete = WorkCopyFiles::CopyTree(folderPath_, eventFolder);
  } else {
    for (const QString& name : Common::CbasGeneral::GetFileList(folderPath_, false, false)) {
      // The lock file in the event folder is held by this very call, so the work copy's own must
      // not replace it. The name is compared without regard to case.
      if (name.compare(WorkCopyFiles::kLockFileName, Qt::CaseInsensitive) == 0) continue;
      const QString source = Common::CbasGeneral::AddPathSeparator(folderPath_) + name;
      const QString target = Common::CbasGeneral::AddPathSeparator(eventFolder) + name;
      // The copy stands before the && on purpose: with the operands swapped, the first failure
      // would keep the remaining files from being copied.
      complete = WorkCopyFiles::CopyFileAtomically(source, target) && complete;
    }
  }
  if (!complete) {
    // The event folder's files that were not replaced stay as they were, and
    // none is moved away while the copy is incomplete.
    ShowFailure(QStringLiteral("RES_MESSAGE_SAVE_COPY_FAILED"), eventFolder);
    return false;
  }
  // Files deleted in the work copy are still in the event folder at this point. They are moved to
  // backups while the lock is held, so nobody opens the folder between the copy and the move.
  WorkCopyFiles::MoveMissingToBackups(eventFolder, folderPath_,
                                      Platform::Clock::Current().CurrentDateTime());
  lock.Release();
  return true;
}

bool clsSingleEventManager::ChangesDataExists() const {
  const QString path =
      OrvikClient2::DataFolderFiles::ResolvePath(folderPath_, QStringLiteral("Changes.dat"));
  const QFileInfo info(path);
  return !path.isEmpty() && info.isFile() && info.size() >= kChangesDataMinimumSize;
}

void clsSingleEventManager::RequireSaveEventData() {
  // The two flags serve different ends: this one makes the next save write the event settings, the
  // other shows that the document has unsaved changes.
  eventDataModifiedFlag_ = true;
  modifiedFlag_ = true;
  emit ModifiedFlagRefreshed();
}

void clsSingleEventManager::TakeOverEventData(const OrvikClient2::clsManagerEvent& written) {
  // Replaces the record, so pointers obtained earlier from ManagerEventData become invalid. The
  // copy is made before the old record is destroyed, so the document's own record may be passed
  // in.
  managerEventData_ = std::make_unique<OrvikClient2::clsManagerEvent>(written);
  RequireSaveEventData();
}

// The order matters: classes look up their courses, score points attach to the classes' score
// records, and filing needs both the runners and the classes. Class and course records already in
// memory win over the folder's, so edits not yet saved outlive a reload.
void clsSingleEventManager::BuildManagerTables() {
  OrvikClient2::clsDataSystem& data = *clientSystem_->DataSystemObject();
  // Event settings are taken from the folder on the first load after DataSet; later loads keep the
  // document's own record.
  if (!managerEventData_) {
    managerEventData_ = std::make_unique<OrvikClient2::clsManagerEvent>();
    managerEventData_->setEventData(*data.EventDataObject());
  }
  scoreOption_ = clientSystem_->OptionsDataObject()->IsUseScoreData();
  const auto* multiDay =
      dynamic_cast<const OrvikClient2::clsMultiDayData*>(data.DataObject(
          OrvikClient2::DataObjectRole::MultiDay));
  multiDayDataStored_ = multiDay != nullptr && multiDay->DataExists();
  BuildCourses();
  BuildClasses();
  if (!scorePointMemoryIsValid_) BuildScorePoints();
  BuildRunners();
  ReadStartPlan();
  FileRunnersWithClasses();

  const OrvikClient2::clsCloudData* cloud = clientSystem_->NetworkSystemObject()->CloudDataObject();
  // Without cloud data the release values stay as they are.
  if (cloud != nullptr) {
    cloudReleaseResult_ = cloud->ReleaseResultToPublicDate();
    cloudReleaseCourse_ = cloud->ReleaseCourseToPublicDate();
    cloudReleaseLimitKey_ = cloud->ReleaseLimitKey();
    cloudReleaseLimitLastKey_ = cloud->ReleaseLimitLastKey();
  }
  if (data.MainDataObject()->TemporaryDataCreated()) {
    // The tables were corrected while loading: the next save writes them.
    modifiedFlag_ = true;
    runnerListModifiedFlag_ = true;
    emit ModifiedFlagRefreshed();
  }
}

void clsSingleEventManager::BuildCourses() {
  const OrvikClient2::clsMainData& main = *clientSystem_->DataSystemObject()->MainDataObject();
  courseTable_ = Rekeyed(courseTable_, [](const auto& course) { return course.CourseName(); });
  const auto courses = main.CourseDataTable();
  // Held because records share option values with the loaded table. Tables of earlier loads are
  // kept too, since records made from them may still be in use.
  loadedTables_.push_back(courses);
  for (const auto& course : *courses) {
    // A course already held under this name keeps its edited record; the folder's version is
    // passed over.
    if (courseTable_.HasKey(course->CourseName())) continue;
    auto record = std::make_shared<OrvikClient2::clsManagerCourse>();
    record->setCourseData(*course);
    courseTable_.Add(record, course->CourseName());
  }
  courseOptionFields_ = CopyOfNames(main.CourseDataOptionFieldTable());
}

void clsSingleEventManager::BuildClasses() {
  OrvikClient2::clsDataSystem& data = *clientSystem_->DataSystemObject();
  const OrvikClient2::clsMainData& main = *data.MainDataObject();
  // The pointer is null when the data object is absent or of another type, and no score records
  // are then made here.
  const auto* score =
      dynamic_cast<const OrvikClient2::clsScoreData*>(data.DataObject(OrvikClient2::DataObjectRole::Score));
  classTable_ = Rekeyed(classTable_, [](const auto& record) { return record.ClassName(); });
  const auto classes = main.ClassDataTable();
  loadedTables_.push_back(classes);
  for (const auto& classData : *classes) {
    const QString name = classData->ClassName();
    if (classTable_.HasKey(name)) continue;
    auto record = std::make_shared<OrvikClient2::clsManagerClass>();
    record->setClassData(*classData);
    // A class that names no course runs the course of its own name, if there is one: class "W21"
    // gets course "W21". This is why courses are built first.
    if (record->CourseName().isEmpty() && courseTable_.HasKey(name)) record->setCourseName(name);
    classTable_.Add(record, name);
    // Score data is looked up by the class's object id but stored under its name, the key
    // ScoreClassData uses.
    const OrvikClient2::clsScoreClassData* scoreClass =
        score ? score->ScoreClassData(classData->ObjectId()) : nullptr;
    if (scoreClass != nullptr && !scoreClassTable_.HasKey(name)) {
      auto scoreRecord = std::make_shared<clsManagerScClass>();
      scoreRecord->setScoreClassData(*scoreClass);
      scoreClassTable_.Add(scoreRecord, name);
    }
  }
  classOptionFields_ = CopyOfNames(main.ClassDataOptionFieldTable());
}

void clsSingleEventManager::BuildScorePoints() {
  const auto* score = dynamic_cast<const OrvikClient2::clsScoreData*>(
      clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Score));
  scoreUnitNumbers_.Clear();
  QStringList names;
  if (score != nullptr && score->ControlNameTable() != nullptr) {
    for (const QString& name : *score->ControlNameTable()) {
      // Skipping empty and repeated names here keeps the list of names and the unit number table
      // in step, one entry each.
      if (name.isEmpty() || scoreUnitNumbers_.HasKey(name)) continue;
      names << name;
      scoreUnitNumbers_.Add(score->UnitNumberListFromControlCode(name), name);
    }
  }
  scoreControlNames_.Clear();
  for (const QString& name : basScoreControlOrder::Sorted(names)) scoreControlNames_.Add(name, name);
  // Every score record starts again with empty point tables, including those whose class has no
  // score data in the folder, so points from before do not linger.
  for (const auto& record : scoreClassTable_) {
    record->setControlPointTable(std::make_shared<clsManagerScClass::PointTable>());
    record->setControlPointMultipleTable(std::make_shared<clsManagerScClass::MultipleTable>());
  }
  if (score != nullptr) {
    for (const auto& scoreClass : score->ScoreClassTable()) {
      const OrvikClient2::clsClassData* classData = scoreClass->ClassDataObject();
      if (classData == nullptr) continue;
      clsManagerScClass* record = ScoreClassData(classData->ClassName(), false);
      if (record == nullptr) {
        auto created = std::make_shared<clsManagerScClass>();
        created->setScoreClassData(*scoreClass);
        scoreClassTable_.Add(created, classData->ClassName());
        record = created.get();
      }
      for (const QString& name : scoreControlNames_) {
        const float point = scoreClass->ControlPoint(name);
        // Zero points leave no entry, so a control missing from a class's point table counts as
        // worth nothing to it.
        if (point != 0) record->SetControlPoint(name, point, scoreClass->ControlPointMultiple(name));
      }
    }
  }
  // From now on loads keep the controls and points in memory, until DataSet or
  // setScorePointMemoryIsValid clears the flag.
  scorePointMemoryIsValid_ = true;
}

void clsSingleEventManager::BuildRunners() {
  const OrvikClient2::clsMainData& main = *clientSystem_->DataSystemObject()->MainDataObject();
  // With unsaved runner changes the table in memory is kept, filed anew by current start numbers,
  // and the folder just adds numbers it lacks. Without them the table is emptied and taken wholly
  // from the folder.
  if (runnerListModifiedFlag_)
    runnerTable_ = Rekeyed(runnerTable_, [](const auto& runner) {
      return QString::number(runner.StartNumber());
    });
  else
    runnerTable_.Clear();
  for (const auto& runner : *main.RunnerDataTable()) {
    const QString key = QString::number(runner->StartNumber());
    if (runnerTable_.HasKey(key)) continue;
    auto record = std::make_shared<OrvikClient2::clsManagerRunner>();
    record->setRunnerData(*runner);
    runnerTable_.Add(record, key);
  }
  runnerOptionFields_ = CopyOfNames(main.RunnerDataOptionFieldTable());
  startListFieldString_ = main.StartListFieldString();
  openListFieldString_ = main.OpenListFieldString();
}

void clsSingleEventManager::FileRunnersWithClasses() {
  using RunnerList = OrvikClient2::clsManagerClass::RunnerList;
  // Each class gets new, empty lists, because runners may have changed class or start time since
  // the last filing.
  for (const auto& record : classTable_) {
    record->setStartTimeNoneRunnerList(std::make_shared<RunnerList>());
    record->setStartTimeSettledRunnerList(std::make_shared<RunnerList>());
  }
  for (const auto& runner : runnerTable_) {
    auto* found = classTable_.Find(runner->ClassName());
    // Runners of an unknown class stay in the runner table but appear in no class list.
    if (found == nullptr) continue;
    RunnerList& list = runner->StartListStartTime() != OrvikClient2::kNoTime
                           ? (*found)->StartTimeSettledRunnerList()
                           : (*found)->StartTimeNoneRunnerList();
    const QString key = QString::number(runner->StartNumber());
    if (!list.HasKey(key)) list.Add(runner, key);
  }
}

void clsSingleEventManager::WriteManagerTables() {
  OrvikClient2::clsClientSystem& client = *clientSystem_;
  basEventManager::WriteClassTable(client, classTable_, classOptionFields_, scoreClassTable_);
  basEventManager::WriteCourseTable(client, courseTable_, courseOptionFields_);
  basEventManager::WriteScoreTable(client, classTable_, scoreClassTable_, scoreControlNames_,
                                   scoreUnitNumbers_);
  // Unchanged runner lists are not rewritten. The flag is cleared after both writes, so an
  // exception in either leaves it set and the next save tries again.
  if (runnerListModifiedFlag_) {
    basEventManager::WriteRunnerListTable(client, runnerTable_, runnerOptionFields_, false, QString());
    basEventManager::WriteRunnerListTable(client, runnerTable_, runnerOptionFields_, true, QString());
    runnerListModifiedFlag_ = false;
  }
  WriteStartPlan();
  if (eventDataModifiedFlag_ && managerEventData_) {
    client.DataSystemObject()->EventDataObject()->Refresh(*managerEventData_);
    eventDataModifiedFlag_ = false;
  }
  OrvikClient2::clsOptionsData& options = *client.OptionsDataObject();
  // The option is compared with what the folder lists, not with an earlier value in memory. If
  // "Score" is listed and the option is on, nothing changes; an entry is added or removed just
  // when the two disagree.
  const bool listed = options.DataNameList().contains(QStringLiteral("SCORE"), Qt::CaseInsensitive);
  if (listed != scoreOption_) {
    if (scoreOption_)
      options.AddOptionData(QStringLiteral("SCORE"), OrvikClient2::clsScoreData::kScoreFileName);
    else
      options.RemoveOptionData(QStringLiteral("SCORE"));
  }
  if (cloudReleaseModifiedFlag_) {
    client.NetworkSystemObject()->CloudDataObject()->ChangeCloudResultRelease(
        cloudReleaseResult_, cloudReleaseCourse_, cloudReleaseLimitKey_);
    cloudReleaseModifiedFlag_ = false;
  }
  // This means the tables were written to the open folder, not yet that the save succeeded;
  // SaveData sets the flag again if a later step fails.
  modifiedFlag_ = false;
  emit ModifiedFlagRefreshed();
}

// The start plan goes by folder path instead of through the client system. It uses folderPath_, so
// with a work copy it reaches the event folder by the copy-back like the other files.
void clsSingleEventManager::WriteStartPlan() { basStartPlanFile::Write(folderPath_, classTable_); }

void clsSingleEventManager::ReadStartPlan() { basStartPlanFile::Read(folderPath_, classTable_); }

void clsSingleEventManager::ShowFailure(const QString& resourceKey, const QString& description) const {
  // The same text goes to the debug log and the message box, so a failure can still be traced
  // after the box is closed. An empty description adds no trailing space.
  const QString text = Common::basCommonFunction::GetResourceText(resourceKey) +
                       (description.isEmpty() ? QString() : QLatin1Char(' ') + description);
  Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsSingleEventManager: ") + text);
  Platform::Prompt::Message message;
  message.text = text;
  message.title = Common::basCommonFunction::GetResourceText(QStringLiteral("RES_EVENT_MANAGER_EVENT_EDIT"));
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace OrvikEventManager2
