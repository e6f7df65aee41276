/*
 * Drives the live punch item against a fake punch server and checks what a user sees of it: lamp,
 * status text, battery, pop-ups and alert look. Data goes from server.Send over loopback into
 * clsEmitLiveService, and the item turns the service's state and events into its display. The
 * network part is asynchronous, so tests wait for it with WaitFor, while blinking, pop-ups and
 * status checks move when a test advances the clock. The service and the host widget are shared
 * through the fixture; items are made as a test needs them.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "client/entities/clsRunnerData.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/services/clsServiceSystem.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/LedLamp.h"
#include "controls/shell/NoticeCycle.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/StatusLed.h"
#include "controls/shell/ctlSideEmitLive.h"
#include "support/WindowScreenshot.h"
#include "tests/client/readers/EmitRadioTestSupport.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2;
using ClientSystemTest::WaitFor;

// Taken from StatusLed rather than written out, so the expected colours follow the lamp's own
// table.
const QColor kAmber = StatusLed::ColorOf(StatusLed::kConnecting);
const QColor kGreen = StatusLed::ColorOf(StatusLed::kOnline);
const QColor kRed = StatusLed::ColorOf(StatusLed::kOffline);

// Items of the live punch client's slots on the root of the demo event,
// against an online punch server on loopback; every timer on the test clock.
class SideEmitLiveTest : public EmitRadioTest::RadioFixture {
 protected:
  void SetUp() override {
    // The event has to be started first, because the service is then looked up through its client
    // system.
    StartEvent();
    service = clientSystem.ServiceSystemObject()->EmitLiveServiceObject();
    // Connect takes just a slot and a host address, so the port must point at the fake server
    // before a test connects.
    service->setServerPort(server.Port());
    service->setPointObjectId(0, 0, QStringLiteral("PRIMARY_TIMING"));
    host.resize(400, 200);
    host.show();
  }
  // Pressing the detail button opens a live client window. One left open would keep the card error
  // alert off in a later test, so they are deleted here.
  void TearDown() override {
    for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmEmitLiveClient")))
      delete window;
  }
  // Makes the item by its registered name, as a child of host, with no slot or client system set,
  // which lets a test look at the state before binding.
  ctlSideEmitLive* UnboundItem() {
    auto* item = qobject_cast<ctlSideEmitLive*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSideEmitLive"), &host));
    EXPECT_NE(item, nullptr);
    // The host is already on show, and Qt does not show a child added to a visible parent by
    // itself.
    item->show();
    return item;
  }
  // A new item of the slot, bound to the client system as the panel binds it.
  ctlSideEmitLive* NewItem(int socketIndex) {
    ctlSideEmitLive* item = UnboundItem();
    item->setSocketIndex(socketIndex);
    item->setClientSystemObject(&clientSystem);
    return item;
  }
  // Connect returns before the link is up, so the result tells whether the slot reached
  // oelsConnect within the wait.
  bool ConnectSlot(int index) {
    service->Connect(index, QStringLiteral("127.0.0.1"));
    return WaitFor([&] { return service->ConnectionStatus(index) == oelsConnect; });
  }
  // The pop-up on show, then on to the next one.
  QString TakeMessage(ctlSideEmitLive& item) {
    // The text is read before the clock moves, because the advance covers the display time plus
    // the gap and so ends this pop-up. An empty result means that none was up.
    const QString text = item.IsMessageShown() ? item.MessageText() : QString();
    clock.Advance(NoticeCycle::kShownMs + NoticeCycle::kGapMs);
    return text;
  }
  // Builds the expected text for card 8001092, which belongs to RUNNER_104: point, card and start
  // number on the first line, name and time on the second. Tests that use it must send that card
  // number.
  QString PunchText(const char* point, const char* time) {
    const clsRunnerData* runner = Runner("RUNNER_104");
    return QLatin1String(point) + QStringLiteral(" <8001092> ") +
           runner->StartNumberToString(QStringLiteral("(000)")) + u'\n' + runner->RunnerName1() +
           u' ' + QLatin1String(time);
  }

  EmitRadioTest::FakePunchServer server;
  clsEmitLiveService* service = nullptr;
  QWidget host;
};

// Takes one item through the life of slot 0: unbound, idle, connecting, online, dropped, and a
// failed new attempt. The steps build on each other, since the blink after the drop is what the
// next attempt has to stop. The hide button and the battery exclude each other: the battery shows
// while online, the button while offline.
TEST_F(SideEmitLiveTest, TheSlotsStatesShowInLedTextHideButtonAndBattery) {
  ctlSideEmitLive* item = UnboundItem();
  EXPECT_EQ(item->Led().Color(), LedLamp::kUnboundColor) << "before binding";
  EXPECT_FALSE(item->HideButton()->isVisibleTo(item));
  EXPECT_FALSE(item->IsBatteryShown());
  item->setSocketIndex(0);
  item->setClientSystemObject(&clientSystem);
  EXPECT_EQ(item->StatusText(), QStringLiteral("Offline")) << "the slot is idle";
  EXPECT_TRUE(item->HideButton()->isVisibleTo(item));

  service->Connect(0, QStringLiteral("127.0.0.1"));
  // Checked without a wait: the item must turn amber within the Connect call itself, before the
  // answer from the server is handled.
  EXPECT_EQ(item->Led().Color(), kAmber);
  EXPECT_EQ(item->StatusText(), QStringLiteral("Connecting..."));
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideEmitLive-connecting"));

  ASSERT_TRUE(WaitFor([&] { return service->ConnectionStatus(0) == oelsConnect; }));
  EXPECT_EQ(item->Led().Color(), kGreen);
  EXPECT_EQ(item->StatusText(), QStringLiteral("Online (emit1)"));
  EXPECT_EQ(item->findChild<QWidget*>(QStringLiteral("lblStatus"))->toolTip(), item->StatusText());
  EXPECT_FALSE(item->HideButton()->isVisibleTo(item));
  EXPECT_TRUE(item->IsBatteryShown());
  // The battery field is on show as soon as the slot is online, but stays empty until the first
  // report.
  EXPECT_TRUE(item->BatteryText().isEmpty());

  // A message is a name, a colon and its content, closed by a bar. The item shows the content
  // alone.
  server.Send(QStringLiteral("BatteryInfo:85% (11:59:30)|"));
  ASSERT_TRUE(WaitFor([&] { return !item->BatteryText().isEmpty(); }));
  EXPECT_EQ(item->BatteryText(), QStringLiteral("85% (11:59:30)"));
  EXPECT_FALSE(item->IsHighlighted());
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideEmitLive-online-battery"));

  // A dropped link: red and blinking, the hide button in the battery's place.
  server.client->close();
  ASSERT_TRUE(WaitFor([&] { return service->ConnectionStatus(0) == oelsDisconnect; }));
  EXPECT_EQ(item->Led().Color(), kRed);
  EXPECT_EQ(item->StatusText(), QStringLiteral("Offline"));
  EXPECT_TRUE(item->HideButton()->isVisibleTo(item));
  EXPECT_FALSE(item->IsBatteryShown());
  ASSERT_TRUE(item->Led().IsBlinking());
  // One blink period hides the lamp and the second shows it again, so both halves of the cycle are
  // covered.
  clock.Advance(LedLamp::kBlinkMs);
  EXPECT_FALSE(item->Led().IsShown());
  clock.Advance(LedLamp::kBlinkMs);
  EXPECT_TRUE(item->Led().IsShown());
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideEmitLive-offline"));

  // Connecting again stops the blink; a server that is not there fails the
  // attempt: red, steady, the hide button shown.
  server.server.close();
  service->Connect(0, QStringLiteral("127.0.0.1"));
  EXPECT_FALSE(item->Led().IsBlinking());
  EXPECT_EQ(item->Led().Color(), kAmber);
  // Waits for the colour of the lamp, as the failed attempt is expected to end in red after the
  // amber just checked. Unlike a dropped link, it must not blink.
  ASSERT_TRUE(WaitFor([&] { return item->Led().Color() == kRed; }));
  EXPECT_EQ(item->StatusText(), QStringLiteral("Offline"));
  EXPECT_FALSE(item->Led().IsBlinking());
  EXPECT_TRUE(item->HideButton()->isVisibleTo(item));

  int closed = 0;
  QObject::connect(item, &ctlSideItem::Closed, [&closed] { ++closed; });
  // The signal is emitted directly, so no mouse event or window focus is needed.
  emit item->HideButton()->Click();
  EXPECT_EQ(closed, 1);
}

// Two items watch while slot 0 is busy: one on slot 1, one on -1, which stands for no slot. Slot 1
// shows red and offline because it exists but is idle, whereas -1 keeps the unbound colour and an
// empty status although a client system is set.
TEST_F(SideEmitLiveTest, AnItemFollowsOnlyItsOwnSlotAndANewSlotShowsAtOnce) {
  ctlSideEmitLive* other = NewItem(1);
  ctlSideEmitLive* none = NewItem(-1);
  ASSERT_TRUE(ConnectSlot(0));
  server.Send(QStringLiteral("BatteryInfo:5%|NewData:10:21:00,1234567|"));
  // The wait asks the service, not an item, because neither item here is supposed to react.
  ASSERT_TRUE(WaitFor([&] { return service->OnlineServerBattery(0) == QStringLiteral("5%"); }));
  EXPECT_EQ(other->Led().Color(), kRed);
  EXPECT_EQ(other->StatusText(), QStringLiteral("Offline"));
  EXPECT_EQ(none->Led().Color(), LedLamp::kUnboundColor);
  EXPECT_TRUE(none->StatusText().isEmpty());
  for (ctlSideEmitLive* item : {other, none}) {
    EXPECT_FALSE(item->IsBatteryShown());
    EXPECT_TRUE(item->LatestText().isEmpty());
    EXPECT_FALSE(item->IsHighlighted());
  }

  // Slot 0 is already online and sends no new event, so the item has to read the current state
  // when its slot changes.
  other->setSocketIndex(0);
  EXPECT_EQ(other->Led().Color(), kGreen);
  EXPECT_EQ(other->StatusText(), QStringLiteral("Online (emit1)"));
  // A slot the service does not have shows nothing.
  none->setSocketIndex(7);
  EXPECT_EQ(none->Led().Color(), LedLamp::kUnboundColor);
}

// The locale is German, whose decimal point is a comma: the charge is read
// with "." whatever the locale. The time in brackets is against the test
// clock, 12:00:00.
TEST_F(SideEmitLiveTest, TheBatteryCheckReadsChargeTimeAndStop) {
  // The default locale belongs to the whole process, so it is kept here and put back after the
  // table.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QDateTime now = clock.CurrentDateTime();
  ASSERT_EQ(now.time(), QTime(12, 0));
  // The charge must be above 20: "20%" fails and "20.5%" passes. A time may be two minutes old, as
  // 11:58:00 is at 12:00:00, but not three, as 11:57:00 is; one in the future passes. "Stopped"
  // fails in that exact case only. A part that is missing, or brackets in the wrong order, is not
  // held against the report, but a percent sign without a number is.
  const struct {
    const char* report;
    bool passes;
  } cases[] = {
      {"", true},
      {"85%", true},
      {"85 %", true},
      {"20%", false},
      {"20.5%", true},
      {"21%", true},
      {"Battery%", false},
      {"85% (11:57:00)", false},
      {"85% (11:59:00)", true},
      {"(11:58:00)", true},
      {"85% (12:30:00)", true},
      {"85% Stopped", false},
      {"85% stopped", true},
      {"85% )11:00:00(", true},
  };
  // EXPECT lets the loop go on after a wrong row, and the report is printed to tell which one it
  // was.
  for (const auto& c : cases)
    EXPECT_EQ(ctlSideEmitLive::BatteryPasses(QString::fromLatin1(c.report), now), c.passes)
        << c.report;
  QLocale::setDefault(previous);

  // A failing report turns the item to the alert look within its event; a
  // passing one turns it back.
  ctlSideEmitLive* item = NewItem(0);
  ASSERT_TRUE(ConnectSlot(0));
  server.Send(QStringLiteral("BatteryInfo:15%|"));
  ASSERT_TRUE(WaitFor([&] { return item->BatteryText() == QStringLiteral("15%"); }));
  EXPECT_TRUE(item->IsHighlighted());
  EXPECT_EQ(item->TitleColor(), ctlSideItem::kAlertTitleColor);
  EXPECT_EQ(item->DetailButton()->FillColor(), QColor(255, 170, 170));
  server.Send(QStringLiteral("BatteryInfo:90% (11:59:50)|"));
  ASSERT_TRUE(WaitFor([&] { return !item->IsHighlighted(); }));
  EXPECT_EQ(item->TitleColor(), ctlSideItem::kTitleColor);
  // The report ages on the status check, every 30 s while connected.
  clock.Advance(ctlSideEmitLive::kCheckStatusMs * 5);
  EXPECT_TRUE(item->IsHighlighted());
}

// Separates two ways a punch can arrive: the InitData sent on connecting fills the latest line
// without a pop-up, while NewData queues one pop-up per punch.
TEST_F(SideEmitLiveTest, PunchesPopUpOneAfterAnotherAndTheLatestStays) {
  // The day's punches arrive while the slot is still connecting.
  server.connectAnswer = QStringLiteral("ServerName:emit1|InitData:10:11:58,8001092;");
  ctlSideEmitLive* item = NewItem(0);
  ASSERT_TRUE(ConnectSlot(0));
  EXPECT_FALSE(item->IsMessageShown());
  EXPECT_EQ(item->LatestText(), PunchText("Finish", "10:11:58"));

  // Three punches in one send, so they must queue. The latest text is already that of 10:30:00
  // while the pop-up still shows 10:21:00, and the latest line stays hidden until the queue has
  // run out.
  server.Send(QStringLiteral("NewData:10:21:00,8001092|NewData:10:25:00,8001092|"
                             "NewData:10:30:00,8001092|"));
  ASSERT_TRUE(WaitFor([&] { return item->LatestText().endsWith(QStringLiteral("10:30:00")); }));
  EXPECT_FALSE(item->IsLatestShown());
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideEmitLive-popup"));
  EXPECT_EQ(TakeMessage(*item), PunchText("Finish", "10:21:00"));
  EXPECT_EQ(TakeMessage(*item), PunchText("Finish", "10:25:00"));
  EXPECT_FALSE(item->IsLatestShown()) << "the last one is still up";
  EXPECT_EQ(TakeMessage(*item), PunchText("Finish", "10:30:00"));
  EXPECT_FALSE(item->IsMessageShown());
  EXPECT_TRUE(item->IsLatestShown());
  EXPECT_EQ(item->LatestText(), PunchText("Finish", "10:30:00"));
}

// The alert look has two sources that end differently: a card error is cleared by the detail
// button, a bad battery is not. The same item goes through both in turn.
TEST_F(SideEmitLiveTest, ACardErrorAlertsOnlyWhileTheLiveClientWindowIsClosed) {
  ctlSideEmitLive* item = NewItem(0);
  ASSERT_TRUE(ConnectSlot(0));
  server.Send(QStringLiteral("NewData:10:21:00,1234567|"));
  ASSERT_TRUE(WaitFor([&] { return item->IsMessageShown(); }));
  EXPECT_EQ(item->MessageText(), QStringLiteral("Unknown card <1234567>"));
  EXPECT_TRUE(item->IsHighlighted());
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideEmitLive-highlighted"));

  // The status check keeps the alert until the detail button.
  clock.Advance(ctlSideEmitLive::kCheckStatusMs);
  EXPECT_TRUE(item->IsHighlighted());
  emit item->DetailButton()->Click();
  EXPECT_FALSE(item->IsHighlighted());
  ASSERT_NE(OpenWindowList::First(QStringLiteral("frmEmitLiveClient")), nullptr);

  // Lets the first pop-up run out, so that the next card can be shown at once.
  clock.Advance(NoticeCycle::kShownMs + NoticeCycle::kGapMs);
  // The live client window is open since the press, so this unknown card still pops up but raises
  // no alert.
  server.Send(QStringLiteral("NewData:10:22:00,7654321|"));
  ASSERT_TRUE(WaitFor([&] { return item->MessageText().contains(QStringLiteral("7654321")); }));
  EXPECT_TRUE(item->IsMessageShown());
  EXPECT_FALSE(item->IsHighlighted());

  // With a bad battery the press leaves the alert look on.
  server.Send(QStringLiteral("BatteryInfo:Stopped|"));
  ASSERT_TRUE(WaitFor([&] { return item->IsHighlighted(); }));
  emit item->DetailButton()->Click();
  EXPECT_TRUE(item->IsHighlighted());
}

}  // namespace
}  // namespace OrvikClientCtrl2
