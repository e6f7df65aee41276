#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "client/base/ChangesReceiver.h"
#include "client/entities/DataSystemLinks.h"
#include "client/multiday/MultiDayTables.h"
#include "platform/KeyedCollection.h"

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

class clsMainData;
class clsMultiDayEntryData;
class clsMultiDayEventResult;
class clsMultiDayParsed;
class clsSyncData;

// What one stage of a multi-day series knows of its series on every node:
// the preceding results that the event manager put into the stage's data
// folder ("MULTI-DAY", taken with each connection's initial data), with the
// multi-day edits of the race laid over them. Edits arrive as change records
// of data class "MULTI_DAY": "PERSONAL_EDIT" (an entry's own data),
// "EVENT_ENTRY_EDIT" (its per-stage entries), "DELETE_ENTRY", and
// "EVENT_RESULT" (one stage result imported from an earlier stage's file).
class clsMultiDayData : public QObject, public DataObjectLink, public ChangesReceiver {
  Q_OBJECT

 public:
  using IdentityTable = Platform::KeyedCollection<QString>;
  // Imported stage results keyed by entry identity, then by stage id.
  using StageResultTable = Platform::KeyedCollection<std::shared_ptr<clsMultiDayEventResult>>;
  using ImportedResultTable = Platform::KeyedCollection<std::shared_ptr<StageResultTable>>;

  explicit clsMultiDayData(QObject* parent = nullptr);
  // Deletes the temporary copy of the preceding results.
  ~clsMultiDayData() override;

  // For the data system, before Init.
  void SetSyncDataObject(clsSyncData* syncData) { syncData_ = syncData; }
  void SetMainDataObject(clsMainData* mainData) { mainData_ = mainData; }
  // Empties every table and deletes the temporary copy.
  void Init();

  // DataObjectLink: starts over, copies the channel's lines to a new
  // temporary file and parses them. A copy that cannot be written leaves no
  // file and DataExists false.
  void LoadInitData() override;
  ChangesReceiver* ChangesReceiverObject() override { return this; }

  // ChangesReceiver. A record that fails part-way keeps what it applied
  // before the failure, is not listed and raises.
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override { refreshPending_ = false; }

  // The tags of a whole "PERSONAL_EDIT" or "EVENT_ENTRY_EDIT" line (fields 5
  // on) applied to aEntry; no table here changes.
  static void FillPersonalEditedCommand(clsMultiDayEntryData& aEntry, const QString& aCommand);
  static void FillEventEntryEditedCommand(clsMultiDayEntryData& aEntry, const QString& aCommand);

  // The stage result an "EVENT_RESULT" record carries (fields 5 on are the
  // result's own tagged fields); InvalidArgument without entry or stage, or
  // for a value that the result's text form could not hold.
  static std::shared_ptr<clsMultiDayEventResult> EventResultOfRecord(
      const Common::CclsSplit& lineData);

  // The stage belongs to a series: its preceding results held a non-empty line.
  bool DataExists() const { return dataExists_; }
  // The preceding results with every edit laid over them, as a parse of
  // its own: the records are the caller's to change. The document is parsed
  // once per load; each call copies what SharedParsedData holds.
  std::unique_ptr<clsMultiDayParsed> ParsedData() const;
  // The same for reading only, shared by every caller until the next load or
  // applied record: its records are the kept ones and must not be changed.
  std::shared_ptr<const clsMultiDayParsed> SharedParsedData() const;

  MultiDayEntryTable& PersonalEditedDataTable() const { return *personalEdits_; }
  // None when that identity has no edit.
  std::shared_ptr<clsMultiDayEntryData> PersonalEditedData(const QString& aObjectId) const;
  MultiDayEntryTable& EventEntryEditedDataTable() const { return *eventEntryEdits_; }
  std::shared_ptr<clsMultiDayEntryData> EventEntryEditedData(const QString& aObjectId) const;
  IdentityTable& DeletedObjectIdTable() const { return *deletedIds_; }
  ImportedResultTable& ImportedResultDataTable() const { return *importedResults_; }
  // Every applied record line, in order.
  const QStringList& CommandList() const { return commandList_; }
  // The temporary copy of the preceding results; empty when there is none.
  QString TempFilePath() const { return tempFilePath_; }

 signals:
  void Initialized();
  void Refreshed();

 private:
  void Reset();
  void ApplyPersonalEdit(const Common::CclsSplit& lineData);
  void ApplyEventEntryEdit(const Common::CclsSplit& lineData);
  void ApplyDeleteEntry(const Common::CclsSplit& lineData);
  void ApplyEventResult(const Common::CclsSplit& lineData);
  class OwnEntries;
  const clsMultiDayParsed& Document() const;
  std::unique_ptr<clsMultiDayParsed> LaidOverDocument() const;
  void LayImportedResults(OwnEntries& entries) const;

  clsSyncData* syncData_ = nullptr;
  clsMainData* mainData_ = nullptr;
  QString tempFilePath_;
  // The temporary copy as parsed, until the next load.
  mutable std::unique_ptr<const clsMultiDayParsed> document_;
  // The document with the edits laid over it, until the next load or record.
  mutable std::shared_ptr<const clsMultiDayParsed> laid_;
  bool dataExists_ = false;
  bool refreshPending_ = false;
  std::shared_ptr<MultiDayEntryTable> personalEdits_;
  std::shared_ptr<MultiDayEntryTable> eventEntryEdits_;
  std::shared_ptr<IdentityTable> deletedIds_;
  std::shared_ptr<ImportedResultTable> importedResults_;
  QStringList commandList_;
};

}  // namespace OrvikClient2
