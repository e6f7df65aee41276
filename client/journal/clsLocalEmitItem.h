#pragma once

#include <QString>
#include <memory>

#include "client/base/clsEmitCardData.h"

namespace OrvikClient2 {

// What a card of the local Emit card log was read as.
enum class OrvikLocalEmitItemType { oleNone = 0, oleCheck = 1, oleTest = 2, oleCompetition = 3 };

// One Emit card read at this computer, as the local Emit card log keeps it:
// the event it was read for and the card's text form.
struct clsLocalEmitItem {
  OrvikLocalEmitItemType ItemType = OrvikLocalEmitItemType::oleNone;
  QString EventId;
  // The card's text form.
  QString Value;

  // A new card filled from the text form.
  std::unique_ptr<clsEmitCardData> EmitCardData() const {
    auto card = std::make_unique<clsEmitCardData>();
    card->setOrvikFormat(Value);
    return card;
  }
};

}  // namespace OrvikClient2
