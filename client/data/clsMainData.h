#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "client/base/MainChangesReceiver.h"
#include "client/base/OrvikDataEventTypes.h"
#include "client/data/CardNumberIndex.h"
#include "client/data/MainTables.h"
#include "client/data/basRunnerListTable.h"
#include "client/data/clsDataEventItem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsRunnerDataSnapshot.h"
#include "client/entities/MainDataLink.h"
#include "client/entities/PersonalDataLink.h"
#include "client/network/clsSyncData.h"
#include "common/IdentityOrderedTable.h"

namespace OrvikClient2 {

class DataErrorWindowLink;
class MainRecordApplier;
class RelayStartLink;
class WarningDataLink;

// The event held in memory on every node: the tables of intermediate points,
// courses, classes, categories and runners, the suspicious runners, the
// card-number index, the option columns of each table file, the ranking and
// format settings copied from the event settings, the counts of entries,
// starters and finishers, and the problems met while loading.
//
// The tables are filled from the data folder's table files when the initial
// data arrive, changed afterwards only by replayed change records and by each
// runner's own status check, and examined after each batch by the refresh
// check, which tells listeners what happened to whom (data events).
//
// Every load builds new tables: a caller that holds a table from an earlier
// load keeps that load's contents.
class clsMainData : public QObject,
                    public MainDataLink,
                    public MainChangesReceiver,
                    public basRunnerListTable::RunnerEntrySink {
  Q_OBJECT

 public:
  template <class T>
  using Table = Platform::KeyedCollection<T>;
  using RunnerTable = Table<std::shared_ptr<clsRunnerData>>;
  using SuspiciousTable = Common::IdentityOrderedTable<clsRunnerData*>;
  using NameTable = Table<QString>;
  using DataEventItems = QList<std::shared_ptr<clsDataEventItem>>;
  using SnapshotTable = Table<std::shared_ptr<clsRunnerDataSnapshot>>;

  explicit clsMainData(QObject* parent = nullptr);
  ~clsMainData() override;

  // Tables: the table objects themselves, not copies.
  std::shared_ptr<const Table<std::shared_ptr<clsCourseData>>> CourseDataTable() const;
  std::shared_ptr<const Table<std::shared_ptr<clsClassData>>> ClassDataTable() const;
  std::shared_ptr<const Table<std::shared_ptr<clsCategoryData>>> CategoryDataTable() const;
  std::shared_ptr<const RunnerTable> RunnerDataTable() const { return runners_; }
  // The runners with suspicious messages, in the order of their identities.
  std::shared_ptr<const SuspiciousTable> SuspiciousRunnerTable() const { return suspicious_; }
  std::shared_ptr<const Table<std::shared_ptr<clsInterPointData>>> IntermediatePointTable() const;
  std::shared_ptr<const NameTable> CourseDataOptionFieldTable() const;
  std::shared_ptr<const NameTable> ClassDataOptionFieldTable() const;
  std::shared_ptr<const NameTable> ClassDataOtherValidFieldTable() const;
  bool ClassDataOptionFieldIsValidForOther(const QString& aFieldName) const;
  // For the score data, which adds the class columns it reads as its own.
  NameTable& ClassDataOtherValidFields() { return *classOtherValidFields_; }
  std::shared_ptr<const NameTable> RunnerDataOptionFieldTable() const;
  std::shared_ptr<const NameTable> IntermediatePointOptionFieldTable() const;

  // Records by object identity, or by 1-based position in table order;
  // nullptr for a missing key or position.
  clsCourseData* CourseData(const QString& courseId) const;
  clsCourseData* CourseData(int position) const;
  clsClassData* ClassData(const QString& classId) const;
  clsClassData* ClassData(int position) const;
  clsCategoryData* CategoryData(const QString& categoryId) const;
  clsCategoryData* CategoryData(int position) const;
  clsRunnerData* RunnerData(const QString& runnerId) const override;
  clsRunnerData* RunnerData(int position) const;
  clsInterPointData* IntermediatePointData(const QString& pointId) const;

  // Settings copied from the event settings.
  int MilliSecOrder() const override { return settings_.MilliSecOrder; }
  bool RoundedUpFlag() const override { return settings_.RoundedUpFlag; }
  bool UseMsecForRank() const { return settings_.UseMsecForRank; }
  bool RankTimeOverLower() const override { return settings_.RankTimeOverLower; }
  bool CheckGrossTimeOverFlag() const override { return settings_.CheckGrossTimeOverFlag; }
  bool FormatDisqFlag() const override { return settings_.FormatDisqFlag; }
  QString FormatDisqExpression() const override { return settings_.FormatDisqExpression; }
  bool IgnoreLatePossibilityFlag() const override { return settings_.IgnoreLatePossibilityFlag; }
  double LateStartAlert() const override { return settings_.LateStartAlert; }
  double EarlyStartAlert() const override { return settings_.EarlyStartAlert; }
  // Name display defaults from the personal data; 2 selects the second form.
  int RunnerNameDefault() const override { return runnerNameDefault_; }
  int ClubNameDefault() const override { return clubNameDefault_; }
  int CountryNameDefault() const override { return countryNameDefault_; }

  bool SuspiciousRunnerTableRefreshedFlag() const { return suspiciousRefreshed_; }
  int EntryCount() const { return entryCount_; }
  int PreEntryCount() const { return entryCount_ - openEntryCount_; }
  int OpenEntryCount() const { return openEntryCount_; }
  int StartCount() const { return startCount_; }
  int NotStartCount() const { return entryCount_ - startCount_; }
  int FinishCount() const { return finishCount_; }
  int NotFinishCount() const { return startCount_ - finishCount_; }
  // The last initial load met problems that are not being ignored.
  bool ErrorExistsFlag() const;
  // With errors ignored, the tables in memory differ from the files.
  bool TemporaryDataCreated() const { return temporaryDataCreated_; }
  // One text per problem of the last initial load and the start-time check.
  const QStringList& InitDataErrorList() const { return initDataErrors_; }

  // Data events of the current batch.
  void AddRunnerToCheckTable(const clsRunnerData& runnerDataObject);
  // A runner renumbered within the batch keeps its snapshot under its new
  // identity, so that the batch's refresh check still compares it.
  void RenameRunnerSnapshot(const QString& oldId, const QString& newId);
  const SnapshotTable& PreviousRunnerSnapshotTable() const { return *snapshots_; }
  const clsRunnerDataSnapshot* PreviousRunnerSnapshot(const QString& runnerId) const;
  const DataEventItems& DataEventList() const { return dataEvents_; }
  const DataEventItems& DataEventHistory() const { return dataEventHistory_; }
  bool InitializingFlag() const override { return initializing_; }

  // The runners holding the card number; nullptr when none does. The index's
  // own list: read it, never change it.
  const CardNumberIndex::RunnerList* RunnerListFromCardNumber(int32_t cardNumber) const;

  QString StartListFieldString() const { return tables_->StartListFieldString; }
  QString OpenListFieldString() const { return tables_->OpenListFieldString; }
  OrvikCardReaderTimingMode CardReaderTimingMode() const { return ocrtmSecondary; }
  bool UseMultiCardFlag() const { return tables_->UseMultiCardFlag; }

  // Distinct first club names, sorted; a new list on every call.
  QStringList ClubList() const;

  // For the data system: collaborators, set once before Init.
  void setDebugMode(bool debugMode) { debugMode_ = debugMode; }
  void SetMainFormObject(QObject* mainForm);
  void SetEventDataObject(clsEventData* eventData);
  void SetPersonalDataObject(PersonalDataLink* personalData);
  void SetWarningDataObject(WarningDataLink* warningData) { warningData_ = warningData; }
  void SetDataErrorWindow(DataErrorWindowLink* window) { errorWindow_ = window; }
  void SetRelayStartObject(const RelayStartLink* relayStart) { relayStart_ = relayStart; }
  void SetCourseSyncDataObject(clsSyncData* syncData) { courseSync_ = syncData; }
  void SetIntermediateSyncDataObject(clsSyncData* syncData) { intermediateSync_ = syncData; }
  void SetClassSyncDataObject(clsSyncData* syncData) { classSync_ = syncData; }
  void SetStartListSyncDataObject(clsSyncData* syncData) { startListSync_ = syncData; }
  void SetOpenListSyncDataObject(clsSyncData* syncData) { openListSync_ = syncData; }
  clsEventData* EventDataObject() const { return eventData_; }

  // For the data system: the initial load.
  void Init();
  void LoadInitData();
  // Reports relay runners without a start time and misused lift-up starts.
  void CheckStartTime();
  void IgnoreInitDataError() { ignoreInitDataError_ = true; }
  void setInitializingFlag(bool flag) { initializing_ = flag; }

  // For the change replay: the tables to change, runners entering the
  // tables, the events a record stands for, and the pending refresh.
  MainTables& Tables() { return *tables_; }
  // Enters the runner through its status check; false, with the runner
  // filed nowhere, when its identity is taken. Any other failure of the
  // check leaves the runner filed nowhere and goes to the caller.
  bool EnterRunner(const std::shared_ptr<clsRunnerData>& runner) override;
  MainDataLink* RunnerOwner() override { return this; }
  void AddDataEvent(const std::shared_ptr<clsDataEventItem>& item) { dataEvents_.append(item); }
  void MarkRefreshPending() { refreshPending_ = true; }
  bool RefreshPending() const { return refreshPending_; }
  // The runner's status check, held back to the end of the batch: a journal
  // replayed whole touches a runner many times, and each check files it in
  // every table again. A runner gone from the runner table by then is left
  // as it is.
  void CheckRunnerStatusAtBatchEnd(const std::shared_ptr<clsRunnerData>& runner);

  // For the change journal: each record of data class "MAIN", then once per
  // batch the refresh check and the end of the batch.
  void SetRecordApplier(MainRecordApplier* applier) { recordApplier_ = applier; }
  void GotChangesData(const Common::CclsSplit& lineData, bool initFlag) override;
  void CheckRefreshEvent(bool initFlag) override;
  void ClearFlag() override;
  double RankFixBaseTime() const { return rankFixBaseTime_; }

  // For the runner status check: the filing of a runner.
  void AddRunnerToRunnerTable(clsRunnerData& runner) override;
  void RemoveRunnerFromRunnerTable(const clsRunnerData& runner) override;
  void AddRunnerToCardNumberTable(clsRunnerData& runner) override { cardIndex_->AddRunner(runner); }
  void RemoveRunnerFromCardNumberTable(const clsRunnerData& runner) override {
    cardIndex_->RemoveRunner(runner);
  }
  void AddRunnerToSuspiciousTable(clsRunnerData& runner) override;
  void RemoveRunnerFromSuspiciousTable(const clsRunnerData& runner) override;
  void setSuspiciousRunnerTableRefreshedFlag(bool flag) override { suspiciousRefreshed_ = flag; }
  void IncreaseEntryCount() override { ++entryCount_; }
  void DecreaseEntryCount() override { --entryCount_; }
  void IncreaseOpenEntryCount() override { ++openEntryCount_; }
  void DecreaseOpenEntryCount() override { --openEntryCount_; }
  void IncreaseStartCount() override { ++startCount_; }
  void DecreaseStartCount() override { --startCount_; }
  void IncreaseFinishCount() override { ++finishCount_; }
  void DecreaseFinishCount() override { --finishCount_; }

  // MainDataLink.
  int IntermediatePointCount() const override;
  std::shared_ptr<clsInterPointData> IntermediatePointData(int pointIndex) const override;

 signals:
  void Initialized();
  void Refreshed();
  // A replayed record changed a class's time limits; the results that other
  // data keeps for the class (score orienteering) follow.
  void ClassLimitChanged(clsClassData& classData);
  void ExpressionDefaultChanged();
  void IntermediateDataInitialized();
  void ClassDataInitialized();
  void CourseDataInitialized();
  void RunnerDataInitialized();

 private:
  // The event settings the main data keeps its own copy of.
  struct SettingsCopy {
    int32_t MilliSecOrder = 0;
    bool RoundedUpFlag = false;
    bool UseMsecForRank = false;
    bool RankTimeOverLower = false;
    bool CheckGrossTimeOverFlag = false;
    bool FormatDisqFlag = false;
    QString FormatDisqExpression;
    bool IgnoreLatePossibilityFlag = false;
    double LateStartAlert = 0.0;
    double EarlyStartAlert = 0.0;
  };

  void ResetTables();
  SettingsCopy CurrentEventSettings() const;
  QStringList ChannelLines(const QPointer<clsSyncData>& channel) const;
  bool LoadStepRuns() const;
  void ShowErrorWindow();
  void Trace(const QString& text) const;

  void OnEventRenewStarted();
  void OnPersonalDataChanged(const QString& itemName);

  // Refresh check steps.
  double RecomputeClassFigures() const;
  QHash<QString, double> RecomputeRankFixRecordTimes(double baseTime);
  void CompareSnapshots(const QHash<QString, double>& previousClassTimes);
  void CheckRankFixAlert(clsRunnerData& runner, const QHash<QString, double>& previousClassTimes);
  void AppendFinishedEvent(const clsRunnerData& runner);

  QPointer<QObject> mainForm_;
  QPointer<clsEventData> eventData_;
  QPointer<PersonalDataLink> personalData_;
  WarningDataLink* warningData_ = nullptr;
  DataErrorWindowLink* errorWindow_ = nullptr;
  const RelayStartLink* relayStart_ = nullptr;
  MainRecordApplier* recordApplier_ = nullptr;
  QPointer<clsSyncData> courseSync_, intermediateSync_, classSync_, startListSync_, openListSync_;
  QList<QMetaObject::Connection> eventConnections_;
  QList<QMetaObject::Connection> personalConnections_;

  std::shared_ptr<MainTables> tables_;
  std::shared_ptr<NameTable> classOtherValidFields_;
  std::shared_ptr<RunnerTable> runners_;
  std::shared_ptr<SuspiciousTable> suspicious_;
  std::shared_ptr<CardNumberIndex> cardIndex_;
  // Every runner record of this load, also one that left the tables, so
  // that a runner taken out to be filed again is never lost in between.
  QHash<const clsRunnerData*, std::shared_ptr<clsRunnerData>> records_;

  SettingsCopy settings_;
  int runnerNameDefault_ = 0;
  int clubNameDefault_ = 0;
  int countryNameDefault_ = 0;
  int entryCount_ = 0;
  int openEntryCount_ = 0;
  int startCount_ = 0;
  int finishCount_ = 0;
  bool suspiciousRefreshed_ = true;
  bool refreshPending_ = false;
  // Runners whose status check waits for the end of the batch, once each, in
  // the order first touched.
  QList<std::shared_ptr<clsRunnerData>> heldStatusChecks_;
  bool initializing_ = false;
  bool ignoreInitDataError_ = false;
  bool temporaryDataCreated_ = false;
  bool initDataLoaded_ = false;
  bool debugMode_ = false;
  QStringList initDataErrors_;
  double rankFixBaseTime_ = 0.0;

  DataEventItems dataEvents_;
  DataEventItems dataEventHistory_;
  std::shared_ptr<SnapshotTable> snapshots_;
};

}  // namespace OrvikClient2
