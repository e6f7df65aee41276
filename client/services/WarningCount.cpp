/*
 * Adds four independent counts into one number. The overload taking a data system only looks up
 * the three data objects and hands them to the other, which skips whichever is null.
 */
#include "client/services/WarningCount.h"

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/clsWarningData.h"

namespace OrvikClient2 {

int WarningCount::Count(const clsDataSystem* dataSystem, const QDateTime& now) {
  // Goes through the other overload instead of returning 0, so that the waiting cards are reset as
  // well.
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
  if (cardData != nullptr && !cardData->BatteryShortCodeConfirmed()) ++count;
  // Called even when cardData is null, because that call is what empties the kept read times.
  count += static_cast<int>(waitingCards_.Waiting(cardData, now).size());
  return count;
}

}  // namespace OrvikClient2
