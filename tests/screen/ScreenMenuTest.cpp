/*
 * Drives the real start window of the screen program against a root node on the loopback network
 * and checks how its buttons, reconnection timer, connect dialog and screen window behave. Tests
 * open the window with command line arguments, wait until the client system reports a connection,
 * and then read the outcome from the controls. Minutes of retrying pass by advancing a test clock,
 * while network traffic needs real waiting through WaitFor and Settle. The window is shown before
 * its Init runs, and it is closed before it is destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "ScreenTestSupport.h"
#include "client/network/NetworkTestSupport.h"
#include "client/network/frmConnect.h"
#include "client/network/frmWinsock.h"
#include "client/system/ClientSystemTestSupport.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionResources.h"
#include "platform/DesktopWorkArea.h"
#include "platform/TestClock.h"
#include "screen/ScreenPicture.h"
#include "screen/clsScreenStatus.h"
#include "screen/frmScreen.h"
#include "screen/frmScreenMenu.h"
#include "support/GeometryPrinting.h"
#include "support/WindowScreenshot.h"

namespace OrvikScreen2::ScreenTest {
namespace {

// "connect start personal mode timer" as "1" for enabled (running) and "0" for not.
QString Controls(const frmScreenMenu& menu) {
  // The fourth digit is cmdControl. A connected window reads 01110, and one that lost its link
  // reads 10001.
  return QStringLiteral("%1%2%3%4%5")
      .arg(int(menu.cmdConnect->isEnabled()))
      .arg(int(menu.cmdStart->isEnabled()))
      .arg(int(menu.cmdPersonal->isEnabled()))
      .arg(int(menu.cmdControl->isEnabled()))
      .arg(int(menu.ReconnectTimerActive()));
}

// Finds the dialog by its type among the top-level widgets. Visibility counts too, because a
// closed dialog stays in that list until it is deleted.
bool ConnectDialogOpen() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<OrvikClient2::frmConnect*>(window) != nullptr && window->isVisible()) return true;
  return false;
}

bool IsConnected(const frmScreenMenu& menu) {
  return menu.ClientSystem()->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
}

// The real start window on the root's network; its reconnection timer and
// its client system's timers run on the test clock.
class ScreenMenuTest : public ScreenEventRoot {
 protected:
  // A fatal failure inside OpenEvent returns only from OpenEvent; the wrapper stops SetUp as well.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenEvent({3})); }
  std::unique_ptr<frmScreenMenu> Open(const QStringList& arguments) {
    auto menu = std::make_unique<frmScreenMenu>(arguments);
    menu->show();
    menu->Init();
    return menu;
  }
  // Closes before destroying so that the window's own close handling runs, which the QWidget
  // destructor can no longer reach. The caller's pointer is null afterwards.
  static void CloseAll(std::unique_ptr<frmScreenMenu>& menu) {
    menu->close();
    menu.reset();
  }
  QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  // Declared before scopedClock, which is built from it and so has to be destroyed first.
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(9, 0, 0))};
  Platform::ScopedClock scopedClock{clock};
};

TEST_F(ScreenMenuTest, TheButtonsFollowTheConnectionAndADroppedLinkIsRetriedEveryMinute) {
  auto menu = Open({QStringLiteral("/pgmd:screen"), "/a:" + Host()});
  EXPECT_FALSE(ConnectDialogOpen());
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*menu); }));
  EXPECT_EQ(Controls(*menu), QStringLiteral("01110"));
  EXPECT_EQ(menu->RemoteComputer(), Host());
  SaveWindowScreenshot(*menu, QStringLiteral("frmScreenMenu-connected"));

  // The root goes away: the link drops.
  root.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !IsConnected(*menu) && menu->cmdConnect->isEnabled(); }));
  EXPECT_EQ(Controls(*menu), QStringLiteral("10001"));
  SaveWindowScreenshot(*menu, QStringLiteral("frmScreenMenu-disconnected"));
  // A tick while nobody listens fails; the next minute, with the root back, joins.
  clock.Advance(frmScreenMenu::kReconnectIntervalMs);
  // The failed attempt has to leave the timer running, or no later tick would find the root again.
  ASSERT_TRUE(WaitFor([&] { return menu->cmdConnect->isEnabled() && menu->ReconnectTimerActive(); }));
  ASSERT_TRUE(root.OpenRoot(folder.path(), port));
  // Stops one millisecond short of the interval. Settle then gives an attempt made too early real
  // time to connect, so that the check after it can fail; the last millisecond brings the tick.
  clock.Advance(frmScreenMenu::kReconnectIntervalMs - 1);
  OrvikClient2::NetworkTest::Settle(200);
  EXPECT_FALSE(IsConnected(*menu));
  clock.Advance(1);
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*menu); }));
  EXPECT_EQ(Controls(*menu), QStringLiteral("01110"));
  CloseAll(menu);
}

// Nobody listens on a free port, so the attempt fails. The timer digit is 1 all the same, the
// remote computer stays empty, and one interval later the controls still read 10001.
TEST_F(ScreenMenuTest, AFirstConnectionThatNeverSucceededIsNotRetried) {
  auto menu = Open({QStringLiteral("/a:127.0.0.1:%1").arg(TestSupport::FreeLoopbackPort())});
  ASSERT_TRUE(WaitFor([&] { return menu->ReconnectTimerActive(); }));
  EXPECT_EQ(Controls(*menu), QStringLiteral("10001"));
  EXPECT_TRUE(menu->RemoteComputer().isEmpty());
  clock.Advance(frmScreenMenu::kReconnectIntervalMs);
  OrvikClient2::NetworkTest::Settle(200);
  EXPECT_EQ(Controls(*menu), QStringLiteral("10001"));
  CloseAll(menu);
}

TEST_F(ScreenMenuTest, TheConnectDialogOpensOnlyWithoutTheOptions) {
  {
    auto menu = Open({QStringLiteral("/n")});
    // Waits before looking, since a dialog could open only after Init has returned.
    OrvikClient2::NetworkTest::Settle(100);
    EXPECT_FALSE(ConnectDialogOpen());
    EXPECT_EQ(Controls(*menu), QStringLiteral("10000"));
    CloseAll(menu);
  }
  auto menu = Open({});
  ASSERT_TRUE(WaitFor(ConnectDialogOpen));
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<OrvikClient2::frmConnect*>(window) != nullptr) window->close();
  CloseAll(menu);
}

TEST_F(ScreenMenuTest, OneScreenWindowAtATimeAndNoCloseBeforeTheClientSystemIsReady) {
  // Built without Open to reach the moment between show and Init. The close is refused there,
  // which leaves the window visible; after Init the same call hides it.
  frmScreenMenu early(QStringList{QStringLiteral("/n")});
  early.show();
  early.close();
  EXPECT_TRUE(early.isVisible());
  early.Init();
  early.close();
  EXPECT_FALSE(early.isVisible());

  auto menu = Open({"/a:" + Host()});
  ASSERT_TRUE(WaitFor([&] { return menu->cmdStart->isEnabled(); }));
  menu->cmdStart->click();
  QPointer<frmScreen> first = menu->ScreenWindow();
  ASSERT_FALSE(first.isNull());
  menu->cmdStart->click();
  EXPECT_EQ(menu->ScreenWindow(), first.data());
  // Counting the visible windows also finds a second one that the menu's pointer would not show.
  int screens = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<frmScreen*>(window) != nullptr && window->isVisible()) ++screens;
  EXPECT_EQ(screens, 1);
  // Closed by a key, a new one can start.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(first.data(), &key);
  // Processing events within the same loop level does not carry out deferred deletions, so they
  // are sent here by hand; the QPointer turns null with the deletion.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  menu->cmdStart->click();
  ASSERT_NE(menu->ScreenWindow(), nullptr);
  // A settings change shows in the label at once.
  clsScreenStatus status;
  status.ScreenMode = 0;
  menu->ScreenNode()->ChangeMode(status);
  EXPECT_EQ(menu->lblMode->text(), QStringLiteral("Clock"));
  status.ScreenMode = 1;
  status.ContentsInterval = 15;
  status.SelectedClassIdList = QStringList{QStringLiteral("CLASS_C1")};
  menu->ScreenNode()->ChangeMode(status);
  // The expected text takes its separator from the resources: both commas with their blanks are
  // replaced, while the blank after C1 belongs to the label.
  EXPECT_EQ(menu->lblMode->text(), QStringLiteral("Result lists, every 15 s, C1 ").replace(QLatin1String(", "), Common::basCommonFunction::GetResourceText("RES_CLIENT_TOTEN")));
  SaveWindowScreenshot(*menu, QStringLiteral("frmScreenMenu-mode"));
  // Closing the start window closes the screen window.
  QPointer<frmScreen> second = menu->ScreenWindow();
  CloseAll(menu);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull());
}

// With the start window on the second of two monitors, the screen window
// opens there: windowed, centred on its work area; full screen, covering the
// whole monitor. The primary's panel changes neither.
TEST_F(ScreenMenuTest, TheScreenWindowOpensOnTheMonitorOfTheStartWindow) {
  using Platform::DesktopWorkArea::Monitor;
  // A monitor is given as its geometry and then its work area. The primary loses 30 pixels of
  // height (1080 to 1050), the second none.
  const Monitor primary{{0, 0, 1920, 1080}, {0, 0, 1920, 1050}};
  const Monitor second{{1920, 0, 1366, 768}, {1920, 0, 1366, 768}};
  Platform::DesktopWorkArea::SetMonitorsForTest({primary, second});
  // Undoes the monitors even when an ASSERT leaves the test early, so that later tests do not
  // inherit them.
  const auto restore = qScopeGuard([] { Platform::DesktopWorkArea::SetMonitorsForTest({}); });
  auto menu = Open({"/a:" + Host()});
  ASSERT_TRUE(WaitFor([&] { return menu->cmdStart->isEnabled(); }));
  // An x of 2100 lies on the second monitor, which spans 1920 to 3285.
  Common::WindowPlace::MoveFrameTo(menu.get(), QPoint(2100, 100));
  QApplication::processEvents();
  ASSERT_EQ(menu->frameGeometry().topLeft(), QPoint(2100, 100));
  for (const bool fullScreen : {false, true}) {
    SCOPED_TRACE(fullScreen ? "full screen" : "windowed");
    menu->chkFullScreen->setChecked(fullScreen);
    menu->cmdStart->click();
    QPointer<frmScreen> window = menu->ScreenWindow();
    ASSERT_FALSE(window.isNull());
    QApplication::processEvents();
    if (fullScreen) {
      EXPECT_EQ(window->geometry(), second.geometry);
      // The geometry alone would also fit a plain window of that size, so the state is checked as
      // well.
      EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
      EXPECT_EQ(window->Picture()->size(), second.geometry.size());
    } else {
      // It is the frame that is centred, not the client area. With QRect's integer division the
      // centre is (2602, 383).
      EXPECT_EQ(window->frameGeometry().center(), second.workArea.center());
      EXPECT_EQ(window->size(), QSize(644, 438));
    }
    window->close();
    // The window must be gone before the next round, because a click on cmdStart keeps an existing
    // screen window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  CloseAll(menu);
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
