#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "client/multiday/MultiDayTables.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class clsMultiDayEventResult;
}

namespace OrvikEventManager2 {

// The entries of a series whose competitor used another card at a stage
// than the one registered: one card-change record (entry id and object id,
// the card used and its memo) and one row text each, in entry order.
// Entries and results meet by entry id only.
class CardChangeList {
 public:
  using ResultList = Platform::KeyedCollection<std::shared_ptr<OrvikClient2::clsMultiDayEventResult>>;

  // `aTempResultList`: the results of an unsaved import, or none for the
  // results stored with the series; `aAppliedTable`: entries accepted before
  // (keyed by object id), left out. `aArrow` stands between the two cards.
  void Build(const OrvikClient2::MultiDayEntryTable& aEntries, const QString& aStageId,
             const std::optional<ResultList>& aTempResultList,
             const std::optional<OrvikClient2::MultiDayEntryTable>& aAppliedTable, const QString& aArrow);

  const OrvikClient2::MultiDayEntryTable& Records() const { return records_; }
  const QStringList& RowTexts() const { return rowTexts_; }
  // One text per imported result that shares its entry id with an earlier one.
  const QStringList& DuplicateMessages() const { return duplicateMessages_; }

 private:
  OrvikClient2::MultiDayEntryTable records_;
  QStringList rowTexts_;
  QStringList duplicateMessages_;
};

}  // namespace OrvikEventManager2
