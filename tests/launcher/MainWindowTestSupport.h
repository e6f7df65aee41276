#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <vector>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmWinsock.h"
#include "client/system/clsClientSystem.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/frmMain.h"
#include "platform/DesktopWorkArea.h"
#include "platform/ScriptedPrompt.h"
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
    return WaitFor([window] { return IsConnected(*window); }) ? window : nullptr;
  }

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

}  // namespace OrvikMenu2::MainWindowTest
