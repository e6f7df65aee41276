#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <functional>

#include "NetworkSystemTestSupport.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmConnecting.h"
#include "client/system/frmInitData.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClient2 {
namespace {

using Common::basCommonFunction::GetResourceText;

class ProgressWindowTest : public ::testing::Test {
 protected:
  ProgressWindowTest() {
    network.Init(nullptr, QStringLiteral("Node"), true, true, true, false, false, true, false);
  }
  // Windows that closed themselves are deleted later; their timers must go
  // while the test clock they run on still exists.
  ~ProgressWindowTest() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  struct Kind {
    const char* name;
    int unloadDelayMs;
    std::function<QDialog*(clsNetworkSystem&)> open;
  };
  static std::vector<Kind> Kinds() {
    return {{"frmConnecting", frmConnecting::kUnloadDelayMs,
             [](clsNetworkSystem& network) {
               auto* window = new frmConnecting;
               window->SetNetworkSystemObject(&network);
               window->show();
               return window;
             }},
            {"frmInitData", frmInitData::kUnloadDelayMs, [](clsNetworkSystem& network) {
               auto* window = new frmInitData;
               window->SetNetworkSystemObject(&network);
               window->show();
               return window;
             }}};
  }
  static QString Status(QDialog* window) {
    return window->findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
  }
  static QProgressBar* Bar(QDialog* window) {
    return window->findChild<QProgressBar*>(QStringLiteral("prgBar"));
  }
  clsNetworkData& Link() { return *network.NetworkDataObject(); }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  NetworkSystemTest::RecordingNetworkWindows windows;
  clsNetworkSystem network;
};

TEST_F(ProgressWindowTest, OpeningAFolderClosesTheWindowItsDelayAfterConnected) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    QPointer<QDialog> window = kind.open(network);
    EXPECT_EQ(window->windowTitle(), GetResourceText(QStringLiteral("RES_CLIENT_FOLDER_OPENING")));
    emit Link().SavedInitData();
    EXPECT_EQ(Status(window), GetResourceText(QStringLiteral("RES_CLIENT_FOLDER_OPENED")));
    emit Link().Connected();
    clock.Advance(kind.unloadDelayMs - 1);
    ASSERT_TRUE(window && window->isVisible());
    clock.Advance(1);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
  }
}

TEST_F(ProgressWindowTest, TheBarCountsKibOnlyWhileTheAnnouncedDataArrives) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    QPointer<QDialog> window = kind.open(network);
    QProgressBar* bar = Bar(window);
    emit Link().DataArrivingFromRemote(50000, 50000);
    EXPECT_FALSE(bar->isVisible());

    emit Link().GotInitDataSize(10 * 1024 + 500);
    EXPECT_EQ(Status(window), GetResourceText(QStringLiteral("RES_CLIENT_DATA_ARRIVING")));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 0);
    emit Link().DataArrivingFromRemote(3000, 0);
    emit Link().DataArrivingFromRemote(3000, 0);
    EXPECT_EQ(bar->value(), 5);
    ASSERT_TRUE(SaveWindowScreenshot(*window, QString::fromLatin1(kind.name)));
    // More than was announced leaves the bar full.
    emit Link().DataArrivingFromRemote(100000, 0);
    EXPECT_EQ(bar->value(), 10);

    emit Link().GotInitDataSize(8 * 1024);
    emit Link().SavedInitData();
    emit Link().DataArrivingFromRemote(8 * 1024, 0);
    EXPECT_EQ(bar->value(), 0);
    window->close();
  }
}

TEST_F(ProgressWindowTest, AFailureStaysOnScreenWithItsDescription) {
  const struct {
    const char* description;
    QString shown;
  } cases[] = {{"Host refused the password", QStringLiteral("Host refused the password")},
               {"", GetResourceText(QStringLiteral("RES_CLIENT_CONNECT_FAILED"))}};
  for (const Kind& kind : Kinds()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + " " + c.description);
      QPointer<QDialog> window = kind.open(network);
      emit Link().ConnectFailed(QString::fromLatin1(c.description));
      clock.Advance(5000);
      ASSERT_TRUE(window && window->isVisible());
      EXPECT_EQ(Status(window), c.shown);
      window->close();
    }
  }
}

// After a failure the window says what failed, whole, however long a path it
// names, and offers the ways on: Close, and Connect, which hands over to the
// connect dialog.
TEST_F(ProgressWindowTest, AFailureOffersCloseAndTheConnectDialog) {
  const QString failure = QStringLiteral(
      "Path not found: /home/organiser/Documents/Orvik2/Data/20270516 - Newcomer Sprint 2027");
  for (const Kind& kind : Kinds()) {
    for (const bool connectChosen : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (connectChosen ? " connect" : " close"));
      windows.shown.clear();
      windows.connectDialogOpen = false;
      QPointer<QDialog> window = kind.open(network);
      auto* close = window->findChild<QPushButton*>(QStringLiteral("cmdClose"));
      auto* connect = window->findChild<QPushButton*>(QStringLiteral("cmdConnect"));
      ASSERT_NE(close, nullptr);
      ASSERT_NE(connect, nullptr);
      EXPECT_FALSE(close->isVisible());
      EXPECT_FALSE(connect->isVisible());
      emit Link().ConnectFailed(failure);
      EXPECT_EQ(Status(window), failure);
      EXPECT_TRUE(close->isVisible());
      EXPECT_TRUE(connect->isVisible());
      EXPECT_FALSE(Bar(window)->isVisible());
      if (!connectChosen) {
        EXPECT_TRUE(SaveWindowScreenshot(*window, QString::fromLatin1(kind.name) + "-failed"));
      }
      (connectChosen ? connect : close)->click();
      QCoreApplication::processEvents();
      EXPECT_TRUE(window.isNull() || !window->isVisible());
      EXPECT_EQ(windows.shown.contains(QStringLiteral("connect dialog")), connectChosen);
    }
  }
}

// Each event either closes the window at once (a password window or the next
// attempt takes over) or leaves it open.
TEST_F(ProgressWindowTest, APasswordRequestOrANewAttemptClosesAtOnce) {
  const struct {
    const char* event;
    std::function<void(clsNetworkSystem&)> raise;
    bool closesConnecting;
    bool closesInitData;
  } cases[] = {
      {"password",
       [](clsNetworkSystem& n) { emit n.NetworkDataObject()->PasswordRequested("h", 2035); }, true,
       true},
      {"cloud password",
       [](clsNetworkSystem& n) { emit n.NetworkDataObject()->CloudPasswordRequested("h", 2035); },
       true, false},
      {"next attempt", [](clsNetworkSystem& n) { emit n.Connecting(); }, true, false},
  };
  for (const auto& c : cases) {
    for (const Kind& kind : Kinds()) {
      SCOPED_TRACE(std::string(c.event) + " " + kind.name);
      QPointer<QDialog> window = kind.open(network);
      c.raise(network);
      const bool closes =
          QString::fromLatin1(kind.name) == "frmConnecting" ? c.closesConnecting : c.closesInitData;
      EXPECT_EQ(window.isNull() || !window->isVisible(), closes);
      if (window) window->close();
    }
  }
}

TEST_F(ProgressWindowTest, TheLoadingWindowNamesEachFileAsItIsRead) {
  QPointer<QDialog> window = Kinds()[1].open(network);
  QLabel* subStatus = window->findChild<QLabel*>(QStringLiteral("lblSubStatus"));
  EXPECT_EQ(Status(window), GetResourceText(QStringLiteral("RES_CLIENT_FILE_LOADING")));
  EXPECT_TRUE(subStatus->isVisible());
  emit Link().FolderDataObject()->ReadingFile(QStringLiteral("Course.dat"));
  EXPECT_EQ(subStatus->text(), QStringLiteral("Course.dat"));
  emit Link().SavedInitData();
  EXPECT_FALSE(subStatus->isVisible());
  window->close();
}

// A listener that accepts the link but never answers keeps the attempt going.
TEST_F(ProgressWindowTest, JoiningAHostShowsConnectingThenConnected) {
  QTcpServer silentHost;
  ASSERT_TRUE(silentHost.listen(QHostAddress::LocalHost));
  Link().ConnectHost(QStringLiteral("127.0.0.1"), silentHost.serverPort(), QString(), QString());
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    QPointer<QDialog> window = kind.open(network);
    EXPECT_EQ(window->windowTitle(), GetResourceText(QStringLiteral("RES_CLIENT_CONNECTING")));
    EXPECT_EQ(Status(window), GetResourceText(QStringLiteral("RES_CLIENT_CONNECTING")));
    emit Link().GotInitDataSize(4096);
    emit Link().SavedInitData();
    EXPECT_EQ(Status(window), GetResourceText(QStringLiteral("RES_CLIENT_DATA_ARRIVED")));
    EXPECT_FALSE(Bar(window)->isVisible());
    emit Link().Connected();
    EXPECT_EQ(Status(window), GetResourceText(QStringLiteral("RES_CLIENT_CONNECTED")));
    clock.Advance(kind.unloadDelayMs);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
  }
}

}  // namespace
}  // namespace OrvikClient2
