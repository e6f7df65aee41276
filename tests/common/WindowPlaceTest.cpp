#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QWindow>
#include <functional>
#include <initializer_list>

#include "common/FlowDown.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionWindows.h"
#include "platform/DesktopWorkArea.h"
#include "support/EventLoopWait.h"
#include "support/GeometryPrinting.h"
#include "support/RealDisplay.h"
#include "support/WindowManagerRequests.h"

namespace Common::WindowPlace {
namespace {

// The windows have no frame of the offscreen platform's own: the test's
// window manager draws theirs.
template <class Window>
void Frameless(Window& window) {
  window.setWindowFlags(window.windowFlags() | Qt::FramelessWindowHint);
}

struct CentredCase {
  const char* name;
  QSize size;
  QRect frame;
};

// A dialog of each size centred on `owner` takes the frame the case gives.
void ExpectCentredOn(QWidget& owner, std::initializer_list<CentredCase> cases) {
  for (const CentredCase& c : cases) {
    SCOPED_TRACE(c.name);
    QDialog dialog(&owner);
    Frameless(dialog);
    dialog.setFixedSize(c.size);
    CentreOn(&dialog, &owner);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(Frame(dialog), c.frame);
  }
}

// A desktop whose panel leaves 1920 x 1032 of its 1920 x 1080 pixels, and a
// window manager that draws a title bar of 20 pixels and borders of 1.
class WindowPlaceTest : public ::testing::Test {
 protected:
  WindowPlaceTest() {
    Platform::DesktopWorkArea::SetPixelsForTest(kArea);
    SetFrameMarginsForTest(kFrame);
  }
  ~WindowPlaceTest() override {
    SetFrameMarginsForTest(QMargins());
    Platform::DesktopWorkArea::SetPixelsForTest(QRect());
  }

  static bool Whole(const QWidget& window) { return kArea.contains(Frame(window)); }

  static constexpr QRect kArea{0, 0, 1920, 1032};
  static constexpr QMargins kFrame{1, 20, 1, 1};
};

// The operator main window's frame takes the work area: its bottom bar ends
// on the area, not a title bar's height below it; and what grows it later
// (a panel that opens) grows it no further.
TEST_F(WindowPlaceTest, AMainWindowsFrameFillsTheAreaAndNothingGrowsItPast) {
  QMainWindow window;
  Frameless(window);
  FillWorkArea(&window);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(Frame(window), kArea);
  EXPECT_EQ(window.geometry(), kArea.marginsRemoved(kFrame));
  window.resize(window.width(), window.height() + 33);
  QApplication::processEvents();
  EXPECT_EQ(Frame(window), kArea);
  EXPECT_EQ(LargestSize(window), kArea.size().shrunkBy(kFrame));
}

// A window centred on an owner low on the screen (the event manager's late
// entries over its main window) stands whole on the area, its Close button
// included; one taller than the area is as high as the area, its content
// scrolled beside a bar of 14 pixels (WindowFit).
TEST_F(WindowPlaceTest, AWindowCentredOnItsOwnerStandsWholeOnTheArea) {
  QWidget owner;
  Frameless(owner);
  SetFrame(&owner, QRect(300, 700, 900, 332));
  owner.show();
  ExpectCentredOn(owner, {
                             {"fits", QSize(400, 200), QRect(549, 755, 402, 221)},
                             {"below the area", QSize(598, 560), QRect(450, 451, 600, 581)},
                             {"taller than the area", QSize(598, 1200), QRect(443, 0, 614, 1032)},
                         });
}

// A dialog that grows after it was placed, as its texts take their room,
// moves up rather than passing the area's bottom.
TEST_F(WindowPlaceTest, AWindowThatGrowsMovesBackOntoTheArea) {
  QDialog dialog;
  Frameless(dialog);
  dialog.setFixedSize(400, 300);
  MoveFrameTo(&dialog, QPoint(100, 700));
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(Frame(dialog), QRect(100, 700, 402, 321));
  dialog.setFixedSize(400, 400);
  QApplication::processEvents();
  EXPECT_EQ(Frame(dialog), QRect(100, 611, 402, 421));
  EXPECT_TRUE(Whole(dialog));
}

// Windows of one kind cascade 300 twips apart; the first stands centred.
TEST_F(WindowPlaceTest, WindowsCascadeFromTheOneBefore) {
  QWidget first;
  Frameless(first);
  first.setFixedSize(398, 179);
  CascadeFrom(&first, nullptr);
  EXPECT_EQ(Frame(first), QRect(760, 416, 400, 200));
  QWidget second;
  Frameless(second);
  second.setFixedSize(398, 179);
  CascadeFrom(&second, &first);
  EXPECT_EQ(Frame(second).topLeft(), QPoint(780, 436));
}

// A window sized before it shows (its frame not drawn yet) leaves room for
// the frame the window manager drew around the window it is opened from.
TEST(WindowPlaceFrameTest, AWindowSizedBeforeItShowsLeavesRoomForItsFrame) {
  const QRect area(0, 0, 1366, 738);
  Platform::DesktopWorkArea::SetPixelsForTest(area);
  QWidget owner;
  owner.show();
  QApplication::processEvents();
  const QMargins frame = FrameMargins(owner);
  ASSERT_FALSE(frame.isNull()) << "the platform frames its windows";
  QWidget window(&owner, Qt::Window);
  EXPECT_EQ(LargestSize(window), area.size().shrunkBy(frame));
  window.setWindowFlags(window.windowFlags() | Qt::FramelessWindowHint);
  EXPECT_EQ(LargestSize(window), area.size()) << "a frameless window has none";
  Platform::DesktopWorkArea::SetPixelsForTest(QRect());
}

// Two monitors side by side: the primary of 1920 x 1080 with a panel of 30
// pixels at its bottom, and on its right a second of 1366 x 768 without one;
// the window manager's frame as above.
class TwoMonitorsTest : public ::testing::Test {
 protected:
  TwoMonitorsTest() {
    Platform::DesktopWorkArea::SetMonitorsForTest({kPrimary, kSecond});
    SetFrameMarginsForTest(kFrame);
  }
  ~TwoMonitorsTest() override {
    SetFrameMarginsForTest(QMargins());
    Platform::DesktopWorkArea::SetMonitorsForTest({});
  }

  // The owner: a window the user put on the second monitor.
  static void PutOnSecond(QWidget& owner, const QRect& frame) {
    Frameless(owner);
    SetFrame(&owner, frame);
    owner.show();
    QApplication::processEvents();
    ASSERT_EQ(Frame(owner), frame);
  }

  static constexpr Platform::DesktopWorkArea::Monitor kPrimary{{0, 0, 1920, 1080},
                                                               {0, 0, 1920, 1050}};
  static constexpr Platform::DesktopWorkArea::Monitor kSecond{{1920, 0, 1366, 768},
                                                              {1920, 0, 1366, 768}};
  static constexpr QMargins kFrame{1, 20, 1, 1};
};

// A window on the second monitor stays there when it is resized by a request,
// grows, or comes back from maximised; one too large for that monitor is
// bounded by its work area, not the primary's.
TEST_F(TwoMonitorsTest, AWindowOnTheSecondMonitorStaysThere) {
  const struct {
    const char* name;
    QRect frame;
    QSize grownBy;
    QRect kept;
  } cases[] = {
      {"resized by a request", QRect(1960, 30, 1162, 731), QSize(0, 0), QRect(1960, 30, 1162, 731)},
      {"grown", QRect(1946, 40, 1000, 500), QSize(40, 100), QRect(1946, 40, 1040, 600)},
      {"grown past the monitor", QRect(2200, 100, 1000, 600), QSize(200, 300),
       QRect(2086, 0, 1200, 768)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    Frameless(window);
    SetFrame(&window, c.frame);
    window.show();
    QApplication::processEvents();
    window.resize(window.size() + c.grownBy);
    QApplication::processEvents();
    EXPECT_EQ(Frame(window), c.kept);
    EXPECT_EQ(LargestSize(window), kSecond.workArea.size().shrunkBy(kFrame));
    window.setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    window.setWindowState(Qt::WindowNoState);
    // The window manager gives it back its place.
    window.setGeometry(c.kept.marginsRemoved(kFrame));
    QApplication::processEvents();
    EXPECT_EQ(Frame(window), c.kept) << "back from maximised";
  }
}

// The window manager maximises a window or makes it cover its monitor by
// giving it a size before the window learns of the state, with the frame of
// the state before (a maximised window loses its borders): that size is the
// manager's, not answered, and the window, given back its place, stands
// where it stood before, on either monitor.
TEST_F(TwoMonitorsTest, AWindowBackFromAStateOfTheSystemsStandsWhereItStoodBefore) {
  const struct {
    const char* name;
    QRect frame;
    QRect given;
  } cases[] = {
      {"maximised on the second", QRect(2280, 145, 646, 463), QRect(1920, 19, 1366, 749)},
      {"full screen on the second", QRect(2280, 145, 646, 463), kSecond.geometry},
      {"maximised on the primary", QRect(300, 200, 800, 500), QRect(0, 19, 1920, 1031)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    Frameless(window);
    window.resize(c.frame.size().shrunkBy(kFrame));
    SetFrame(&window, c.frame);
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(Frame(window), c.frame);
    // What the window manager does, through the window's platform window.
    window.windowHandle()->setGeometry(c.given);
    QApplication::processEvents();
    EXPECT_EQ(window.geometry(), c.given) << "the window manager's size is left alone";
    window.windowHandle()->setGeometry(c.frame.marginsRemoved(kFrame));
    QApplication::processEvents();
    EXPECT_EQ(Frame(window), c.frame) << "back where it stood";
  }
}

// A window centred "on the screen" (the first of a cascade) opens on the
// monitor of the window it is opened from: its owner, known once it shows,
// or the window that opened it without owning it.
TEST_F(TwoMonitorsTest, AWindowCentredOnTheScreenOpensOnTheMonitorOfItsOpener) {
  QWidget owner;
  ASSERT_NO_FATAL_FAILURE(PutOnSecond(owner, QRect(2000, 40, 1160, 710)));
  const QPoint centre = kSecond.workArea.center();
  {
    SCOPED_TRACE("owned");
    auto* window = new QWidget;
    Frameless(*window);
    window->resize(598, 379);
    CascadeFrom(window, nullptr);
    basCommonFunction::ShowFormModeless(&owner, window);
    QApplication::processEvents();
    EXPECT_EQ(Frame(*window).center(), centre);
    delete window;
  }
  {
    SCOPED_TRACE("opened by a window that does not own it");
    QWidget window;
    Frameless(window);
    window.resize(598, 379);
    SetOpener(&window, &owner);
    CentreOn(&window, nullptr, 20);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(Frame(window).center(), centre - QPoint(0, 20));
  }
}

// A window centred on its owner on the second monitor stands there, whole on
// that monitor's work area, not on the primary's right edge.
TEST_F(TwoMonitorsTest, AWindowCentredOnItsOwnerStaysOnTheOwnersMonitor) {
  QWidget owner;
  ASSERT_NO_FATAL_FAILURE(PutOnSecond(owner, QRect(2361, 352, 700, 400)));
  ExpectCentredOn(owner,
                  {
                      {"fits", QSize(400, 200), QRect(2510, 441, 402, 221)},
                      {"past the monitor's bottom", QSize(598, 560), QRect(2411, 187, 600, 581)},
                  });
}

// The full-screen window covers the whole monitor of the window it is opened
// from, the panel's band included, in the full-screen state.
TEST_F(TwoMonitorsTest, AFullScreenWindowCoversTheWholeMonitorOfItsOpener) {
  const struct {
    const char* name;
    QRect opener;
    QRect covered;
  } cases[] = {
      {"second", QRect(2000, 40, 600, 400), kSecond.geometry},
      {"primary", QRect(100, 100, 600, 400), kPrimary.geometry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget opener;
    Frameless(opener);
    SetFrame(&opener, c.opener);
    opener.show();
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    SetOpener(&window, &opener);
    window.show();
    CoverMonitor(&window);
    QApplication::processEvents();
    EXPECT_EQ(window.geometry(), c.covered);
    EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
  }
}

// At a real display with a window manager, which frames a window only once
// it maps it (and may tell the frame later still) and asks the window for the size of a state before the window
// learns of the state: a window that places itself, opened and then
// maximised, minimised or made full screen for the first time by the user,
// comes back where it opened; and it opened where it was placed, for its
// whole frame.
TEST(WindowPlaceAtADisplayTest, AWindowComesBackFromItsFirstStateWhereItOpened) {
  // Under window managers that tell the frame before they map a window and
  // after it.
  if (TestSupport::RealDisplay::RanThisTestUnderEachManager()) return;
  using State = TestSupport::WindowManagerRequests::State;
  TestSupport::WindowManagerRequests manager;
  ASSERT_TRUE(manager.IsConnected());
  const QRect area = WorkArea();
  ASSERT_LT(area.height(), 1080) << "the panel's band is off the work area";
  const struct {
    const char* name;
    std::function<void(QWidget*)> place;
    // Where its frame stands, from the frame's size.
    std::function<QRect(const QSize&)> placed;
  } placements[] = {
      {"centred on the screen (the result screen's window)",
       [](QWidget* window) { CentreOn(window, nullptr); },
       [&area](const QSize& size) {
         QRect frame(QPoint(), size);
         frame.moveCenter(area.center());
         return frame;
       }},
      {"at a point", [](QWidget* window) { MoveFrameTo(window, QPoint(300, 200)); },
       [](const QSize& size) { return QRect(QPoint(300, 200), size); }},
      {"at a frame (the main window's stored place)",
       [](QWidget* window) { SetFrame(window, QRect(99, 80, 1200, 700)); },
       [](const QSize&) { return QRect(99, 80, 1200, 700); }},
  };
  const struct {
    const char* name;
    State state;
  } states[] = {{"maximised", State::Maximised},
                {"minimised", State::Minimised},
                {"full screen", State::FullScreen}};
  for (const auto& placement : placements) {
    for (const auto& state : states) {
      SCOPED_TRACE(std::string(placement.name) + ", " + state.name);
      QWidget window;
      window.setWindowTitle(QStringLiteral("Placed"));
      window.resize(644, 438);
      placement.place(&window);
      window.show();
      const WId id = window.winId();
      const QRect opened = manager.SettledFrame(id);
      ASSERT_FALSE(opened.isEmpty()) << "the window shows";
      EXPECT_EQ(opened, placement.placed(opened.size())) << "where it was placed";
      manager.Enter(id, state.state);
      ASSERT_TRUE(TestSupport::WaitFor([&] { return manager.Frame(id) != opened; }))
          << "the window manager puts it in the state";
      const QRect inState = manager.SettledFrame(id);
      manager.Leave(id, state.state);
      EXPECT_TRUE(TestSupport::WaitFor([&] { return manager.Frame(id) == opened; }))
          << "opened at " << ::testing::PrintToString(opened) << ", in the state "
          << ::testing::PrintToString(inState) << ", back at "
          << ::testing::PrintToString(manager.Frame(id));
      EXPECT_EQ(manager.SettledFrame(id), opened) << "and stays there";
    }
  }
}

}  // namespace
}  // namespace Common::WindowPlace
