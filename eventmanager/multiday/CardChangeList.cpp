/*
 * Build compares each entry's registered card with the card of its stage result and keeps a record
 * and a row text where they differ. Both lists grow in the same step, so a row's position also
 * finds its record. The results come from an index of the imported list or, without one, from the
 * entry itself.
 */
#include "eventmanager/multiday/CardChangeList.h"

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventResult.h"

namespace OrvikEventManager2 {

void CardChangeList::Build(const OrvikClient2::MultiDayEntryTable& aEntries, const QString& aStageId,
                           const std::optional<ResultList>& aTempResultList,
                           const std::optional<OrvikClient2::MultiDayEntryTable>& aAppliedTable,
                           const QString& aArrow) {
  // A repeated call starts afresh; nothing is carried over from the previous build.
  records_.Clear();
  rowTexts_.clear();
  duplicateMessages_.clear();
  std::optional<ResultList> byEntryId;
  if (aTempResultList) {
    // An import that is present but empty still creates the index, so no entry finds a result and
    // the stored ones are not used instead.
    byEntryId.emplace();
    for (const auto& result : *aTempResultList) {
      const QString id = result->MultiDayEntryId();
      if (id.isEmpty()) continue;
      // The first result with an id is the one compared; later ones only add a message.
      if (byEntryId->HasKey(id)) {
        duplicateMessages_ << QStringLiteral("The key is already used.\nEntryID : ") + id;
        continue;
      }
      byEntryId->Add(result, id);
    }
  }
  for (const auto& entry : aEntries) {
    if (aAppliedTable && aAppliedTable->HasKey(entry->ObjectId())) continue;
    std::shared_ptr<OrvikClient2::clsMultiDayEventResult> result;
    if (!byEntryId) {
      result = entry->EventResult(aStageId);
    } else if (const auto* found = byEntryId->Find(entry->EntryId())) {
      result = *found;
    }
    // A card number of 0 or less counts as no card. Registered 501 and used 512 gives a record
    // with 512, while registered 0 and used 512 gives none.
    if (!result || result->CardNumber() <= 0 || entry->CardNumber() <= 0 ||
        result->CardNumber() == entry->CardNumber())
      continue;
    // A separate record carries the used card, so the entry keeps its registered one.
    auto record = std::make_shared<OrvikClient2::clsMultiDayEntryData>();
    record->setEntryId(entry->EntryId());
    record->setObjectId(entry->ObjectId());
    record->setCardNumber(result->CardNumber());
    record->setCardMemo(result->CardMemo());
    records_.Add(record);
    rowTexts_ << entry->EntryId() + QStringLiteral("  ") + entry->ClassName() + QStringLiteral("  ") +
                     entry->RunnerName1() + QString(11, u' ') + entry->CardNumberToString(QStringLiteral("0")) +
                     u' ' + entry->CardMemo() + QString(6, u' ') + aArrow + QString(6, u' ') +
                     QString::number(result->CardNumber()) + u' ' + result->CardMemo();
  }
}

}  // namespace OrvikEventManager2
