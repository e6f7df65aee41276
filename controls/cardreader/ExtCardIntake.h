#pragma once

#include <QObject>
#include <memory>

namespace OrvikClient2 {
class clsCardData;
class clsPhysicalCardData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Turns a card data object of an outside reader into a read card. The type
// text is compared exactly: "clsExtCardData" and "clsSICardData" give a
// SPORTident card, "clsEmitCardData" an Emit card, anything else no card.
// The card text is read by the same readers as the cards of the journal,
// after a size check; a card that does not read (an invalid Emit card, a
// SPORTident text that gives no card number) is no card either.
class ExtCardIntake {
 public:
  // Far above the longest card text of either card system.
  static constexpr qsizetype kMaxCardTextLength = 16 * 1024;

  // nullptr for no card, and for an object whose members are missing or
  // fail; that failure is written to the debug log.
  static std::shared_ptr<OrvikClient2::clsPhysicalCardData> Take(
      const OrvikClient2::clsCardData& cards, QObject* cardDataObject);
};

}  // namespace OrvikClientCtrl2
