#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>

#include "common/FlowDown.h"
#include "common/WindowPlace.h"
#include "platform/DesktopWorkArea.h"

namespace Common::WindowPlace {
namespace {

// A desktop whose panel leaves 1920 x 1032 of its 1920 x 1080 pixels, and a
// window manager that draws a title bar of 20 pixels and borders of 1. The
// windows have no frame of the offscreen platform's own: the one above is
// theirs.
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

  template <class Window>
  static void Frameless(Window& window) {
    window.setWindowFlags(window.windowFlags() | Qt::FramelessWindowHint);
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
// included; one taller than the area keeps its title bar on it.
TEST_F(WindowPlaceTest, AWindowCentredOnItsOwnerStandsWholeOnTheArea) {
  QWidget owner;
  Frameless(owner);
  SetFrame(&owner, QRect(300, 700, 900, 332));
  owner.show();
  const struct {
    const char* name;
    QSize size;
    QRect frame;
  } cases[] = {
      {"fits", QSize(400, 200), QRect(549, 755, 402, 221)},
      {"below the area", QSize(598, 560), QRect(450, 451, 600, 581)},
      {"taller than the area", QSize(598, 1200), QRect(450, 0, 600, 1221)},
  };
  for (const auto& c : cases) {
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

}  // namespace
}  // namespace Common::WindowPlace
