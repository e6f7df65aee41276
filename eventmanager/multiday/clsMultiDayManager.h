#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "client/multiday/MultiDayTables.h"
#include "client/styles/GeneratedDataWriter.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsMultiDayClassData;
class clsMultiDayEntryData;
class clsMultiDayEventData;
class clsMultiDayEventResult;
class clsMultiDayResultData;
class clsMultiDayRsltClcMethd;
class clsMultiDayXmlData;
}  // namespace OrvikClient2

namespace Platform {
class Prompt;
}

namespace OrvikEventManager2 {

class clsManagerConfig;
class clsSingleEventManager;

// The event manager's document of one multi-day series. The series folder
// holds the definition (name, stages, calculation method), the classes, the
// entries over all days and the results brought in from each stage; each
// stage is an ordinary event folder elsewhere, read through a short-lived
// single-event document. The manager owns a private client system that
// never connects, and reports every change through its signals, which the
// series windows redraw on. It is its client system's source of multi-day
// XML, so a style export or print of the series sees the series' totals.
class clsMultiDayManager : public QObject, public OrvikClient2::MultiDayDataGenerator {
  Q_OBJECT

 public:
  using TextTable = Platform::KeyedCollection<QString>;
  using ResultList = Platform::KeyedCollection<std::shared_ptr<OrvikClient2::clsMultiDayEventResult>>;

  explicit clsMultiDayManager(QObject* parent = nullptr);
  ~clsMultiDayManager() override;

  // `fileDialog` asks for a moved stage folder while the stages load; without
  // one a missing folder is skipped silently.
  void DataSet(const QString& folderPath, QWidget* mainWindow, clsManagerConfig* managerConfig,
               Platform::Prompt* fileDialog);
  // Shuts the private client system down; the manager is not used again.
  void PrepareTerminate();

  QWidget* MainFormObject() const { return mainForm_; }
  OrvikClient2::clsClientSystem* ClientSystemObject() const { return clientSystem_.get(); }
  clsManagerConfig* ManagerConfigObject() const { return managerConfig_; }
  QString FolderPath() const { return folderPath_; }
  QString MultiDayEventFolder() const { return folderPath_; }

  // The series folder files. A missing definition gives false.
  bool LoadDefinitionFile();
  void SaveDefinitionFile();
  void SaveMultiDayClassData();
  // Classes, entries, temporary entries and every stage's results and entry
  // commands. False, with the data-error window open, when the entry file
  // has errors; the results are not read then.
  bool LoadEntryAndResult();
  void SaveEventResult(const QString& aEventId, const ResultList& aResultList,
                       const TextTable& aEntryCommandTable);

  // Stage data through short-lived single-event documents.
  void LoadInitialSingleEventData();
  void ReloadInitialSingleEventData(const QString& aEventId);
  void LoadDataFromSingleEventManager(const QString& aEventId, clsSingleEventManager& aManager);
  // Writes the entries into the start list of every stage whose folder
  // opens, each stage saved at once; raises LoadInitialSingleEventDataFinished
  // once at the end, also when no stage could be reached.
  void ApplyEntryDataTableToSingle(const OrvikClient2::MultiDayEntryTable& aEntryDataTable,
                                   bool aReplace, bool aOverwrite);

  // The series as multi-day XML, its totals computed afresh at each call.
  std::unique_ptr<OrvikClient2::clsMultiDayXmlData> MultiDayXmlData();
  std::unique_ptr<OrvikClient2::GeneratedDataWriter> PrepareMultiDayXmlData() override;
  // The series as the stage `aEventId` sees it, as the XML text a stage
  // folder keeps; empty when it cannot be built.
  QString GetPrecedingResults(const QString& aEventId);

  // "MultiDayEntry.dat" of the series. The backup copies it into "Old"
  // under a name no other backup has (nothing to do without the file); both
  // raise Platform::RuntimeError and leave the entry file as it was.
  QString BackupEntryFile() const;
  void SaveEntryFile() const;
  QString EntryFilePath() const;
  // The stage ids in the order of SingleEventDataList.
  QStringList StageIdList() const;

  void NoticeSingleEventDataRefreshed() { emit SingleEventDataRefreshed(); }
  void NoticeClassDataRefreshed() { emit ClassDataRefreshed(); }
  void NoticeEntryDataRefreshed() { emit EntryDataRefreshed(); }

  std::shared_ptr<OrvikClient2::clsMultiDayResultData> SumUpResults() const;

  // A stage of an id already held is not added; both raise SingleEventDataRefreshed.
  void AddSingleEvent(const QString& aEventId, const QString& aFolderPath,
                      const QString& aDisplayName);
  // The stage's result file goes with it; its entry commands stay on disk.
  void DeleteSingleEvent(const QString& aEventId);

  const QStringList& ErrorList() const { return errorList_; }
  QString MultiDayEventName() const { return multiDayEventName_; }
  void setMultiDayEventName(const QString& value);
  int SingleEventCount() const { return stages_->Count(); }
  OrvikClient2::MultiDayEntryTable& EntryDataTable() const { return *entries_; }
  void setEntryDataTable(OrvikClient2::MultiDayEntryTable value) { *entries_ = std::move(value); }
  OrvikClient2::MultiDayEntryTable& TempEntryDataTable() const { return *tempEntries_; }
  OrvikClient2::MultiDayEventTable& SingleEventDataTable() const { return *stages_; }
  std::shared_ptr<OrvikClient2::clsMultiDayEventData> SingleEventData(const QString& aEventId) const;
  std::shared_ptr<OrvikClient2::clsMultiDayEventData> SingleEventData(int position) const;
  bool MultiDayDataStored(const QString& aEventId) const;
  void setMultiDayDataStored(const QString& aEventId, bool value);
  // The stages by date, then by id; an undated stage first.
  OrvikClient2::MultiDayEventTable SingleEventDataList() const;
  int ResultDataCount(const QString& aEventId) const;
  TextTable ResultEntryCommandTable(const QString& aEventId) const;
  OrvikClient2::MultiDayClassTable& MultiDayClassTable() const { return *classes_; }
  void setMultiDayClassTable(OrvikClient2::MultiDayClassTable value) { *classes_ = std::move(value); }
  std::shared_ptr<OrvikClient2::clsMultiDayClassData> MultiDayClassData(const QString& aObjectId) const;
  std::shared_ptr<OrvikClient2::clsMultiDayClassData> MultiDayClassData(int position) const;
  OrvikClient2::clsMultiDayRsltClcMethd& ResultCalcMethod() const { return *method_; }

  // A stage id names files of the series folder: only one that cannot reach
  // outside it (no path separator, "..", nor ":") is used for a file name.
  static bool IsFileSafeEventId(const QString& aEventId);
  // What the add-stage dialog takes: letters, digits and "_".
  static bool IsTypedEventIdValid(const QString& aEventId);
  QString FilePath(const QString& fileName) const;

 signals:
  void SingleEventDataRefreshed();
  void SingleEventDataLoading(const QString& aEventId);
  void SingleEventDataLoaded(const QString& aEventId);
  void LoadInitialSingleEventDataFinished();
  void ResultDataLoaded();
  void EventNameRefreshed();
  void ClassDataRefreshed();
  void EntryDataRefreshed();
  void ResultDataRefreshed();

 private:
  bool LoadEntryData();
  void LoadResultData();
  void LoadMultiDayClassData(const QString& path);
  std::shared_ptr<OrvikClient2::clsMultiDayEntryData> FindEntryData(const QString& aObjectId) const;
  void CheckCsvFile(const QString& path) const;
  // Loads the stage when its folder exists; true when it was read.
  bool LoadStage(const OrvikClient2::clsMultiDayEventData& stage);
  bool AskForMovedFolder(OrvikClient2::clsMultiDayEventData& stage);
  void ShowErrorWindow(const QStringList& lines) const;
  // The path of a stage's file, or empty for an id that may not name a file.
  QString StageFilePath(const QString& prefix, const QString& aEventId) const;

  QString folderPath_;
  QPointer<QWidget> mainForm_;
  clsManagerConfig* managerConfig_ = nullptr;
  Platform::Prompt* fileDialog_ = nullptr;
  std::unique_ptr<OrvikClient2::clsClientSystem> clientSystem_;
  QString multiDayEventName_;
  std::shared_ptr<OrvikClient2::MultiDayEventTable> stages_;
  TextTable storedFlags_;
  std::shared_ptr<OrvikClient2::MultiDayEntryTable> entries_;
  std::shared_ptr<OrvikClient2::MultiDayEntryTable> tempEntries_;
  Platform::KeyedCollection<int> resultCounts_;
  Platform::KeyedCollection<TextTable> entryCommands_;
  std::shared_ptr<OrvikClient2::MultiDayClassTable> classes_;
  std::shared_ptr<OrvikClient2::clsMultiDayRsltClcMethd> method_;
  QStringList errorList_;
};

}  // namespace OrvikEventManager2
