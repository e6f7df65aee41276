/*
 * Drives real screen windows on a joined test network and checks which page they show, how often
 * they draw and when their timer fires. Requests and mode changes go to the screen node, and the
 * tests then look at the window that was started on it. Time moves only by Advance on the test
 * clock, so intervals are checked to the millisecond. With the results SetUp provides, the pages
 * run C1 1, C1 2, C2 1 and then start again. The last test covers the full-screen window and the
 * cursor it hides.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>

#include "ScreenTestSupport.h"
#include "client/browserprint/HtmlPageView.h"
#include "client/network/NetworkTestSupport.h"
#include "common/WindowPlace.h"
#include "platform/TestClock.h"
#include "screen/CbasWinAPI.h"
#include "screen/ScreenPicture.h"
#include "screen/clsScreenStatus.h"
#include "screen/frmFullScreen.h"
#include "screen/frmScreen.h"
#include "support/GeometryPrinting.h"
#include "support/WidgetInput.h"

namespace OrvikScreen2::ScreenTest {
namespace {

// A screen window on the screen node of the network, its timer on the test clock.
class ScreenWindowTest : public ScreenNetwork {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper only leaves that helper; the wrapper makes SetUp stop too.
    ASSERT_NO_FATAL_FAILURE(JoinAll({14, 3}));
    ASSERT_NO_FATAL_FAILURE(FinishRunners(root, 1, 17));
    // The results reach the screen's own data some time after the root has them. Starting a window
    // earlier could give it fewer pages than the tests count on.
    ASSERT_TRUE(WaitFor([&] { return Main(screen).ClassData(QStringLiteral("CLASS_C2"))->ResultList().Count() == 3; }));
  }
  // The window gets its data and node before it is shown, and its screen is started last. It
  // serves the full-screen window as well.
  void Start(frmScreen& window) {
    window.DataSet(&screen.clientSystem, &node);
    window.show();
    window.StartScreen();
  }
  void SetMode(int mode, float interval = 10) {
    clsScreenStatus status;
    status.ScreenMode = mode;
    status.ContentsInterval = interval;
    status.ContentsLineSize = 6;
    // The mode is changed on the node, not on the window, so the tests also check that the window
    // follows its node.
    node.ChangeMode(status);
  }
  // "class page" of the page on show.
  static QString Shown(const frmScreen& window) {
    const SharedScreenPage& page = window.LastPage();
    if (!page) return QStringLiteral("none");
    // A clock page has no class to name, so it is told apart first.
    if (page->ContentsType == sctClock) return QStringLiteral("clock");
    // Drops the six characters of "CLASS_": page 1 of CLASS_C1 becomes "C1 1".
    return QStringLiteral("%1 %2").arg(page->ClassObjectId.mid(6)).arg(page->PageIndex);
  }

  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(9, 0, 0))};
  // Declared after the clock it refers to, so it is destroyed before it.
  Platform::ScopedClock scopedClock{clock};
};

TEST_F(ScreenWindowTest, TimerIntervalsAndTheClockRedrawnOncePerSecond) {
  frmScreen window;
  Start(window);
  EXPECT_EQ(window.TimerInterval(), 10000);
  EXPECT_EQ(Shown(window), QStringLiteral("C1 1"));
  SetMode(1, 60);
  EXPECT_EQ(window.TimerInterval(), 60000);
  SetMode(0);
  // The clock mode ignores the 10 seconds of the status and ticks at 50 ms.
  EXPECT_EQ(window.TimerInterval(), 50);
  EXPECT_EQ(Shown(window), QStringLiteral("clock"));
  clock.Advance(50);
  const int draws = window.DrawCount();
  // From 50 ms past the second, 18 ticks reach 950 ms: the same second, so nothing is drawn. The
  // next tick completes the second and draws once.
  for (int i = 0; i < 18; ++i) clock.Advance(50);
  EXPECT_EQ(window.DrawCount(), draws);
  clock.Advance(50);
  EXPECT_EQ(window.DrawCount(), draws + 1);
  // The interval request keeps the clock going.
  Ask("ScreenInterval", QStringLiteral("20"));
  EXPECT_EQ(Shown(window), QStringLiteral("clock"));
  EXPECT_EQ(window.TimerInterval(), 50);
}

TEST_F(ScreenWindowTest, StepAndIntervalRequestsShowTheNextPageForAWholeInterval) {
  frmScreen window;
  Start(window);
  ASSERT_EQ(Shown(window), QStringLiteral("C1 1"));
  clock.Advance(4000);
  Ask("ScreenStepPage");
  EXPECT_EQ(Shown(window), QStringLiteral("C1 2"));
  // The step restarts the interval. Had the old one gone on, the page would have turned 6000 ms
  // after the request.
  clock.Advance(9999);
  EXPECT_EQ(Shown(window), QStringLiteral("C1 2"));
  clock.Advance(1);
  EXPECT_EQ(Shown(window), QStringLiteral("C2 1"));
  Ask("ScreenInterval", QStringLiteral("5"));
  // The interval request turns the page as well, here from the last one back to the first.
  EXPECT_EQ(Shown(window), QStringLiteral("C1 1"));
  EXPECT_EQ(window.TimerInterval(), 5000);
}

TEST_F(ScreenWindowTest, AResizeRedrawsAndPostponesAndARestoreRedraws) {
  frmScreen window;
  Start(window);
  clock.Advance(6000);
  const int draws = window.DrawCount();
  // Draws the same page again and starts a new interval: without that, the page would turn 4000 ms
  // later.
  window.resize(800, 500);
  EXPECT_EQ(window.DrawCount(), draws + 1);
  EXPECT_EQ(window.Picture()->size(), QSize(800, 500));
  // The browser reaches two pixels past the window on each side, hence 804 by 504 at -2.
  EXPECT_EQ(window.Browser()->geometry(), QRect(-2, -2, 804, 504));
  clock.Advance(9999);
  EXPECT_EQ(Shown(window), QStringLiteral("C1 1"));
  clock.Advance(1);
  EXPECT_EQ(Shown(window), QStringLiteral("C1 2"));
  window.setWindowState(Qt::WindowMinimized);
  // Counted after minimising, so that only the restore can add the one draw.
  const int minimised = window.DrawCount();
  window.setWindowState(Qt::WindowNoState);
  EXPECT_EQ(window.DrawCount(), minimised + 1);
}

TEST_F(ScreenWindowTest, ACharacterKeyClosesTheWindow) {
  auto* window = new frmScreen();
  window->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<frmScreen> alive = window;
  Start(*window);
  // Shift gives no character and must leave the window open.
  PressKeyOn(window, Qt::Key_Shift);
  EXPECT_TRUE(window->isVisible());
  PressKeyOn(window, Qt::Key_Q, QStringLiteral("q"));
  // Closing only posts the deletion. It has to be served here before the pointer can turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  // The node goes on answering without a window.
  EXPECT_EQ(Ask("ScreenStepPage"), QString());
}

// Where the display stays as it is, the full-screen window covers the whole
// monitor of the window it was opened from, in the full-screen state, and
// the page drawn for 1024 x 768 is scaled to it.
TEST_F(ScreenWindowTest, TheFullScreenCoversItsMonitorAndGivesTheCursorBackOnEveryClose) {
  // Escape carries a character too, so it closes the window by the same rule as any letter.
  const auto closeByKey = [](frmScreen& window) { PressKeyOn(&window, Qt::Key_Escape, QStringLiteral("\x1b")); };
  const auto closeByWindow = [](frmScreen& window) { window.close(); };
  QWidget opener;
  opener.setGeometry(200, 150, 400, 300);
  opener.show();
  const QRect monitor = QGuiApplication::primaryScreen()->geometry();
  // Each way of closing gets a new window; a cursor left hidden by the first would show as a count
  // of 2 in the second.
  for (const auto& close : {std::function<void(frmScreen&)>(closeByKey), std::function<void(frmScreen&)>(closeByWindow)}) {
    frmFullScreen window;
    Common::WindowPlace::SetOpener(&window, &opener);
    Start(window);
    // Lets the full-screen state and the new geometry take effect before they are compared.
    QApplication::processEvents();
    EXPECT_TRUE(window.IsFullScreenWindow());
    EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window.geometry(), monitor);
    EXPECT_EQ(window.Picture()->geometry(), QRect(QPoint(), monitor.size()));
    EXPECT_EQ(window.Browser()->geometry(), QRect(QPoint(-2, -2), monitor.size() + QSize(4, 4)));
    EXPECT_EQ(CbasWinAPI::HiddenCursorCount(), 1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    close(window);
    // The window object still exists here, so it is the close that gives the cursor back, not the
    // destructor.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(CbasWinAPI::HiddenCursorCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  // The platform has no display-mode change: the routine says so.
  EXPECT_FALSE(CbasWinAPI::SetDisplaySize(1024, 768));
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
