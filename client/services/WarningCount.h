#pragma once

#include <QDateTime>
#include <memory>
#include <unordered_map>

namespace OrvikClient2 {

class clsCardData;
class clsCardItem;
class clsDataSystem;
class clsMainData;
class clsWarningData;

// How many things at the event still wait for an operator's look: the
// unconfirmed suspicious messages of every competitor, the unconfirmed
// warnings, an unconfirmed low-battery report (once, however many units),
// and each read card without a competitor that has waited more than 30
// seconds. A card whose read cannot be decoded is left out.
//
// One counter serves one display, refresh after refresh: it decodes each
// waiting card once and keeps its read time while the card waits.
class WarningCount {
 public:
  static constexpr qint64 kUnattendedCardWaitMs = 30 * 1000;

  // Over the data objects of `dataSystem`; a missing one adds nothing.
  int Count(const clsDataSystem* dataSystem, const QDateTime& now);
  int Count(const clsMainData* mainData, const clsCardData* cardData,
            const clsWarningData* warningData, const QDateTime& now);

 private:
  int WaitingCardCount(const clsCardData& cardData, const QDateTime& now);

  // The read time (a date value) of each waiting card; below 0 when it has none.
  std::unordered_map<std::shared_ptr<clsCardItem>, double> readDates_;
};

}  // namespace OrvikClient2
