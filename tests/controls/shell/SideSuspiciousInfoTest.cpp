/*
 * Checks the item that counts suspicious results, warnings, a weak battery and waiting cards, and
 * the three looks it takes: normal, seen and alert. Records are journalled on the desk and sent to
 * the root, and the tests wait until a table or the item's count shows them before they check the
 * look. A rise in the count or a new connection brings the alert, the detail button turns it to
 * seen, and zero makes it normal. The desk has joined before each test body runs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/cards/clsCardData.h"
#include "client/services/clsWarningData.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ctlSideSuspiciousInfo.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"
#include "tests/client/entities/CourseCheckTestSupport.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::DataObjectRole;
using ShellTest::Program;
using State = ctlSideSuspiciousInfo::AlertState;

// The item on the root; the suspicious results, warnings and cards are made
// on the desk and reach the root over loopback.
class SideSuspiciousInfoTest : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    ShellTest::SampleEventNodes::SetUp();
    JoinDesk();
  }

  // Returns null if the factory gives no such item; otherwise the item is already bound, and its
  // count is up to date without waiting for a new record.
  ctlSideSuspiciousInfo* CreateItem(Program& node) {
    auto* item = qobject_cast<ctlSideSuspiciousInfo*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSideSuspiciousInfo"), &host));
    if (item) item->setClientSystemObject(&node.clientSystem);
    return item;
  }
  // The id is looked up in the root's table although the records are written on the desk, as both
  // nodes know a runner by the same id. Positions start at 1.
  QString Runner(int position) { return Main(root).RunnerDataTable()->Item(position)->ObjectId(); }
  // A result "?" waits for a look; "DNS" needs none.
  void SetResult(int position, const char* result) {
    Journal(*desk).AddCompulsoryResultEdit(Runner(position), QLatin1String(result), -1.0, 0, -1.0,
                                           0, 0, 0);
  }
  // Sends the desk's records and waits until the root's item shows `count`.
  void SendAndSee(const ctlSideSuspiciousInfo& item, int count) {
    // Returns as soon as the count matches, so it only proves an arrival if the count was
    // different before the call.
    SendAndWait(*desk, [&] { return item.CountText() == QString::number(count); });
  }
  OrvikClient2::clsCardData& Cards(Program& node) {
    return *dynamic_cast<OrvikClient2::clsCardData*>(
        node.clientSystem.DataSystemObject()->DataObject(DataObjectRole::Card));
  }
  static void ExpectLook(const ctlSideSuspiciousInfo& item, State state) {
    // Indexed by the state's value, so the colours must stay in the order of AlertState: blue for
    // normal, brown for seen, red for alert.
    const QColor titles[] = {{64, 64, 128}, {112, 96, 32}, {128, 0, 0}};
    EXPECT_EQ(item.State(), state);
    EXPECT_EQ(item.TitleColor(), titles[state]);
    EXPECT_EQ(item.TitleRowButton(ctlSideItem::TitleButton::Up)->BackColor(), titles[state]);
    EXPECT_EQ(item.DetailButton()->FillColor(),
              state == State::kAlert ? QColor(255, 170, 170) : QColor(204, 204, 204));
  }

  QWidget host;
};

TEST_F(SideSuspiciousInfoTest, TurnsRedOnEachRiseBrownOnceSeenAndNormalAtZero) {
  SetResult(1, "?");
  SetResult(2, "?");
  // There is no item yet, so the wait is on the root's table. The item is then created with a
  // count of 2 and must start in alert.
  SendAndWait(*desk, [this] { return Main(root).SuspiciousRunnerTable()->Count() == 2; });
  ctlSideSuspiciousInfo* item = CreateItem(root);
  ASSERT_NE(item, nullptr);
  host.show();
  EXPECT_EQ(item->CountText(), QStringLiteral("2"));
  ExpectLook(*item, State::kAlert);
  EXPECT_FALSE(item->HideButton()->isVisibleTo(item));
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideSuspiciousInfo-alert"));

  int closed = 0;
  QObject::connect(item, &ctlSideItem::Closed, [&closed] { ++closed; });
  emit item->DetailButton()->Click();
  ExpectLook(*item, State::kSeen);
  const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmSuspiciousResultList"));
  ASSERT_EQ(windows.size(), 1);
  OrvikClient2::clsClientSystem* shown = nullptr;
  // The window's ClientSystem is called by name through the meta-object system, so the test does
  // not need the window's class. The call fails if the method is not invokable.
  ASSERT_TRUE(QMetaObject::invokeMethod(windows.first(), "ClientSystem",
                                        Q_RETURN_ARG(OrvikClient2::clsClientSystem*, shown)));
  EXPECT_EQ(shown, &root.clientSystem);
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideSuspiciousInfo-seen"));

  // The steps build on each other, starting from a seen count of 2. Falling to 1 keeps it seen;
  // rising to 2 alerts again although 2 had been seen before, so the count is compared with the
  // latest one, not the highest. Each step changes the count, which SendAndSee relies on.
  const struct {
    std::function<void()> change;
    int count;
    State state;
  } steps[] = {
      {[this] { SetResult(1, "DNS"); }, 1, State::kSeen},
      {[this] { SetResult(3, "?"); }, 2, State::kAlert},
      {[this] {
         for (int position = 1; position <= 3; ++position) SetResult(position, "DNS");
       },
       0, State::kNormal},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.count);
    step.change();
    SendAndSee(*item, step.count);
    ExpectLook(*item, step.state);
    // Hiding is offered only while nothing is waiting for a look.
    EXPECT_EQ(item->HideButton()->isVisibleTo(item), step.count == 0);
  }
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideSuspiciousInfo-normal"));
  EXPECT_EQ(closed, 0);
  emit item->HideButton()->Click();
  EXPECT_EQ(closed, 1);
}

// Cards are read on 12 May 2024 at 12:00:00; the item's "now" is the test
// clock, the nodes' timers keep the real one.
TEST_F(SideSuspiciousInfoTest, CountsALowBatteryOnceAndACardOnceItHasWaitedThirtySeconds) {
  using namespace OrvikClient2::CourseCheckTest;
  // Twenty seconds after the card was read, so the thirty seconds have not passed and the card
  // must not be counted yet.
  Platform::TestClock clock(QDateTime(QDate(2024, 5, 12), QTime(12, 0, 20)));
  Platform::ScopedClock clockScope{clock};
  ctlSideSuspiciousInfo* item = CreateItem(root);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->CountText(), QStringLiteral("0"));

  SICardOutline siCard = SIRun({31, 45});
  siCard.number = 7001;
  Journal(*desk).AddGotUnattendedCard(QStringLiteral("CARD_W1"), 7001, OrvikClient2::ocdSI,
                                      SICardText(siCard));
  // Waits for the card itself to arrive; the count stays 0 and could not show that it has.
  SendAndWait(*desk, [this] { return Cards(root).UnattendedCardTable()->Count() == 1; });
  EXPECT_EQ(item->CountText(), QStringLiteral("0")) << "read 20 seconds ago";

  clock.SetDateTime(QDateTime(QDate(2024, 5, 12), QTime(12, 0, 31)));
  // At 12:00:31 the card has waited 31 seconds. The phone number has nothing to do with the count;
  // its record gives the root a change to take in, after which the item counts again.
  Journal(*desk).AddRunnerPhoneNumberEdit(Runner(1), QStringLiteral("555"));
  SendAndSee(*item, 1);
  ExpectLook(*item, State::kAlert);

  // Two units report a weak battery, one with a mark of its own: the
  // battery adds 1 and the mark's warning 1.
  EmitCardOutline outline = EmitRun({{31, 3}, {45, 6}, {52, 9}});
  // The two 99 punches go right behind 31 and 45, seconds after them, giving 31, 99, 45, 99, 52.
  // The second position allows for the first insertion, and begin() is taken anew because
  // inserting invalidates iterators.
  outline.punches.insert(outline.punches.begin() + 1, Punch{99, Hms(0, 3, 2)});
  outline.punches.insert(outline.punches.begin() + 3, Punch{99, Hms(0, 6, 3)});
  Journal(*desk).AddGotAttendedCard(QStringLiteral("CARD_W2"), 123456, Runner(2),
                                    OrvikClient2::ocdEmit, EmitCardText(outline));
  SendAndWait(*desk, [this] { return Cards(root).BatteryShortCodeList()->Count() == 2; });
  auto* warnings = dynamic_cast<OrvikClient2::clsWarningData*>(
      root.clientSystem.DataSystemObject()->DataObject(DataObjectRole::Warning));
  ASSERT_NE(warnings, nullptr);
  // Read from the root's data, so the sum does not depend on how many warnings the card raises.
  // With one warning the item shows 1 card + 1 battery + 1 = 3.
  const int warningCount = warnings->NotConfirmedCount();
  EXPECT_EQ(item->CountText(), QString::number(1 + 1 + warningCount));

  // Confirming takes away only the battery's 1, so a count of 3 becomes 2: the card and the
  // warning remain.
  Journal(*desk).AddBatteryShortUnitConfirm(true);
  SendAndSee(*item, 1 + warningCount);
}

TEST_F(SideSuspiciousInfoTest, ANewConnectionMakesTheNextCountRedAgain) {
  SetResult(1, "?");
  SetResult(2, "?");
  SendAndWait(*desk, [this] { return Main(*desk).SuspiciousRunnerTable()->Count() == 2; });
  // This item is bound to the desk, the node whose link is dropped and made again.
  ctlSideSuspiciousInfo* item = CreateItem(*desk);
  ASSERT_NE(item, nullptr);
  emit item->DetailButton()->Click();
  ExpectLook(*item, State::kSeen);

  desk->clientSystem.Disconnect();
  // The drop has to be complete before joining again, so that Join starts a new connection.
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return !desk->IsConnected(); }));
  ASSERT_TRUE(desk->Join(port));
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return item->State() == State::kAlert; }));
  EXPECT_EQ(item->CountText(), QStringLiteral("2")) << "the same count, red again";
  ExpectLook(*item, State::kAlert);
}

}  // namespace
}  // namespace OrvikClientCtrl2
