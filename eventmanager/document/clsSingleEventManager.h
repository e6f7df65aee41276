#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "client/multiday/MultiDayTables.h"
#include "eventmanager/classes/StartTimeDraw.h"
#include "eventmanager/document/ManagerTables.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsLocalNameData;
class clsManagerEvent;
}  // namespace OrvikClient2

namespace OrvikEventManager2 {

class clsManagerConfig;
class clsManagerScClass;

// The document of one single event in the event manager. It owns a private
// client system that opens the event's folder (or the document's work copy
// of it) as its own root node only while it loads or saves; in between it
// keeps the event in tables of editable records, which the editing windows
// change in place before they call the document's notices. It never listens
// and never joins a network.
//
// With the work copy on, every load and save goes to a private copy of the
// folder; a save copies the copy back over the event folder, each file
// through a temporary file, and keeps the files the copy no longer holds in
// the folder's "Old". A root serving the event folder (its lock held) stops
// the copy-back, and the folder's lock file is never touched by the copy.
class clsSingleEventManager : public QObject {
  Q_OBJECT

 public:
  explicit clsSingleEventManager(QObject* parent = nullptr);
  ~clsSingleEventManager() override;

  // Makes the private client system for the event folder; first of all.
  void DataSet(const QString& folderPath, QWidget* mainWindow, clsManagerConfig* managerConfig);
  QWidget* MainFormObject() const { return mainForm_; }
  // Shuts the client system down; the document is not used again.
  void PrepareTerminate();
  clsManagerConfig* ManagerConfigObject() const { return managerConfig_; }
  OrvikClient2::clsLocalNameData* LocalNameDataObject() const;
  OrvikClient2::clsClientSystem* ClientSystemObject() const { return clientSystem_.get(); }

  ClassTableType& ClassTable() { return classTable_; }
  void setClassTable(ClassTableType table) { classTable_ = std::move(table); }
  const NameTableType& ClassOptionFieldTable() const { return classOptionFields_; }
  CourseTableType& CourseTable() { return courseTable_; }
  void setCourseTable(CourseTableType table) { courseTable_ = std::move(table); }
  const NameTableType& CourseOptionFieldTable() const { return courseOptionFields_; }
  RunnerTableType& RunnerTable() { return runnerTable_; }
  void setRunnerTable(RunnerTableType table) { runnerTable_ = std::move(table); }
  const NameTableType& RunnerOptionFieldTable() const { return runnerOptionFields_; }
  QString StartListFieldString() const { return startListFieldString_; }
  QString OpenListFieldString() const { return openListFieldString_; }

  // Score orienteering in use; a change marks the document modified.
  bool ScoreOption() const { return scoreOption_; }
  void setScoreOption(bool value);
  ScoreClassTableType& ScoreClassTable() { return scoreClassTable_; }
  void setScoreClassTable(ScoreClassTableType table) { scoreClassTable_ = std::move(table); }
  // The score record of the class; a new empty one when missing and asked
  // to create, else nullptr.
  clsManagerScClass* ScoreClassData(const QString& className, bool createWhenMissing);
  NameTableType& ScoreControlNameTable() { return scoreControlNames_; }
  void setScoreControlNameTable(NameTableType table) { scoreControlNames_ = std::move(table); }
  NameTableType& ScoreUnitNumberListTable() { return scoreUnitNumbers_; }
  void setScoreUnitNumberListTable(NameTableType table) { scoreUnitNumbers_ = std::move(table); }
  // While true a load leaves the score controls and points as they are.
  void setScorePointMemoryIsValid(bool value) { scorePointMemoryIsValid_ = value; }

  QString FolderPath() const { return folderPath_; }
  QString EventFolderPath() const { return eventFolderPath_; }
  bool ModifiedFlag() const { return modifiedFlag_; }
  bool RunnerListModifiedFlag() const { return runnerListModifiedFlag_; }
  bool UseTempFolder() const { return useTempFolder_; }
  // On: copies the event folder into a new private work copy, which every
  // load and save then uses. Off: deletes the work copy (it does not save).
  // False, with the work copy left off and a message shown, when no work
  // copy could be made.
  bool setUseTempFolder(bool value);

  double CloudReleaseResultToPublicDate() const { return cloudReleaseResult_; }
  double CloudReleaseCourseToPublicDate() const { return cloudReleaseCourse_; }
  QString CloudReleaseLimitKey() const { return cloudReleaseLimitKey_; }
  QString CloudReleaseLimitLastKey() const { return cloudReleaseLimitLastKey_; }
  // The values reach the cloud data at the next save; a change marks the document modified.
  void ChangeCloudResultRelease(double resultRelease, double courseRelease, const QString& limitKey);

  // Opens the folder, builds the tables and closes it again.
  bool LoadData();
  // Opens the folder and builds the tables; the folder stays open until Disconnect.
  bool Connect();
  void Disconnect();
  // Writes every table back and, with the work copy, copies it back over
  // the event folder. A non-empty `precedingResults` replaces the
  // "MULTI-DAY" data. False, with the document left modified and the work
  // copy kept, when anything could not be written or copied back.
  bool SaveData(const QString& precedingResults = QString());

  // Clears the modified flag alone (the runner lists are still written next time).
  void CancelModifedFlag() { modifiedFlag_ = false; }

  // Record operations of the editing windows. A runner goes into the runner
  // table under its start number and into its class's list by its start
  // time; without `noEvents` the runner list is marked modified (appending
  // also marks the document modified and refreshes the flag). A new class or
  // course takes the file-name form of its name; a name already held drops
  // the new record, and the document is marked modified either way.
  void AppendExtraEntry(const std::shared_ptr<OrvikClient2::clsManagerRunner>& runner,
                        bool noEvents);
  void DeleteEntry(const OrvikClient2::clsManagerRunner& runner, bool noEvents);
  void CreateNewClass(const QString& className);
  void CreateNewCourse(const QString& courseName);
  // An editor's report of what it changed in the records.
  void NoticeClassDataChanged();
  void NoticeCourseDataChanged();
  void NoticeRunnerDataChanged();
  void NoticeScoreDataChanged();
  // Draws the start times of the class from its plan (a class without one
  // is left as it is) and marks the document and its entry list modified;
  // the caller tells the pages that the start list changed.
  void DrawStartTime(OrvikClient2::clsManagerClass& aManagerClass, bool aReDrawAllRunners);
  // Where every draw takes its freshly seeded keys; the secure source unless a test sets one.
  void setDrawKeySourceFactory(StartTimeDraw::KeySourceFactory factory) { drawKeys_ = std::move(factory); }
  // "Changes.dat" of the folder in use holds at least 20 bytes.
  bool ChangesDataExists() const;
  // Nothing before the first load.
  OrvikClient2::clsManagerEvent* ManagerEventData() const { return managerEventData_.get(); }
  // The event settings are written at the next save.
  void RequireSaveEventData();
  // Takes the settings the event-data dialog wrote as the document's own
  // record, to be written at the next save.
  void TakeOverEventData(const OrvikClient2::clsManagerEvent& written);
  bool MultiDayDataStored() const { return multiDayDataStored_; }

  // Brings the runners of the stage `stageId` in line with the multi-day
  // entries (each keyed "MULTI_ENTRY_" and its id): runners that came from
  // entries are removed (`replace`; `overwrite` for those whose entry is in
  // the table) or kept, every entry that runs the stage and has no runner
  // gets one, with a free start number stored back into the entry, and the
  // classes and courses the new runners name are created. A start number
  // already held is reported through the prompt and its runner left out.
  // `saveDirectly` writes the tables through the connected client system
  // instead of marking the document modified. Runners whose entry id is in
  // `deletedEntryIds` keep their place and lose the id.
  void ApplyEntryDataTable(const QString& stageId, const OrvikClient2::MultiDayEntryTable& entries,
                           bool replace, bool overwrite, bool saveDirectly,
                           const NameTableType* deletedEntryIds);

 signals:
  void DataLoaded(bool succeeded);
  void DataSaved(bool succeeded);
  void DataLoading();
  void DataSaving();
  void Terminating();
  void ClassListChanged();
  void CourseListChanged();
  void StartListChanged();
  void ScoreDataChanged();
  void ModifiedFlagRefreshed();

 private:
  bool ConnectFolder();
  void BuildManagerTables();
  void BuildCourses();
  void BuildClasses();
  void BuildScorePoints();
  void BuildRunners();
  void FileRunnersWithClasses();
  void WriteManagerTables();
  void WriteStartPlan();
  void ReadStartPlan();
  // Copies the work copy's files (all of them, or only its plain files)
  // back over the event folder under the folder's lock, then keeps the
  // files the copy lacks in "Old". False, with a message, when a root holds
  // the folder or a file could not be copied.
  bool CopyBackToEventFolder(bool withSubfolders);
  void ShowFailure(const QString& resourceKey, const QString& description) const;

  QString folderPath_;
  QString eventFolderPath_;
  bool useTempFolder_ = false;
  QPointer<QWidget> mainForm_;
  clsManagerConfig* managerConfig_ = nullptr;
  std::unique_ptr<OrvikClient2::clsClientSystem> clientSystem_;
  // The loaded class and course tables whose option values the records share.
  std::vector<std::shared_ptr<const void>> loadedTables_;

  ClassTableType classTable_;
  NameTableType classOptionFields_;
  CourseTableType courseTable_;
  NameTableType courseOptionFields_;
  RunnerTableType runnerTable_;
  NameTableType runnerOptionFields_;
  QString startListFieldString_;
  QString openListFieldString_;
  bool scoreOption_ = false;
  ScoreClassTableType scoreClassTable_;
  NameTableType scoreControlNames_;
  NameTableType scoreUnitNumbers_;
  bool scorePointMemoryIsValid_ = false;
  std::unique_ptr<OrvikClient2::clsManagerEvent> managerEventData_;
  bool multiDayDataStored_ = false;

  StartTimeDraw::KeySourceFactory drawKeys_ = StartTimeDraw::SecureKeys();
  bool modifiedFlag_ = false;
  bool runnerListModifiedFlag_ = false;
  bool eventDataModifiedFlag_ = false;
  bool cloudReleaseModifiedFlag_ = false;
  double cloudReleaseResult_ = 0.0;
  double cloudReleaseCourse_ = 0.0;
  QString cloudReleaseLimitKey_;
  QString cloudReleaseLimitLastKey_;
};

}  // namespace OrvikEventManager2
