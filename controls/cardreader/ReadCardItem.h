#pragma once

#include <memory>
#include <variant>

#include "client/base/clsEmitCardData.h"
#include "client/base/clsSICardData.h"

namespace OrvikClient2 {
class clsCardData;
class clsPhysicalCardData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// A card read at the desk as its reading service delivered it, of either
// card system, held while it waits for a start number.
using ReadCardItem = std::variant<std::shared_ptr<OrvikClient2::clsEmitCardData>,
                                  std::shared_ptr<OrvikClient2::clsSICardData>>;

// The physical card of a waiting card; nullptr when the item holds no valid card.
std::shared_ptr<OrvikClient2::clsPhysicalCardData> PhysicalCardOf(
    const OrvikClient2::clsCardData& cards, const ReadCardItem& item);

}  // namespace OrvikClientCtrl2
