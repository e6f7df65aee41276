#include <gtest/gtest.h>

#include <QApplication>

#include "client/network/QtNetworkSystemWindows.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmConnect.h"
#include "client/network/frmConnecting.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using TestSupport::OpenWindows;

class QtNetworkSystemWindowsTest : public ::testing::Test {
 protected:
  QtNetworkSystemWindowsTest() { NetworkSystemWindows::SetCurrent(&windows); }
  ~QtNetworkSystemWindowsTest() override {
    for (QWidget* window : OpenWindows<QWidget>())
      if (qobject_cast<frmConnect*>(window) || qobject_cast<frmConnecting*>(window))
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NetworkSystemWindows::SetCurrent(nullptr);
  }

  TemporaryHome home;
  InstalledTexts texts;
  QtNetworkSystemWindows windows;
  QWidget mainWindow;
  clsNetworkSystem network;
};

// Nothing to connect to opens one connect dialog; once closed, the next
// attempt opens it again.
TEST_F(QtNetworkSystemWindowsTest, AnEmptyExpressionOpensOneConnectDialogAtATime) {
  network.Init(&mainWindow, QStringLiteral("Desk"), true, true, true, false, false, false, false);
  network.Connect(QString());
  network.Connect(QString());
  ASSERT_EQ(OpenWindows<frmConnect>().size(), 1);
  EXPECT_TRUE(windows.IsConnectDialogOpen());

  OpenWindows<frmConnect>().first()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(windows.IsConnectDialogOpen());
  network.Connect(QString());
  EXPECT_EQ(OpenWindows<frmConnect>().size(), 1);
}

// The dialog's choice reaches the network system: the chosen host is joined.
TEST_F(QtNetworkSystemWindowsTest, TheChosenHostIsJoined) {
  network.Init(&mainWindow, QStringLiteral("Desk"), true, true, true, false, false, false, false);
  network.Connect(QString());
  ASSERT_EQ(OpenWindows<frmConnect>().size(), 1);
  emit OpenWindows<frmConnect>().first()->Selected(QStringLiteral("127.0.0.1:1"), false, 0, false,
                                                   false);
  const clsConfigData& settings = *network.ConfigDataObject();
  EXPECT_EQ(settings.Value(QStringLiteral("CONNECT"), QStringLiteral("LAST_TYPE")),
            QStringLiteral("CLIENT"));
  EXPECT_TRUE(settings.Value(QStringLiteral("CONNECT"), QStringLiteral("LAST_HOST"))
                  .startsWith(QStringLiteral("127.0.0.1:1")));
}

TEST_F(QtNetworkSystemWindowsTest, TheConnectingWindowFollowsTheNetworkSystem) {
  network.Init(&mainWindow, QStringLiteral("Desk"), true, true, true, false, false, true, false);
  network.Connect(QStringLiteral("127.0.0.1:1"));
  EXPECT_EQ(OpenWindows<frmConnecting>().size(), 1);
}

}  // namespace
}  // namespace OrvikClient2
