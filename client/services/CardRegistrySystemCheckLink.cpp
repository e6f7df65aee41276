/*
 * Answers the system check from the card registry that the data system holds at the moment of
 * asking. Without a registry the answers are the quiet ones: confirmed, and no dates.
 */
#include "client/services/CardRegistrySystemCheckLink.h"

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/network/ClientSystemHost.h"

namespace OrvikClient2 {

namespace {

// Null when the client system is gone, when it has no data system, or when the object in the card
// role is of another type, which the dynamic_cast catches.
clsCardData* Registry(const ClientSystemHost* clientSystem) {
  clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  return dataSystem ? dynamic_cast<clsCardData*>(dataSystem->DataObject(DataObjectRole::Card))
                    : nullptr;
}

}  // namespace

CardRegistrySystemCheckLink::CardRegistrySystemCheckLink(ClientSystemHost& clientSystem)
    : clientSystem_(&clientSystem) {}

bool CardRegistrySystemCheckLink::BatteryShortCodeConfirmed() const {
  const clsCardData* registry = Registry(clientSystem_);
  return !registry || registry->BatteryShortCodeConfirmed();
}

QList<double> CardRegistrySystemCheckLink::UnattendedCardReadDates() const {
  QList<double> dates;
  const clsCardData* registry = Registry(clientSystem_);
  if (!registry) return dates;
  const auto table = registry->UnattendedCardTable();
  if (!table) return dates;
  for (const auto& item : *table) {
    if (!item) continue;
    clsPhysicalCardData card;
    card.SetCardItem(item);
    // Cards that are not valid are left out, so the list can be shorter than the table.
    if (card.IsValid()) dates << card.ReadDate();
  }
  return dates;
}

}  // namespace OrvikClient2
