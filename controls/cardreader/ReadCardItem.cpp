/*
 * Resolves a waiting card of either system to its physical card; one generic lambda serves both
 * variant types and turns a null pointer into nullptr.
 */
#include "controls/cardreader/ReadCardItem.h"

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"

namespace OrvikClientCtrl2 {

std::shared_ptr<OrvikClient2::clsPhysicalCardData> PhysicalCardOf(
    const OrvikClient2::clsCardData& cards, const ReadCardItem& item) {
  return std::visit(
      [&cards](const auto& card) -> std::shared_ptr<OrvikClient2::clsPhysicalCardData> {
        return card ? cards.PhyisicalCardData(card) : nullptr;
      },
      item);
}

}  // namespace OrvikClientCtrl2
