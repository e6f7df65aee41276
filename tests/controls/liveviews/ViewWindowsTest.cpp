/*
 * Opens the view windows through the dialog launcher and checks from one table that each places
 * its view, takes over the view's caption and opens once or anew as its kind demands. The rows of
 * kViewWindows go through the same steps, with their measures in twips turned into pixels by
 * ToPixels. Two more tests follow one window each: the print menu of the remainder list, and the
 * change button of the suspicious results window, which reacts to the connection and to locks
 * taken by the other node. Windows are looked up by class name, so the tests close what they
 * opened.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <functional>

#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "common/frmTwips.h"
#include "controls/liveviews/ViewWindow.h"
#include "controls/liveviews/frmMikikanList.h"
#include "controls/liveviews/frmSuspiciousResultList.h"
#include "controls/shell/ChangeButtonSteps.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/OpenerStandInWindow.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/WindowMember.h"
#include "controls/shell/ctlPaneView.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using NetViewsTest::WaitFor;

// A window of the family: its opener on the dialog launcher, whether one
// window serves every opening, the name of its view and where the view
// stands (twips of the inner size W x H: left, top, W - widthLess,
// H - heightLess), and an inner size below its limits (for the limits of
// the outer size, below them with the frame too).
struct ViewWindowCase {
  const char* className;
  std::function<void(ctlDialog&)> open;
  bool single;
  const char* viewName;
  int left, top, widthLess, heightLess;
  QSize tooSmall;
};

// In the first row the view starts 60 twips from the left and is 120 narrower than the window,
// which leaves 60 on the right; it is 600 lower with 60 above, which leaves 540 below. For
// tooSmall one short side is enough, such as the height of 285 twips for frmRankChange.
const ViewWindowCase kViewWindows[] = {
    {"frmSuspiciousResultList", [](ctlDialog& d) { d.ShowSuspiciousResultListWindow(); }, true,
     "pnlView", 60, 60, 120, 600, QSize(ToPixels(2985), ToPixels(4000))},
    {"frmRankChange", [](ctlDialog& d) { d.ShowRankChangeWindow(); }, false, "pnlView", 60, 60, 120,
     120, QSize(ToPixels(4000), ToPixels(285))},
    {"frmMikikanList", [](ctlDialog& d) { d.ShowMikikanListWindow(); }, true, "viewMain", 60, 0,
     120, 60, QSize(ToPixels(500), ToPixels(4000))},
    {"frmRunnerRankView", [](ctlDialog& d) { d.ShowRunnerRankViewWindow(); }, false, "viewMain", 60,
     60, 120, 120, QSize(ToPixels(4000), ToPixels(500))},
    {"frmFinishList", [](ctlDialog& d) { d.ShowFinishListWindow(); }, true, "viewMain", 0, 0, 60,
     60, QSize(ToPixels(500), ToPixels(500))},
    {"frmCategoryResult", [](ctlDialog& d) { d.ShowCategoryResultWindow(); }, true, "viewMain", 60,
     60, 120, 120, QSize(ToPixels(4000), ToPixels(500))},
};

class ViewWindowsTest : public SampleEventNetworkTest {
 protected:
  static QList<QWidget*> Windows(const char* className) {
    return OpenWindowList::Windows(QLatin1String(className));
  }
  // Only direct children are searched, so a pane of the same name deeper inside is not taken. The
  // result is null when there is none.
  static ctlPaneView* ViewOf(QWidget& window, const char* viewName) {
    return window.findChild<ctlPaneView*>(QLatin1String(viewName), Qt::FindDirectChildrenOnly);
  }
  // A window's menu bar stands above the area its view is placed in.
  static QRect Expected(const ViewWindowCase& c, const QWidget& window, QSize inner) {
    // A window without a menu bar counts as having one of height 0. The bar moves the view down
    // and also takes its height from it: a bar of 20 pixels in an inner height of 400 leaves 380,
    // from which heightLess is then taken.
    const auto* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    const int menu = bar ? bar->height() : 0;
    return {ToPixels(c.left), menu + ToPixels(c.top), inner.width() - ToPixels(c.widthLess),
            inner.height() - menu - ToPixels(c.heightLess)};
  }
};

TEST_F(ViewWindowsTest, EachWindowShowsItsViewUnderTheViewsCaptionAndOpensAsItsKindDoes) {
  for (const ViewWindowCase& c : kViewWindows) {
    SCOPED_TRACE(c.className);
    c.open(hostA.Dialog());
    QList<QWidget*> windows = Windows(c.className);
    ASSERT_EQ(windows.size(), 1);
    QWidget& window = *windows.first();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.parentWidget(), root.clientSystem.MainFormObject());
    EXPECT_EQ(qobject_cast<ViewWindow*>(&window)->ClientSystem(), &root.clientSystem);
    ctlPaneView* view = ViewOf(window, c.viewName);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Caption().isEmpty());
    EXPECT_EQ(window.windowTitle(), view->Caption());
    auto* title = view->findChild<QLabel*>(QStringLiteral("lblTitle"));
    ASSERT_NE(title, nullptr);
    // isVisibleTo(&window) asks about the label within the window, so the answer does not depend
    // on whether the window itself is on the screen.
    EXPECT_FALSE(title->isVisibleTo(&window)) << "no title bar inside the window";
    EXPECT_EQ(view->geometry(), Expected(c, window, window.size()));
    TestSupport::ShowEveryRow(window);
    SaveWindowScreenshot(window, QLatin1String(c.className));

    // Minimizing before the second opening shows the two kinds apart: a single window must come
    // back restored as the same object, while the others get a second window beside the first.
    window.showMinimized();
    c.open(hostA.Dialog());
    windows = Windows(c.className);
    if (c.single) {
      ASSERT_EQ(windows.size(), 1);
      EXPECT_EQ(windows.first(), &window);
      EXPECT_FALSE(window.isMinimized()) << "brought forward and restored";
    } else {
      EXPECT_EQ(windows.size(), 2) << "a new window each time";
    }
    // The loop runs over a local copy of the list, so closing a window cannot disturb it.
    for (QWidget* open : windows) open->close();
  }
}

// Resizing keeps the view in its place; below the window's limits the
// layout is skipped, so no size turns negative.
TEST_F(ViewWindowsTest, TheLayoutIsSkippedBelowEachWindowsLimits) {
  for (const ViewWindowCase& c : kViewWindows) {
    SCOPED_TRACE(c.className);
    c.open(hostA.Dialog());
    QWidget& window = *Windows(c.className).first();
    // This size lies above the limits of all the windows in the table, so the layout runs and
    // yields the rectangle that must outlast the next resize.
    const QSize larger(ToPixels(9000), ToPixels(7000));
    window.resize(larger);
    ctlPaneView* view = ViewOf(window, c.viewName);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), Expected(c, window, larger));
    window.resize(c.tooSmall);
    // The window is small now, but the expected rectangle is still the one worked out for the
    // larger size.
    EXPECT_EQ(view->geometry(), Expected(c, window, larger)) << "left as it was";
    window.close();
  }
}

// The Print menu of the remainder window opens the print window for the
// remainder list's styles of the whole event, once.
TEST_F(ViewWindowsTest, TheRemainderWindowsPrintMenuOpensItsPrintWindow) {
  hostA.Dialog().ShowMikikanListWindow();
  auto* window = qobject_cast<frmMikikanList*>(Windows("frmMikikanList").first());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->PrintMenu()->text(), QStringLiteral("Print(&P)"));
  window->PrintMenu()->trigger();
  // The second trigger finds the print window already open and must not add another one.
  window->PrintMenu()->trigger();
  const QList<QWidget*> printWindows = Windows("frmPrintExport");
  ASSERT_EQ(printWindows.size(), 1) << "the open one is brought forward";
  const QString print = QStringLiteral("frmPrintExport");
  EXPECT_EQ(WindowMember::Text(printWindows.first(), print, QStringLiteral("StyleType")),
            QStringLiteral("remainder-list"));
  // An empty target means that no single object was chosen for printing.
  EXPECT_TRUE(
      WindowMember::Text(printWindows.first(), print, QStringLiteral("TargetObjectId")).isEmpty());
  printWindows.first()->close();
  window->close();
}

// The change button of the suspicious results window follows the desk's
// link and the event's lock held by another node, and opens the event
// settings window.
TEST_F(ViewWindowsTest, TheSuspiciousResultsChangeButtonFollowsTheLinkAndTheEventLock) {
  // The window is opened on the desk while the root takes the locks, so for this button they are
  // locks of another node.
  hostB.Dialog().ShowSuspiciousResultListWindow();
  auto* window = qobject_cast<frmSuspiciousResultList*>(Windows("frmSuspiciousResultList").first());
  ASSERT_NE(window, nullptr);
  QPushButton* change = window->ChangeButton();
  // One request object takes and gives back both locks, so it has to live until the steps are
  // over.
  const std::unique_ptr<OrvikClient2::clsLockRequest> editor =
      root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  // LockSettledOn yields a condition, not an answer: it is asked through settled(), after the step
  // has acted.
  const auto lockedOnDesk = [this](const char* objectId, bool locked) {
    return ShellTest::LockSettledOn(desk, QLatin1String(objectId), locked);
  };
  // The steps build on one another. The event is locked while RELAY_START_TIME still is, and
  // unlocking that id leaves the button disabled because EVENT stays locked. The last two values
  // are the button's visibility and whether it is enabled.
  const ShellTest::ChangeButtonStep steps[] = {
      {"opened while connected", [] {}, [] { return true; }, true, true},
      {"another id is locked", [&] { editor->TryLock(QStringLiteral("RELAY_START_TIME")); },
       lockedOnDesk("RELAY_START_TIME", true), true, true},
      {"the event is locked", [&] { editor->TryLock(QStringLiteral("EVENT")); },
       lockedOnDesk("EVENT", true), true, false},
      {"another id is unlocked", [&] { editor->TryUnlock(QStringLiteral("RELAY_START_TIME")); },
       lockedOnDesk("RELAY_START_TIME", false), true, false},
      {"the event is unlocked", [&] { editor->TryUnlock(QStringLiteral("EVENT")); },
       lockedOnDesk("EVENT", false), true, true},
      {"disconnected", [this] { desk.clientSystem.Disconnect(); },
       [this] { return WaitFor([this] { return !desk.IsConnected(); }); }, false, true},
      {"connected again", [this] { desk.Join(port); }, [] { return true; }, true, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.act();
    ASSERT_TRUE(step.settled());
    EXPECT_EQ(change->isVisibleTo(window), step.visible);
    // While the button is hidden its enabled state is not looked at, so the last value of the
    // disconnected step has no effect.
    if (step.visible) {
      EXPECT_EQ(change->isEnabled(), step.enabled);
    }
  }
  // A disabled button ignores click(). The last step left the desk connected and the event
  // unlocked, so the click gets through.
  change->click();
  const QList<QWidget*> editors = OpenWindowList::Windows(QStringLiteral("frmEventEdit"));
  ASSERT_EQ(editors.size(), 1);
  editors.first()->close();
  window->CloseButton()->click();
  // Deferred deletions are carried out by the event loop, which does not run here, so they are
  // sent by hand before the open windows are counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Windows("frmSuspiciousResultList").isEmpty());
}

}  // namespace
}  // namespace OrvikClientCtrl2
