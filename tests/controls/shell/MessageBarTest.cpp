/*
 * Drives the message bar in two settings. The service tests run one program on a test clock, with
 * fake devices and a fake server, and check which icons show and which notice a service event
 * gives; they move from notice to notice by advancing the clock. The host tests put the bar in the
 * main window of a root joined by a desk, where chat lines and warnings cross a loopback network
 * and have to be waited for. In both, the bar is bound to the client system before the events
 * under test are raised.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>

#include "client/data/clsMainData.h"
#include "client/entities/clsChatData.h"
#include "client/entities/clsInterPointData.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsEmitRtrService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/clsAutoPrintService.h"
#include "client/services/clsScoreAutoPrint.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/clsSystemCheckService.h"
#include "client/services/clsWarningData.h"
#include "client/system/ChatComponent.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/NoticeCycle.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ctlMessageLabel.h"
#include "support/WindowScreenshot.h"
#include "tests/client/base/EmitCardTestSupport.h"
#include "tests/client/readers/DeviceOnPty.h"
#include "tests/client/readers/EmitRadioTestSupport.h"
#include "tests/client/readers/FakeEmitDevices.h"
#include "tests/client/readers/RtrRecorderOnPty.h"
#include "tests/client/readers/SIStationOnPty.h"
#include "tests/client/services/ServicesTestSupport.h"
#include "tests/controls/shell/DialogHostTestSupport.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2;
using Common::frmTwips::ToPixels;
using Icon = ctlMessageLabel::Icon;

// The icons of the status row that are shown, left to right.
QStringList ShownIcons(const ctlMessageLabel& bar) {
  // Walks the enum by number, so its values must run without a gap from 0 to LightRed; an icon
  // added after LightRed would be missed. isHidden() asks whether the icon itself was hidden, so
  // the result does not depend on the window being on screen.
  QList<QToolButton*> shown;
  for (int i = 0; i <= static_cast<int>(Icon::LightRed); ++i)
    if (QToolButton* icon = bar.IconButton(static_cast<Icon>(i)); !icon->isHidden()) shown << icon;
  // Sorted by place on the bar, so the lists the tests compare also check the order of the icons,
  // whatever their order in the enum.
  std::sort(shown.begin(), shown.end(),
            [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  QStringList names;
  for (const QToolButton* icon : shown) names << icon->objectName();
  return names;
}

// The bar on the root of the demo event, every timer on the test clock; the
// services come after the bar, as they do in the operator window.
class MessageBarServicesTest : public EmitRadioTest::RadioFixture {
 protected:
  void SetUp() override {
    StartEvent();
    // The height of 10 pixels does not matter, as the bar returns to its own height when resized.
    bar.resize(ToPixels(9000), 10);
    bar.setClientSystemObject(&clientSystem);
    bar.show();
  }
  clsServiceSystem& Services() { return *clientSystem.ServiceSystemObject(); }
  // Lets the devices on their pseudo-terminals answer while the clock runs.
  void Run(int milliseconds, const std::function<void()>& settle) {
    // The devices are served before each slice of 50 ms, so their answers are there when the
    // timers of that slice fire. Run(1000) makes 20 slices, and the settle after the loop delivers
    // what the last one set off. A time that is no multiple of 50 is rounded up.
    for (int elapsed = 0; elapsed < milliseconds; elapsed += 50) {
      settle();
      clock.Advance(50);
    }
    settle();
  }
  // The notice on show, then the next one.
  QString TakeNotice() {
    // The text is read before the clock moves, since the advance ends this notice and the gap
    // after it, when a waiting one takes its place. Without a notice the result is empty, but the
    // clock still moves on.
    const QString text = bar.IsNoticeVisible() ? bar.NoticeText() : QString();
    clock.Advance(NoticeCycle::kShownMs + NoticeCycle::kGapMs);
    return text;
  }

  EmitRadioTest::FakePunchServer server;
  // As a member of the derived fixture, the bar is destroyed before the client system of the base
  // that it is bound to.
  ctlMessageLabel bar;
};

TEST_F(MessageBarServicesTest, EachServiceIconShowsWhileItsServiceWorksAgainstItsDevice) {
  // The factory is cleared before any service connects, because the devices of this test sit on
  // pseudo-terminals. Their numbers 7, 8 and 9 must match the ports given to the services below.
  Platform::SerialPort::SetFactory(nullptr);
  SITest::SIStationOnPty station(7);
  EmitTest::FakeMtr mtr;
  // The answer function holds mtr by reference, so mtr has to be declared before the reader and
  // outlive it.
  Testing::DeviceOnPty reader(8, [&mtr](const QByteArray& heard) { return mtr.Answer(heard); });
  EmitRadioTest::RtrRecorderOnPty recorder(9);
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  ASSERT_TRUE(reader.Start()) << "no pseudo-terminal for the fake device";
  ASSERT_TRUE(recorder.Start()) << "no pseudo-terminal for the fake device";
  // All three devices are served whichever service is being tested, so those already connected
  // keep getting answers while the clock runs.
  auto settle = [&] {
    station.Settle();
    reader.Settle();
    recorder.Settle();
  };

  clsSIReadingService* si = Services().SIReadingServiceObject();
  si->setComPort(7);
  si->setMode(ocrmCompetition);
  si->Connect();
  // This service reaches its connection through exchanges spread over time, so clock and device
  // must run in turn. The Emit reading service below is connected as soon as Connect returns.
  Run(4500, settle);
  ASSERT_EQ(si->ConnectionStatus(), ocrsConnect);
  EXPECT_EQ(ShownIcons(bar), QStringList{"imgSIReading"});

  clsEmitReadingService* emitReading = Services().EmitReadingServiceObject();
  emitReading->setComPort(8);
  emitReading->setMode(ocrmCompetition);
  emitReading->Connect();
  ASSERT_EQ(emitReading->ConnectionStatus(), ocrsConnect);
  // The new icon stands to the left of the one shown first: the places are fixed and do not follow
  // the order of connecting.
  EXPECT_EQ(ShownIcons(bar), (QStringList{"imgEmitReading", "imgSIReading"}));

  clsEmitLiveService* live = Services().EmitLiveServiceObject();
  live->setServerPort(server.Port());
  live->Connect(3, QStringLiteral("127.0.0.1"));
  // The connection to the server goes over a real socket, which advancing the test clock would not
  // bring about, so this waits in real time.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return live->ConnectionStatus(3) == oelsConnect; }));
  EXPECT_EQ(ShownIcons(bar), (QStringList{"imgEmitReading", "imgSIReading", "imgEmitLive"}));

  clsEmitRtrService* rtr = Services().EmitRtrServiceObject();
  rtr->setComPortNumber(9);
  rtr->setSessionObjectId(CreateSession(QStringLiteral("Line"), QStringLiteral("PROGRAM_2_PRIMARY")));
  rtr->Connect();
  Run(1000, settle);
  ASSERT_EQ(rtr->ConnectionStatus(), oersConnect);
  EXPECT_EQ(ShownIcons(bar),
            (QStringList{"imgEmitReading", "imgSIReading", "imgEmitLive", "imgEmitRtr"}));
  // The leftmost icon must begin to the right of the third counter, or the full row of icons would
  // cover it.
  EXPECT_GT(bar.IconButton(Icon::EmitReading)->x(),
            bar.findChild<QLabel*>(QStringLiteral("lblCount3"))->geometry().right());
  SaveWindowScreenshot(bar, QStringLiteral("MessageBar_every_service"));

  // A reader out of competition mode is not reading for the race.
  si->setMode(ocrmCheck);
  emitReading->Disconnect();
  // The change of mode gave no notice of its own, or that one would come first here.
  EXPECT_EQ(TakeNotice(), QStringLiteral("Emit reading  disconnected"));
  // The SI service is still connected at this point; its icon is gone because of the mode alone.
  // Its notice still comes when it disconnects further down.
  EXPECT_EQ(ShownIcons(bar), (QStringList{"imgEmitLive", "imgEmitRtr"}));
  rtr->Disconnect();
  EXPECT_EQ(TakeNotice(), QStringLiteral("Radio  disconnected"));
  live->Disconnect(3);
  EXPECT_EQ(TakeNotice(), QStringLiteral("Online control  disconnected"));
  si->Disconnect();
  EXPECT_EQ(TakeNotice(), QStringLiteral("SI reading  disconnected"));
  EXPECT_EQ(ShownIcons(bar), QStringList());
}

// Each source event and condition gives its notice text, or none.
TEST_F(MessageBarServicesTest, NoticeTextsFollowTheirSourceAndCondition) {
  // Slot 0 is the one connected here; the rows that use slots 1 and 2 rely on those staying
  // unconnected.
  clsEmitLiveService* live = Services().EmitLiveServiceObject();
  live->setServerPort(server.Port());
  live->Connect(0, QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return live->ConnectionStatus(0) == oelsConnect; }));
  clsEmitRtrService* rtr = Services().EmitRtrServiceObject();
  clsEmitReadingService* emitReading = Services().EmitReadingServiceObject();
  clsSIReadingService* si = Services().SIReadingServiceObject();
  clsRunnerData* runner = Runner("RUNNER_104");
  // The runner as the reading services hand it over; the main data keeps it.
  const std::shared_ptr<clsRunnerData> shared(std::shared_ptr<clsRunnerData>(), runner);
  const QString who = runner->StartNumberToString(QStringLiteral("(000)")) + u' ' + runner->RunnerName1();
  const QString radio = Main().IntermediatePointData(QStringLiteral("POINT_Radio 1"))->PointName();
  // With an empty name, the rows for the radio point and the unknown point would expect the same
  // text and could not be told apart.
  ASSERT_FALSE(radio.isEmpty());
  const double at = Testing::Hms(10, 21, 5);

  struct Row {
    const char* what;
    std::function<void()> raise;
    QString notice;
  };
  // The signals are emitted directly, so no device has to send anything. "live drop" thus leaves
  // slot 0 connected, and the live rows after it still count. An empty notice means that none may
  // appear. The reading and radio package rows give a notice without a connection, unlike the live
  // slots and the radio error. A null runner leaves out number and name, as in "Emit reading  <5>
  // No owner".
  const Row rows[] = {
      {"live drop", [&] { emit live->Disconnected(0); }, "Online control  disconnected"},
      {"live finish", [&] { emit live->GotNewCard(0, 8001092, runner, "PRIMARY_TIMING", at); },
       "Online control  Finish <8001092> " + who + " 10:21:05"},
      {"live second finish",
       [&] { emit live->GotNewCard(0, 8001092, runner, "SECONDARY_TIMING", at); },
       "Online control  Second finish <8001092> " + who + " 10:21:05"},
      {"live radio point", [&] { emit live->GotNewCard(0, 8001092, runner, "POINT_Radio 1", at); },
       "Online control  " + radio + " <8001092> " + who + " 10:21:05"},
      {"live unknown point", [&] { emit live->GotNewCard(0, 8001092, runner, "POINT_NONE", at); },
       "Online control   <8001092> " + who + " 10:21:05"},
      {"live several points",
       [&] { emit live->GotNewCard(0, 8001092, runner, "MULTIPLE_INTERMEDIATE_POINT", at); }, ""},
      {"live slot not connected",
       [&] { emit live->GotNewCard(1, 8001092, runner, "PRIMARY_TIMING", at); }, ""},
      {"live unknown card", [&] { emit live->UnknownCardError(0, 777, at); },
       "Online control  Unknown card <777>"},
      {"live undecided card", [&] { emit live->UndecidedCardError(0, 777, at); },
       "Online control  Card of several competitors <777>"},
      {"live unknown card, slot not connected", [&] { emit live->UnknownCardError(2, 777, at); }, ""},
      {"emit drop", [&] { emit emitReading->Disconnected(); }, "Emit reading  disconnected"},
      {"emit card", [&] { emit emitReading->GotCompetitorCard(8001092, shared, "OK"); },
       "Emit reading  <8001092> " + who + " OK"},
      {"emit card of nobody", [&] { emit emitReading->GotCompetitorCard(5, nullptr, "No owner"); },
       "Emit reading  <5> No owner"},
      {"si drop", [&] { emit si->Disconnected(); }, "SI reading  disconnected"},
      {"si card", [&] { emit si->GotCompetitorCard(8001092, shared, "MP"); },
       "SI reading  <8001092> " + who + " MP"},
      {"radio drop", [&] { emit rtr->Disconnected(); }, "Radio  disconnected"},
      {"radio error, not connected", [&] { emit rtr->CommError("line noise"); }, ""},
      {"radio finish", [&] { emit rtr->GotFinishPackage("(101) 10:50:04"); },
       "Radio  Finish (101) 10:50:04"},
      {"radio start", [&] { emit rtr->GotStartPackage("(102)"); }, "Radio  Start (102)"},
      {"radio sync", [&] { emit rtr->GotSyncPackage("12:00:00"); }, "Radio  Sync 12:00:00"},
      {"radio unattended", [&] { emit rtr->GotUnattendedPackage("<b>9</b>"); },
       "Radio  Unattended <b>9</b>"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.raise();
    // Taking the notice also runs the clock past it, so the next row starts with nothing on show.
    EXPECT_EQ(TakeNotice(), row.notice);
  }
  const auto* label = bar.findChild<QLabel*>(QStringLiteral("lblNotice"));
  EXPECT_EQ(label->textFormat(), Qt::PlainText) << "device and network texts are not markup";

  // A radio error counts only while the recorder is connected.
  rtr->setSessionObjectId(CreateSession(QStringLiteral("Desk"), QStringLiteral("PROGRAM_2_PRIMARY")));
  rtr->Connect();
  // This test does not clear the port factory as the first one does, and advancing the clock is
  // enough to connect.
  clock.Advance(1000);
  ASSERT_EQ(rtr->ConnectionStatus(), oersConnect);
  // If connecting raised a notice, it runs out here, so the one taken next is the error.
  clock.Advance(NoticeCycle::kShownMs + NoticeCycle::kGapMs);
  emit rtr->CommError(QStringLiteral("line noise"));
  EXPECT_EQ(TakeNotice(), QStringLiteral("Radio  Error: line noise"));
}

TEST_F(MessageBarServicesTest, NoticesWithinOneSecondAreShownThreeSecondsEachAndALateOneWaits) {
  clsEmitRtrService* rtr = Services().EmitRtrServiceObject();
  const qint64 start = clock.TickCount();
  // Moves the clock to a time counted from the start, not by a step: at(900) after at(400)
  // advances 500 ms. The times must therefore never go back.
  auto at = [&](qint64 ms) { clock.Advance(start + ms - clock.TickCount()); };
  emit rtr->GotFinishPackage(QStringLiteral("1"));
  at(400);
  emit rtr->GotFinishPackage(QStringLiteral("2"));
  at(900);
  emit rtr->GotFinishPackage(QStringLiteral("3"));
  QStringList seen;
  // The times lie on both sides of the changes. Notice 1 shows from 0 to 3000, and after a gap of
  // 300 ms notice 2 shows from 3300 to 6300, notice 3 from 6600 to 9600 and notice 4 from 9900 to
  // 12900.
  for (qint64 ms : {2999, 3000, 3299, 3300, 4000, 6299, 6300, 6600, 9599, 9600, 9900, 12900}) {
    at(ms);
    // Notice 4 comes while 2 is on show and 3 still waits, so it must queue behind 3 and not cut
    // in.
    if (ms == 4000) emit rtr->GotFinishPackage(QStringLiteral("4"));
    // The notice ends with the text sent, so its last character tells which one is showing; "-"
    // stands for none.
    seen << QStringLiteral("%1 %2").arg(ms).arg(bar.IsNoticeVisible() ? bar.NoticeText().right(1)
                                                                      : QStringLiteral("-"));
  }
  EXPECT_EQ(seen, (QStringList{"2999 1", "3000 -", "3299 -", "3300 2", "4000 2", "6299 2", "6300 -",
                               "6600 3", "9599 3", "9600 -", "9900 4", "12900 -"}));
}

// The bar in a host program on the root "hq", with the desk "desk2" joined.
class MessageBarHostTest : public DialogHostTest::DialogHost {
 protected:
  static void SetUpTestSuite() {
    DialogHost::SetUpTestSuite();
    OpenerStandInWindow::RegisterFor(
        {"frmEmitLiveClient", "frmEmitRtrReader"});
  }
  // The base comes first, because it opens the root, joins the desk and gives the main window its
  // ctlDialog before the bar is added.
  void SetUp() override {
    DialogHost::SetUp();
    bar = qobject_cast<ctlMessageLabel*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlMessageLabel"), &mainWindow));
    ASSERT_NE(bar, nullptr);
    bar->resize(ToPixels(9000), ToPixels(390));
    bar->setClientSystemObject(&root.clientSystem);
    mainWindow.show();
  }
  static clsChatData& Chat(NetViewsTest::Program& node) {
    return *node.clientSystem.Component<ChatComponent>()->ChatData();
  }
  void Send(NetViewsTest::Program& from, const QString& author, const QString& text) {
    // Counted before sending, as a message that arrived before the count was taken would leave the
    // wait without an end. The wait looks at the root, since the bar under test is bound to it.
    const qsizetype before = Chat(root).MessageList().size();
    Chat(from).SendMessage(QString(), author, text, 0);
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return Chat(root).MessageList().size() > before; }));
  }

  static clsChangesData& Journal(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }

  // A plain pointer, because the bar is created with mainWindow as its parent and goes with it.
  ctlMessageLabel* bar = nullptr;
};

TEST_F(MessageBarHostTest, AChatMessageOfAnotherNodeIsANoticeAndBlinksTheChatIconUntilRead) {
  // A second bar on the sending desk, to show that a node gets no notice of its own message.
  ctlMessageLabel deskBar;
  deskBar.setClientSystemObject(&desk.clientSystem);
  Send(desk, QStringLiteral("<i>Anna</i>"), QStringLiteral("Start clock ok?"));
  EXPECT_TRUE(bar->IsNoticeVisible());
  // The author's tags appear as typed, as for the texts that come from devices.
  EXPECT_EQ(bar->NoticeText(), QStringLiteral("<i>Anna</i> > Start clock ok?"));
  EXPECT_FALSE(deskBar.IsNoticeVisible()) << "its own message";
  EXPECT_EQ(ShownIcons(*bar), QStringList{"imgChat1"});
  SaveWindowScreenshot(*bar, QStringLiteral("MessageBar_notice"));
  // In this fixture the blink runs on real time, so the change of picture is waited for and not
  // clocked.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return !bar->IconButton(Icon::Chat2)->isHidden(); }))
      << "the second picture takes over at the blink";
  EXPECT_TRUE(bar->IconButton(Icon::Chat1)->isHidden());

  // One click does two things: it opens the chat window and marks the messages as read, which
  // removes both chat pictures.
  bar->IconButton(Icon::Chat2)->click();
  EXPECT_EQ(ShownIcons(*bar), QStringList()) << "read";
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmChat")).size(), 1);

  // While the chat window is the active window, no notice.
  QWidget* chatWindow = OpenWindowList::Windows(QStringLiteral("frmChat")).first();
  QApplication::setActiveWindow(chatWindow);
  // A new bar is used because the first may still be showing the notice of the earlier message;
  // this one starts with none.
  ctlMessageLabel quietBar;
  quietBar.setClientSystemObject(&root.clientSystem);
  Send(desk, QStringLiteral("Anna"), QStringLiteral("again"));
  EXPECT_FALSE(quietBar.IsNoticeVisible());
}

// A notice far longer than the bar, as one chat line of another node can be:
// its beginning shows with an ellipsis, inside the bar, and the bar is not
// kept busy measuring the whole of it.
TEST_F(MessageBarHostTest, ANoticeFarLongerThanTheBarShowsItsBeginningCutToTheBar) {
  QString line = QStringLiteral("Anna > ");
  while (line.size() < 200000) line += QStringLiteral("the start clock is five seconds late ");
  // The line goes straight into the notice queue, so neither the chat nor the network has a part
  // in this test.
  bar->findChild<NoticeCycle*>()->Add(line);
  ASSERT_TRUE(bar->IsNoticeVisible());
  const QString shown = bar->NoticeText();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.left(80).toStdString();
  // Without the ellipsis, the rest must be an exact beginning of the line, with nothing left out
  // in the middle.
  EXPECT_TRUE(line.startsWith(shown.chopped(1)));
  // A lower bound, so that a cut leaving just a few characters, or the ellipsis alone, does not
  // pass.
  EXPECT_GT(shown.size(), 40);
  const auto* notice = bar->findChild<QLabel*>(QStringLiteral("lblNotice"));
  EXPECT_LE(notice->geometry().right(), bar->width());
  SaveWindowScreenshot(*bar, QStringLiteral("MessageBar_longNotice"));
}

// The status place: the system check's light while it works on a connected
// node, else the warning button, red when the count grows, grey once clicked,
// red again for any warning after a new connection.
TEST_F(MessageBarHostTest, TheStatusPlaceShowsTheLightOrTheWarningButtonInItsState) {
  clsWarningData& warnings = *ServicesTest::WarningData(root.clientSystem);
  // A record of the desk naming a runner the event does not hold raises a warning.
  int bad = 0;
  auto raiseWarning = [&] {
    const int before = warnings.NotConfirmedCount();
    // The counter makes a new id for each call, RUNNER_99901, then RUNNER_99902, so no warning
    // repeats an earlier one.
    Journal(desk).AddRunnerMemoEdit(QStringLiteral("RUNNER_9990%1").arg(++bad), QStringLiteral("memo"));
    // The record is added on the desk and has to be sent before the root can count a warning,
    // hence the flush and then the wait on the root's count.
    ASSERT_TRUE(Journal(desk).FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return warnings.NotConfirmedCount() > before; }));
  };
  auto confirmWarning = [&] {
    const int before = warnings.NotConfirmedCount();
    // Positions start at 1. The search for the first unconfirmed warning has no upper bound, so at
    // least one must exist; the test raises one before each call.
    int position = 1;
    while (warnings.WarningItem(position)->ConfirmedFlag) ++position;
    Journal(desk).AddWarningConfirmed(warnings.WarningItem(position)->ObjectId(), true);
    ASSERT_TRUE(Journal(desk).FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return warnings.NotConfirmedCount() < before; }));
  };
  // Fill and text colour must both match to name a state. A mix of the two, or any other colour,
  // reads "other" and fails the comparison.
  auto button = [&] {
    const ctlFloatButton& warning = *bar->WarningButton();
    if (warning.isHidden()) return QStringLiteral("hidden");
    if (warning.FillColor() == QColor(255, 170, 170) && warning.ForeColor1() == QColor(64, 0, 0))
      return QStringLiteral("red");
    if (warning.FillColor() == QColor(204, 204, 204) && warning.ForeColor1() == QColor(96, 96, 96))
      return QStringLiteral("grey");
    return QStringLiteral("other");
  };

  raiseWarning();
  EXPECT_EQ(button(), "red");
  EXPECT_EQ(ShownIcons(*bar), QStringList()) << "no light while the check does not work";
  SaveWindowScreenshot(*bar, QStringLiteral("MessageBar_warning_red"));
  // The button's signal is emitted directly in place of a mouse click.
  emit bar->WarningButton()->Click();
  EXPECT_EQ(button(), "grey");
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmSuspiciousResultList")).size(), 1);
  SaveWindowScreenshot(*bar, QStringLiteral("MessageBar_warning_grey"));
  raiseWarning();
  EXPECT_EQ(button(), "red") << "the count grew";
  emit bar->WarningButton()->Click();
  confirmWarning();
  EXPECT_EQ(button(), "grey") << "a fall keeps it grey";
  // After this the count has grown, and the click makes the button grey again. That sets the start
  // for the next step, where the same fall in the count that just kept it grey must turn it red.
  raiseWarning();
  emit bar->WarningButton()->Click();
  // Just the signal is raised; the root stays connected throughout, so the warnings already
  // counted remain.
  emit root.clientSystem.Connecting();
  confirmWarning();
  // At least one warning must be left, or there would be nothing for the red button to report.
  ASSERT_GT(warnings.NotConfirmedCount(), 0);
  EXPECT_EQ(button(), "red") << "after a new connection any warning is new, though fewer";

  bar->setHideWarningButton(true);
  EXPECT_EQ(button(), "hidden");
  bar->setHideWarningButton(false);
  // Hiding the button must not count as a click: it comes back red, as it was.
  EXPECT_EQ(button(), "red");

  // The system check at work on the connected root: its light, never the button.
  clsSystemCheckService& check = *root.clientSystem.ServiceSystemObject()->SystemCheckServiceObject();
  check.StartWork();
  // Which level the check finds is left open. The test asks that the light fits the level found,
  // and the assertion below stops at a level that is not in the map, where at() would throw.
  const std::map<OrvikSystemConditionLevel, QStringList> lights = {
      {OrvikSystemConditionLevel::osclGreen, {"imgLightGreen"}},
      {OrvikSystemConditionLevel::osclYellow, {"imgLightYellow"}},
      {OrvikSystemConditionLevel::osclRed, {"imgLightRed"}}};
  ASSERT_TRUE(lights.count(check.SystemCondtion()));
  EXPECT_EQ(ShownIcons(*bar), lights.at(check.SystemCondtion()));
  EXPECT_EQ(button(), "hidden");
  SaveWindowScreenshot(*bar, QStringLiteral("MessageBar_light"));
  check.StopWork();
  EXPECT_EQ(ShownIcons(*bar), QStringList());
  // Which colour returns is left open; what matters is that the place goes back to the button once
  // the check stops.
  EXPECT_NE(button(), "hidden");
}

TEST_F(MessageBarHostTest, IconsOpenTheirWindowsAndTheExtraReportIconOpensNothing) {
  const std::pair<Icon, const char*> clicks[] = {
      {Icon::EmitReading, "frmEmitReadingUnit"},  {Icon::SIReading, "frmSICardReader"},
      {Icon::EmitLive, "frmEmitLiveClient"},      {Icon::EmitRtr, "frmEmitRtrReader"},
      {Icon::PenacheckReport, "frmPenaCheckReport"}, {Icon::ResultBoard, "frmResultBoard"},
      {Icon::LightYellow, "frmSystemCheckPanel"},
  };
  for (const auto& [icon, window] : clicks) {
    SCOPED_TRACE(window);
    // None of these services is at work, so the icons are hidden here. click() works on a hidden
    // button too, which lets the test check the windows without connecting anything.
    bar->IconButton(icon)->click();
    EXPECT_EQ(OpenWindowList::Windows(QLatin1String(window)).size(), 1);
  }
  emit bar->WarningButton()->Click();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmSuspiciousResultList")).size(), 1);

  // The flag by itself shows the report icon and also takes away its window. Once it is cleared,
  // the same icon, now hidden, opens the window again, so the flag decides and not the visibility.
  bar->setExtraReportWorking(true);
  EXPECT_EQ(ShownIcons(*bar), QStringList{"imgPersonalReport"}) << "without a print service";
  bar->IconButton(Icon::PersonalReport)->click();
  EXPECT_TRUE(OpenWindowList::Windows(QStringLiteral("frmPersonalReport")).isEmpty());
  bar->setExtraReportWorking(false);
  EXPECT_EQ(ShownIcons(*bar), QStringList());
  bar->IconButton(Icon::PersonalReport)->click();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmPersonalReport")).size(), 1);
}

TEST_F(MessageBarHostTest, PrintingIconsFollowTheAutomaticPrintServices) {
  clsAutoPrintService& print = *root.clientSystem.ServiceSystemObject()->AutoPrintServiceObject();
  // One result board started is enough to show the icon, and stopping that same board removes it
  // further down.
  print.setResultBoardStartFlag(3, true);
  EXPECT_EQ(ShownIcons(*bar), QStringList{"imgResultBoard"});
  print.setPenacheckReportStartFlag(true);
  print.setPersonalResultStartFlag(true);
  EXPECT_EQ(ShownIcons(*bar),
            (QStringList{"imgPenacheckReport", "imgPersonalReport", "imgResultBoard"}));
  SaveWindowScreenshot(*bar, QStringLiteral("MessageBar_printing"));
  Send(desk, QStringLiteral("Anna"), QStringLiteral("Printer 2 is out of paper"));
  // The chat icon stands to the right of the printing icons, so it is last in the list although
  // the printing began first.
  EXPECT_EQ(ShownIcons(*bar).last(), QStringLiteral("imgChat1"));
  // Marks the chat as read. Otherwise its icon would remain and the list below could not be empty.
  Chat(root).RaiseChecked();
  print.setResultBoardStartFlag(3, false);
  print.setPenacheckReportStartFlag(false);
  print.setPersonalResultStartFlag(false);
  EXPECT_EQ(ShownIcons(*bar), QStringList());

  // The score desk's report printing is the extra report.
  clsScoreAutoPrint& score = *root.clientSystem.ServiceSystemObject()->ScoreAutoPrintServiceObject();
  // The bar must follow the start and stop signals themselves, as no report is printed here. The
  // icon is the one used for personal reports, so the flag is checked as well.
  emit score.ReportServiceStart();
  EXPECT_TRUE(bar->ExtraReportWorking());
  EXPECT_EQ(ShownIcons(*bar), QStringList{"imgPersonalReport"});
  emit score.ReportServiceStop();
  EXPECT_EQ(ShownIcons(*bar), QStringList());
}

TEST_F(MessageBarHostTest, TheBackColourIsTheBarsAndTheWarningButtonsAndIsReportedOnce) {
  QStringList changed;
  QObject::connect(bar, &BarControl::PropertyChanged,
                   [&](const QString& name) { changed << name; });
  EXPECT_EQ(bar->BackColor(), QColor(0xC0, 0xC0, 0xC0));
  bar->setBackColor(QColor(200, 220, 240));
  // The same colour again must raise no second signal; changed would otherwise hold "BackColor"
  // twice.
  bar->setBackColor(QColor(200, 220, 240));
  EXPECT_EQ(changed, QStringList{"BackColor"});
  // The button is not set by the test, so the bar has to pass its colour on.
  EXPECT_EQ(bar->WarningButton()->BackColor(), QColor(200, 220, 240));
}

TEST_F(MessageBarHostTest, TheHeightSnapsBackAndANarrowBarKeepsItsCounters) {
  EXPECT_EQ(bar->CountText(0), QString::number(root.clientSystem.DataSystemObject()->MainDataObject()->StartCount()));
  EXPECT_EQ(bar->CountText(2), QString::number(root.clientSystem.DataSystemObject()->MainDataObject()->NotFinishCount()));
  // The design's height, or more where the font of its texts needs it.
  const int own = bar->height();
  EXPECT_GE(own, ToPixels(ctlMessageLabel::kHeightTwips));
  bar->resize(bar->width(), ToPixels(900));
  EXPECT_EQ(bar->height(), own);
  auto* third = bar->findChild<QLabel*>(QStringLiteral("lblCount3"));
  const QRect before = third->geometry();
  // Too narrow for the counters: they must keep their places and be cut off at the edge rather
  // than pushed together.
  bar->resize(ToPixels(1000), ToPixels(390));
  EXPECT_EQ(third->geometry(), before);
  EXPECT_EQ(bar->height(), own);
  bar->resize(ToPixels(9000), ToPixels(390));
  SaveWindowScreenshot(*bar, QStringLiteral("MessageBar_counters"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
