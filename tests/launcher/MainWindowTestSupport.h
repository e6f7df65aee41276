#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmWinsock.h"
#include "client/system/clsClientSystem.h"
#include "client/system/frmLoadLocal.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/frmMain.h"
#include "platform/DesktopWorkArea.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikMenu2::MainWindowTest {

using LauncherTest::WaitFor;
using OrvikClient2::OrvikNetworkStatus;

inline OrvikClient2::clsNetworkData& Link(frmMain& window) {
  return *window.ClientSystemObject()->NetworkSystemObject()->NetworkDataObject();
}

inline bool IsConnected(frmMain& window) {
  return window.ClientSystemObject() != nullptr &&
         Link(window).NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

// The root "hq" on a copy of the sample event, listening on a free port, and
// operator main windows opened as the launcher opens them, each a node of
// its own computer name. Prompts are scripted; connect dialogs and first-run
// set-ups are only counted. The work area is a large screen's.
class MainWindowNetwork : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::DesktopWorkArea::SetPixelsForTest(QRect(0, 0, 1600, 1000));
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
  }
  void TearDown() override {
    for (const QPointer<frmMain>& window : windows) delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Platform::DesktopWorkArea::SetPixelsForTest(QRect());
  }

  // Shown, the pending messages run once, then Init, as the launcher does;
  // the node takes its name before its client system is initialized.
  frmMain* Open(const QStringList& arguments, const QString& computerName = "desk1") {
    auto* window = new frmMain(arguments);
    windows.emplace_back(window);
    window->show();
    QCoreApplication::processEvents();
    window->Init();
    Link(*window).findChild<OrvikClient2::frmWinsock*>()->setThisComputerName(computerName);
    return window;
  }
  QStringList JoinRoot() const { return {QStringLiteral("/a:localhost:%1").arg(port)}; }
  frmMain* OpenConnected(const QString& computerName = "desk1") {
    frmMain* window = Open(JoinRoot(), computerName);
    LetStartLogoPass();
    return WaitFor([window] { return IsConnected(*window); }) ? window : nullptr;
  }
  // The start logo stands its least time; then the window handles its client
  // system's start (it joins, opens the connect dialog or waits). On the real
  // clock that time passes while the test waits.
  virtual void LetStartLogoPass() {}

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  LauncherTest::RecordingNetworkWindows networkWindows;
  LauncherTest::RecordingClientWindows clientWindows;
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  OrvikClientCtrl2::NetViewsTest::Program root{QStringLiteral("hq"), true};
  std::vector<QPointer<frmMain>> windows;
};

// The same network with the windows' timers on a test clock (the root keeps
// the real one, as the other computer it stands for): what a timer of a
// window sets off, the end of its start logo or the workspace's rescale after
// a resize, happens where the test moves the clock, never sooner or later
// because the machine is loaded.
class MainWindowOnTestClock : public MainWindowNetwork {
 protected:
  void SetUp() override {
    MainWindowNetwork::SetUp();
    clockScope.emplace(clock);
  }
  void TearDown() override {
    MainWindowNetwork::TearDown();
    clockScope.reset();
  }
  void LetStartLogoPass() override { clock.Advance(OrvikClient2::frmLoadLocal::kMinimumShownMs); }

  Platform::TestClock clock;
  std::optional<Platform::ScopedClock> clockScope;
};

}  // namespace OrvikMenu2::MainWindowTest
