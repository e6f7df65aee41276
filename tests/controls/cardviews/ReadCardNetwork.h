#pragma once

#include <QLatin1Char>
#include <QString>
#include <QWidget>
#include <memory>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "controls/shell/SampleEventNetwork.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClientCtrl2::CardViewsTest {

using namespace OrvikClient2::CourseCheckTest;
using OrvikClient2::CardManagerTest::PhysicalSI;
using OrvikClient2::CardManagerTest::Runner104Card;
using OrvikClient2::CardManagerTest::WithNumber;

// Course A of the sample event (runners 101 to 111 of class M21E).
inline const std::vector<int> kCourseACodes = {31, 45, 150, 52, 38, 61, 47, 160, 55, 42, 66, 100};

// An Emit card that ran course A from the start `start` (a time of day),
// one punch every three minutes and the race end three minutes after the
// last, read at the race end; `battery` units report a low battery; `backwards` gives the second
// punch a card time before the first, which no activated card can show.
inline std::shared_ptr<OrvikClient2::clsPhysicalCardData> EmitRunOfA(
    int number, double start, const QString& deviceType = QStringLiteral("EPT"),
    const std::vector<int>& battery = {}, bool backwards = false) {
  EmitCardOutline outline;
  outline.number = number;
  int minute = 3;
  for (int code : kCourseACodes) {
    outline.punches.push_back(Punch{code, Hms(0, minute, 0)});
    for (int unit : battery)
      if (unit == code) outline.punches.push_back(Punch{99, Hms(0, minute, 3)});
    minute += 3;
  }
  if (backwards) outline.punches[1].time = Hms(0, 1, 0);
  outline.raceEnd = Hms(0, minute, 0);
  outline.readTime = start + outline.raceEnd;
  QString text = EmitCardText(outline);
  text.replace(QStringLiteral("_EPT_"), QLatin1Char('_') + deviceType + QLatin1Char('_'));
  auto emitCard = std::make_shared<OrvikClient2::clsEmitCardData>();
  emitCard->setOrvikFormat(text);
  auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
  card->SetEmitCardData(emitCard);
  return card;
}

// The sample event, a multi-card event, with read cards, read at the root "hq" through its card
// manager and seen on the desk "desk2":
//   104: two SPORTident cards, 8001092 (course A, clean) and 8001093
//        (checked at 10:10, without 52);
//   105: Emit card 123456 of device type "EPT", clean on course A;
//   106: Emit card 223344 of device type "ECB" with low-battery units 45 and 61;
//   107: Emit card 323232 whose second punch runs backwards ("NO ACTIVATE");
//   108: no read card.
class ReadCardNetworkTest : public SampleEventNetworkTest {
 protected:
  void ChangeEvent() override { OrvikClient2::CardManagerTest::AddBackupCardColumn(folder.path()); }
  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    OrvikClient2::clsChangesData& journal = Journal(root);
    journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 123456, QString());
    journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_106"), 223344, QString());
    journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_107"), 323232, QString());
    ASSERT_TRUE(journal.FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor(
        [this] { return Runner(desk, "RUNNER_107").CardNumber() == 323232; }));
    ReadAtRoot(PhysicalSI(Runner104Card()), "RUNNER_104", 1);
    SICardOutline second = WithNumber(Runner104Card(52), 8001093);
    second.check = Hms(10, 10, 0);
    ReadAtRoot(PhysicalSI(second), "RUNNER_104", 2);
    ReadAtRoot(EmitRunOfA(123456, Hms(10, 16, 0)), "RUNNER_105", 1);
    ReadAtRoot(EmitRunOfA(223344, Hms(10, 20, 0), QStringLiteral("ECB"), {45, 61}), "RUNNER_106",
               1);
    ReadAtRoot(EmitRunOfA(323232, Hms(10, 24, 0), QStringLiteral("EPT"), {}, true), "RUNNER_107",
               1);
    deskWindow.show();
  }
  // Reads a card at the root and waits until the desk sees the runner own
  // `cards` read cards.
  void ReadAtRoot(std::shared_ptr<OrvikClient2::clsPhysicalCardData> card, const char* runnerId,
                  int cards) {
    root.clientSystem.CardManagerObject()->ManageCompetitorCard(card, true, true, false, false,
                                                                true, true, -1, 0);
    ASSERT_TRUE(NetViewsTest::WaitFor([&] {
      return Runner(desk, runnerId).CardObjectIdCount() == cards;
    })) << runnerId;
  }
  // Runner 104's run on a card of `cardNumber`, which no runner is entered
  // with, read at the root; waits for the desk's notice of it.
  void ReadUnknownCardAtRoot(int cardNumber) {
    const int before = NoticeCount(desk);
    root.clientSystem.CardManagerObject()->ManageCompetitorCard(
        PhysicalSI(WithNumber(Runner104Card(), cardNumber)), true, true, false, false, true, true,
        -1, 0);
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return NoticeCount(desk) > before; }));
  }
  static int NoticeCount(NetViewsTest::Program& node) {
    return Cards(node).ReaderNoticeList()->Count();
  }
  static OrvikClient2::clsMainData& Main(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->MainDataObject();
  }
  static OrvikClient2::clsChangesData& Journal(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  static const OrvikClient2::clsRunnerData& Runner(NetViewsTest::Program& node, const char* id) {
    return *Main(node).RunnerData(QString::fromLatin1(id));
  }
  static OrvikClient2::clsCardData& Cards(NetViewsTest::Program& node) {
    return dynamic_cast<OrvikClient2::clsCardData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  }
  // The identity of a runner's read card (from 1) on the desk.
  QString CardOf(const char* runnerId, int position = 1) {
    return Runner(desk, runnerId).CardObjectIdList().value(position - 1);
  }

  QWidget deskWindow;
};

}  // namespace OrvikClientCtrl2::CardViewsTest
