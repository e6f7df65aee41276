/*
 * Brings the entry edits, deletions and card changes of a raced stage into the multi-day series
 * and on into the stages after it. Collect fills the lists from the open client system, and
 * AcceptCardChanges adds the card records picked by the caller. ApplyEntryChanges then works from
 * those lists alone: it changes the manager's entry table first and afterwards opens the later
 * stages one by one. It is const and leaves the lists in place, so they would be applied again
 * until ClearEntryChanges drops them. The results in TempResultList are read here but not applied
 * here.
 */
#include "eventmanager/multiday/StageResultImport.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/base/basObjectId.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayImporter.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/multiday/clsMultiDayManager.h"

namespace OrvikEventManager2 {

namespace {

using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::MultiDayEntryTable;

// A copy that shares no per-stage table with the original.
std::shared_ptr<clsMultiDayEntryData> CopyOf(const clsMultiDayEntryData& entry) {
  // Copying the entry alone would carry over its table pointers, so each per-stage table gets a
  // new object below. A per-stage table added to the entry class needs its own line here too.
  auto copy = std::make_shared<clsMultiDayEntryData>(entry);
  copy->setEventEntryTable(std::make_shared<clsMultiDayEntryData::EntryFlagTable>(entry.EventEntryTable()));
  copy->setEventClassNameTable(std::make_shared<clsMultiDayEntryData::TextTable>(entry.EventClassNameTable()));
  copy->setEventCourseNameTable(std::make_shared<clsMultiDayEntryData::TextTable>(entry.EventCourseNameTable()));
  copy->setEventStartNumberTable(
      std::make_shared<clsMultiDayEntryData::NumberTable>(entry.EventStartNumberTable()));
  copy->setEventStartTimeTable(std::make_shared<clsMultiDayEntryData::NumberTable>(entry.EventStartTimeTable()));
  copy->setEventCategoryTable(std::make_shared<clsMultiDayEntryData::CategoryTable>(entry.EventCategoryTable()));
  copy->ClearEventResultTable();
  return copy;
}

// Leaves the class name, the not-compete flag and the per-stage tables alone. Collect uses it on
// entry edits whose object id names a runner, where the person comes from the stage's runner
// record and the stage values from the edit.
void TakePersonalData(clsMultiDayEntryData& entry, const OrvikClient2::clsRunnerData& runner) {
  entry.setAge(runner.Age());
  entry.setCardMemo(runner.CardMemo());
  entry.setCardNumber(runner.CardNumber());
  entry.setClubName1(runner.ClubName1());
  entry.setClubName2(runner.ClubName2());
  entry.setCompetitorId(runner.CompetitorId());
  entry.setCountryName1(runner.CountryName1());
  entry.setCountryName2(runner.CountryName2());
  entry.setMemo(runner.Memo());
  entry.setPhoneNumber(runner.PhoneNumber());
  entry.setRunnerName1(runner.RunnerName1());
  entry.setRunnerName2(runner.RunnerName2());
  entry.setSex(runner.Sex());
}

// Unlike TakePersonalData this also carries the class name and the not-compete flag. The target
// keeps its entry id and its per-stage tables, which are the business of the entry edits applied
// later.
void CopyPersonalEdit(clsMultiDayEntryData& target, const clsMultiDayEntryData& edit) {
  target.setClassName(edit.ClassName());
  target.setNotCompeteFlag(edit.NotCompeteFlag());
  target.setRunnerName1(edit.RunnerName1());
  target.setRunnerName2(edit.RunnerName2());
  target.setClubName1(edit.ClubName1());
  target.setClubName2(edit.ClubName2());
  target.setCountryName1(edit.CountryName1());
  target.setCountryName2(edit.CountryName2());
  target.setCardNumber(edit.CardNumber());
  target.setCardMemo(edit.CardMemo());
  target.setAge(edit.Age());
  target.setSex(edit.Sex());
  target.setMemo(edit.Memo());
  target.setPhoneNumber(edit.PhoneNumber());
  target.setCompetitorId(edit.CompetitorId());
}

// The first item under a key stays, and an item with an empty key is dropped without notice.
template <typename Table, typename Item>
void AddOnce(Table& table, const Item& item, const QString& key) {
  if (!key.isEmpty() && !table.HasKey(key)) table.Add(item, key);
}

}  // namespace

void StageResultImport::Collect(OrvikClient2::clsClientSystem& aStageSystem, clsMultiDayManager& aManager,
                                const QString& aStageId) {
  try {
    MultiDayEntryTable unusedTemporaryEntries;
    TempResultList = OrvikClient2::clsMultiDayImporter().ImportDayResult(
        aStageSystem, &aManager.EntryDataTable(), aStageId, aManager.ResultCalcMethod(),
        &unusedTemporaryEntries, true);
  } catch (const std::exception&) {
    // A stage whose results cannot be read keeps what the last import read.
  }
  // The lists are made empty before the early return below, so a stage without multi-day data ends
  // with empty lists and a count of 0 rather than with the lists of an earlier import.
  EntryCommandTable = TextTable();
  PersonalEditedTable = MultiDayEntryTable();
  EventEntryEditedTable = MultiDayEntryTable();
  DeletedEntryIdTable = TextTable();
  NewEntryCommandCount = 0;
  const TextTable applied = aManager.ResultEntryCommandTable(aStageId);
  auto* dataSystem = aStageSystem.DataSystemObject();
  const auto* multiDay = dataSystem ? dynamic_cast<const OrvikClient2::clsMultiDayData*>(
                                          dataSystem->DataObject(OrvikClient2::DataObjectRole::MultiDay))
                                    : nullptr;
  if (!multiDay) return;
  for (const QString& line : multiDay->CommandList()) {
    // A line repeated within the stage is listed and counted once. With lines A, B, B where A was
    // applied before, the table holds A and B and the count is 1.
    if (EntryCommandTable->HasKey(line)) continue;
    EntryCommandTable->Add(line, line);
    if (applied.HasKey(line)) continue;
    ++NewEntryCommandCount;
    try {
      Common::CclsSplit items;
      items.setExpression(QStringLiteral(","), line);
      const QString command = items.Value(3);
      // The escaped commas are turned back only after the split; done earlier, a comma inside the
      // object id would cut the id in two.
      const QString objectId = QString(items.Value(4)).replace(Common::DelimiterTokens::kEscapedComma,
                                                                QStringLiteral(","));
      if (command == u"PERSONAL_EDIT") {
        if (const auto edit = multiDay->PersonalEditedData(objectId))
          AddOnce(*PersonalEditedTable, CopyOf(*edit), objectId);
      } else if (command == u"EVENT_ENTRY_EDIT") {
        if (const auto edit = multiDay->EventEntryEditedData(objectId)) {
          auto copy = CopyOf(*edit);
          // The data system needs no null test here, because multiDay can be set only when it
          // exists. A runner that is not found leaves the edit's own personal data in the copy.
          if (copy->ObjectId().startsWith(OrvikClient2::basObjectId::kRunnerPrefix))
            if (const auto* runner = dataSystem->MainDataObject()->RunnerData(copy->ObjectId()))
              TakePersonalData(*copy, *runner);
          AddOnce(*EventEntryEditedTable, copy, objectId);
        }
      } else if (command == u"DELETE_ENTRY") {
        // The line alone does not delete: the id must also be in the stage's table of deleted ids.
        // Otherwise the line still counts as new but adds no id.
        if (multiDay->DeletedObjectIdTable().HasKey(objectId)) AddOnce(*DeletedEntryIdTable, objectId, objectId);
      }
    } catch (const std::exception&) {
      // A line that cannot be read is counted as new and adds nothing.
    }
  }
}

void StageResultImport::AcceptCardChanges(const MultiDayEntryTable& aSelected) {
  // Even an empty selection creates the list, and HasEntryChanges then answers true.
  if (!AppliedCardTable) AppliedCardTable = MultiDayEntryTable();
  for (const auto& record : aSelected) AddOnce(*AppliedCardTable, record, record->ObjectId());
}

void StageResultImport::ClearEntryChanges() {
  NewEntryCommandCount = 0;
  EntryCommandTable.reset();
  PersonalEditedTable.reset();
  EventEntryEditedTable.reset();
  DeletedEntryIdTable.reset();
  AppliedCardTable.reset();
}

void StageResultImport::ApplyEntryChanges(clsMultiDayManager& aManager, const QString& aStageId,
                                          QWidget* aWindow) const {
  MultiDayEntryTable& entries = aManager.EntryDataTable();
  // Holds the same entry objects as the series for entries found there, so a later step that
  // changes one again is seen here although AddOnce does not add it twice.
  MultiDayEntryTable changed;
  TextTable deletedIds;
  // Returns its own shared pointer, which keeps the entry alive after it has been removed from the
  // table; the deletion step reads the entry id after the removal.
  const auto lookUp = [&entries](const QString& objectId) {
    const auto* found = entries.Find(objectId);
    return found ? *found : std::shared_ptr<clsMultiDayEntryData>();
  };
  if (PersonalEditedTable)
    for (const auto& edit : *PersonalEditedTable) {
      if (auto target = lookUp(edit->ObjectId())) {
        CopyPersonalEdit(*target, *edit);
        AddOnce(changed, target, target->ObjectId());
      } else {
        auto added = CopyOf(*edit);
        AddOnce(entries, added, added->ObjectId());
        AddOnce(changed, added, added->ObjectId());
      }
    }
  // Runs after the personal edits so that an accepted card wins. If an edit brings card 200 and
  // the accepted record says 300, the entry ends with 300.
  if (AppliedCardTable)
    for (const auto& record : *AppliedCardTable)
      if (auto target = lookUp(record->ObjectId())) {
        target->setCardNumber(record->CardNumber());
        target->setCardMemo(record->CardMemo());
        AddOnce(changed, target, target->ObjectId());
      }
  if (EventEntryEditedTable)
    for (const auto& edit : *EventEntryEditedTable) {
      // An id without the series' entry prefix is not looked up or added in the series table here;
      // its copy only travels to the later stages through the changed list.
      if (!edit->ObjectId().startsWith(OrvikClient2::basObjectId::kMultiEntryPrefix)) {
        AddOnce(changed, CopyOf(*edit), edit->ObjectId());
      } else if (auto target = lookUp(edit->ObjectId())) {
        // The six per-stage tables are replaced whole, not merged: a stage missing from the edit
        // is missing from the target afterwards. Names, clubs and card stay as they are.
        const auto copy = CopyOf(*edit);
        target->setEventCategoryTable(
            std::make_shared<clsMultiDayEntryData::CategoryTable>(copy->EventCategoryTable()));
        target->setEventClassNameTable(
            std::make_shared<clsMultiDayEntryData::TextTable>(copy->EventClassNameTable()));
        target->setEventCourseNameTable(
            std::make_shared<clsMultiDayEntryData::TextTable>(copy->EventCourseNameTable()));
        target->setEventEntryTable(std::make_shared<clsMultiDayEntryData::EntryFlagTable>(copy->EventEntryTable()));
        target->setEventStartNumberTable(
            std::make_shared<clsMultiDayEntryData::NumberTable>(copy->EventStartNumberTable()));
        target->setEventStartTimeTable(
            std::make_shared<clsMultiDayEntryData::NumberTable>(copy->EventStartTimeTable()));
        AddOnce(changed, target, target->ObjectId());
      } else {
        auto added = CopyOf(*edit);
        AddOnce(entries, added, added->ObjectId());
        AddOnce(changed, added, added->ObjectId());
      }
    }
  if (DeletedEntryIdTable)
    for (const QString& objectId : *DeletedEntryIdTable)
      if (auto target = lookUp(objectId)) {
        entries.Remove(objectId);
        AddOnce(deletedIds, target->EntryId(), target->EntryId());
      }
  if (changed.IsEmpty()) return;

  // Stages are taken in list order, and the flag turns on at the imported stage without handling
  // that stage itself. For S1, S2, S3 and an import of S2 only S3 is updated; an id not in the
  // list updates none.
  bool later = false;
  for (const auto& stage : aManager.SingleEventDataList()) {
    const QString id = stage->MultiDayEventId();
    if (!later) {
      later = id == aStageId;
      continue;
    }
    if (!Common::CbasGeneral::FolderExists(stage->DataFolderPath())) continue;
    auto single = std::make_unique<clsSingleEventManager>();
    single->DataSet(stage->DataFolderPath(), aWindow, aManager.ManagerConfigObject());
    // The series reloads the stage from this manager after Disconnect, so the object must live
    // until then. PrepareTerminate runs whether or not the connection succeeded.
    if (single->Connect()) {
      single->ApplyEntryDataTable(id, changed, false, true, true, &deletedIds);
      single->Disconnect();
      aManager.LoadDataFromSingleEventManager(id, *single);
    }
    single->PrepareTerminate();
  }
}

}  // namespace OrvikEventManager2
