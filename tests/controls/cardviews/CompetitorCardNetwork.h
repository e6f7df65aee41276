#pragma once

#include "controls/shell/ControlFactory.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {

// An SI card of an unknown number read at `stamp` (yyyymmddhhnnss).
inline std::shared_ptr<OrvikClient2::clsPhysicalCardData> UnknownSIReadAt(int number,
                                                                          const char* stamp) {
  auto si = std::make_shared<OrvikClient2::clsSICardData>();
  si->setOrvikFormat(SICardText(WithNumber(Runner104Card(), number))
                         .replace(QStringLiteral("20240512120000"), QString::fromLatin1(stamp)));
  auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
  card->SetSICardData(si);
  return card;
}

// The read cards of ReadCardNetworkTest (all attended) and after them, read
// at the root too:
//   card 7, unknown, unattended, read at 13:00;
//   9000001 and 9000002, unknown, unattended, both read at 13:05;
//   a test card 555 and a check card 8001092, which no card list shows.
class CompetitorCardNetworkTest : public ReadCardNetworkTest {
 protected:
  void SetUp() override {
    ReadCardNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    OrvikClient2::clsCardManager& manager = *root.clientSystem.CardManagerObject();
    for (const auto& [number, stamp] : std::vector<std::pair<int, const char*>>{
             {7, "20240512130000"}, {9000001, "20240512130500"}, {9000002, "20240512130500"}})
      manager.ManageCompetitorCard(UnknownSIReadAt(number, stamp), true, true, false, false, true,
                                   true, -1, 0);
    manager.ManageTestCard(UnknownSIReadAt(555, "20240512131000"), true, true, false);
    manager.ManageCheckCard(PhysicalSI(Runner104Card()), true, true, false);
    ASSERT_TRUE(NetViewsTest::WaitFor([this] {
      const auto checks = Cards(desk).CheckCardList(8001092);
      return Cards(desk).UnattendedCardTable()->Count() == 3 &&
             Cards(desk).TestCardTable()->Count() == 1 && checks != nullptr && checks->Count() == 1;
    }));
  }
};

}  // namespace OrvikClientCtrl2::CardViewsTest
