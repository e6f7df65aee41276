#include "client/services/WarningCount.h"

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/clsWarningData.h"
#include "platform/DateSerial.h"

namespace OrvikClient2 {

int WarningCount::Count(const clsDataSystem* dataSystem, const QDateTime& now) {
  if (dataSystem == nullptr) return Count(nullptr, nullptr, nullptr, now);
  return Count(dataSystem->MainDataObject(),
               dynamic_cast<const clsCardData*>(dataSystem->DataObject(DataObjectRole::Card)),
               dynamic_cast<const clsWarningData*>(dataSystem->DataObject(DataObjectRole::Warning)),
               now);
}

int WarningCount::Count(const clsMainData* mainData, const clsCardData* cardData,
                        const clsWarningData* warningData, const QDateTime& now) {
  int count = 0;
  if (mainData != nullptr) {
    if (const auto suspicious = mainData->SuspiciousRunnerTable())
      for (const clsRunnerData* runner : *suspicious)
        if (runner != nullptr) count += runner->SuspiciousMessageUnconfirmedCount();
  }
  if (warningData != nullptr) count += warningData->NotConfirmedCount();
  if (cardData != nullptr) {
    if (!cardData->BatteryShortCodeConfirmed()) ++count;
    count += WaitingCardCount(*cardData, now);
  } else {
    readDates_.clear();
  }
  return count;
}

int WarningCount::WaitingCardCount(const clsCardData& cardData, const QDateTime& now) {
  const auto table = cardData.UnattendedCardTable();
  if (!table) {
    readDates_.clear();
    return 0;
  }
  // Read times earlier than this have waited long enough.
  const double latest = Platform::DateSerial::FromQDateTime(now.addMSecs(-kUnattendedCardWaitMs));
  std::unordered_map<std::shared_ptr<clsCardItem>, double> kept;
  kept.reserve(static_cast<size_t>(table->Count()));
  int count = 0;
  for (const auto& item : *table) {
    if (!item) continue;
    double readDate = -1.0;
    if (const auto known = readDates_.find(item); known != readDates_.end()) {
      readDate = known->second;
    } else if (const auto card = cardData.PhyisicalCardData(item)) {
      readDate = card->ReadDate();
    }
    kept.emplace(item, readDate);
    if (readDate >= 0.0 && readDate < latest) ++count;
  }
  readDates_.swap(kept);
  return count;
}

}  // namespace OrvikClient2
