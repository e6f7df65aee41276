/*
 * Runs the server console window inside the test process, on a temporary copy of the sample event
 * and over real local sockets, and checks what it opens, shows, reports, launches and refuses. The
 * fixture hands ports and computer name to a console through environment settings, so these have
 * to be set before the window is built. Launches and prompts go to recorders that the tests read
 * afterwards. A test either asks the window's views and actions directly or attaches a
 * ConsoleReport that collects lines. Where an answer comes through the event loop, the test waits
 * with WaitFor. The layout tests at the parameterised class run once in each of two languages.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <functional>

#include "client/data/clsEventData.h"
#include "client/network/CloudEventPassword.h"
#include "client/network/LanTestSupport.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/network/frmWinsock.h"
#include "common/CbasGeneralFiles.h"
#include "controls/netviews/ctlCloudManager.h"
#include "controls/netviews/ctlLockView.h"
#include "controls/netviews/ctlNodePort.h"
#include "controls/netviews/ctlNodeView.h"
#include "controls/netviews/ctlSimpleNetwork.h"
#include "controls/netviews/ctlTreeView.h"
#include "controls/shell/ViewGrid.h"
#include "launcher/ConsoleReport.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/ProgramCommandLines.h"
#include "launcher/frmServer.h"
#include "platform/DesktopWorkArea.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SecretStore.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledLanguage.h"
#include "support/InstalledTexts.h"
#include "support/NetbookDesktop.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::WaitFor;

// Keeps a list of the consoles a test starts, so that TearDown can delete them while the event
// folder, the launcher and the settings they were started with still stand.
class ServerConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::ProcessLauncher::SetCurrent(&launcher);
    // Read before the next line overwrites it; TearDown puts it back for the tests that follow in
    // this process.
    savedName_ = qgetenv("ORVIK_COMPUTER_NAME");
    qputenv("ORVIK_COMPUTER_NAME", "consolepc");
    // These two ports are for the first console of a test. A test that starts a second one sets
    // the variables again beforehand.
    qputenv(frmServer::kListenerPortVariable, QByteArray::number(port));
    qputenv(frmServer::kNodePortVariable, QByteArray::number(nodePort));
    eventFolder = eventParent.path() + QStringLiteral("/Day1");
    QDir().mkpath(eventFolder);
    // A fatal failure in SetUp keeps the test body from running, so no test meets an event folder
    // that was not filled.
    ASSERT_FALSE(TestSupport::CopyDemoEvent(eventFolder).isEmpty());
  }
  void TearDown() override {
    // Gone before their event folder goes: a root left running would find
    // its files deleted and write them again.
    for (const QPointer<frmServer>& console : consoles) delete console.data();
    consoles.clear();
    // Deferred deletions normally wait for the event loop. A test that ends without one delivers
    // them here, before the settings below change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qunsetenv(frmServer::kListenerPortVariable);
    qunsetenv(frmServer::kNodePortVariable);
    qputenv("ORVIK_COMPUTER_NAME", savedName_);
    // The launcher is a member of the fixture and goes with it, so the process must not keep
    // pointing at it.
    Platform::ProcessLauncher::SetCurrent(nullptr);
  }

  // Returns the window after Init has run. The fixture owns it: the list holds a QPointer, which
  // turns null when a test deletes the window itself, and deleting null in TearDown does nothing.
  // The caller may therefore delete the console early but need not.
  frmServer* StartConsole(const QStringList& arguments) {
    auto* console = new frmServer(arguments, QStringLiteral("/opt/orvik"));
    consoles.emplace_back(console);
    console->show();
    console->Init();
    return console;
  }
  // Any status other than onsConnect counts as not connected.
  bool IsConnected(const frmServer& console) const {
    return console.NetworkSystemObject()->NetworkDataObject()->NetworkStatus() ==
           OrvikClient2::OrvikNetworkStatus::onsConnect;
  }
  // A console joined to the one on `port` as a client, under a computer name
  // of its own and with a listener port and a node port of its own.
  frmServer* StartClientConsole(const QString& computerName) {
    // Join records a failure without ending the test, so the caller gets the pointer back whether
    // or not the client got through.
    frmServer* client = StartUnjoinedClientConsole(computerName);
    Join(*client);
    return client;
  }
  // The same console before it joins.
  frmServer* StartUnjoinedClientConsole(const QString& computerName) {
    // The fixture's own ports belong to the root, which still holds them. The variables keep these
    // new values, so a console started later in the same test needs to set its own again.
    qputenv(frmServer::kListenerPortVariable, QByteArray::number(LauncherTest::FreePort()));
    qputenv(frmServer::kNodePortVariable, QByteArray::number(LauncherTest::FreePort()));
    // `/n` keeps the console offline and quiet, which leaves room to rename it or attach a report
    // before it joins.
    frmServer* client = StartConsole({QStringLiteral("/n")});
    EXPECT_TRUE(client->NodePort()->Link().IsListen()) << "its node port is its own";
    // The consoles of a test share one process and thus one ORVIK_COMPUTER_NAME. This one gets its
    // name on its frmWinsock object instead, before it connects.
    client->NetworkSystemObject()
        ->NetworkDataObject()
        ->findChild<OrvikClient2::frmWinsock*>()
        ->setThisComputerName(computerName);
    return client;
  }
  void Join(frmServer& client) {
    // Goes to the fixture's `port`, so a root has to be listening there already. The join
    // completes through the event loop, hence the wait.
    client.NetworkSystemObject()->Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    EXPECT_TRUE(WaitFor([&] { return IsConnected(client); }));
  }
  // Disconnects the console and connects it to the event folder again: the
  // lines its report wrote into `lines` from the new connection on.
  QStringList Reconnect(frmServer& console, QStringList& lines) {
    OrvikClient2::clsNetworkSystem& system = *console.NetworkSystemObject();
    system.Disconnect();
    // Cleared between the two calls: what Disconnect reported is dropped, what Connect reports is
    // kept. The result is taken as soon as Connect returns, without a wait, because a folder is
    // opened within the call.
    lines.clear();
    system.Connect(eventFolder);
    return lines;
  }
  QStringList EventFileLines(const char* fileName) const {
    // A file that cannot be read gives an empty list, so callers need no check of their own before
    // they filter the lines.
    return Common::CbasGeneral::ReadTextLines(eventFolder + u'/' + QString::fromLatin1(fileName))
        .value_or(QStringList());
  }
  void WriteEvent(const char* date, const char* eventId) {
    // The assertion ends this helper only, not the test that called it; the failure is still
    // recorded.
    ASSERT_TRUE(LauncherTest::WriteDataFile(
        eventFolder + QStringLiteral("/Event.dat"),
        {QStringLiteral("EVENT_NAME_1 = Test"),
         QStringLiteral("EVENT_DATE = ") + QString::fromLatin1(date),
         QStringLiteral("EVENT_ID = ") + QString::fromLatin1(eventId)}));
  }

  // Members are built in this order and destroyed in reverse, so the home is there first and goes
  // last.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  // Refers to `prompt` and so has to be declared after it.
  Platform::ScopedPrompt promptScope{prompt};
  Platform::RecordingProcessLauncher launcher;
  // Its `connectDialogs` count tells the tests how often the connect dialog was asked for.
  LauncherTest::RecordingNetworkWindows networkWindows;
  QTemporaryDir eventParent;
  QString eventFolder;
  // Both ports are picked anew for each test, before SetUp writes them into the environment.
  qint32 port = LauncherTest::FreePort();
  qint32 nodePort = LauncherTest::FreePort();
  std::vector<QPointer<frmServer>> consoles;

 private:
  QByteArray savedName_;
};

TEST_F(ServerConsoleTest, AFolderGivenWithAOpensAsRootAtOnceWithoutADialog) {
  frmServer* console =
      StartConsole({QStringLiteral("/pgmd:server"), QStringLiteral("/a:") + eventFolder});
  EXPECT_TRUE(IsConnected(*console)) << "a folder connects inside Init";
  EXPECT_TRUE(console->NetworkSystemObject()->NetworkDataObject()->IsRootNode());
  EXPECT_EQ(networkWindows.connectDialogs, 0);
  EXPECT_FALSE(console->ConnectAction()->isEnabled());
  EXPECT_TRUE(console->DisconnectAction()->isEnabled());
  EXPECT_EQ(console->windowTitle(), QStringLiteral("Server console - Orvik 2"));
  EXPECT_EQ(console->NodeView()->ListenerText(), QStringLiteral("Active (consolepc:%1)").arg(port));
  // The tree fills through the event loop, unlike the connection checked above. Its one entry is
  // the root itself.
  ASSERT_TRUE(WaitFor([&] { return console->TreeView()->NodeTexts().size() == 1; }));
  // A client console does show this action, as the test of the client's identity checks.
  EXPECT_FALSE(console->ReloadResourceAction()->isVisible());
  SaveWindowScreenshot(*console, QStringLiteral("frmServer_root"));
}

TEST_F(ServerConsoleTest, WithoutAHostTheConnectDialogOpensUnlessN) {
  frmServer* asking = StartConsole({QStringLiteral("/pgmd:server")});
  EXPECT_EQ(networkWindows.connectDialogs, 1);
  frmServer* quiet = StartConsole({QStringLiteral("/pgmd:server"), QStringLiteral("/n")});
  // The count runs over both consoles: still 1 means that the quiet one added nothing. Triggering
  // its action below raises it to 2.
  EXPECT_EQ(networkWindows.connectDialogs, 1);
  EXPECT_FALSE(IsConnected(*quiet));
  EXPECT_TRUE(quiet->ConnectAction()->isEnabled());
  EXPECT_FALSE(quiet->DisconnectAction()->isEnabled());
  quiet->ConnectAction()->trigger();
  EXPECT_EQ(networkWindows.connectDialogs, 2) << "Network, Connect opens it later";
  EXPECT_FALSE(IsConnected(*asking));
}

// An identity is kept when it begins with the event's date written as eight digits. For 2026/04/19
// that is 20260419: 2026041912345 begins with it and stays, 20260418123456 carries the day before
// and is replaced, and 2026041 is one digit short and is replaced too.
TEST_F(ServerConsoleTest, RootGivesTheEventAnIdentityOfItsDateUnlessItHasOne) {
  // `keptOrPrefix` is the whole expected identity where `replaced` is false, and just its first
  // eight characters where it is true.
  const struct {
    const char* date;
    const char* eventId;
    const char* keptOrPrefix;
    bool replaced;
  } cases[] = {
      {"2026/04/19", "2026041912345", "2026041912345", false},
      {"2026/04/19", "20260418123456", "20260419", true},
      {"2026/04/19", "", "20260419", true},
      {"2026/04/19", "2026041", "20260419", true},
      // An event without an identity goes by its name; before 2015 it keeps it.
      {"2014/12/31", "", "Test", false},
  };
  for (const auto& c : cases) {
    WriteEvent(c.date, c.eventId);
    // `/n` does not hold back a folder given with `/a:`; the next line requires the connection.
    frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder, QStringLiteral("/n")});
    ASSERT_TRUE(IsConnected(*console)) << c.eventId;
    const QString eventId = console->EventDataObject()->EventId();
    if (c.replaced) {
      EXPECT_TRUE(eventId.startsWith(QString::fromLatin1(c.keptOrPrefix))) << eventId.toStdString();
      // Eight digits of the date and six drawn ones.
      EXPECT_EQ(eventId.size(), 14);
      // The part after the date. Text that is no number gives 0 here and fails the lower bound, so
      // the range also proves that there are six digits.
      const int randomPart = eventId.mid(8).toInt();
      EXPECT_GE(randomPart, 100000);
      EXPECT_LE(randomPart, 999999);
      const auto stored =
          Common::CbasGeneral::ReadTextLines(eventFolder + QStringLiteral("/Event.dat"));
      ASSERT_TRUE(stored.has_value());
      EXPECT_TRUE(stored->contains(QStringLiteral("EVENT_ID = ") + eventId))
          << "written to the folder";
    } else {
      EXPECT_EQ(eventId, QString::fromLatin1(c.keptOrPrefix)) << c.date << " " << c.eventId;
    }
    // The next pass writes another event into the same folder and opens it on the same port, so
    // this root has to let go of both first. A deletion that Terminate posted is delivered at
    // once, as no event loop runs between the passes.
    console->Terminate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ServerConsoleTest, AClientConsoleLeavesTheIdentityAloneAndLaunchesJoinedToItself) {
  WriteEvent("2026/04/19", "");
  frmServer* root = StartConsole({QStringLiteral("/a:") + eventFolder});
  const QString rootId = root->EventDataObject()->EventId();
  // The length shows that the root made an identity of its own: eight digits of the date and six
  // drawn ones. A client that made another would hardly draw the same six, which gives the
  // comparison below its meaning.
  ASSERT_EQ(rootId.size(), 14);

  const qint32 clientPort = LauncherTest::FreePort();
  // The root has read its port already and keeps it; the new value reaches only consoles built
  // from here on.
  qputenv(frmServer::kListenerPortVariable, QByteArray::number(clientPort));
  frmServer* client =
      StartConsole({QStringLiteral("/a:localhost:%1").arg(port), QStringLiteral("/d")});
  // Waits for the tree as well as for the connection. The two entries are the root and this
  // client.
  ASSERT_TRUE(
      WaitFor([&] { return IsConnected(*client) && client->TreeView()->NodeTexts().size() == 2; }));
  EXPECT_EQ(client->EventDataObject()->EventId(), rootId) << "the client takes the root's identity";
  EXPECT_FALSE(client->NetworkSystemObject()->NetworkDataObject()->IsRootNode());
  EXPECT_TRUE(client->ReloadResourceAction()->isVisible());
  SaveWindowScreenshot(*client, QStringLiteral("frmServer_client"));

  client->Launch(0);
  EXPECT_TRUE(client->LaunchButton(0)->isHidden()) << "hidden for a second after a launch";
  // The button comes back by a timer, so the wait has to be longer than the second it stays
  // hidden.
  ASSERT_TRUE(WaitFor([&] { return !client->LaunchButton(0)->isHidden(); }, 3000));
  root->Launch(2);
  ASSERT_EQ(launcher.Launches().size(), 2);
  EXPECT_EQ(launcher.Launches()[0].target,
            ProgramPath(QStringLiteral("/opt/orvik"), QStringLiteral("OrvikMenu2")));
  // The port is `clientPort` and not `port`: a program launched from a client console joins that
  // client, not the root. The client was started with `/d` and hands it on; the root was started
  // without it, and its launch below carries none.
  EXPECT_EQ(launcher.Launches()[0].arguments,
            (QStringList{"/pgmd:main", "/d", QStringLiteral("/a:localhost:%1").arg(clientPort)}));
  EXPECT_EQ(launcher.Launches()[1].arguments,
            (QStringList{"/pgmd:othermenu", QStringLiteral("/a:localhost:%1").arg(port)}));
}

TEST_F(ServerConsoleTest, LaunchingWhileDisconnectedCarriesNoHostAndAFailureIsReported) {
  frmServer* console = StartConsole({QStringLiteral("/n")});
  // The launch is still recorded, but the caller hears that it failed, so both the arguments and
  // the message can be checked.
  launcher.SetResult(false);
  console->Launch(0);
  ASSERT_EQ(launcher.Launches().size(), 1);
  EXPECT_EQ(launcher.Launches()[0].arguments, QStringList{"/pgmd:main"});
  EXPECT_EQ(prompt.MessageTexts(), QStringList{"The program could not be started."});
  // The message carries the title of the window it came from.
  EXPECT_EQ(prompt.Records().last().message.title, console->windowTitle());
}

TEST_F(ServerConsoleTest, ClosingAndDisconnectingAskOnlyWhileConnected) {
  frmServer* idle = StartConsole({QStringLiteral("/n")});
  QPointer<frmServer> idleWindow = idle;
  EXPECT_TRUE(idle->close()) << "closing while disconnected asks nothing";
  EXPECT_TRUE(prompt.Records().isEmpty());

  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  // close() asks within the call, so the answer has to be queued beforehand. After No it returns
  // false and the connection stays.
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  EXPECT_FALSE(console->close());
  EXPECT_TRUE(IsConnected(*console));
  EXPECT_EQ(prompt.Records().last().message.buttons, Platform::Prompt::Buttons::YesNo);
  // The second of Yes and No, so a hasty Enter does not cut the connection.
  EXPECT_EQ(prompt.Records().last().message.defaultButton, 2);
  prompt.QueueAnswer(Platform::Prompt::Answer::No);
  // The menu's way out asks the same question as closing the window; each question uses up one
  // queued answer.
  console->DisconnectAsked();
  EXPECT_TRUE(IsConnected(*console));
  prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
  console->DisconnectAsked();
  EXPECT_FALSE(IsConnected(*console));
  EXPECT_TRUE(console->ConnectAction()->isEnabled());
  // Once disconnected, the root leaves no lock file behind in the event folder.
  EXPECT_FALSE(Common::CbasGeneral::FileExists(eventFolder + QStringLiteral("/lock.tmp")));
}

TEST_F(ServerConsoleTest, TheLockViewShowsWithItsMenuMarkAndTheTreeMakesRoom) {
  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  // Taken while the lock view is still hidden: the tree has to fall below this height and return
  // to exactly it.
  const int treeHeight = console->TreeView()->height();
  EXPECT_TRUE(console->LockView()->isHidden());
  console->ObjectLockAction()->trigger();
  EXPECT_TRUE(console->ObjectLockAction()->isChecked());
  EXPECT_FALSE(console->LockView()->isHidden());
  EXPECT_LT(console->TreeView()->height(), treeHeight);
  SaveWindowScreenshot(*console, QStringLiteral("frmServer_locks"));
  console->ObjectLockAction()->trigger();
  EXPECT_TRUE(console->LockView()->isHidden());
  EXPECT_EQ(console->TreeView()->height(), treeHeight);
}

TEST_F(ServerConsoleTest, TheReportTellsTheFolderThePortAndTheViewsNodes) {
  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  // The report's callback holds `lines` by reference, so the list is declared first and outlives
  // the report. The report in turn goes at the end of the test, before TearDown deletes the
  // console it watches.
  QStringList lines;
  ConsoleReport report(*console, [&](const QString& line) { lines << line; });
  // The console connected before the report existed, so Report() has to tell the present state:
  // the folder, the port and the nodes, in this order.
  report.Report();
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("Event folder opened as the root of the event network: ") +
                          console->NetworkSystemObject()->NetworkDataObject()->ConnectFolderName());
  EXPECT_EQ(lines[1], QStringLiteral("Listening for clients on port %1").arg(port));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Nodes: [consolepc:%1] Manager").arg(port)));
  console->Terminate();
  // No second Report() call is made: the report follows the console by itself and writes this line
  // when Terminate disconnects.
  EXPECT_TRUE(lines.contains(QStringLiteral("Disconnected")));
}

// A listener port another program holds: the console opens its folder all the
// same and tells the port and why it cannot listen on it, whether the attempt
// came before its report began (the start) or after (a new connection); once
// the port is free it listens again.
TEST_F(ServerConsoleTest, TheReportTellsWhichPortCouldNotBeListenedOnAndWhy) {
  QTcpServer holder;
  // Port 0 lets the system pick a free port, which `holder` then keeps until it is closed.
  ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
  const quint16 taken = holder.serverPort();
  QTcpServer probe;
  // This attempt has to fail. It supplies the system's own words for a taken port, so the expected
  // line below depends on no fixed wording.
  ASSERT_FALSE(probe.listen(QHostAddress::Any, taken));
  const QString failure =
      QStringLiteral("Listening for clients on port %1 failed: %2").arg(taken).arg(probe.errorString());
  // Replaces the port from SetUp, before the console reads it.
  qputenv(frmServer::kListenerPortVariable, QByteArray::number(taken));
  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  // A listener that failed does not undo the opening of the folder.
  ASSERT_TRUE(IsConnected(*console));
  QStringList lines;
  ConsoleReport report(*console, [&](const QString& line) { lines << line; });
  report.Report();
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Event folder opened as the root"))) << lines[0].toStdString();
  EXPECT_EQ(lines[1], failure) << "told at the start";

  const auto reconnect = [&] { return Reconnect(*console, lines); };
  // Reconnect empties the list first, so finding the failure here means it was told again and not
  // left over from the start.
  EXPECT_TRUE(reconnect().contains(failure)) << lines.join(u'\n').toStdString();
  holder.close();
  // The same console, not a new one, gets the port once its holder has closed.
  EXPECT_TRUE(reconnect().contains(QStringLiteral("Listening for clients on port %1").arg(taken)))
      << lines.join(u'\n').toStdString();
}

// A node port another program holds: the console tells the port and why
// remote node monitors cannot reach it, at the start (before its report
// began) and at each new connection that tries it again, until it is free.
TEST_F(ServerConsoleTest, TheReportTellsWhichNodePortCouldNotBeOpenedAndWhy) {
  QTcpServer holder;
  ASSERT_TRUE(holder.listen(QHostAddress::Any, static_cast<quint16>(nodePort)));
  QTcpServer probe;
  // Tried on the loopback address, where a console without a node password opens its node port, so
  // that both attempts fail for the same reason.
  ASSERT_FALSE(probe.listen(QHostAddress::LocalHost, static_cast<quint16>(nodePort)));
  const QString failure = QStringLiteral("Listening for remote node monitors on port %1 failed: %2")
                              .arg(nodePort)
                              .arg(probe.errorString());
  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  ASSERT_TRUE(IsConnected(*console));
  QStringList lines;
  ConsoleReport report(*console, [&](const QString& line) { lines << line; });
  report.Report();
  // Guards the index 2 below. The failure comes third, after the folder and the client listener,
  // which is not affected by the taken node port.
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[1], QStringLiteral("Listening for clients on port %1").arg(port));
  EXPECT_EQ(lines[2].toStdString(), failure.toStdString()) << "told at the start";

  const auto reconnect = [&] { return Reconnect(*console, lines); };
  EXPECT_TRUE(reconnect().contains(failure)) << lines.join(u'\n').toStdString();
  holder.close();
  EXPECT_FALSE(reconnect().contains(failure)) << lines.join(u'\n').toStdString();
  // A missing failure line alone would not prove that the port was opened, so the link is asked as
  // well.
  EXPECT_TRUE(console->NodePort()->Link().IsListen());
}

// At each new connection, the folder opened again or a host joined, the
// report writes the connection's line first and then what follows from it
// (the listener, the nodes), as it happened, although those who act on the
// connection (the listener starts) hear of it before the report does.
TEST_F(ServerConsoleTest, TheReportTellsANewConnectionBeforeWhatFollowsFromIt) {
  frmServer* root = StartConsole({QStringLiteral("/a:") + eventFolder});
  QStringList rootLines;
  ConsoleReport rootReport(*root, [&](const QString& line) { rootLines << line; });
  rootReport.Report();
  // Left unjoined so that its report is attached before the connection whose lines are to be
  // checked.
  frmServer* client = StartUnjoinedClientConsole(QStringLiteral("desk2"));
  QStringList clientLines;
  ConsoleReport clientReport(*client, [&](const QString& line) { clientLines << line; });
  clientReport.Report();
  // The client's listener port was drawn inside the helper, so it is asked of the console.
  const qint32 clientPort = client->NetworkSystemObject()->ListenerPort();
  // `connect` makes the connection and returns its lines alone. `told` must be the first of them,
  // and the line for `listenerPort` must come somewhere after it.
  const struct {
    const char* connection;
    std::function<QStringList()> connect;
    QString told;
    qint32 listenerPort;
  } cases[] = {
      {"the folder opened again", [&] { return Reconnect(*root, rootLines); },
       QStringLiteral("Event folder opened as the root of the event network: ") +
           root->NetworkSystemObject()->NetworkDataObject()->ConnectFolderName(),
       port},
      {"a host joined",
       [&] {
         // Drops what Report() wrote while the client was still offline.
         clientLines.clear();
         Join(*client);
         return clientLines;
       },
       QStringLiteral("Joined consolepc:%1 as a client").arg(port), clientPort},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connection);
    const QStringList lines = c.connect();
    const QString all = lines.join(u'\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0].toStdString(), c.told.toStdString()) << all.toStdString();
    // Greater than 0 checks presence and order at once: a missing line gives -1, and 0 would put
    // the listener ahead of the connection.
    EXPECT_GT(lines.indexOf(QStringLiteral("Listening for clients on port %1").arg(c.listenerPort)), 0)
        << all.toStdString();
  }
}

// The node password comes from the command line, the environment or the
// secret store; only the command line, which everyone here can read, is
// warned of, once.
TEST_F(ServerConsoleTest, TheNodePasswordComesFromWhereItIsKeptAndTheCommandLineIsWarnedOfOnce) {
  const QString warning = QStringLiteral(
      "The node password came on the command line, where every user of this computer can read it. "
      "Give it in the environment setting ORVIK_NODE_PASSWORD or keep it in the secret store as "
      "CONSOLE/NODE_PASSWORD instead.");
  // Stored once and left in place for all cases, so that the other two ways have to win over it.
  Platform::SecretStore().Set(QLatin1String(frmServer::kNodePasswordSecret), QStringLiteral("stored"));
  // The first case offers all three sources and expects the typed password; the second drops the
  // typed one and expects the environment to win over the store.
  const struct {
    const char* way;
    QStringList arguments;
    QByteArray variable;
    QString password;
  } cases[] = {
      {"command line", {QStringLiteral("/n"), QStringLiteral("/p:typed")}, "from environment", "typed"},
      {"environment", {QStringLiteral("/n")}, "from environment", "from environment"},
      {"secret store", {QStringLiteral("/n")}, "", "stored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    // The consoles of earlier passes live until TearDown and keep their node ports, so each pass
    // takes a new one.
    qputenv(frmServer::kNodePortVariable, QByteArray::number(LauncherTest::FreePort()));
    if (c.variable.isEmpty())
      qunsetenv(frmServer::kNodePasswordVariable);
    else
      qputenv(frmServer::kNodePasswordVariable, c.variable);
    frmServer* console = StartConsole(c.arguments);
    EXPECT_EQ(console->NetworkSystemObject()->NetworkDataObject()->ThisNodePassword(), c.password);
    QStringList lines;
    ConsoleReport report(*console, [&](const QString& line) { lines << line; });
    report.Report();
    // Only the command line case has more than one argument. The warning is expected exactly once
    // there and not at all in the others.
    EXPECT_EQ(lines.count(warning), c.arguments.size() > 1 ? 1 : 0) << lines.join('\n').toStdString();
  }
  // Later tests in this process would otherwise start their consoles with this password.
  qunsetenv(frmServer::kNodePasswordVariable);
}

TEST_F(ServerConsoleTest, TheReportTellsWhyAHostCouldNotBeJoined) {
  // Nobody listens on a port that was just found free, so the attempt is turned down.
  const qint32 closedPort = LauncherTest::FreePort();
  frmServer* console = StartConsole({QStringLiteral("/a:127.0.0.1:%1").arg(closedPort)});
  QStringList lines;
  ConsoleReport report(*console, [&](const QString& line) { lines << line; });
  // Report() is not called here: the line has to come by itself when the attempt ends. The check
  // for an empty list comes first because last() needs an entry.
  ASSERT_TRUE(WaitFor([&] {
    return !lines.isEmpty() && lines.last().startsWith(QStringLiteral("Connecting failed: "));
  }));
  // Longer than the bare beginning, so a reason follows. Its wording is left open.
  EXPECT_GT(lines.last().size(), QStringLiteral("Connecting failed: ").size());
}

TEST_F(ServerConsoleTest, ItsNodePortAnswersAMonitorOnThisComputerOnly) {
  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  ASSERT_NE(console->NodePort(), nullptr);
  EXPECT_EQ(console->NodePort()->Link().ListenPort(), nodePort);
  EXPECT_EQ(console->NodePort()->Link().ListenAddress(), QHostAddress(QHostAddress::LocalHost))
      << "a console without node password is steered from this computer only";
  // The far end of the link lives in the same process and thread as the console, so every step
  // needs the event loop and is waited for.
  OrvikClientCtrl2::ctlSimpleNetwork monitor;
  QStringList answers;
  QObject::connect(&monitor, &OrvikClientCtrl2::ctlSimpleNetwork::DataAnswered,
                   [&](qint32, const QString& answer) { answers << answer; });
  monitor.OpenLink(QStringLiteral("127.0.0.1"), nodePort, false);
  // The request below needs an open link.
  ASSERT_TRUE(WaitFor([&] { return monitor.IsLink(); }));
  monitor.SendRequestToRemote(QStringLiteral("StatusWithPassword"), QString());
  ASSERT_TRUE(WaitFor([&] { return !answers.isEmpty(); }));
  EXPECT_EQ(answers.first(), QStringLiteral("StatusWithPassword:Connect"));

  // The first console is still running and holds `nodePort`.
  qputenv(frmServer::kNodePortVariable, QByteArray::number(LauncherTest::FreePort()));
  frmServer* guarded = StartConsole({QStringLiteral("/n"), QStringLiteral("/p:secret")});
  EXPECT_EQ(guarded->NodePort()->Link().ListenAddress(), QHostAddress(QHostAddress::Any))
      << "with a node password the port is open to the network";
}

TEST_F(ServerConsoleTest, ItsCloudPanelShowsUnderTheViewsOnceTheNetworkIsUp) {
  using OrvikClientCtrl2::ctlCloudManager;
  frmServer* idle = StartConsole({QStringLiteral("/n")});
  EXPECT_TRUE(idle->CloudManager()->MainArea()->isHidden()) << "only the title while offline";

  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*console); }));
  ctlCloudManager* cloud = console->CloudManager();
  EXPECT_FALSE(cloud->MainArea()->isHidden());
  // The panel's geometry is in the coordinates of its parent, and is compared with the rectangle
  // of the central widget that holds it.
  EXPECT_TRUE(console->centralWidget()->rect().contains(cloud->geometry()));
  EXPECT_EQ(cloud->ServerBox()->currentText(), ctlCloudManager::kProductionHost);
  // Only the beginning is fixed; what follows `id=` is left open.
  EXPECT_TRUE(cloud->CloudUrlBox()->text().startsWith(QStringLiteral("https://") +
                                                      ctlCloudManager::kProductionHost +
                                                      QStringLiteral("/cloud/index.jsp?id=")));
  EXPECT_EQ(cloud->StatusLabel()->text(), QStringLiteral("Cloud server is not connected."));
  // The password follows from the event's identity and may reach the panel after the connection,
  // so the comparison itself is waited for.
  ASSERT_TRUE(WaitFor([&] {
    return cloud->EventPassword() ==
           OrvikClient2::CloudEventPassword::FromEventId(console->EventDataObject()->EventId());
  }));
  SaveWindowScreenshot(*console, QStringLiteral("frmServer_cloud"));
}

// On a small display (1366 x 768 or 1280 x 800 with a panel of 30 pixels)
// the console is as high as its content, as on a large one, and stands whole
// above the panel.
TEST_F(ServerConsoleTest, OnASmallDisplayTheConsoleIsAsHighAsItsContent) {
  // Clears the test monitors however the test ends, also when an assertion leaves the loop early.
  // Later tests would otherwise place their windows on them.
  const auto restore = qScopeGuard([] { Platform::DesktopWorkArea::SetMonitorsForTest({}); });
  int contentHeight = 0;
  for (const QSize& display : {QSize(1920, 1080), QSize(1366, 768), QSize(1280, 800)}) {
    SCOPED_TRACE(display.height());
    // The panel's 30 pixels come off the bottom: a display 768 high leaves a work area of 738.
    const QRect workArea(0, 0, display.width(), display.height() - 30);
    // Set before the console is built, so that it finds this work area when it sizes and places
    // itself.
    Platform::DesktopWorkArea::SetMonitorsForTest({{QRect(QPoint(), display), workArea}});
    frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
    ASSERT_TRUE(WaitFor([&] { return IsConnected(*console); }));
    // Lets the pending layout events run, so that the heights below are the settled ones.
    QCoreApplication::processEvents();
    // The first pass, on the largest display, sets the measure; the two smaller ones are held
    // against it.
    if (contentHeight == 0) contentHeight = console->height();
    EXPECT_EQ(console->height(), contentHeight);
    // Brought into the window's coordinates, since the next check subtracts its lower edge from
    // the window's height.
    const QRect cloud(console->CloudManager()->mapTo(console, QPoint()),
                      console->CloudManager()->size());
    EXPECT_LT(console->height() - cloud.bottom(), 20) << "no empty band below the cloud panel";
    // The frame includes the title bar, so the whole window is measured and not just its inside.
    EXPECT_TRUE(workArea.contains(console->frameGeometry())) << console->frameGeometry().bottom();
    SaveWindowScreenshot(*console, QStringLiteral("frmServer_display_%1").arg(display.height()));
    console->Terminate();
    // The next pass opens the same folder on the same port, so the window goes now and not in
    // TearDown, where the pointer kept for it is then null.
    delete console;
  }
}

// Adds the language code as the parameter of the fixture. Its tests install the language before
// they start a console, so that the window is built with those texts and takes its sizes from
// them.
class ServerConsoleInLanguageTest : public ServerConsoleTest,
                                    public ::testing::WithParamInterface<const char*> {};

// The panel's captions take the lines of the font in use, so the panel and
// the console below the node views grow to hold them, in either language.
TEST_P(ServerConsoleInLanguageTest, ItsCloudPanelsLowestButtonStandsWholeInTheWindow) {
  const QString language = QString::fromLatin1(GetParam());
  TestSupport::InstalledLanguage installed(texts, language);
  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*console); }));
  const QWidget* button = console->CloudManager()->LiveSettingButton();
  // A hidden button could have a fitting rectangle too, so it has to be visible before its place
  // means anything.
  ASSERT_TRUE(button->isVisible());
  // Both holders are needed: a button may lie whole within the panel while the window cuts the
  // panel off.
  for (const QWidget* holder : {static_cast<const QWidget*>(console->CloudManager()),
                                static_cast<const QWidget*>(console)}) {
    // mapTo walks up to the holder at hand, so the rectangle is in that holder's coordinates and
    // can be compared with its rect().
    const QRect place(button->mapTo(holder, QPoint(0, 0)), button->size());
    EXPECT_TRUE(holder->rect().contains(place))
        << holder->metaObject()->className() << ": button from y " << place.y() << " to "
        << place.y() + place.height() << ", height " << holder->height();
  }
  SaveWindowScreenshot(*console, QStringLiteral("frmServer_cloud_") + language);
}

// On a netbook's screen (1024 x 600, a panel leaving 570 pixels) the console
// stands whole on the work area, in either language: its content, higher
// than the area, scrolls, and the cloud panel's lowest button ("Setting of
// releasing result") is in reach.
TEST_P(ServerConsoleInLanguageTest, AtANetbooksScreenItStandsWholeOnTheWorkArea) {
  const QString language = QString::fromLatin1(GetParam());
  TestSupport::InstalledLanguage installed(texts, language);
  // Stands before the console is built, so that the window meets the small work area from its
  // start.
  const TestSupport::NetbookDesktop netbook;
  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*console); }));
  // Pending resizes and moves are carried out before the frame is measured.
  QCoreApplication::processEvents();
  const QRect frame = Common::WindowPlace::Frame(*console);
  // Size and position are checked apart: a window small enough for the area could still hang over
  // its edge.
  EXPECT_TRUE(netbook.Fits(*console)) << frame.width() << "x" << frame.height();
  EXPECT_TRUE(netbook.HoldsWhole(*console)) << frame.x() << "," << frame.y();
  const QStringList unreachable = netbook.UnreachableButtons(*console);
  EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(u',').toStdString();
  EXPECT_TRUE(console->CloudManager()->LiveSettingButton()->isVisible());
  SaveWindowScreenshot(*console, QStringLiteral("frmServer_netbook_") + language);
}

// In Japanese the password caption is wider than its design: the Show
// button beside it moves clear of it.
TEST_P(ServerConsoleInLanguageTest, ItsCloudPanelsCaptionsRunUnderNoControlBesideThem) {
  const QString language = QString::fromLatin1(GetParam());
  TestSupport::InstalledLanguage installed(texts, language);
  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*console); }));
  // Looks through the cloud panel alone, not the rest of the console.
  const QStringList overlaps = TestSupport::OverlappingTexts(*console->CloudManager());
  EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(QLatin1Char('\n')).toStdString();
}

// With three nodes joined the node grid shows every column whole, the last
// receive time and its header included, without scrolling sideways, in
// either language.
TEST_P(ServerConsoleInLanguageTest, ItsNodeGridShowsEveryColumnWholeWithThreeNodesJoined) {
  const QString language = QString::fromLatin1(GetParam());
  TestSupport::InstalledLanguage installed(texts, language);
  frmServer* root = StartConsole({QStringLiteral("/a:") + eventFolder});
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*root); }));
  // Two clients and the root make the three nodes.
  for (const char* name : {"desk2", "desk3"}) StartClientConsole(QString::fromLatin1(name));
  const OrvikClientCtrl2::ViewGrid& grid = *root->NodeView()->Grid();
  // Row 0 holds the headers, so row 3 is the third node. Waiting for its column 5 keeps the widths
  // from being measured on a grid that is still filling.
  ASSERT_TRUE(WaitFor([&] { return !grid.Text(3, 5).isEmpty(); }));
  QCoreApplication::processEvents();
  // The viewport is what remains inside the grid's border and scroll bars, so it is the width a
  // column can really use.
  const int shown = grid.viewport()->width();
  for (int column = 0; column < grid.columnCount(); ++column) {
    // A column that starts at 400 and is 100 wide ends at 500, which a viewport of 500 still shows
    // whole.
    const int right = grid.columnViewportPosition(column) + grid.columnWidth(column);
    EXPECT_LE(right, shown) << "column " << column << " \"" << grid.Text(0, column).toStdString()
                            << "\" ends at " << right;
  }
  SaveWindowScreenshot(*root, QStringLiteral("frmServer_three_nodes_") + language);
}

// The parameter becomes the end of the test's name, as in `/ja`. Such a name may hold letters,
// digits and underscores, so a code with a hyphen would need rewriting here.
INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, ServerConsoleInLanguageTest,
                         ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ServerConsoleTest, AsRootItRefusesClientLinesThatNameAnotherSender) {
  using OrvikClient2::clsSyncData;
  frmServer* root = StartConsole({QStringLiteral("/a:") + eventFolder});
  ASSERT_TRUE(IsConnected(*root));
  // Joins first and so becomes client 1, which the count of error entries at the end relies on.
  frmServer* sender = StartClientConsole(QStringLiteral("desk2"));
  frmServer* bystander = StartClientConsole(QStringLiteral("desk3"));
  // Each node has its own object for each data name, so the same channel can be written at one
  // node and watched at another.
  auto channel = [](frmServer* node, const QString& dataName) {
    return node->NetworkSystemObject()->SyncDataObject(dataName);
  };
  const QStringList dataNames = {QStringLiteral("CHAT-LOG"), QStringLiteral("OPERATIONS-LOG"),
                                 QStringLiteral("PERSONAL")};
  // `taken` gathers what the root and the bystander accept, over all three channels together;
  // `refused` gathers the channels on which the sender was turned down.
  QStringList taken;
  QStringList refused;
  for (const QString& dataName : dataNames) {
    for (frmServer* node : {root, bystander})
      QObject::connect(channel(node, dataName), &clsSyncData::GotAdditionalData,
                       [&](const QStringList& lines) { taken << lines; });
    // The name is copied because the signal comes after the loop variable has gone; the list is
    // meant to be shared and is held by reference.
    QObject::connect(channel(sender, dataName), &clsSyncData::Refused,
                     [&, dataName] { refused << dataName; });
  }

  // A node that writes the channels itself, past their own stamps: lines
  // from the root, and a setting of the other client's computer.
  const QString rootAddress = root->NetworkSystemObject()->NetworkDataObject()->ThisNodeAddress();
  channel(sender, dataNames[0])->AddData("2026/05/17 14:00:00," + rootAddress + ",,HQ,Forged,0");
  channel(sender, dataNames[1])
      ->AddData("2026/05/17 14:00:00,LOG_TYPE_OTHER_OPERATION," + rootAddress +
                ",consolepc,,Forged");
  // The part before `::` names the computer the setting belongs to, here the bystander's in
  // capitals.
  channel(sender, dataNames[2])->AddData(QStringLiteral("DESK3::CHAT_NAME = Forged"));
  // A genuine line after them: once it is everywhere, so would they be.
  const QString senderAddress =
      sender->NetworkSystemObject()->NetworkDataObject()->ThisNodeAddress();
  channel(sender, dataNames[0])
      ->AddData("2026/05/17 14:00:01," + senderAddress + ",,Desk,Genuine,0");
  // Two, as the root and the bystander each take the genuine line once.
  ASSERT_TRUE(WaitFor([&] { return taken.filter(QStringLiteral("Genuine")).size() == 2; }));

  EXPECT_EQ(taken.filter(QStringLiteral("Forged")), QStringList());
  // The files of the root's event folder are checked too, as a line could be stored without being
  // passed on.
  for (const char* fileName : {"Chat.log", "Operations.log", "Personal.dat"})
    EXPECT_EQ(EventFileLines(fileName).filter(QStringLiteral("Forged")), QStringList()) << fileName;
  EXPECT_TRUE(WaitFor([&] { return refused.size() == 3; }));
  // Compares the order as well: the refusals come in the order in which the lines were sent.
  EXPECT_EQ(refused, dataNames) << "the sender hears of each refusal";
  int refusalEntries = 0;
  // Counts just the entries that carry both the first client's socket and its name, so an error
  // from elsewhere does not make up the three.
  for (const auto& entry : root->NetworkSystemObject()->NetworkDataObject()->NetworkErrorList())
    if (entry.SocketDescription == QStringLiteral("C1") &&
        entry.ComputerName == QStringLiteral("desk2"))
      ++refusalEntries;
  EXPECT_EQ(refusalEntries, 3) << "the root keeps an error entry of each refusal";
}

TEST_F(ServerConsoleTest, ANewClientInAFreedSlotIsShownAndLoggedWithoutTheNameOfTheOneBefore) {
  using OrvikClient2::LanTest::RawClient;
  frmServer* console = StartConsole({QStringLiteral("/a:") + eventFolder});
  ASSERT_TRUE(IsConnected(*console));
  const OrvikClient2::clsNetworkData& link = *console->NetworkSystemObject()->NetworkDataObject();
  // The callback drops its lines, as this test reads ClientsLine() alone.
  ConsoleReport report(*console, [](const QString&) {});
  {
    // A bare connection and not a console, so that the test decides which messages are sent and
    // when the client leaves.
    RawClient first(static_cast<quint16>(port));
    first.Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
               QStringLiteral("desk2"));
    first.Send(QStringLiteral("SetClientInfo"), QStringLiteral("NodeDescription"),
               QStringLiteral("Main"));
    // The answer to this request shows that the root has handled the two messages sent before it,
    // so its line of clients can be read right after.
    first.Send(QStringLiteral("RequestNodeAddress"));
    ASSERT_GE(first.WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0);
    EXPECT_TRUE(report.ClientsLine().endsWith(QStringLiteral(" desk2 Main")))
        << report.ClientsLine().toStdString();
  }  // it leaves before asking for the data
  // Slot 1 has to be free before the next client connects, or that client would be given another
  // slot and nothing would be reused.
  ASSERT_TRUE(WaitFor([&] { return !link.IsClientConnected(1); }));

  // The next client in the slot gives no name of its own.
  RawClient next(static_cast<quint16>(port));
  next.Send(QStringLiteral("RequestNodeAddress"));
  const int at = next.WaitForCommand(QStringLiteral("AnswerNodeAddress"));
  // The wait gives the position of the message, or a negative number if it did not come; the
  // position is used as an index below.
  ASSERT_GE(at, 0);
  // A client that gave no name goes by the root's computer name and its slot number.
  EXPECT_EQ(next.messages[at].data, QStringLiteral("consolepc(1)"));
  EXPECT_FALSE(report.ClientsLine().contains(QStringLiteral("desk2")))
      << report.ClientsLine().toStdString();
  // It leaves here so that its closing is in the log before the file is read.
  next.Socket().disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return !link.IsClientConnected(1); }));

  // The next connection's lines of the node log, from its opening on.
  QStringList log = EventFileLines("Network.log");
  // Blank lines would upset the count of four below.
  log.removeAll(QString());
  // Searches backwards for the last opening, because the first client's lines stand earlier in the
  // same log. Without a match it ends at -1, which the assertion catches before mid() is called.
  qsizetype opened = log.size() - 1;
  while (opened >= 0 && !log[opened].contains(QStringLiteral(",SocketOpened,"))) --opened;
  ASSERT_GE(opened, 0) << log.join(u'\n').toStdString();
  // With nine lines and the last opening at index 5, this takes the four from 5 to 8.
  const QStringList nextLines = log.mid(opened);
  // Opened, granted its address, gone as a client, closed.
  ASSERT_EQ(nextLines.size(), 4) << log.join(u'\n').toStdString();
  // Sections count from 0, so 1 is the second field, the node's address. One line with the name of
  // the client before would fail here.
  for (const QString& line : nextLines)
    EXPECT_EQ(line.section(u',', 1, 1), QStringLiteral("consolepc(1)")) << line.toStdString();
}

}  // namespace
}  // namespace OrvikMenu2
