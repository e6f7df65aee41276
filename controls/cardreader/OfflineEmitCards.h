#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

namespace OrvikClient2 {
class clsCardData;
class clsCardManager;
class clsChangesData;
class clsLocalEmitData;
class clsMainData;
class clsPhysicalCardData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The Emit competitor cards that this computer's local Emit log holds for
// an event and the event's card registry lacks: cards read while the node
// was cut off, whose records never reached the root. Each comes with its
// list row and the start number given at the desk when it was read.
class OfflineEmitCards {
 public:
  struct Card {
    std::shared_ptr<OrvikClient2::clsPhysicalCardData> card;
    // "RUNNER_" and the start number typed while it was read, or empty.
    QString userObjectId;
    QString row;
  };

  // Collects in log order; a card logged twice is listed once.
  void Collect(const OrvikClient2::clsLocalEmitData& log, const QString& eventId,
               const OrvikClient2::clsCardData& registry,
               const OrvikClient2::clsMainData& mainData,
               const OrvikClient2::clsCardManager* cardManager);

  const QList<Card>& Cards() const { return cards_; }
  // Logged competitor cards of the event whose stored text gives no valid card.
  int UnreadableCount() const { return unreadable_; }

  // The row of a card: its number (a space before five digits and fewer, so
  // that they line up with six), activation and reading times and user name.
  static QString RowText(const OrvikClient2::clsPhysicalCardData& card, const QString& userName);
  // The start number to hand the card to the card manager with: the desk's
  // runner when it exists, else -1.
  static int32_t StartNumberOf(const Card& card, const OrvikClient2::clsMainData& mainData);
  // True while a record that registers the card's read waits on the
  // journal's wait list (the root refused it, or the retry window is asking
  // about it): the read is then handed over by sending the waiting records
  // again under their own identity, which the root stores once, never by
  // records made anew, which it would store beside them.
  static bool IsWaiting(const Card& card, const OrvikClient2::clsChangesData& journal);

 private:
  QList<Card> cards_;
  int unreadable_ = 0;
};

}  // namespace OrvikClientCtrl2
