#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "common/KeptWindowPlace.h"
#include "common/WindowPlace.h"
#include "platform/DesktopWorkArea.h"
#include "support/EventLoopWait.h"
#include "support/GeometryPrinting.h"
#include "support/RealDisplay.h"
#include "support/WindowManagerRequests.h"

namespace Common {
namespace {

using Platform::DesktopWorkArea::Monitor;
using Texts = KeptWindowPlace::Texts;

const QSize kLeast(9000, 6000);

// Where a window opens from what was kept, by the rules of the next start:
// the kept frame only where it stands whole inside the work area of a large
// monitor; otherwise that work area filled.
TEST(KeptWindowPlaceTest, TheKeptFrameIsUsedOnlyWhereItFitsALargeWorkArea) {
  const Monitor large{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}};
  const Monitor small{{0, 0, 1366, 768}, {0, 0, 1366, 768}};
  const Monitor underTopPanel{{0, 0, 1920, 1080}, {0, 60, 1920, 1020}};
  const Monitor leftOfPrimary{{-1366, 312, 1366, 768}, {-1366, 312, 1366, 768}};
  const Monitor largeLeft{{-1920, 0, 1920, 1200}, {-1920, 0, 1920, 1200}};
  const struct {
    const char* name;
    QList<Monitor> monitors;
    const char* frame;
    QRect opened;
  } cases[] = {
      {"a work area of exactly 768 pixels", {small}, "100,200,9300,6300", small.workArea},
      {"nothing kept", {large}, "", large.workArea},
      {"a width equal to the work area", {large}, "0,0,19200,6300", large.workArea},
      {"a height equal to the work area", {large}, "0,0,9300,15360", large.workArea},
      {"three parts", {large}, "0,0,9300", large.workArea},
      {"five parts", {large}, "0,0,9300,6300,0", large.workArea},
      {"a part that is no number", {large}, "0,x,9300,6300", large.workArea},
      {"smaller than the least frame", {large}, "150,300,8985,6300", large.workArea},
      {"a frame that fits", {large}, "150,300,9300.5,6300", QRect(10, 20, 620, 420)},
      // Desktop places, not places inside the work area.
      {"dragged below a top panel", {underTopPanel}, "7485,3450,18000,10500", QRect(499, 230, 1200, 700)},
      {"on a second monitor left of the primary, filled (small)",
       {underTopPanel, leftOfPrimary},
       "-19000,6000,18000,10500",
       leftOfPrimary.workArea},
      {"on a large second monitor left of the primary",
       {underTopPanel, largeLeft},
       "-27000,1500,18000,10500",
       QRect(-1800, 100, 1200, 700)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Platform::DesktopWorkArea::SetMonitorsForTest(c.monitors);
    QWidget window;
    KeptWindowPlace place(&window, kLeast);
    place.Open({QLatin1String(c.frame), QString()});
    EXPECT_EQ(WindowPlace::Frame(window), c.opened);
  }
  Platform::DesktopWorkArea::SetMonitorsForTest({});
}

// The state is kept apart from the frame: a window maximised or full screen
// keeps the frame it had before, opens in the state at the next start, and
// comes back from it to that frame; one minimised keeps the state it was
// minimised from; one dragged keeps its new frame.
TEST(KeptWindowPlaceTest, TheStateIsKeptApartFromTheNormalFrame) {
  const Monitor primary{{0, 0, 1920, 1080}, {0, 0, 1920, 1050}};
  Platform::DesktopWorkArea::SetMonitorsForTest({primary});
  const QRect place(99, 80, 1200, 700);
  const struct {
    const char* name;
    Qt::WindowStates states;
    Texts kept;
  } cases[] = {
      {"maximised", Qt::WindowMaximized, {QStringLiteral("1485,1200,18000,10500"), QStringLiteral("maximised")}},
      {"full screen", Qt::WindowFullScreen,
       {QStringLiteral("1485,1200,18000,10500"), QStringLiteral("full screen")}},
      {"minimised from maximised", Qt::WindowMinimized | Qt::WindowMaximized,
       {QStringLiteral("1485,1200,18000,10500"), QStringLiteral("maximised")}},
      {"minimised", Qt::WindowMinimized, {QStringLiteral("1485,1200,18000,10500"), QStringLiteral("normal")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Texts written;
    {
      QWidget window;
      KeptWindowPlace kept(&window, kLeast);
      kept.Open({QStringLiteral("1485,1200,18000,10500"), QString()});
      kept.WriteThrough([&written](const Texts& texts) { written = texts; });
      window.show();
      QApplication::processEvents();
      ASSERT_EQ(WindowPlace::Frame(window), place);
      window.setWindowState(c.states);
      QApplication::processEvents();
      EXPECT_EQ(kept.Kept().frame.toStdString(), c.kept.frame.toStdString());
      EXPECT_EQ(kept.Kept().state.toStdString(), c.kept.state.toStdString());
    }
    QWidget next;
    KeptWindowPlace kept(&next, kLeast);
    kept.Open(c.kept);
    next.show();
    ASSERT_TRUE(TestSupport::WaitFor([&] { return next.windowState() != Qt::WindowNoState || c.kept.state == QLatin1String("normal"); }));
    EXPECT_EQ(bool(next.windowState() & Qt::WindowMaximized), c.kept.state == QLatin1String("maximised"));
    EXPECT_EQ(bool(next.windowState() & Qt::WindowFullScreen), c.kept.state == QLatin1String("full screen"));
    next.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(WindowPlace::Frame(next), place) << "back at its place";
  }
  {
    SCOPED_TRACE("dragged");
    QWidget window;
    KeptWindowPlace kept(&window, kLeast);
    kept.Open({QStringLiteral("1485,1200,18000,10500"), QStringLiteral("maximised")});
    window.show();
    ASSERT_TRUE(TestSupport::WaitFor([&] { return window.isMaximized(); }));
    window.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    window.move(499, 230);
    QApplication::processEvents();
    EXPECT_EQ(kept.Kept().frame.toStdString(), "7485,3450,18000,10500");
    EXPECT_EQ(kept.Kept().state.toStdString(), "normal");
  }
  Platform::DesktopWorkArea::SetMonitorsForTest({});
}

// A window of the display tests, shown where `place` opens it from a frame
// kept in the normal state: 1200 x 700 at 99, 80.
void ShowAtTheKeptFrame(QWidget& window, KeptWindowPlace& place) {
  window.setWindowTitle(QStringLiteral("Kept"));
  place.Open({QStringLiteral("1485,1200,18000,10500"), QStringLiteral("normal")});
  window.show();
}

// At a real display, where the window manager gives the window the size of
// the state before the window hears of the state: a window closed maximised
// or full screen keeps the frame it had before, opens at the next start in
// the state, and the window manager gives it back that frame.
TEST(KeptWindowPlaceAtADisplayTest, AWindowClosedInAStateOpensInItAndComesBackToItsPlace) {
  // Under window managers that set the state with the size, or after it,
  // half by half (fluxbox).
  if (TestSupport::RealDisplay::RanThisTestUnderEachManager()) return;
  using State = TestSupport::WindowManagerRequests::State;
  TestSupport::WindowManagerRequests manager;
  ASSERT_TRUE(manager.IsConnected());
  const QRect place(99, 80, 1200, 700);
  const struct {
    const char* name;
    State state;
    const char* text;
  } cases[] = {{"maximised", State::Maximised, "maximised"},
               {"full screen", State::FullScreen, "full screen"}};
  for (const auto& c : cases) {
    // fluxbox takes the frame off a window before it tells it is full
    // screen: a size given in no state, which is taken as the window's.
    if (c.state == State::FullScreen && TestSupport::RealDisplay::ManagerHere() == QLatin1String("fluxbox"))
      continue;
    SCOPED_TRACE(c.name);
    Texts kept;
    QRect inState;
    {
      QWidget window;
      KeptWindowPlace place(&window, kLeast);
      ShowAtTheKeptFrame(window, place);
      const WId id = window.winId();
      ASSERT_EQ(manager.SettledFrame(id), QRect(99, 80, 1200, 700));
      manager.Enter(id, c.state);
      ASSERT_TRUE(TestSupport::WaitFor([&] { return manager.Frame(id) != QRect(99, 80, 1200, 700); }));
      inState = manager.SettledFrame(id);
      kept = place.Kept();
    }
    EXPECT_EQ(kept.frame.toStdString(), "1485,1200,18000,10500") << "the frame before the state";
    EXPECT_EQ(kept.state.toStdString(), c.text);
    QWidget next;
    next.setWindowTitle(QStringLiteral("Kept"));
    KeptWindowPlace nextPlace(&next, kLeast);
    nextPlace.Open(kept);
    next.show();
    const WId id = next.winId();
    EXPECT_TRUE(TestSupport::WaitFor([&] { return manager.Frame(id) == inState; }))
        << "opens in the state: " << ::testing::PrintToString(manager.Frame(id));
    manager.SettledFrame(id);
    manager.Leave(id, c.state);
    EXPECT_TRUE(TestSupport::WaitFor([&] { return manager.Frame(id) == place; }))
        << "back at " << ::testing::PrintToString(manager.Frame(id));
    // On the way back the manager tells the normal state before the last
    // size: the kept frame follows it there once this process has heard it.
    EXPECT_TRUE(TestSupport::WaitFor(
        [&] { return nextPlace.Kept().frame == QLatin1String("1485,1200,18000,10500"); }))
        << nextPlace.Kept().frame.toStdString();
  }
}

// At a real display, a window the user took to full screen and back is kept
// in the normal state, whichever way the window manager tells the way back
// (fluxbox removes the window's whole list of states instead of emptying it,
// which Qt does not hear of): closed, it opens next time in the normal state.
TEST(KeptWindowPlaceAtADisplayTest, AWindowBackFromFullScreenIsKeptInTheNormalState) {
  if (TestSupport::RealDisplay::RanThisTestUnderEachManager()) return;
  using State = TestSupport::WindowManagerRequests::State;
  TestSupport::WindowManagerRequests manager;
  ASSERT_TRUE(manager.IsConnected());
  QWidget window;
  KeptWindowPlace place(&window, kLeast);
  ShowAtTheKeptFrame(window, place);
  const WId id = window.winId();
  const QRect before = manager.SettledFrame(id);
  manager.Enter(id, State::FullScreen);
  ASSERT_TRUE(TestSupport::WaitFor([&] { return manager.Frame(id) != before; }));
  manager.SettledFrame(id);
  ASSERT_TRUE(
      TestSupport::WaitFor([&] { return place.Kept().state == QLatin1String("full screen"); }));
  manager.Leave(id, State::FullScreen);
  ASSERT_TRUE(TestSupport::WaitFor([&] { return manager.Frame(id) == before; }))
      << ::testing::PrintToString(manager.Frame(id));
  EXPECT_TRUE(TestSupport::WaitFor([&] { return place.Kept().state == QLatin1String("normal"); }))
      << place.Kept().state.toStdString();
}

}  // namespace
}  // namespace Common
