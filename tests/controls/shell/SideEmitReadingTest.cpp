/*
 * Checks the card reading item: the number while a card is read, the message about its runner, the
 * alert look and the reader status. Cards come from a scripted station through the SPORTident
 * service, or a test emits the service's signals itself where it wants a case the station would
 * not easily give. Results also reach the item through the event's journal, which can rewrite a
 * message already on show. The fixture holds the root program, the station and the item; time at
 * the station moves with rig.Run, while changes from a second program are awaited with WaitFor.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/LedLamp.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/OpenerStandInWindow.h"
#include "controls/shell/StatusLed.h"
#include "controls/shell/ctlSideEmitReading.h"
#include "platform/ScriptedPrompt.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "tests/client/readers/SIReadingTestSupport.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using namespace OrvikClient2;
using CardManagerTest::Runner104Card;
using CardManagerTest::WithNumber;
using NetViewsTest::Program;
using NetViewsTest::WaitFor;

// One second as a fraction of a day, the unit in which the journal takes its times: 1500 *
// kDaySecond is 25 minutes.
constexpr double kDaySecond = 1.0 / 86400.0;

// The card reading item on the root ("hq") of the demo event, whose
// SPORTident reading service reads from a scripted station on the test
// clock; a desk ("desk2") joins over loopback where a test needs one.
class SideEmitReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenerStandInWindow::RegisterFor({"frmSICardReader", "frmEmitReadingUnit"});
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    // The station is behind the port made last: the SPORTident reader's.
    emitReading = root.clientSystem.ServiceSystemObject()->EmitReadingServiceObject();
    si = root.clientSystem.ServiceSystemObject()->SIReadingServiceObject();
    // Keeps the result and the tick of the latest competitor card, as Read runs on for a while
    // after the card has been reported and the moment would be lost.
    QObject::connect(si, &CardReadingService::GotCompetitorCard,
                     [this](int32_t, std::shared_ptr<clsRunnerData>, const QString& result) {
                       lastResult = result;
                       lastCardTick = rig.clock.TickCount();
                     });
    item = qobject_cast<ctlSideEmitReading*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSideEmitReading"), &host));
    ASSERT_NE(item, nullptr);
    item->setClientSystemObject(&root.clientSystem);
    host.resize(400, 200);
    host.show();
  }
  void TearDown() override { CloseReaderWindows(); }
  // Reader windows left open hold back the alert, so tests call this between cases as well as at
  // the end.
  static void CloseReaderWindows() {
    for (const char* name : {"frmSICardReader", "frmEmitReadingUnit"})
      for (QWidget* window : OpenWindowList::Windows(QLatin1String(name))) delete window;
  }
  // The mode is set before connecting. The 300 ms on the station's clock give the connection time
  // to come up, and the status check stops a test from being judged on a reader that is offline.
  // ASSERT leaves just this helper, not the calling test.
  void ConnectSI(OrvikCardReadingMode mode) {
    si->setMode(mode);
    si->Connect();
    rig.Run(300);
    ASSERT_EQ(si->ConnectionStatus(), ocrsConnect);
  }
  // Inserts the card and runs one second, enough for the whole read. The card is reported
  // somewhere within that second, so time measured from the report must start at lastCardTick, not
  // at the return.
  void Read(const CourseCheckTest::SICardOutline& outline) {
    rig.Send(rig.station.InsertBlockCard(0xE8, outline.number, SIReadingTest::SiacMemory(outline)));
    rig.Run(1000);
  }
  // Takes the program as a parameter because each one holds its own copy of the event. The object
  // id must exist there, as the pointer is dereferenced without a check.
  clsRunnerData& Runner(Program& node, const char* objectId) {
    return *node.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(
        QString::fromLatin1(objectId));
  }
  // The message of a competitor card of an individual runner.
  static QString RunnerMessage(const clsRunnerData& runner, int32_t card, const QString& result) {
    return QStringLiteral("<%1> ").arg(card) + runner.StartNumberToString(QStringLiteral("(000)")) +
           u'\n' + runner.RunnerName() + u' ' + result + u'\n' + runner.CardMemo();
  }

  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse. The home folder, the prompt and the station exist before the root program and outlive
  // it, while the desk and the host with its items go before it.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  SITest::MemoryStationRig rig;
  CardManagerTest::RecordedSounds sounds;
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  Program root{QStringLiteral("hq"), true};
  std::unique_ptr<Program> desk;
  QWidget host;
  // Not owned by the fixture: the services come from the root's service system, and the item is
  // made with host as its parent.
  clsSIReadingService* si = nullptr;
  clsEmitReadingService* emitReading = nullptr;
  ctlSideEmitReading* item = nullptr;
  QString lastResult;
  qint64 lastCardTick = -1;
};

// Follows two cards on one item. The first belongs to a runner and its text changes once its
// records have come back; the second belongs to nobody, restarts the yellow period and asks for
// attention.
TEST_F(SideEmitReadingTest, ACardReadShowsItsNumberThenItsRunnerOnYellowForThreeSeconds) {
  EXPECT_EQ(item->StatusText(), QStringLiteral("Offline"));
  ConnectSI(ocrmCompetition);
  EXPECT_TRUE(item->IsSIReader());
  EXPECT_EQ(item->Led().Color(), StatusLed::ColorOf(StatusLed::kOnline));
  EXPECT_EQ(item->StatusText(), QStringLiteral("Online (Competition)"));
  EXPECT_FALSE(item->HideButton()->isVisibleTo(item));

  // The number is on show only during the read, which is over when Read returns, so it has to be
  // caught inside the signal. The item was bound in SetUp and so reacts before this handler.
  bool readingShown = false;
  QObject::connect(si, &CardReadingService::GettingCardData, item, [&](int32_t) {
    readingShown = item->IsReadingShown() && item->ReadingText() == QStringLiteral("8001092");
    SaveWindowScreenshot(*item, QStringLiteral("ctlSideEmitReading-reading"));
  });
  // Keeps the text as the reader first gave it, because the journal rewrites the message before
  // Read returns.
  QString shownOnRead;
  QObject::connect(si, &CardReadingService::GotCompetitorCard, item,
                   [&] { shownOnRead = item->MessageText(); });
  Read(Runner104Card());
  EXPECT_TRUE(readingShown);
  EXPECT_FALSE(item->IsReadingShown());
  ASSERT_GE(lastCardTick, 0);
  const clsRunnerData& runner = Runner(root, "RUNNER_104");
  EXPECT_EQ(shownOnRead, RunnerMessage(runner, 8001092, lastResult)) << "the reader's result";
  // The card's records came back through the journal with the runner's time.
  EXPECT_EQ(item->MessageText(), RunnerMessage(runner, 8001092, runner.ResultToString(-1, false)));
  EXPECT_EQ(item->LastRunnerObjectId(), QStringLiteral("RUNNER_104"));
  EXPECT_EQ(item->LastCardNumber(), 8001092);
  EXPECT_FALSE(item->IsHighlighted());
  EXPECT_TRUE(item->IsMessageBackgroundShown());
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideEmitReading-message"));

  // A second card within the three seconds starts them again.
  rig.Run(1000);
  Read(WithNumber(Runner104Card(), 7777777));
  const qint64 second = lastCardTick;
  // Without a runner, nothing stands between the card number and the line break except a space.
  EXPECT_TRUE(item->MessageText().startsWith(QStringLiteral("<7777777> \n")));
  EXPECT_TRUE(item->LastRunnerObjectId().isEmpty());
  // Stops one millisecond before the period ends, counted from the second card. If it was reported
  // 400 ms into Read, 600 ms have passed and 2399 ms are left to run; the next single millisecond
  // must end the yellow.
  rig.Run(second + ctlSideEmitReading::kMessageMs - 1 - rig.clock.TickCount());
  EXPECT_TRUE(item->IsMessageBackgroundShown());
  rig.Run(1);
  EXPECT_FALSE(item->IsMessageBackgroundShown());
  // Only the background ends with the period. The text stays until something replaces it.
  EXPECT_TRUE(item->MessageText().startsWith(QStringLiteral("<7777777> ")));
  // A card of no runner with the reader window closed asks for a look.
  EXPECT_TRUE(item->IsHighlighted());
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideEmitReading-highlighted"));
}

// Raises the service's signals by hand to cover message layouts and the alert rule without a card
// for each. A card alerts when it does not lead to exactly one runner and the window of the reader
// in use is closed.
TEST_F(SideEmitReadingTest, CardMessagesByRunnersOfTheCardAndTheAlertRule) {
  ConnectSI(ocrmCheck);
  // The runner belongs to the main data, so the pointer is built on an empty owner: it points to
  // the runner but never deletes it.
  auto shared = [this](const char* id) {
    return std::shared_ptr<clsRunnerData>(std::shared_ptr<clsRunnerData>(), &Runner(root, id));
  };
  const clsRunnerData& r104 = Runner(root, "RUNNER_104");
  const QString who = r104.StartNumberToString(QStringLiteral("(000)")) + u'\n' + r104.RunnerName();
  auto team = std::make_shared<clsRelayTeamData>();
  team->setTeamName1(QStringLiteral("Forest A"));
  // Made in memory and not part of the event. Start number 7 becomes "(007)" and relay order 2
  // becomes "(Leg2)" in the expected text.
  auto relayRunner = std::make_shared<clsRunnerData>();
  relayRunner->setStartNumber(7);
  relayRunner->setRunnerName1(QStringLiteral("Ann"));
  relayRunner->setRelayTeamData(team);
  relayRunner->setRelayOrder(2);
  relayRunner->setCardMemo(QStringLiteral("rental 12"));

  // For a check card with several runners the first one is named and a dot stands for each further
  // one: two runners give ".", three give "..". The card memo, if there is one, takes the place of
  // the number in brackets for a relay runner.
  const struct {
    const char* what;
    std::function<void()> raise;
    QString message;
    bool alert;
  } rows[] = {
      {"check card of one runner",
       [&] { emit si->GotCheckCard(8001092, {shared("RUNNER_104")}, QStringLiteral("OK")); },
       "<8001092> " + who + " \nOK", false},
      {"check card of no runner", [&] { emit si->GotCheckCard(5, {}, QStringLiteral("Unknown")); },
       "<5> \nUnknown", true},
      {"check card of two runners",
       [&] {
         emit si->GotCheckCard(8001092, {shared("RUNNER_104"), shared("RUNNER_105")},
                               QStringLiteral("OK"));
       },
       "<8001092> " + who + ". \nOK", true},
      {"check card of three runners",
       [&] {
         emit si->GotCheckCard(8001092,
                               {shared("RUNNER_104"), shared("RUNNER_105"), shared("RUNNER_106")},
                               QStringLiteral("OK"));
       },
       "<8001092> " + who + ".. \nOK", true},
      {"competitor card of no runner",
       [&] { emit si->GotCompetitorCard(5, nullptr, QStringLiteral("No owner")); },
       "<5> \nNo owner", true},
      {"relay runner with a card memo",
       [&] { emit si->GotCompetitorCard(5, relayRunner, QStringLiteral("0:31:10")); },
       "rental 12 (007)\nAnn 0:31:10\nForest A (Leg2)", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts without an alert and with no reader window open, which the end of the
    // previous row provides.
    row.raise();
    EXPECT_EQ(item->MessageText(), row.message);
    EXPECT_TRUE(item->IsMessageBackgroundShown());
    EXPECT_EQ(item->IsHighlighted(), row.alert);
    // The detail button opens the SPORTident reader's window and ends the alert.
    emit item->DetailButton()->Click();
    EXPECT_FALSE(item->IsHighlighted());
    EXPECT_NE(OpenWindowList::First(QStringLiteral("frmSICardReader")), nullptr);
    CloseReaderWindows();
  }

  // Without a memo the relay runner's card number leads.
  relayRunner->setCardMemo(QString());
  emit si->GotCompetitorCard(5, relayRunner, QStringLiteral("0:31:10"));
  EXPECT_EQ(item->MessageText(), QStringLiteral("<5> (007)\nAnn 0:31:10\nForest A (Leg2)"));

  // The reader window of the card system in use keeps the alert off; the
  // other system's window does not.
  OpenWindowList::Create(QStringLiteral("frmSICardReader"));
  emit si->GotCompetitorCard(5, nullptr, QStringLiteral("No owner"));
  EXPECT_FALSE(item->IsHighlighted());
  // A signal from the Emit service makes it the reader in use. The SPORTident window is still open
  // but no longer counts, so the unknown card alerts.
  emit emitReading->GettingCardData(6);
  emit emitReading->GotCompetitorCard(6, nullptr, QStringLiteral("No owner"));
  EXPECT_FALSE(item->IsSIReader());
  EXPECT_TRUE(item->IsHighlighted());
  // The button follows the reader in use and now opens the Emit window, after which the same card
  // raises no alert.
  emit item->DetailButton()->Click();
  EXPECT_NE(OpenWindowList::First(QStringLiteral("frmEmitReadingUnit")), nullptr);
  emit emitReading->GotCompetitorCard(6, nullptr, QStringLiteral("No owner"));
  EXPECT_FALSE(item->IsHighlighted());
}

// Changes are written at the desk and must reach the root, where the item is. The item keeps the
// last runner and card, and rewrites its text when that runner's result changes.
TEST_F(SideEmitReadingTest, AResultChangedOnAnotherNodeRewritesTheLastRunnersText) {
  desk = std::make_unique<Program>(QStringLiteral("desk2"), false);
  ASSERT_TRUE(desk->Join(port));
  ConnectSI(ocrmCompetition);
  Read(Runner104Card());
  // Lets the yellow period run out first, so that the end of the test can tell whether a rewrite
  // would light it again.
  rig.Run(ctlSideEmitReading::kMessageMs);
  ASSERT_FALSE(item->IsMessageBackgroundShown());
  const QString before = item->MessageText();

  // Another runner's new result changes nothing.
  clsChangesData& journal = *desk->clientSystem.DataSystemObject()->ChangesDataObject();
  clsRunnerData& r105 = Runner(root, "RUNNER_105");
  const QString r105Before = r105.ResultToString(-1, false);
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_105"), QStringLiteral("OK"), 1500 * kDaySecond,
                            0, 39600 * kDaySecond, 0);
  ASSERT_TRUE(journal.FlashStock());
  // The wait is on the runner's own result at the root. Once that has changed, the entry has
  // surely arrived, and an unchanged message means the item ignored it.
  ASSERT_TRUE(WaitFor([&] { return r105.ResultToString(-1, false) != r105Before; }));
  EXPECT_EQ(item->MessageText(), before);

  clsRunnerData& r104 = Runner(root, "RUNNER_104");
  const QString r104Before = r104.ResultToString(-1, false);
  // 1234 s are 20 min 34 s, and 39600 s are 11 hours. The text must then be rewritten with the
  // same card number and the new result, without a new yellow period.
  journal.AddGotPrimaryTime(QStringLiteral("RUNNER_104"), QStringLiteral("OK"), 1234 * kDaySecond,
                            0, 39600 * kDaySecond, 0);
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitFor([&] { return item->MessageText() != before; }));
  EXPECT_NE(r104.ResultToString(-1, false), r104Before);
  EXPECT_EQ(item->MessageText(), RunnerMessage(r104, 8001092, r104.ResultToString(-1, false)));
  EXPECT_FALSE(item->IsMessageBackgroundShown());
}

// The item serves two readers but has a single status, set by whichever last reported a connection
// or its loss.
TEST_F(SideEmitReadingTest, TheStatusShowsTheModeOfTheReaderThatSpokeLast) {
  const struct {
    OrvikCardReadingMode mode;
    const char* status;
  } modes[] = {
      {ocrmCheck, "Online (Check)"},
      {ocrmTest, "Online (Test)"},
      {ocrmCompetition, "Online (Competition)"},
  };
  for (const auto& row : modes) {
    ConnectSI(row.mode);
    EXPECT_EQ(item->StatusText(), QLatin1String(row.status));
    // Ends the connection so that the next row connects anew and the item is told of the new mode.
    si->Disconnect();
  }
  // An item made while the reader is online shows its mode, also none.
  ConnectSI(ocrmCheck);
  // Changes the mode while online. The new item gets no connection event and has to read both
  // state and mode when it is bound; with no mode the brackets stay empty.
  si->setMode(ocrmNone);
  auto* late = qobject_cast<ctlSideEmitReading*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSideEmitReading"), &host));
  late->setClientSystemObject(&root.clientSystem);
  EXPECT_TRUE(late->IsSIReader());
  EXPECT_EQ(late->StatusText(), QStringLiteral("Online ()"));

  // The Emit reader dropping shows offline although the SPORTident reader
  // still reads; only a connection event of it brings online back.
  si->setMode(ocrmCompetition);
  // Emitted by hand, so the SPORTident connection stays up and the read below still works.
  emit emitReading->Disconnected();
  EXPECT_EQ(item->StatusText(), QStringLiteral("Offline"));
  EXPECT_TRUE(item->Led().IsBlinking());
  EXPECT_TRUE(item->HideButton()->isVisibleTo(item));
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideEmitReading-offline"));
  // A card proves that the reader works, yet it must not change the status.
  Read(Runner104Card());
  EXPECT_EQ(item->StatusText(), QStringLiteral("Offline"));
  // The reader is still connected, so it is disconnected first to get a fresh connection event.
  si->Disconnect();
  ConnectSI(ocrmCompetition);
  EXPECT_EQ(item->StatusText(), QStringLiteral("Online (Competition)"));
  EXPECT_FALSE(item->Led().IsBlinking());
}

}  // namespace
}  // namespace OrvikClientCtrl2
