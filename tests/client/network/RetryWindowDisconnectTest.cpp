/*
 * Shows a disconnect notice bound to a network object and checks its look and its ways of closing.
 * The fixture has the notice visible before a test body starts. One test reads the texts and
 * button layout, and the others click a button or raise a network signal. They then check that the
 * notice is gone and compare the list of recorded windows, which tells a plain close from a
 * reconnect.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "NetworkSystemTestSupport.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmDisconnect.h"
#include "common/frmTwips.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClient2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetworkSystemTest::RecordingNetworkWindows;

class DisconnectNoticeTest : public ::testing::Test {
 protected:
  DisconnectNoticeTest() {
    network.Init(nullptr, QStringLiteral("Node"), true, true, true, false, false, false, true);
    notice->SetSystemObject(&network);
    notice->show();
  }
  QPushButton* Button(const char* name) {
    return notice->findChild<QPushButton*>(QString::fromLatin1(name));
  }

  // Members are built in this order, so the home, the texts and the window recorder exist before
  // the network object and the notice.
  TemporaryHome home;
  InstalledTexts texts;
  RecordingNetworkWindows windows;
  clsNetworkSystem network;
  // The pointer turns null if the notice is deleted when it closes, so the tests ask isNull()
  // before isVisible().
  QPointer<frmDisconnect> notice = new frmDisconnect;
};

TEST_F(DisconnectNoticeTest, ADroppedLinkOffersReconnectBesideClose) {
  EXPECT_EQ(notice->windowTitle(), GetResourceText("RES_CLIENT_CAUTION"));
  EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
            GetResourceText("RES_CLIENT_DISCONNECTED"));
  QPushButton* connect = Button("cmdConnect");
  QPushButton* close = Button("cmdClose");
  EXPECT_TRUE(connect->isVisible());
  EXPECT_TRUE(connect->isDefault());
  EXPECT_EQ(connect->text(), GetResourceText("RES_CLIENT_RECONNECT"));
  EXPECT_EQ(close->text(), GetResourceText("RES_CLIENT_CLOSE"));
  EXPECT_EQ(close->x(), Common::frmTwips::ToPixels(2280));
  EXPECT_GT(close->x(), connect->x() + connect->width());
  ASSERT_TRUE(SaveWindowScreenshot(*notice, QStringLiteral("frmDisconnect")));
}

// Nothing was connected before, so reconnecting asks the user where to.
TEST_F(DisconnectNoticeTest, ConnectClosesTheNoticeAndReconnects) {
  Button("cmdConnect")->click();
  EXPECT_TRUE(notice.isNull() || !notice->isVisible());
  EXPECT_EQ(windows.shown, QStringList{"connect dialog"});
}

TEST_F(DisconnectNoticeTest, CloseOnlyCloses) {
  Button("cmdClose")->click();
  EXPECT_TRUE(notice.isNull() || !notice->isVisible());
  EXPECT_TRUE(windows.shown.isEmpty());
}

TEST_F(DisconnectNoticeTest, ANewConnectionAttemptClosesTheNotice) {
  // The signal is raised directly, so the notice is tested without a real connection attempt.
  emit network.Connecting();
  EXPECT_TRUE(notice.isNull() || !notice->isVisible());
  EXPECT_TRUE(windows.shown.isEmpty());
}

}  // namespace
}  // namespace OrvikClient2
