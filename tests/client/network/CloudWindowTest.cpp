#include <gtest/gtest.h>

#include <QHostAddress>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>

#include "NetworkSystemTestSupport.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmCloudPassword.h"
#include "client/system/SavedNodePassword.h"
#include "platform/SecretStore.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClient2 {
namespace {

using Common::basCommonFunction::GetResourceText;

class CloudPasswordWindowTest : public ::testing::Test {
 protected:
  CloudPasswordWindowTest() {
    network.Init(nullptr, QStringLiteral("Node"), true, true, true, false, false, false, false);
    EXPECT_TRUE(cloudRelay.listen(QHostAddress::LocalHost));
  }
  QLineEdit* Box() { return window->findChild<QLineEdit*>(QStringLiteral("txtPassword")); }
  void Click(const char* name) {
    window->findChild<QPushButton*>(QString::fromLatin1(name))->click();
  }
  void Open() {
    window->DataSet(&network, QStringLiteral("127.0.0.1"), cloudRelay.serverPort());
    window->show();
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  NetworkSystemTest::RecordingNetworkWindows windows;
  clsNetworkSystem network;
  // Accepts the link and never answers, so the new attempt stays under way.
  QTcpServer cloudRelay;
  QPointer<frmCloudPassword> window = new frmCloudPassword;
};

TEST_F(CloudPasswordWindowTest, OkStoresTheTrimmedPasswordOnlyInTheSecretStoreAndConnects) {
  Open();
  EXPECT_EQ(window->windowTitle(), GetResourceText(QStringLiteral("RES_PASSWORD_REQUIRED")));
  EXPECT_EQ(Box()->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(Box()->text().isEmpty());
  Box()->setText(QStringLiteral("  cloud kite  "));
  ASSERT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCloudPassword")));
  Click("cmdOK");

  EXPECT_TRUE(window.isNull() || !window->isVisible());
  EXPECT_EQ(Platform::SecretStore().Get(SavedNodePassword::SecretName()),
            QStringLiteral("cloud kite"));
  EXPECT_TRUE(network.ConfigDataObject()
                  ->Value(QStringLiteral("CONNECT"), QStringLiteral("PASSWORD"))
                  .isEmpty());
  EXPECT_EQ(network.NetworkDataObject()->NetworkStatus(), OrvikNetworkStatus::onsConnecting);
  network.NetworkDataObject()->DisconnectHost();
}

TEST_F(CloudPasswordWindowTest, StartsWithTheSavedPasswordMaskedAndCancelChangesNothing) {
  ASSERT_TRUE(SavedNodePassword(network.ConfigDataObject()).setValue(QStringLiteral("kept")));
  Open();
  EXPECT_EQ(Box()->text(), QStringLiteral("kept"));
  EXPECT_EQ(Box()->echoMode(), QLineEdit::Password);
  Box()->setText(QStringLiteral("other"));
  Click("cmdCancel");

  EXPECT_TRUE(window.isNull() || !window->isVisible());
  EXPECT_EQ(Platform::SecretStore().Get(SavedNodePassword::SecretName()), QStringLiteral("kept"));
  EXPECT_EQ(network.NetworkDataObject()->NetworkStatus(), OrvikNetworkStatus::onsDisconnect);
}

}  // namespace
}  // namespace OrvikClient2
