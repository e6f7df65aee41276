#include <gtest/gtest.h>

#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/StreamProxy.h"
#include "client/network/frmDisconnect.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/MainWindowTestSupport.h"
#include "support/OpenWindows.h"

namespace OrvikMenu2 {
namespace {

using MainWindowTest::IsConnected;
using MainWindowTest::WaitFor;
using OrvikClient2::frmDisconnect;

// An operator window joined to the root by "localhost" through a relay that
// the test can cut, as a switch or a cable does on race day.
class MainWindowLinkTest : public MainWindowTest::MainWindowNetwork {
 protected:
  frmMain* OpenThroughRelay() {
    frmMain* window = Open({QStringLiteral("/a:localhost:%1").arg(relay->Port())});
    return WaitFor([window] { return IsConnected(*window); }) ? window : nullptr;
  }
  // The one disconnect notice shown for the window, whose button is pressed.
  static bool ConnectAgainFromTheNotice(frmMain& window) {
    if (!WaitFor([] { return TestSupport::OpenWindows<frmDisconnect>().size() == 1; }) ||
        IsConnected(window))
      return false;
    TestSupport::OpenWindows<frmDisconnect>()
        .first()
        ->findChild<QPushButton*>(QStringLiteral("cmdConnect"))
        ->click();
    return true;
  }
  static int CardNumberOn(frmMain& window, const char* runnerId) {
    return window.ClientSystemObject()
        ->DataSystemObject()
        ->MainDataObject()
        ->RunnerData(QLatin1String(runnerId))
        ->CardNumber();
  }

  std::unique_ptr<OrvikClient2::NetworkTest::StreamProxy> relay =
      std::make_unique<OrvikClient2::NetworkTest::StreamProxy>(port);
};

// The link is cut once: the window tells so, and its button connects again;
// the window then follows the root's edits as before.
TEST_F(MainWindowLinkTest, AfterItsLinkIsCutTheNoticesButtonConnectsTheWindowAgain) {
  frmMain* window = OpenThroughRelay();
  ASSERT_NE(window, nullptr);
  relay->CutAll();
  ASSERT_TRUE(ConnectAgainFromTheNotice(*window));
  ASSERT_TRUE(WaitFor([window] { return IsConnected(*window); }));
  EXPECT_TRUE(TestSupport::OpenWindows<frmDisconnect>().isEmpty());

  OrvikClient2::clsChangesData& journal =
      *root.clientSystem.DataSystemObject()->ChangesDataObject();
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_104"), 654321, QString());
  ASSERT_TRUE(journal.FlashStock());
  EXPECT_TRUE(WaitFor([window] { return CardNumberOn(*window, "RUNNER_104") == 654321; }));
}

// The same against the real server console: the window joins it again and
// the console lists its node.
TEST_F(MainWindowLinkTest, TheConsolesWindowComesBackThroughTheNoticeAfterACut) {
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  const qint32 consolePort = LauncherTest::FreePort();
  LauncherTest::ConsoleProcess console(home.Path(), QStringLiteral("rootpc"), consolePort,
                                       QStringList{QStringLiteral("/a:") + folder});
  ASSERT_TRUE(
      console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(consolePort)))
      << console.Output().toStdString();
  relay = std::make_unique<OrvikClient2::NetworkTest::StreamProxy>(consolePort);
  frmMain* window = OpenThroughRelay();
  ASSERT_NE(window, nullptr) << console.Output().toStdString();
  relay->CutAll();
  ASSERT_TRUE(ConnectAgainFromTheNotice(*window));
  EXPECT_TRUE(WaitFor([window] { return IsConnected(*window); }, 30000))
      << console.Output().toStdString();
  EXPECT_TRUE(
      console.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\[desk1[^\]]*\] Main)")))
      << console.Output().toStdString();
  console.process_.terminate();
  EXPECT_TRUE(console.process_.waitForFinished(15000));
}

}  // namespace
}  // namespace OrvikMenu2
