#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "client/multiday/MultiDayTables.h"
#include "platform/KeyedCollection.h"

class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
class clsMultiDayEventResult;
}  // namespace OrvikClient2

namespace OrvikEventManager2 {

class clsMultiDayManager;

// What one import of a raced stage brought in and the card changes the
// organiser accepted, until the stage window saves them into the series.
// Every record here is the import's own copy: none belongs to the client
// system the stage was read through, which is gone by the time they are used.
// An empty optional is "no list", which differs from an empty list.
class StageResultImport {
 public:
  using ResultList = Platform::KeyedCollection<std::shared_ptr<OrvikClient2::clsMultiDayEventResult>>;
  using TextTable = Platform::KeyedCollection<QString>;

  // Reads the results and the multi-day change lines of the stage that
  // `aStageSystem` holds open, replacing what an earlier import read; the
  // accepted card changes stay. Lines applied at earlier imports are listed
  // but not counted as new.
  void Collect(OrvikClient2::clsClientSystem& aStageSystem, clsMultiDayManager& aManager,
               const QString& aStageId);
  // Accepted card changes keyed by entry object id; an entry accepted before keeps its first record.
  void AcceptCardChanges(const OrvikClient2::MultiDayEntryTable& aSelected);
  // Applies the edits and card changes to the series' entries and carries
  // the changed entries into every stage after `aStageId`.
  void ApplyEntryChanges(clsMultiDayManager& aManager, const QString& aStageId, QWidget* aWindow) const;
  // Forgets the change lines, edits and card changes (the results are kept apart).
  void ClearEntryChanges();

  bool HasEntryChanges() const { return AppliedCardTable.has_value() || NewEntryCommandCount > 0; }

  std::optional<ResultList> TempResultList;
  std::optional<TextTable> EntryCommandTable;
  int NewEntryCommandCount = 0;
  std::optional<OrvikClient2::MultiDayEntryTable> PersonalEditedTable;
  std::optional<OrvikClient2::MultiDayEntryTable> EventEntryEditedTable;
  std::optional<TextTable> DeletedEntryIdTable;
  std::optional<OrvikClient2::MultiDayEntryTable> AppliedCardTable;
};

}  // namespace OrvikEventManager2
