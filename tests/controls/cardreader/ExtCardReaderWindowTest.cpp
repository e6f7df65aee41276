/*
 * Checks the external card reader's main, wait and history windows against a root node on
 * loopback, mostly in this process and in two tests with the sample reader program running as a
 * process of its own. Tests open a window, step the event loop together with the test clock, then
 * compare the window's state, the calls the reader recorded and what the root shows. Window,
 * reader and root exchange data through events, so most results are polled with WaitUntil rather
 * than read at once. The main window tests share one reader, one computer name and one node
 * description, so a window has to leave before the next one joins.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <stdexcept>

#include "client/cards/clsCardData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/ctlTestCardView.h"
#include "platform/ProcessLauncher.h"
#include "controls/cardreader/clsExtCardReaderProxy.h"
#include "controls/cardreader/frmExtCardReader.h"
#include "controls/cardreader/frmExtCardReaderHs.h"
#include "controls/cardreader/frmExtCardReaderTm.h"
#include "controls/netviews/ctlNodeView.h"
#include "controls/shell/ViewGrid.h"
#include "support/CompanionProgram.h"
#include "support/OpenWindows.h"
#include "support/ProgramProcess.h"
#include "support/WindowScreenshot.h"
#include "tests/client/network/NetworkSystemTestSupport.h"
#include "tests/controls/cardreader/ExtCardReaderSupport.h"

namespace OrvikClientCtrl2::ExtReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::ocrmCompetition;
using OrvikClient2::ocrmTest;
using OrvikClient2::ocrsConnect;

// Records the programs started instead of starting them.
class RecordingLauncher : public Platform::ProcessLauncher {
 public:
  // The launcher is current from construction to destruction, so it has to exist before the window
  // that may start a program. The destructor sets null rather than an earlier launcher, so two of
  // them must not overlap.
  RecordingLauncher() { SetCurrent(this); }
  ~RecordingLauncher() override { SetCurrent(nullptr); }
  // Keeps the file name without its folder, then a blank and the arguments: a path ending in
  // "/OrvikScreen2" with {"/a:localhost"} is recorded as "OrvikScreen2 /a:localhost". Without
  // arguments the trailing blank stays. Returning true tells the caller that the start succeeded.
  bool StartProgram(const QString& program, const QStringList& arguments, const QString&) override {
    started << QFileInfo(program).fileName() + u' ' + arguments.join(u' ');
    return true;
  }
  bool OpenDocument(const QString&) override { return false; }
  bool PrintDocument(const QString&) override { return false; }
  QStringList started;
};

// A component of the client system that cannot be built.
class BrokenComponent : public OrvikClient2::ClientComponent {
 public:
  // Throws while the client system is being set up. The test looks for this text in the message
  // shown to the operator, so the two must match.
  void Init(OrvikClient2::clsClientSystem&) override { throw std::runtime_error("event data unreadable"); }
};

// The external reader's main window on this computer "extpc", joining the
// sample event's root "hq" in this process.
class ExtCardReaderWindowTest : public ExtReaderDeskTest {
 protected:
  // The computer name is replaced before the base set-up runs, so whatever is created from there
  // on finds "extpc" in the environment.
  void SetUp() override {
    savedName_ = qgetenv("ORVIK_COMPUTER_NAME");
    qputenv("ORVIK_COMPUTER_NAME", "extpc");
    ExtReaderDeskTest::SetUp();
  }
  void TearDown() override {
    // The windows are gathered first and held by QPointer, because deleting one may take another
    // from the list with it. Such an entry turns null, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<frmExtCardReader*>(window) || qobject_cast<frmExtCardReaderTm*>(window) ||
          qobject_cast<frmExtCardReaderHs*>(window))
        windows << window;
    for (const QPointer<QWidget>& window : windows) delete window.data();
    qputenv("ORVIK_COMPUTER_NAME", savedName_);
  }
  // As the entry class opens it, with the given arguments.
  frmExtCardReader* Open(const QStringList& arguments, bool useWinsock = false, bool supportHistory = true) {
    // Arguments and reader are handed over before Init, which works with them. The window is shown
    // and its events handled before Init as well. The caller gets a bare pointer to a window that
    // can delete itself after closing, so tests that close it keep it in a QPointer.
    auto* window = new frmExtCardReader;
    window->setArguments(arguments);
    window->setCardReaderImpl(&reader);
    window->show();
    QCoreApplication::processEvents();
    window->Init(useWinsock, supportHistory);
    return window;
  }
  // Uses the port the fixture's root listens on, so it is of use only after SetUp.
  QString JoinRoot() const { return QStringLiteral("/a:127.0.0.1:%1").arg(port); }
  static bool IsOnline(frmExtCardReader& window) {
    return window.ClientSystem()->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  }
  // The node descriptions of the root's clients, as its node view lists them.
  QStringList RootClients() {
    // A new view is built on each call, so a polling caller sees the root's present clients and
    // not an earlier list. Reading starts at row 2, and rows with an empty column 6 are left out.
    ctlNodeView view;
    view.setNetworkSystemObject(root.clientSystem.NetworkSystemObject());
    QStringList descriptions;
    for (int row = 2; row < view.Grid()->rowCount(); ++row)
      if (!view.Grid()->Text(row, 6).isEmpty()) descriptions << view.Grid()->Text(row, 6);
    return descriptions;
  }

  // Collects the names of the network windows asked for. It lives as long as the fixture, so
  // entries add up over all windows opened in one test.
  OrvikClient2::NetworkSystemTest::RecordingNetworkWindows networkWindows;

 private:
  QByteArray savedName_;
};

// The command line decides whether and where the window connects; the
// caption is the reader's title.
TEST_F(ExtCardReaderWindowTest, TheCommandLineDecidesHowTheReaderJoins) {
  // One command line and what it must lead to. `started` is compared as a whole list, so an empty
  // one also demands that no program was started.
  struct Case {
    const char* name;
    QStringList arguments;
    bool joins;
    bool dialog;
    bool debug;
    QStringList started;
  };
  // The fifth case passes two /c: options but expects a single start: "../evil" must leave no
  // entry. The sixth has a valid companion name, yet /n prevents the connection that a start
  // depends on.
  const Case cases[] = {
      {"connect to the root", {JoinRoot()}, true, false, false, {}},
      {"no dialog", {QStringLiteral("/n")}, false, false, false, {}},
      {"no option: the connect dialog", {}, false, true, false, {}},
      {"debug mode", {QStringLiteral("/n"), QStringLiteral("/d")}, false, false, true, {}},
      {"a companion program once connected",
       {JoinRoot(), QStringLiteral("/c:OrvikScreen2"), QStringLiteral("/c:../evil")},
       true, false, false, {QStringLiteral("OrvikScreen2 /a:localhost")}},
      {"no companion without a connection", {QStringLiteral("/n"), QStringLiteral("/c:OrvikScreen2")},
       false, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is shared by all cases. Without clearing it, the "connect dialog" entry of the
    // third case would still be there in the fourth, which expects none.
    networkWindows.shown.clear();
    RecordingLauncher launcher;
    QPointer<frmExtCardReader> window = Open(c.arguments);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sample card reader"));
    EXPECT_EQ(window->ClientSystem()->DebugMode(), c.debug);
    EXPECT_EQ(networkWindows.shown.contains(QStringLiteral("connect dialog")), c.dialog);
    if (c.joins) {
      // Being online in the window and being listed at the root are separate events, so each gets
      // its own wait.
      ASSERT_TRUE(WaitUntil([&] { return IsOnline(*window); }));
      ASSERT_TRUE(WaitUntil([&] { return RootClients().contains(QStringLiteral("ExtCardReader")); }))
          << RootClients().join(u',').toStdString();
      EXPECT_EQ(window->ClientSystem()->NetworkSystemObject()->NetworkDataObject()->ThisComputerName(),
                QStringLiteral("extpc"));
    } else {
      // Three steps of 100 ms give a connection attempt the chance to show itself. Checking at
      // once would pass even if the window were about to connect.
      Run(300);
      EXPECT_FALSE(IsOnline(*window));
    }
    EXPECT_EQ(launcher.started, c.started);
    delete window;
    // The next case joins under the same description. If the old entry were still listed, its
    // check for "ExtCardReader" at the root could succeed before the new window had joined.
    ASSERT_TRUE(WaitUntil([&] { return !RootClients().contains(QStringLiteral("ExtCardReader")); }));
  }
}

// "localhost" joins this computer's root with backup and listener loading
// switched off; the connection is tried at once.
TEST_F(ExtCardReaderWindowTest, LocalhostIsTriedAtOnce) {
  QPointer<frmExtCardReader> window = Open({QStringLiteral("/a:localhost")});
  EXPECT_TRUE(window->CommandLine()->AutoConnect());
  EXPECT_EQ(window->CommandLine()->AutoConnectHost(), QStringLiteral("localhost"));
  EXPECT_FALSE(networkWindows.shown.contains(QStringLiteral("connect dialog")));
  // Read straight after Open without a wait, so it describes the status at this moment and not the
  // outcome of the attempt.
  EXPECT_NE(window->ClientSystem()->NetworkStatus(), OrvikClient2::OrvikNetworkStatus::onsConnect);
}

// The Network menu follows the client system; the panel hides while the
// network is down.
TEST_F(ExtCardReaderWindowTest, TheNetworkMenuFollowsTheClientSystem) {
  QPointer<frmExtCardReader> window = Open({QStringLiteral("/n")});
  EXPECT_TRUE(window->mnuNetworkConnect()->isEnabled());
  EXPECT_FALSE(window->mnuNetworkDisconnect()->isEnabled());
  EXPECT_EQ(window->mnuNetwork()->title(), GetResourceText("RES_MENU_NETWORK"));
  // isHidden() is true only for a widget hidden itself, not for one whose parent is hidden. The
  // online check further down uses isVisible(), which needs all parents to be shown too.
  EXPECT_TRUE(window->pnlReader()->picMain()->isHidden());
  SaveWindowScreenshot(*window, QStringLiteral("frmExtCardReader_network_down"));
  window->mnuNetworkConnect()->trigger();
  EXPECT_TRUE(networkWindows.shown.contains(QStringLiteral("connect dialog")));

  // The first window goes before the second one opens, since both use the same reader object and
  // computer name.
  delete window;
  window = Open({JoinRoot()});
  ASSERT_TRUE(WaitUntil([&] { return IsOnline(*window); }));
  EXPECT_FALSE(window->mnuNetworkConnect()->isEnabled());
  EXPECT_TRUE(window->mnuNetworkDisconnect()->isEnabled());
  EXPECT_TRUE(window->pnlReader()->picMain()->isVisible());
  window->mnuNetworkDisconnect()->trigger();
  ASSERT_TRUE(WaitUntil([&] { return !IsOnline(*window); }));
  EXPECT_TRUE(window->mnuNetworkConnect()->isEnabled());
  EXPECT_FALSE(window->mnuNetworkDisconnect()->isEnabled());
  EXPECT_TRUE(window->pnlReader()->picMain()->isHidden());
}

// Closing runs the wait window: the client system terminates once, the
// reader's PrepareTerminate is its last call, the main window goes 400 ms
// later and the wait window 700 ms after that.
TEST_F(ExtCardReaderWindowTest, ClosingGoesThroughTheWaitWindow) {
  QPointer<frmExtCardReader> window = Open({JoinRoot()});
  ASSERT_TRUE(WaitUntil([&] { return IsOnline(*window); }));
  // Picks the mode by its position in the list, where other tests look it up by its value, so a
  // changed list order would change the mode used here.
  window->pnlReader()->cboMode()->setCurrentIndex(2);
  window->pnlReader()->cmdMode()->click();
  ASSERT_EQ(window->pnlReader()->ReaderState(), ocrsConnect);
  // The first close only begins the shutdown. The main window must outlive the call, which is why
  // the pointer is checked directly afterwards.
  window->close();
  ASSERT_TRUE(window);
  QPointer<frmExtCardReaderTm> wait = window->TerminatingWindow();
  ASSERT_TRUE(wait);
  EXPECT_TRUE(wait->isVisible());
  EXPECT_EQ(wait->windowTitle(), GetResourceText("RES_TITLE_TERMINATING"));
  SaveWindowScreenshot(*wait, QStringLiteral("frmExtCardReaderTm"));
  // The order of the recorded calls matters: title and event listener come first, PrepareTerminate
  // last and once.
  EXPECT_EQ(reader.Calls().count(QStringLiteral("PrepareTerminate")), 1);
  EXPECT_EQ(reader.Calls().first(), QStringLiteral("WindowTitle"));
  EXPECT_EQ(reader.Calls().at(1), QStringLiteral("EventListener"));
  EXPECT_EQ(reader.Calls().last(), QStringLiteral("PrepareTerminate"));
  // A second close during the shutdown must not start it again. The count of PrepareTerminate at
  // the end of the test confirms that.
  window->close();
  EXPECT_FALSE(wait->close()) << "the wait window holds the client system";
  // The steps lie on both sides of each deadline. At 300 ms the main window is still there, at 500
  // ms it is gone (due at 400). At 1000 ms the wait window is still there, at 1200 ms it is gone
  // (due at 1100).
  Run(300);
  EXPECT_TRUE(window && window->isVisible());
  Run(200);
  EXPECT_FALSE(window) << "the main window closes 400 ms after the wait window came";
  ASSERT_TRUE(wait);
  EXPECT_TRUE(wait->isVisible());
  Run(500);
  EXPECT_TRUE(wait);
  Run(200);
  EXPECT_FALSE(wait) << "and the wait window 700 ms after that";
  EXPECT_EQ(reader.Calls().last(), QStringLiteral("PrepareTerminate")) << "nothing follows it";
  EXPECT_EQ(reader.Calls().count(QStringLiteral("PrepareTerminate")), 1);
}

// A window whose Init has not run cannot close; one whose Init failed says
// so and closes at once.
TEST_F(ExtCardReaderWindowTest, CloseIsRefusedBeforeInitAndAllowedAfterAFailedOne) {
  QPointer<frmExtCardReader> early = new frmExtCardReader;
  early->setCardReaderImpl(&reader);
  early->show();
  EXPECT_FALSE(early->close());
  EXPECT_TRUE(early->isVisible());
  // The window refuses to close in this state, so the test has to delete it itself.
  delete early;

  QPointer<frmExtCardReader> broken = new frmExtCardReader;
  broken->setArguments({QStringLiteral("/n")});
  // Components are passed as factories, so the failing one is built and initialised inside the
  // window's own Init. That call must return normally and turn the exception into a message.
  broken->setClientComponents({[] { return std::make_unique<BrokenComponent>(); }});
  broken->setCardReaderImpl(&reader);
  broken->show();
  broken->Init(false, true);
  EXPECT_TRUE(prompt.MessageTexts().last().contains(QStringLiteral("event data unreadable")));
  EXPECT_TRUE(broken->close());
  // The window is deleted through a posted event after it closes. Sending the deferred deletions
  // by hand carries that out here, so the QPointer can be checked at once.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(broken);
}

// After set-up the focus is on the mode list; the main window in its states.
TEST_F(ExtCardReaderWindowTest, TheWindowInItsStates) {
  QPointer<frmExtCardReader> window = Open({JoinRoot()});
  ASSERT_TRUE(WaitUntil([&] { return IsOnline(*window); }));
  // QApplication::focusWidget() reports the focus of the active window, so the window is made
  // active before the focus is set and compared.
  QApplication::setActiveWindow(window);
  window->pnlReader()->cboMode()->setFocus();
  // Binds the panel a second time while the mode list has the focus. Doing so must not move the
  // focus elsewhere.
  window->pnlReader()->DataSet(window->ClientSystem(), &reader, false, true);
  EXPECT_EQ(QApplication::focusWidget(), window->pnlReader()->cboMode());
  SaveWindowScreenshot(*window, QStringLiteral("frmExtCardReader_offline"));
  ctlExtCardReader& panel = *window->pnlReader();
  // With a silent port the reader stays in its connecting state until ReportConnected is called,
  // which leaves time for the screenshot in between.
  reader.setPortAnswer(SampleCardReader::PortAnswer::Silent);
  panel.cboMode()->setCurrentIndex(panel.cboMode()->findData(ocrmCompetition));
  panel.cmdMode()->click();
  SaveWindowScreenshot(*window, QStringLiteral("frmExtCardReader_connecting"));
  reader.ReportConnected();
  reader.PushCard(QStringLiteral("clsSICardData"), Runner104SIText());
  SaveWindowScreenshot(*window, QStringLiteral("frmExtCardReader_competition"));
  // Answers are queued before the step that asks, because the question comes up inside the click
  // and is answered there.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel.cmdMode()->click();
  // From here the port answers by itself, so the next connect needs no ReportConnected.
  reader.setPortAnswer(SampleCardReader::PortAnswer::Connected);
  prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
  panel.cboMode()->setCurrentIndex(panel.cboMode()->findData(ocrmTest));
  panel.cmdMode()->click();
  // The card of runner 104 under another number, 8009999. That number is what the wait below looks
  // for in the test view's table.
  reader.PushCard(QStringLiteral("clsSICardData"),
                  OrvikClient2::CourseCheckTest::SICardText(OrvikClient2::CardManagerTest::WithNumber(
                      OrvikClient2::CardManagerTest::Runner104Card(), 8009999)));
  ASSERT_TRUE(WaitUntil(
      [&] { return GridHolds(panel.viewTestCard()->Table(), QStringLiteral("8009999")); }));
  SaveWindowScreenshot(*window, QStringLiteral("frmExtCardReader_test"));
  delete window;

  // The same window once more, this time with useWinsock set.
  window = Open({JoinRoot()}, true);
  ASSERT_TRUE(WaitUntil([&] { return IsOnline(*window); }));
  window->pnlReader()->cboMode()->setCurrentIndex(2);
  window->pnlReader()->cmdMode()->click();
  SaveWindowScreenshot(*window, QStringLiteral("frmExtCardReader_socket"));
}

// The history window loads what the device stores and reads the chosen
// cards as competitor cards.
class ExtCardReaderHistoryTest : public ExtReaderDeskTest {
 protected:
  // If the base set-up failed, the panel stays null and the rest is skipped. The tests need a
  // connected reader, so a failed connection ends the set-up.
  void SetUp() override {
    ExtReaderDeskTest::SetUp();
    if (HasFatalFailure()) return;
    panel = MakePanel();
    ChooseMode(*panel, ocrmCompetition);
    panel->cmdMode()->click();
    ASSERT_EQ(panel->ReaderState(), ocrsConnect);
  }
  void TearDown() override {
    // The history window is removed while the panel still exists, as it is reached through the
    // panel. A test may have closed it already or never opened it, hence the check for null.
    if (panel && panel->HistoryWindow()) delete panel->HistoryWindow();
  }
  // Returns the window the panel holds after the click: a new one, the one already open, or null
  // if none came up.
  frmExtCardReaderHs* OpenHistory() {
    panel->cmdHistory()->click();
    return panel->HistoryWindow();
  }
  // Texts come in list order, so comparing two results checks the order of the rows as well as
  // their content.
  static QStringList Rows(const QListWidget& list, bool selectedOnly = false) {
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
      if (!selectedOnly || list.item(row)->isSelected()) rows << list.item(row)->text();
    return rows;
  }
  QString Runner104Name() { return RootRunner("RUNNER_104")->RunnerName1(); }

  std::unique_ptr<ctlExtCardReader> panel;
};

// None of the five inputs may reach the reader, "0.4" included, although it is greater than zero.
// The recorded calls add up over the loop, so the zero after each click covers the earlier inputs
// too.
TEST_F(ExtCardReaderHistoryTest, ACountThatIsNoPositiveNumberLoadsNothing) {
  reader.StoreCard(QStringLiteral("clsSICardData"), Runner104SIText());
  frmExtCardReaderHs* history = OpenHistory();
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->txtNumber()->text(), QStringLiteral("1")) << "the device's stored-data size";
  EXPECT_TRUE(history->lstResult()->isHidden());
  SaveWindowScreenshot(*history, QStringLiteral("frmExtCardReaderHs_before"));
  for (const char* count : {"0", "-3", "0.4", "many", ""}) {
    SCOPED_TRACE(count);
    history->txtNumber()->setText(QString::fromLatin1(count));
    history->cmdExecute()->click();
    // The blank at the end of the filter matches calls recorded with a count, such as
    // "GetStoredData 4".
    EXPECT_EQ(reader.Calls().filter(QStringLiteral("GetStoredData ")).size(), 0);
  }
  EXPECT_EQ(OpenHistory(), history) << "a second opening brings the open one forward";
  EXPECT_EQ(TestSupport::OpenWindows<frmExtCardReaderHs>().size(), 1);
  // Focus on the count selects the whole count.
  QApplication::setActiveWindow(history);
  // The text is set before the focus because setText clears a selection. What is selected
  // afterwards therefore comes from the focus arriving.
  history->txtNumber()->setText(QStringLiteral("25"));
  history->txtNumber()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(history->txtNumber()->selectedText(), QStringLiteral("25"));
}

// Four entries are stored and all four are asked for, but two rows result. The empty entry gives
// none, and the two entries holding the same text of runner 104 give one between them.
TEST_F(ExtCardReaderHistoryTest, LoadedCardsAreListedSelectedAndReadExactlyAsChosen) {
  reader.StoreCard(QString(), QString());
  reader.StoreCard(QStringLiteral("clsSICardData"), Runner104SIText());
  reader.StoreCard(QStringLiteral("clsMtrData"), Runner104SIText());
  reader.StoreCard(QStringLiteral("clsEmitCardData"), UnknownEmitText());
  frmExtCardReaderHs* history = OpenHistory();
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->txtNumber()->text(), QStringLiteral("4"));
  history->cmdExecute()->click();
  EXPECT_EQ(reader.Calls().filter(QStringLiteral("GetStoredData ")), (QStringList{"GetStoredData 4"}));
  // Nobody holds card 123456, so its row ends after the number and a blank, where the other row
  // has the runner's name.
  const QStringList rows{QStringLiteral("<8001092> ") + Runner104Name(), QStringLiteral("<123456> ")};
  EXPECT_EQ(Rows(*history->lstResult()), rows);
  EXPECT_EQ(Rows(*history->lstResult(), true), rows);
  EXPECT_TRUE(history->cmdRead()->isEnabled());
  EXPECT_TRUE(history->cmdExecute()->isEnabled());
  history->cmdClearAll()->click();
  EXPECT_TRUE(Rows(*history->lstResult(), true).isEmpty());
  history->cmdSelectAll()->click();
  EXPECT_EQ(Rows(*history->lstResult(), true), rows);
  SaveWindowScreenshot(*history, QStringLiteral("frmExtCardReaderHs_loaded"));

  // No polls while it is open.
  reader.setCheckIntervalValue(100);
  // Leaves only the row of card 123456 selected, so reading must produce exactly one target row.
  history->lstResult()->item(0)->setSelected(false);
  history->cmdRead()->click();
  ASSERT_EQ(history->lstTarget()->count(), 1);
  EXPECT_TRUE(history->lstTarget()->item(0)->text().startsWith(QStringLiteral("<123456>    ")))
      << history->lstTarget()->item(0)->text().toStdString();
  // After a read both buttons are off, so the same loaded cards cannot be read a second time from
  // this window.
  EXPECT_FALSE(history->cmdRead()->isEnabled());
  EXPECT_FALSE(history->cmdExecute()->isEnabled());
  SaveWindowScreenshot(*history, QStringLiteral("frmExtCardReaderHs_read"));
  // Lets ten steps of 100 ms pass, so that a card read by mistake would have time to reach the
  // root before its absence there is checked.
  Run(1000);
  EXPECT_FALSE(RootRunner("RUNNER_104")->CardObjectIdList().size() > 0)
      << "the card of the unselected row was not read";
  // A later answer keeps Read and Load disabled.
  reader.AnswerStoredData();
  EXPECT_FALSE(history->cmdRead()->isEnabled());
  EXPECT_FALSE(history->cmdExecute()->isEnabled());
}

// The stored text cannot be read as a card, so the list stays empty. Loading remains possible,
// while the buttons that need rows are shown but disabled.
TEST_F(ExtCardReaderHistoryTest, WithoutCardsTheButtonsAreShownDisabledAndTheWindowClosesWithTheReader) {
  reader.StoreCard(QStringLiteral("clsEmitCardData"), QStringLiteral("garbage/ov2emd/x"));
  // Held by QPointer because the window deletes itself in this test, and the pointer turning null
  // is the proof.
  QPointer<frmExtCardReaderHs> history = OpenHistory();
  history->cmdExecute()->click();
  EXPECT_EQ(history->lstResult()->count(), 0);
  for (QPushButton* button : {history->cmdRead(), history->cmdSelectAll(), history->cmdClearAll()}) {
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
  }
  EXPECT_TRUE(history->cmdExecute()->isEnabled());
  reader.ReportDisconnected();
  Run(100);
  EXPECT_FALSE(history) << "the reader went away";

  // Connects the reader again to open a second history window, so that the loss of the network can
  // be tested apart from the loss of the reader.
  reader.setPortAnswer(SampleCardReader::PortAnswer::Connected);
  panel->cmdMode()->click();
  history = OpenHistory();
  ASSERT_TRUE(history);
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitUntil([&] { return !history; })) << "the network went away";
}

// The sample reader program in a process of its own joins the root as the
// client node "ExtCardReader"; a pushed competitor card gives the runner's
// result on the root, and the program ends once its window closes.
TEST_F(ExtCardReaderWindowTest, TheSampleReaderProgramJoinsTheRootAndItsCardsReachIt) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the program run without a display. The settings go into a copy of
  // the environment, so this process keeps its own.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("ORVIK_COMPUTER_NAME"), QStringLiteral("extpc"));
  program.setProcessEnvironment(environment);
  // The program is looked for below ORVIK_BUILD_DIR. If that is not set, the path is wrong and the
  // check after it fails.
  program.start(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher/orvik-sample-card-reader"),
                {JoinRoot()});
  ASSERT_TRUE(program.waitForStarted());
  QStringList lines;
  // Waits for an output line and keeps everything read in `lines`, since reading empties the
  // process's buffer. It also stops when the program has ended, and the final check then tells a
  // found line from an early exit. Lines read earlier count as well, so a repeated reply must be
  // removed before it is awaited again.
  const auto heard = [&](const QString& line) {
    return WaitUntil([&] {
      const QString output = QString::fromUtf8(program.readAllStandardOutput());
      if (!output.isEmpty()) lines << output.split(u'\n', Qt::SkipEmptyParts);
      return lines.contains(line) || program.state() == QProcess::NotRunning;
    }) && lines.contains(line);
  };
  ASSERT_TRUE(heard(QStringLiteral("version 2.29")));
  ASSERT_TRUE(WaitUntil([&] { return RootClients().contains(QStringLiteral("ExtCardReader")); }));
  program.write("prompts yes\nmode 2\nconnect\n");
  ASSERT_TRUE(heard(QStringLiteral("ok connect")));
  // The reader's panel shows once the event's data is in.
  ASSERT_TRUE(WaitUntil([&] {
    // Without the removal, the reply to an earlier "show" would satisfy the wait before the new
    // one had come.
    lines.removeAll(QStringLiteral("ok show"));
    program.write("show\n");
    return heard(QStringLiteral("ok show")) && !lines.filter(QStringLiteral("shown network |")).isEmpty();
  })) << lines.join(u'|').toStdString();
  program.write(("push clsSICardData " + Runner104SIText() + "\nshow\n").toUtf8());
  // Removing after the write loses nothing: `lines` grows only inside `heard`, so the reply to
  // this "show" cannot be in it yet.
  lines.removeAll(QStringLiteral("ok show"));
  ASSERT_TRUE(heard(QStringLiteral("ok show")));
  EXPECT_FALSE(lines.filter(QStringLiteral("| <8001092> (104)")).isEmpty()) << lines.join(u'|').toStdString();
  // The panel shows the card before the root necessarily has it. The runner is looked up anew in
  // each round and checked for null, so no pointer is kept across updates.
  ASSERT_TRUE(WaitUntil([&] {
    const auto* runner = RootRunner("RUNNER_104");
    return runner && !runner->CardObjectIdList().isEmpty();
  })) << lines.join(u'|').toStdString() << " cards at the root: "
        << dynamic_cast<OrvikClient2::clsCardData&>(*root.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card)).CardTable()->Count();
  EXPECT_EQ(RootRunner("RUNNER_104")->Status(), OrvikClient2::OrvikRunnerStatus::orsFinish);
  program.write("close\n");
  ASSERT_TRUE(WaitUntil([&] { return program.state() == QProcess::NotRunning; }));
  // Fetches what was printed between the last read and the exit. The closing PrepareTerminate call
  // would otherwise be missing from the list.
  lines << QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  const QStringList calls = lines.filter(QRegularExpression(QStringLiteral("^call ")));
  // Only lines starting with "call " are compared, so replies and shown panels do not disturb the
  // expected order of reader calls.
  EXPECT_EQ(calls.mid(0, 4), (QStringList{"call WindowTitle", "call EventListener", "call OpenPort 1",
                                          "call CheckInterval"}));
  EXPECT_EQ(calls.last(), QStringLiteral("call PrepareTerminate"));
  EXPECT_EQ(program.exitCode(), 0);
  ASSERT_TRUE(WaitUntil([&] { return !RootClients().contains(QStringLiteral("ExtCardReader")); }));
}

// The sample reader program takes each argument as it received it: a
// companion program named with blanks and " - " starts under its whole name
// once the program joined the root.
TEST_F(ExtCardReaderWindowTest, TheSampleReaderProgramStartsACompanionUnderItsWholeName) {
  // Locals are destroyed in reverse order, so the program goes first, then the companion, and its
  // home folder last.
  const QTemporaryDir home;
  const TestSupport::CompanionProgram companion;
  TestSupport::ProgramProcess program(QStringLiteral("orvik-sample-card-reader"), home.path(),
                                      QStringLiteral("extpc"), {JoinRoot(), companion.Option()});
  // On failure the message lists what the companion recorded and the program's error output, which
  // helps tell a wrong name from a program that never got that far.
  EXPECT_TRUE(companion.WaitForStart())
      << companion.Started().join(u'|').toStdString() << program.process.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace OrvikClientCtrl2::ExtReaderTest
