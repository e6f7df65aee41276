#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/FlowDown.h"
#include "common/WindowFit.h"
#include "common/WindowPlace.h"
#include "platform/DesktopWorkArea.h"
#include "support/CutTexts.h"
#include "support/GeometryPrinting.h"

namespace Common::WindowFit {
namespace {

using ::testing::IsEmpty;
using WindowPlace::Frame;

// A netbook's screen of 1024 x 600 with a panel of 30 pixels at its foot,
// and on its right a monitor of 1920 x 1080 (a projector); a window manager
// that draws a title bar of 20 pixels, borders of 2 and a handle of 5 at the
// foot (openbox draws borders of 1, which the offscreen platform would move
// off the screen's left edge).
class WindowFitTest : public ::testing::Test {
 protected:
  WindowFitTest() {
    Platform::DesktopWorkArea::SetMonitorsForTest({kNetbook, kProjector});
    WindowPlace::SetFrameMarginsForTest(kFrame);
  }
  ~WindowFitTest() override {
    WindowPlace::SetFrameMarginsForTest(QMargins());
    Platform::DesktopWorkArea::SetMonitorsForTest({});
  }

  static void Show(QWidget& window) {
    window.show();
    QApplication::processEvents();
  }
  static bool WholeOnTheNetbook(const QWidget& window) {
    return kNetbook.workArea.contains(Frame(window));
  }
  // The widget scrolled into view, as a user scrolls to it.
  static void ScrollTo(const QWidget& window, QWidget& widget) {
    auto* area = window.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    area->ensureWidgetVisible(&widget, 0, 0);
    QApplication::processEvents();
  }
  // The part of `widget` that shows in its window.
  static QRect Shown(const QWidget& window, const QWidget& widget) {
    QRect shown(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    for (const QWidget* clip = widget.parentWidget(); clip != nullptr && clip != &window;
         clip = clip->parentWidget())
      shown &= QRect(clip->mapTo(&window, QPoint(0, 0)), clip->size());
    return shown & window.rect();
  }

  static constexpr Platform::DesktopWorkArea::Monitor kNetbook{{0, 0, 1024, 600},
                                                               {0, 0, 1024, 570}};
  static constexpr Platform::DesktopWorkArea::Monitor kProjector{{1024, 0, 1920, 1080},
                                                                 {1024, 0, 1920, 1080}};
  static constexpr QMargins kFrame{2, 20, 2, 5};
  static constexpr int kBar = 14;
};

// A window of a fixed size taller than the work area (a desk designed for a
// larger screen, its Close button at its foot) stands whole on the area, as
// high as the area, and scrolls: every control, the Close button included,
// can be scrolled into view, none cut. One that fits is left as it is.
TEST_F(WindowFitTest, AFixedWindowTallerThanTheAreaScrollsInAWindowAsHighAsTheArea) {
  QDialog window;
  auto* title = new QLabel(QStringLiteral("Change result"), &window);
  title->setGeometry(10, 10, 300, 20);
  auto* close = new QPushButton(QStringLiteral("Close"), &window);
  close->setGeometry(300, 560, 90, 25);
  window.setFixedSize(400, 600);
  Show(window);
  EXPECT_TRUE(WholeOnTheNetbook(window)) << Frame(window).height();
  EXPECT_EQ(window.size(), QSize(400 + kBar, 570 - 25));
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a fixed window stays fixed";
  ASSERT_NE(ScrolledContent(window), nullptr);
  EXPECT_EQ(ScrolledContent(window)->size(), QSize(400, 600));
  EXPECT_EQ(close->window(), &window);
  ScrollTo(window, *close);
  EXPECT_EQ(Shown(window, *close).size(), close->size()) << "scrolled to, shown whole";
  EXPECT_THAT(TestSupport::CutTexts(window), IsEmpty());

  QDialog fits;
  fits.setFixedSize(400, 500);
  Show(fits);
  EXPECT_EQ(ScrolledContent(fits), nullptr);
  EXPECT_EQ(fits.size(), QSize(400, 500));
}

// A main window's menu and status bars stay where they are; its central
// panel scrolls, as wide as the area holds with the bar beside it.
TEST_F(WindowFitTest, AMainWindowScrollsItsCentralPanelBelowItsMenuBar) {
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("Network(&N)"));
  window.statusBar()->showMessage(QStringLiteral("Online"));
  auto* panel = new QWidget;
  auto* bottom = new QPushButton(QStringLiteral("Setting of releasing result"), panel);
  bottom->setGeometry(10, 620, 200, 25);
  window.setCentralWidget(panel);
  window.setFixedSize(1100, 700);
  Show(window);
  EXPECT_TRUE(WholeOnTheNetbook(window)) << testing::PrintToString(Frame(window));
  EXPECT_EQ(window.size(), QSize(1020, 545));
  EXPECT_EQ(ScrolledContent(window), panel);
  EXPECT_EQ(panel->size(),
            QSize(1100, 700 - window.menuBar()->height() - window.statusBar()->height()));
  EXPECT_EQ(window.menuBar()->y(), 0);
  EXPECT_EQ(window.statusBar()->geometry().bottom(), window.height() - 1);
  ScrollTo(window, *bottom);
  EXPECT_EQ(Shown(window, *bottom).size(), bottom->size());
}

// A dialog whose layout needs more than the area: the layout goes on in the
// scrolled panel, the window may still be resized, from what the area holds
// up to the whole.
TEST_F(WindowFitTest, ALaidOutDialogScrollsItsLayoutAndStaysResizable) {
  QDialog window;
  auto* layout = new QVBoxLayout(&window);
  QList<QPushButton*> buttons;
  for (int row = 0; row < 24; ++row) {
    buttons << new QPushButton(QStringLiteral("Row %1").arg(row));
    buttons.last()->setMinimumHeight(30);
    layout->addWidget(buttons.last());
  }
  Show(window);
  EXPECT_TRUE(WholeOnTheNetbook(window));
  ASSERT_NE(ScrolledContent(window), nullptr);
  EXPECT_EQ(ScrolledContent(window)->layout(), layout);
  EXPECT_NE(window.minimumSize(), window.maximumSize());
  EXPECT_GE(window.maximumHeight(), layout->minimumSize().height());
  ScrollTo(window, *buttons.last());
  EXPECT_EQ(Shown(window, *buttons.last()).size(), buttons.last()->size());
}

// What grows in a scrolled window after it opened (a panel that opens)
// grows the scrolled panel, and what stands below it moves down in it; a
// flow the area had cut short before the window scrolled (the window held at
// the area's height) gives the panel its whole height.
TEST_F(WindowFitTest, WhatGrowsInAScrolledWindowGrowsItsPanel) {
  QDialog window;
  auto* growing = new QWidget(&window);
  growing->setGeometry(10, 10, 300, 20);
  auto* close = new QPushButton(QStringLiteral("Close"), &window);
  close->setGeometry(10, 580, 90, 25);
  window.setFixedSize(400, 615);
  FlowDown::SetHeight(growing, 120);
  ASSERT_EQ(window.height(), 570 - 25) << "held at the area's height before it shows";
  Show(window);
  ASSERT_NE(ScrolledContent(window), nullptr);
  EXPECT_EQ(ScrolledContent(window)->height(), 715);
  EXPECT_EQ(close->y(), 680);
  FlowDown::SetHeight(growing, 220);
  QApplication::processEvents();
  EXPECT_EQ(close->y(), 780);
  EXPECT_EQ(ScrolledContent(window)->height(), 815);
  EXPECT_TRUE(WholeOnTheNetbook(window));
}

// Moved to a monitor that holds its whole content, a scrolled window shows it
// whole again; back on the netbook it scrolls again.
TEST_F(WindowFitTest, OnAMonitorThatHoldsItAScrolledWindowShowsItsContentWhole) {
  QDialog window;
  window.setFixedSize(400, 600);
  Show(window);
  ASSERT_EQ(window.height(), 545);
  window.move(1200, 100);
  QApplication::processEvents();
  EXPECT_EQ(window.size(), QSize(400, 600));
  window.move(100, 0);
  QApplication::processEvents();
  EXPECT_EQ(window.size(), QSize(400 + kBar, 545));
}

// A window that may be resized, sized to the whole area before it showed
// (its frame unknown then: the platform's frame of 2 pixels comes once it
// shows, as a window manager's once it maps the window), is bounded to the
// area once framed and stands whole on it.
TEST(WindowFitFrameTest, AWindowSizedToTheAreaBeforeItsFrameWasKnownIsBoundedOnceFramed) {
  const QRect area(0, 0, 1024, 570);
  Platform::DesktopWorkArea::SetMonitorsForTest({{QRect(0, 0, 1024, 600), area}});
  QWidget window;
  window.resize(1024, 414);
  window.show();
  QApplication::processEvents();
  ASSERT_FALSE(WindowPlace::FrameMargins(window).isNull()) << "the platform frames its windows";
  EXPECT_TRUE(area.contains(Frame(window))) << testing::PrintToString(Frame(window));
  EXPECT_EQ(Frame(window).width(), 1024);
  Platform::DesktopWorkArea::SetMonitorsForTest({});
}

// A pop-up is the window manager's to place and to cut: it never scrolls.
TEST_F(WindowFitTest, APopUpIsLeftAsItIs) {
  QWidget popup(nullptr, Qt::Popup);
  popup.setFixedSize(300, 800);
  Show(popup);
  EXPECT_EQ(ScrolledContent(popup), nullptr);
  EXPECT_EQ(popup.size(), QSize(300, 800));
}

}  // namespace
}  // namespace Common::WindowFit
