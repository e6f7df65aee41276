#pragma once

#include <QDateTime>

#include "client/services/WaitingCards.h"

namespace OrvikClient2 {

class clsCardData;
class clsDataSystem;
class clsMainData;
class clsWarningData;

// How many things at the event still wait for an operator's look: the
// unconfirmed suspicious messages of every competitor, the unconfirmed
// warnings, an unconfirmed low-battery report (once, however many units),
// and each read card without a competitor that has waited more than 30
// seconds. A card whose read cannot be decoded is left out.
//
// One counter serves one display, refresh after refresh (see WaitingCards).
class WarningCount {
 public:
  // Over the data objects of `dataSystem`; a missing one adds nothing.
  int Count(const clsDataSystem* dataSystem, const QDateTime& now);
  int Count(const clsMainData* mainData, const clsCardData* cardData,
            const clsWarningData* warningData, const QDateTime& now);

 private:
  WaitingCards waitingCards_;
};

}  // namespace OrvikClient2
