/*
 * Runs the common frame of the tool windows against a real root that listens on loopback, with a
 * copied event folder and a free port per test. A minimal subclass notes what was true when Init
 * and OnInitialized ran. Opening a window shows it and runs Init, which creates its client system
 * and then joins, asks through the connect dialog or stays apart, by its network mode and
 * arguments. Connections settle asynchronously, so tests wait both for the window's own status and
 * for the root's view of client 1.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/ToolModeWindow.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::WaitFor;
using OrvikClient2::OrvikNetworkStatus;

// The smallest tool window: what the frame does and nothing else.
class SampleToolWindow : public ToolModeWindow {
 public:
  SampleToolWindow(Network network, const QStringList& launcherArguments)
      : ToolModeWindow(QStringLiteral("Sample"), network, launcherArguments, nullptr) {}

  // The snapshots come before the base call, which creates the client system and leads to
  // OnInitialized.
  void Init() override {
    shownAtInit = isVisible();
    postedBeforeInit = posted;
    ToolModeWindow::Init();
  }

  bool shownAtInit = false;
  int posted = 0;
  // Starts at -1 so that an Init that did not run differs from one that ran before the posted
  // event arrived, which leaves 0.
  int postedBeforeInit = -1;
  int initialized = 0;
  // Whether the window was still apart from the network when it heard of
  // its initialized client system.
  bool disconnectedAtInitialized = false;

 protected:
  // Counts the user events that reached the window and passes them on, so the frame's own handling
  // is unchanged.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) ++posted;
    return ToolModeWindow::event(event);
  }
  void OnInitialized() override {
    ++initialized;
    disconnectedAtInitialized =
        ClientSystemObject()->NetworkStatus() == OrvikNetworkStatus::onsDisconnect;
  }
};

class ToolModeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString eventFolder = eventParent.path() + QStringLiteral("/Day1");
    QDir().mkpath(eventFolder);
    ASSERT_FALSE(TestSupport::CopyDemoEvent(eventFolder).isEmpty());
    root->Init(nullptr, QStringLiteral("Manager"), true, true, true, true, false, false, false);
    root->setListenerPort(port);
    root->Connect(eventFolder);
    // The listener comes up asynchronously; a window that joined earlier could find nobody on the
    // port.
    ASSERT_TRUE(WaitFor([this] { return RootLink().IsListen(); }));
  }
  void TearDown() override {
    // Closed windows are deleted before the root goes, so their client systems end while it still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    root.reset();
  }

  // Init has run by the time this returns, so callers can read the client system and the actions
  // at once. The fixture keeps a QPointer, which turns null when a closed window deletes itself.
  SampleToolWindow* Open(ToolModeWindow::Network network, const QStringList& arguments) {
    auto* window = new SampleToolWindow(network, arguments);
    windows.emplace_back(window);
    window->ShowAndInit();
    return window;
  }
  OrvikClient2::clsNetworkData& RootLink() { return *root->NetworkDataObject(); }
  // Needs a window whose Init has run and that is still open: before and after that,
  // ClientSystemObject() is null and the call would dereference it.
  static OrvikNetworkStatus Status(const SampleToolWindow& window) {
    return window.ClientSystemObject()->NetworkStatus();
  }
  QStringList Host() const { return {QStringLiteral("/a:127.0.0.1:%1").arg(port)}; }

  TemporaryHome home;
  InstalledTexts texts;
  LauncherTest::RecordingNetworkWindows networkWindows;
  LauncherTest::RecordingClientWindows clientWindows;
  QTemporaryDir eventParent;
  qint32 port = LauncherTest::FreePort();
  std::unique_ptr<OrvikClient2::clsNetworkSystem> root =
      std::make_unique<OrvikClient2::clsNetworkSystem>();
  std::vector<QPointer<SampleToolWindow>> windows;
};

TEST_F(ToolModeWindowTest, InitRunsOnceTheWindowIsDrawnAndMakesANodeOfItsMode) {
  auto* window = new SampleToolWindow(ToolModeWindow::Network::Joins, {QStringLiteral("/n")});
  windows.emplace_back(window);
  QCoreApplication::postEvent(window, new QEvent(QEvent::User));
  EXPECT_EQ(window->ClientSystemObject(), nullptr) << "nothing before Init";
  window->ShowAndInit();
  EXPECT_TRUE(window->shownAtInit);
  EXPECT_EQ(window->postedBeforeInit, 1) << "the pending messages ran before Init";
  ASSERT_NE(window->ClientSystemObject(), nullptr);
  EXPECT_EQ(window->ClientSystemObject()
                ->NetworkSystemObject()
                ->NetworkDataObject()
                ->ThisNodeDescription(),
            QStringLiteral("Sample"));
  EXPECT_EQ(window->initialized, 1);
  EXPECT_TRUE(window->disconnectedAtInitialized);
  OrvikClient2::clsClientSystem* clientSystem = window->ClientSystemObject();
  window->Init();
  EXPECT_EQ(window->ClientSystemObject(), clientSystem) << "Init makes one client system";
}

TEST_F(ToolModeWindowTest, TheNetworkMenuFollowsTheConnectionOverLoopback) {
  SampleToolWindow* window = Open(ToolModeWindow::Network::Joins, Host());
  EXPECT_EQ(networkWindows.connectDialogs, 0) << "a host given with /a: is joined at once";
  EXPECT_EQ(window->menuBar()->actions().first()->text(), QStringLiteral("Network(&N)"));
  EXPECT_EQ(window->ConnectAction()->text(), QStringLiteral("Connect(&C)"));
  EXPECT_EQ(window->DisconnectAction()->text(), QStringLiteral("Disconnect(&D)"));
  EXPECT_FALSE(window->ConnectAction()->isEnabled()) << "connecting";
  ASSERT_TRUE(WaitFor([&] { return Status(*window) == OrvikNetworkStatus::onsConnect; }));
  EXPECT_FALSE(window->ConnectAction()->isEnabled());
  EXPECT_TRUE(window->DisconnectAction()->isEnabled());
  // The root learns the description on its own time, so the window's connected status is not
  // enough.
  ASSERT_TRUE(WaitFor([&] { return RootLink().ClientDescription(1) == u"Sample"; }))
      << "the root knows the node by the description of its mode";

  window->DisconnectAction()->trigger();
  ASSERT_TRUE(WaitFor([&] { return Status(*window) == OrvikNetworkStatus::onsDisconnect; }));
  EXPECT_TRUE(window->ConnectAction()->isEnabled());
  EXPECT_FALSE(window->DisconnectAction()->isEnabled());
  EXPECT_TRUE(WaitFor([&] { return !RootLink().IsClientConnected(1); }));

  window->ConnectAction()->trigger();
  EXPECT_EQ(networkWindows.connectDialogs, 1) << "Connect opens the connect dialog";
}

TEST_F(ToolModeWindowTest, WithoutAHostTheConnectDialogOpensUnlessN) {
  SampleToolWindow* asking = Open(ToolModeWindow::Network::Joins, {});
  EXPECT_EQ(networkWindows.connectDialogs, 1);
  SampleToolWindow* quiet = Open(ToolModeWindow::Network::Joins, {QStringLiteral("/n")});
  EXPECT_EQ(networkWindows.connectDialogs, 1);
  EXPECT_TRUE(quiet->ConnectAction()->isEnabled());
  EXPECT_FALSE(quiet->DisconnectAction()->isEnabled());
  // The recorded dialog joins nothing by itself, so the window stays disconnected.
  EXPECT_EQ(Status(*asking), OrvikNetworkStatus::onsDisconnect);
}

TEST_F(ToolModeWindowTest, AWindowThatOpensAFolderAsksForItReadOnlyWhateverTheHost) {
  SampleToolWindow* window = Open(ToolModeWindow::Network::OpensFolderReadOnly, Host());
  ASSERT_EQ(networkWindows.connectDialogs, 1) << "a host given with /a: is not joined";
  // A reference to the recorder's own field, not a copy: the checks have to come before lastDialog
  // is cleared below.
  const OrvikClient2::ConnectDialogSettings& dialog = networkWindows.lastDialog;
  EXPECT_TRUE(dialog.ReadOnlyMode);
  EXPECT_TRUE(dialog.AllowDataFolderConnection);
  EXPECT_FALSE(dialog.AllowWinsockConnection);
  EXPECT_TRUE(dialog.IsAllowListen);
  EXPECT_TRUE(dialog.IsLoadListener) << "it listens by default";
  EXPECT_FALSE(dialog.IsStartBackup);
  EXPECT_EQ(Status(*window), OrvikNetworkStatus::onsDisconnect);

  // Cleared so that ReadOnlyMode can be true only through the second dialog.
  networkWindows.lastDialog = {};
  window->ConnectAction()->trigger();
  EXPECT_EQ(networkWindows.connectDialogs, 2);
  EXPECT_TRUE(networkWindows.lastDialog.ReadOnlyMode) << "Connect opens the folder read-only too";

  Open(ToolModeWindow::Network::OpensFolderReadOnly, Host() << QStringLiteral("/n"));
  EXPECT_EQ(networkWindows.connectDialogs, 2) << "/n keeps the dialog closed";
}

TEST_F(ToolModeWindowTest, AWindowThatStaysAwayHasNoMenuAndNeverConnects) {
  SampleToolWindow* window = Open(ToolModeWindow::Network::StaysAway, Host());
  EXPECT_EQ(window->initialized, 1);
  // Both actions are null in this mode, so code that uses them has to check first.
  EXPECT_EQ(window->ConnectAction(), nullptr);
  EXPECT_EQ(window->DisconnectAction(), nullptr);
  EXPECT_EQ(window->findChild<QMenuBar*>(), nullptr);
  // The wait is meant to run out. Its limit of 300 gives a wrong connection time to show while
  // keeping the test short.
  EXPECT_FALSE(WaitFor([&] { return Status(*window) != OrvikNetworkStatus::onsDisconnect; }, 300));
  EXPECT_EQ(networkWindows.connectDialogs, 0);
}

TEST_F(ToolModeWindowTest, ClosingPreparesTheEndAndReleasesTheClientSystem) {
  SampleToolWindow* window = Open(ToolModeWindow::Network::Joins, Host());
  ASSERT_TRUE(WaitFor([&] { return Status(*window) == OrvikNetworkStatus::onsConnect; }));
  // The root must have seen client 1 first; otherwise the last wait of this test would pass at
  // once and prove nothing.
  ASSERT_TRUE(WaitFor([&] { return RootLink().IsClientConnected(1); }));
  // The window drops its pointer on closing but the object lives until the deferred delete, so its
  // status can still be read in between.
  QPointer<OrvikClient2::clsClientSystem> clientSystem = window->ClientSystemObject();
  int terminating = 0;
  QObject::connect(clientSystem, &OrvikClient2::clsClientSystem::Terminating,
                   [&] { ++terminating; });
  EXPECT_TRUE(window->close()) << "no question";
  EXPECT_EQ(terminating, 1);
  EXPECT_EQ(window->ClientSystemObject(), nullptr);
  EXPECT_EQ(clientSystem->NetworkStatus(), OrvikNetworkStatus::onsDisconnect)
      << "a normal disconnect";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(clientSystem.isNull());
  EXPECT_TRUE(windows.front().isNull());
  EXPECT_TRUE(WaitFor([&] { return !RootLink().IsClientConnected(1); }));
}

}  // namespace
}  // namespace OrvikMenu2
