/*
 * Each call rebuilds the kept read times from the present unattended table, so a card that has
 * left the table is forgotten and one that stays is not decoded again.
 */
#include "client/services/WaitingCards.h"

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "platform/DateSerial.h"

namespace OrvikClient2 {

QList<std::shared_ptr<clsCardItem>> WaitingCards::Waiting(const clsCardData* cardData,
                                                          const QDateTime& now) {
  const auto table = cardData != nullptr ? cardData->UnattendedCardTable() : nullptr;
  if (!table) {
    readDates_.clear();
    return {};
  }
  // Read times earlier than this have waited long enough.
  const double latest = Platform::DateSerial::FromQDateTime(now.addMSecs(-kWaitMs));
  std::unordered_map<std::shared_ptr<clsCardItem>, double> kept;
  kept.reserve(static_cast<size_t>(table->Count()));
  QList<std::shared_ptr<clsCardItem>> waiting;
  for (const auto& item : *table) {
    if (!item) continue;
    // Minus one is kept for a card without a read time too, so its decoding is not tried again at
    // the next refresh.
    double readDate = -1.0;
    if (const auto known = readDates_.find(item); known != readDates_.end()) {
      readDate = known->second;
    } else if (const auto card = cardData->PhyisicalCardData(item)) {
      readDate = card->ReadDate();
    }
    kept.emplace(item, readDate);
    // With now at 12:00:30, a card read at 12:00:00 is not listed yet; one read at 11:59:59 is.
    if (readDate >= 0.0 && readDate < latest) waiting.append(item);
  }
  readDates_.swap(kept);
  return waiting;
}

}  // namespace OrvikClient2
