#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <unordered_map>

namespace OrvikClient2 {

class clsCardData;
class clsCardItem;

// The read cards without a competitor that have waited more than 30 seconds
// since they were read, in the order of the card data's unattended table; a
// card whose read cannot be decoded is left out. Decoding a card's memory is
// the costly part, so each waiting card is decoded once and its read time
// kept while it waits: one instance serves one display, refresh after refresh.
class WaitingCards {
 public:
  static constexpr qint64 kWaitMs = 30 * 1000;

  // None, and nothing kept, without card data.
  QList<std::shared_ptr<clsCardItem>> Waiting(const clsCardData* cardData, const QDateTime& now);

 private:
  // The read time (a date value) of each unattended card; below 0 when it has none.
  std::unordered_map<std::shared_ptr<clsCardItem>, double> readDates_;
};

}  // namespace OrvikClient2
