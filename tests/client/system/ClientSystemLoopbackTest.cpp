#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/NetworkSystemTestSupport.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/CbasGeneralFiles.h"
#include "platform/ProcessLauncher.h"
#include "platform/RecordingProcessLauncher.h"
#include "support/DemoEventCopy.h"
#include "support/EventLoopWait.h"
#include "support/SignalLog.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::FreePort;
using ClientSystemTest::RecordingClientWindows;

using TestSupport::WaitFor;

// The start list of the small fixture event replaced by `competitors`
// entries, numbered from 101 so that the open entry keeps its number.
bool WriteStartList(const QString& folder, int competitors) {
  QStringList lines{QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number")};
  for (int n = 1; n <= competitors; ++n)
    lines << QStringLiteral("%1,%2,Runner %1,Club %3,%4:%5:%6,%7")
                 .arg(100 + n)
                 .arg(n % 2 ? QStringLiteral("M21") : QStringLiteral("W21"))
                 .arg(n % 50)
                 .arg(10 + n / 3600)
                 .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                 .arg(n % 60, 2, 10, QLatin1Char('0'))
                 .arg(500000 + n);
  QFile file(folder + QStringLiteral("/Startlist.dat"));
  return file.open(QIODevice::WriteOnly) &&
         file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) > 0;
}

// A program as every client program of the system is built: it creates its
// client system and connects as its arguments say, but only in its handler
// of Initialized.
class HeadlessProgram {
 public:
  explicit HeadlessProgram(QStringList arguments) : arguments_(std::move(arguments)) {
    QObject::connect(&clientSystem, &clsClientSystem::Initialized, [this] { OnInitialized(); });
    TestSupport::LogSignals(clientSystem, events,
                            {{&clsClientSystem::Connecting, "Connecting"},
                             {&clsClientSystem::Connected, "Connected"},
                             {&clsClientSystem::Disconnected, "Disconnected"},
                             {&clsClientSystem::ConnectFailed, "ConnectFailed"}});
  }

  void Start(bool allowDataFolderConnection, bool startBackup, bool showStartLogo) {
    clientSystem.Init(nullptr, QStringLiteral("Headless"), true, allowDataFolderConnection, true,
                      true, startBackup, false, false, showStartLogo);
  }
  clsNetworkSystem& Network() { return *clientSystem.NetworkSystemObject(); }
  bool IsConnected() const {
    return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsConnect;
  }

  clsClientSystem clientSystem;
  clsCommandLine commandLine;
  QStringList events;

 private:
  void OnInitialized() {
    events.append(QStringLiteral("Initialized"));
    commandLine.DataSet(&Network(), arguments_);
    if (commandLine.AutoConnect())
      clientSystem.Connect(commandLine.AutoConnectHost());
    else if (!commandLine.NoConnectDialog())
      clientSystem.Connect(QString());
    if (commandLine.DebugMode()) clientSystem.setDebugMode(true);
  }

  QStringList arguments_;
};

// The connect dialog of the root: the user picks the event folder and
// listening on a port; the choice comes back after the dialog was shown.
class ConfirmingNetworkWindows : public NetworkSystemTest::RecordingNetworkWindows {
 public:
  void ShowConnectDialog(clsNetworkSystem& networkSystem,
                         const ConnectDialogSettings& settings) override {
    RecordingNetworkWindows::ShowConnectDialog(networkSystem, settings);
    if (folder.isEmpty()) return;
    QTimer::singleShot(0, &networkSystem, [this, &networkSystem] {
      connectDialogOpen = false;
      networkSystem.OnConnectDialogSelected(folder, true, listenerPort, false, false);
    });
  }

  QString folder;
  qint32 listenerPort = 0;
};

class ClientSystemLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedComputerName_ = qgetenv("ORVIK_COMPUTER_NAME");
    qputenv("ORVIK_COMPUTER_NAME", "orvik-test-pc");
    Platform::ProcessLauncher::SetCurrent(&launcher);
    eventFolder = eventParent.path() + QStringLiteral("/Day1");
    QDir().mkpath(eventFolder);
    eventFiles = TestSupport::CopyDemoEvent(eventFolder);
    ASSERT_FALSE(eventFiles.isEmpty());
  }
  void TearDown() override {
    Platform::ProcessLauncher::SetCurrent(nullptr);
    qputenv("ORVIK_COMPUTER_NAME", savedComputerName_);
  }

  // The root: started with the start logo, it opens the event folder through
  // the connect dialog and listens for clients.
  std::unique_ptr<HeadlessProgram> StartRoot() {
    auto root = std::make_unique<HeadlessProgram>(QStringList());
    networkWindows.folder = eventFolder;
    networkWindows.listenerPort = port;
    root->Start(true, false, true);
    return root;
  }
  // The root once it listens, and a client of it once joined.
  std::unique_ptr<HeadlessProgram> StartListeningRoot() {
    std::unique_ptr<HeadlessProgram> root = StartRoot();
    EXPECT_TRUE(WaitFor([&] { return root->IsConnected() && root->Network().NetworkDataObject()->IsListen(); }));
    return root;
  }
  std::unique_ptr<HeadlessProgram> StartJoinedClient(const QStringList& arguments) {
    auto client = std::make_unique<HeadlessProgram>(arguments);
    client->Start(false, true, false);
    EXPECT_TRUE(WaitFor([&] { return client->IsConnected(); }));
    return client;
  }

  TemporaryHome home;
  QTemporaryDir eventParent;
  QString eventFolder;
  QStringList eventFiles;
  qint32 port = FreePort();
  RecordingClientWindows clientWindows;
  ConfirmingNetworkWindows networkWindows;
  Platform::RecordingProcessLauncher launcher;

 private:
  QByteArray savedComputerName_;
};

TEST_F(ClientSystemLoopbackTest, AClientJoinsTheRootFromItsCommandLineAndBacksUpEveryChannel) {
  std::unique_ptr<HeadlessProgram> root = StartRoot();
  EXPECT_TRUE(root->events.isEmpty()) << "the start logo holds Initialized back";
  ASSERT_TRUE(WaitFor([&] { return root->IsConnected() && root->Network().NetworkDataObject()->IsListen(); }));
  EXPECT_EQ(root->events, (QStringList{"Initialized", "Connecting", "Connected"}));
  EXPECT_EQ(clientWindows.shown.mid(0, 2), (QStringList{"loading shown", "loading closed"}));

  HeadlessProgram client({QStringLiteral("/a:127.0.0.1:%1").arg(port), QStringLiteral("/d"),
                          QStringLiteral("/c:OrvikScreen2"), QStringLiteral("/c:tool.bat"),
                          QStringLiteral("/c:../escape"), QStringLiteral("/c:bin\\inner")});
  client.Start(false, true, false);
  EXPECT_EQ(client.events.value(0), QStringLiteral("Initialized"));
  EXPECT_TRUE(client.clientSystem.DebugMode());
  ASSERT_TRUE(WaitFor([&] { return client.IsConnected(); }));
  EXPECT_EQ(client.events, (QStringList{"Initialized", "Connecting", "Connected"}));
  EXPECT_EQ(networkWindows.dialogSettings.size(), 1) << "only the root asked the user";

  // The companion programs start once, from the program folder, each told to
  // join this node; names that could leave the folder are refused.
  ASSERT_EQ(launcher.Launches().size(), 2);
  const QString programFolder =
      Common::CbasGeneral::AddPathSeparator(QCoreApplication::applicationDirPath());
  EXPECT_EQ(launcher.Launches()[0].target, programFolder + QStringLiteral("OrvikScreen2"));
  EXPECT_EQ(launcher.Launches()[1].target, programFolder + QStringLiteral("tool.bat"));
  EXPECT_EQ(launcher.Launches()[0].arguments, QStringList{"/a:localhost"});

  // The backup folder: the connection time, the root's name and its folder's name.
  const QDir backupBase(home.Documents() + QStringLiteral("/Orvik2/AutoBackup"));
  ASSERT_TRUE(WaitFor([&] { return backupBase.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1; }));
  const QString backupName = backupBase.entryList(QDir::Dirs | QDir::NoDotAndDotDot).first();
  EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{14} \[orvik-test-pc\] Day1$)"))
                  .match(backupName)
                  .hasMatch())
      << backupName.toStdString();
  for (const QString& name : std::as_const(eventFiles)) {
    const auto original = Common::CbasGeneral::ReadTextLines(eventFolder + u'/' + name);
    const auto backup = Common::CbasGeneral::ReadTextLines(backupBase.filePath(backupName) + u'/' + name);
    ASSERT_TRUE(backup.has_value()) << name.toStdString();
    EXPECT_EQ(*backup, *original) << name.toStdString();
  }

  // A disconnect that was asked for shows no notice; the next connection
  // starts no program again.
  client.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !client.IsConnected(); }));
  client.clientSystem.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
  ASSERT_TRUE(WaitFor([&] { return client.IsConnected(); }));
  EXPECT_EQ(launcher.Launches().size(), 2);
  EXPECT_FALSE(clientWindows.shown.contains(QStringLiteral("disconnect notice")));

  // Losing the root unasked for brings the notice.
  root.reset();
  ASSERT_TRUE(WaitFor([&] { return client.events.last() == QStringLiteral("Disconnected"); }));
  EXPECT_EQ(clientWindows.shown.count(QStringLiteral("disconnect notice")), 1);
}

// A desk that joined the root on its own computer by "localhost" is told of
// a lost link too, with its button to connect again.
TEST_F(ClientSystemLoopbackTest, AClientOfLocalhostGetsTheDisconnectNoticeWhenTheRootGoes) {
  std::unique_ptr<HeadlessProgram> root = StartListeningRoot();
  HeadlessProgram client({QStringLiteral("/n")});
  client.Start(false, true, false);
  // The root listens on the port a client takes when it names none, as on
  // race day: the client knows its root by the bare computer name.
  client.Network().NetworkDataObject()->setDefaultPort(port);
  client.clientSystem.Connect(QStringLiteral("localhost"));
  ASSERT_TRUE(WaitFor([&] { return client.IsConnected(); }));
  root.reset();
  ASSERT_TRUE(WaitFor([&] { return client.events.last() == QStringLiteral("Disconnected"); }));
  EXPECT_EQ(clientWindows.shown.count(QStringLiteral("disconnect notice")), 1);
}

// A record an operator entered and the desk had not sent yet when the
// program stops still reaches the root.
TEST_F(ClientSystemLoopbackTest, AStopSendsWhatWasStockedBeforeTheLinkCloses) {
  std::unique_ptr<HeadlessProgram> root = StartListeningRoot();
  std::unique_ptr<HeadlessProgram> client = StartJoinedClient({QStringLiteral("/a:127.0.0.1:%1").arg(port)});
  ASSERT_TRUE(client->IsConnected());
  const auto rootRunner = [&] {
    return root->clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_104"));
  };
  ASSERT_NE(rootRunner(), nullptr);
  ASSERT_NE(rootRunner()->CardNumber(), 654321);

  client->clientSystem.DataSystemObject()->ChangesDataObject()->AddRunnerCardNumberEdit(
      QStringLiteral("RUNNER_104"), 654321, QString());
  client->clientSystem.PrepareTerminate();
  EXPECT_TRUE(WaitFor([&] { return rootRunner()->CardNumber() == 654321; }));
}

TEST_F(ClientSystemLoopbackTest, WithoutAHostTheCommandLineDecidesOnTheConnectDialog) {
  const struct {
    QStringList arguments;
    int dialogs;
  } cases[] = {{{}, 1}, {{"/n"}, 0}, {{"-N", "/x:1"}, 0}};
  for (const auto& c : cases) {
    networkWindows.dialogSettings.clear();
    networkWindows.connectDialogOpen = false;
    HeadlessProgram program(c.arguments);
    program.Start(false, false, false);
    EXPECT_EQ(networkWindows.dialogSettings.size(), c.dialogs) << c.arguments.join(u' ').toStdString();
    EXPECT_FALSE(program.IsConnected());
  }
}

// A desk joins a root of a few thousand competitors, and holds every one of
// them, only when the root was let listen: a root that was not opens no
// listener when asked, and a desk's join fails at once instead of waiting.
TEST(ClientSystemLargeJoinTest, ADeskHoldsEveryCompetitorOfTheRootItJoined) {
  constexpr int kCompetitors = 3000;
  const struct {
    bool allowListen;
    const char* outcome;
  } cases[] = {{true, "Connected"}, {false, "ConnectFailed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    TemporaryHome home;
    RecordingClientWindows windows;
    QTemporaryDir folder;
    ASSERT_TRUE(ClientSystemTest::CopyFixtureEvent(QStringLiteral("maindata/small"), folder.path()));
    ASSERT_TRUE(WriteStartList(folder.path(), kCompetitors));
    clsClientSystem root;
    root.Init(nullptr, QStringLiteral("Root"), true, true, c.allowListen, false, false, false,
              false, false);
    ASSERT_TRUE(ClientSystemTest::ConnectToFolder(root, folder.path()));
    const qint32 port = FreePort();
    clsNetworkData& listener = *root.NetworkSystemObject()->NetworkDataObject();
    listener.StartListen(port);
    EXPECT_EQ(listener.IsListen(), c.allowListen);

    clsClientSystem desk;
    QStringList events;
    TestSupport::LogSignals(desk, events,
                            {{&clsClientSystem::Connected, "Connected"},
                             {&clsClientSystem::ConnectFailed, "ConnectFailed"}});
    desk.Init(nullptr, QStringLiteral("Desk"), true, false, false, false, false, false, false,
              false);
    desk.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    ASSERT_TRUE(WaitFor([&] { return !events.isEmpty(); }, 60000));
    EXPECT_EQ(events, QStringList{QString::fromLatin1(c.outcome)});
    if (!c.allowListen) continue;
    EXPECT_EQ(root.DataSystemObject()->MainDataObject()->EntryCount(), kCompetitors);
    EXPECT_EQ(desk.DataSystemObject()->MainDataObject()->EntryCount(), kCompetitors);
  }
}

}  // namespace
}  // namespace OrvikClient2
