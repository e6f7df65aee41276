/*
 * Checks the pane workspace of the forked-relay viewer on two levels. The layout tests drive
 * SmartViewLayout alone: a text is parsed, loaded for a size in twips and compared as panes, bars
 * and saved text. The workspace tests open ctlForkRelaySmartView on a connected viewer, send it
 * mouse events and signals, and then look at the layout, the pane widgets and the text in the
 * viewer's configuration. That stored text is what ties a run together: opening a workspace starts
 * from it, and splitting, switching, joining, dragging or closing a pane rewrites it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "client/network/clsConfigData.h"
#include "common/frmTwips.h"
#include "controls/shell/SmartViewLayout.h"
#include "forkrelay/views/ctlForkRelayEntryView.h"
#include "forkrelay/views/ctlForkRelayReportView.h"
#include "forkrelay/views/ctlForkRelaySmartView.h"
#include "forkrelay/views/ctlForkRelayView.h"
#include "support/WindowScreenshot.h"
#include "tests/forkrelay/ForkRelayViewerFixture.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikForkRelay2 {
namespace {

using namespace ForkRelayViewerTestSupport;
using OrvikClientCtrl2::SmartViewLayout;
using Rect = SmartViewLayout::Rect;

const QString kCategory = QStringLiteral("FORK_RELAY_SMART_VIEW");
const QString kTestViewId = QStringLiteral("TEST");

// The text has to parse, because the result of Parse is dereferenced unchecked; texts that are no
// layout go through OpenWorkspace instead. Width and height are the twips the layout is scaled to.
SmartViewLayout ForkRelayLayout(const QString& text, int width, int height) {
  SmartViewLayout layout({&ctlForkRelayView::ViewTypeOfName, &ctlForkRelayView::TypeName});
  layout.Load(*SmartViewLayout::Parse(text), width, height);
  return layout;
}

// The geometry of the built-in workspace, without widgets.
TEST(ForkRelayLayoutTest, BuiltInLayoutAtItsDesignSize) {
  // At this size nothing is scaled. A pane lies 30 twips inside its cell on each side, so the
  // result cell from 0 to 10080 shows as 30 to 10050 and the entry view begins at 10110; the 60
  // twips between them hold the bar.
  SmartViewLayout layout = ForkRelayLayout(ctlForkRelaySmartView::DefaultText(), 15180, 9900);
  struct Expected {
    QString typeName;
    Rect rect;
    // Tells into which neighbour the pane can close: 1 is the one on its right, 2 the one on its
    // left, 0 none. The report view gets 0, as two panes border its upper edge.
    qint32 closeFlag;
  };
  const std::vector<Expected> expected{
      {QStringLiteral("ctlForkRelayResultView"), {30, 30, 10020, 7260}, 1},
      {QStringLiteral("ctlForkRelayReportView"), {30, 7350, 15120, 2520}, 0},
      {QStringLiteral("ctlForkRelayEntryView"), {10110, 30, 5040, 7260}, 2},
  };
  const auto& bars = layout.PlaceBars();
  ASSERT_EQ(layout.Panes().size(), expected.size());
  for (size_t index = 0; index < expected.size(); ++index) {
    const auto& pane = layout.Panes()[index];
    EXPECT_EQ(pane.typeName, expected[index].typeName);
    EXPECT_EQ(pane.rect, expected[index].rect) << index;
    EXPECT_EQ(pane.closeFlag, expected[index].closeFlag) << index;
  }
  EXPECT_EQ(layout.Text(), ctlForkRelaySmartView::DefaultText());
  // Bars are reduced to pairs so that the vectors compare as a whole, order included. The merge
  // bar is 600 long and centred on the 7260 of its neighbours: 30 + (7260 - 600) / 2 = 3360.
  std::vector<std::pair<bool, Rect>> shown;
  for (const auto& bar : bars) shown.emplace_back(bar.join, bar.rect);
  EXPECT_EQ(shown, (std::vector<std::pair<bool, Rect>>{{true, {10050, 3360, 60, 600}},
                                                       {false, {10050, 30, 60, 7260}},
                                                       {false, {30, 7290, 15120, 60}}}));
}

TEST(ForkRelayLayoutTest, BuiltInLayoutSavedAtHalfSize) {
  EXPECT_EQ(ForkRelayLayout(ctlForkRelaySmartView::DefaultText(), 7590, 4950).Text(),
            QStringLiteral("7590,4950;ctlForkRelayResultView,0,0,5040,3600;"
                           "ctlForkRelayReportView,0,3600,7590,1350;"
                           "ctlForkRelayEntryView,5040,0,2550,3600"));
}

// Rescaled to any size every pane starts 30 twips past the grid and ends
// either 30 twips inside the border or at least 240 twips short of it.
TEST(ForkRelayLayoutTest, RescaledPanesStayOnTheGrid) {
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{
           {12000, 8000}, {20010, 11115}, {9000, 6000}, {30000, 20000}}) {
    SmartViewLayout layout = ForkRelayLayout(ctlForkRelaySmartView::DefaultText(), 15180, 9900);
    ASSERT_TRUE(layout.Rescale(width, height));
    for (const auto& pane : layout.Panes()) {
      const Rect& r = pane.rect;
      EXPECT_EQ(r.left % 120, 30) << width;
      EXPECT_EQ(r.top % 120, 30) << width;
      // The window need not be a multiple of 120: 20010 leaves 90 over after 166 steps. A pane at
      // the border absorbs that rest, while an inner right edge ends 30 before a grid line, hence
      // Right() + 30.
      EXPECT_TRUE(width - r.Right() == 30 || (width - r.Right() >= 240 && (r.Right() + 30) % 120 == 0))
          << width << " " << r.Right();
      EXPECT_TRUE(height - r.Bottom() == 30 ||
                  (height - r.Bottom() >= 240 && (r.Bottom() + 30) % 120 == 0))
          << height << " " << r.Bottom();
    }
  }
}

// The least split height: a pane of 3600 twips splits, one of 3599 not.
TEST(ForkRelayLayoutTest, SplittingNeedsThirtySixHundredTwips) {
  for (const auto& [height, splits] : std::vector<std::pair<int, bool>>{{3600, true}, {3599, false}}) {
    SmartViewLayout layout = ForkRelayLayout(QStringLiteral("15180,9900;x,0,0,15180,9900"), 15180, 9900);
    const int id = layout.Panes().front().id;
    EXPECT_EQ(layout.Panes().front().typeName, QStringLiteral("ctlForkRelayEntryView"));
    // Move takes the rectangle as given, off the grid too, so that the limit can be tested to the
    // twip.
    layout.Move(id, {30, 30, 15120, height});
    EXPECT_EQ(layout.SplitRect(id, true).has_value(), splits) << height;
  }
}

// The real workspace on the viewer's root object, at a size of the test's own.
class ForkRelayWorkspaceTest : public ForkRelayViewerTest {
 protected:
  // The order matters: the viewer connects to the root, so the root runs first, and a workspace is
  // handed the viewer's system, so the viewer must stand before a test body begins.
  void SetUp() override {
    ForkRelayViewerTest::SetUp();
    StartRoot();
    OpenViewer();
    Connect();
  }
  OrvikClient2::clsConfigData& Config() { return *viewer->ClientSystem()->ConfigDataObject(); }
  QString Stored(const QString& viewId = kTestViewId) { return Config().Value(kCategory, viewId); }

  // Id, default contents, system and size are set before Init, because the layout is chosen and
  // scaled from them. A null stored text leaves the configuration as it is; an empty one would be
  // written. The caller owns the view.
  std::unique_ptr<ctlForkRelaySmartView> OpenWorkspace(int widthTwips, int heightTwips,
                                                       const QString& stored = QString(),
                                                       const QString& defaultContents = QString()) {
    if (!stored.isNull()) Config().setValue(kCategory, kTestViewId, stored);
    auto view = std::make_unique<ctlForkRelaySmartView>();
    view->setViewID(kTestViewId);
    view->setDefaultContents(defaultContents);
    view->setForkRelaySystem(viewer->ForkRelaySystem());
    Resize(*view, widthTwips, heightTwips);
    view->Init();
    view->show();
    QApplication::processEvents();
    return view;
  }
  // One pixel is 15 twips, so 15180 by 9900 becomes 1012 by 660 pixels. The frame is added on both
  // sides so that it takes no room from the layout, and sizes should be multiples of 15, as the
  // division drops a remainder.
  static void Resize(ctlForkRelaySmartView& view, int widthTwips, int heightTwips) {
    const int frame = 2 * view.frameWidth();
    view.resize(widthTwips / 15 + frame, heightTwips / 15 + frame);
  }
  // Asks the widgets for their names, in layout order, so a comparison also proves that the widget
  // in the pane matches the layout.
  static QStringList Names(const ctlForkRelaySmartView& view) {
    QStringList names;
    for (const auto& pane : view.Layout().Panes()) names << view.PaneWidget(pane.id)->ControlTypeName();
    return names;
  }
  static int PaneOf(const ctlForkRelaySmartView& view, const QString& typeName) {
    for (const auto& pane : view.Layout().Panes())
      if (pane.typeName == typeName) return pane.id;
    return 0;
  }
  // Gives the first match, or -1 when there is none. The index holds until the layout changes, so
  // callers look it up again after an operation.
  static int BarOf(const ctlForkRelaySmartView& view, bool vertical, bool join) {
    const auto& bars = view.Layout().Bars();
    for (size_t index = 0; index < bars.size(); ++index)
      if (bars[index].vertical == vertical && bars[index].join == join) return static_cast<int>(index);
    return -1;
  }
  // Delivers the event straight to the widget, so its handler has run when this returns. On
  // release the held buttons are empty, because the button is no longer down.
  static void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  // A choice in the pane menu opened on the pane's title.
  static void Choose(ctlForkRelaySmartView& view, int paneId, const QString& part) {
    // The title signal comes first because it opens the menu for this pane. A failed ASSERT leaves
    // just this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop their test
    // as well.
    emit view.PaneWidget(paneId)->TitleClicked();
    ASSERT_TRUE(view.ViewMenu()->isVisible());
    QWidget* widget = view.ViewMenu()->findChild<QWidget*>(part);
    ASSERT_NE(widget, nullptr) << part.toStdString();
    if (auto* button = qobject_cast<OrvikClientCtrl2::ctlFloatButton*>(widget)) {
      emit button->Click();
    } else {
      Mouse(widget, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton);
    }
    QApplication::processEvents();
  }
};

TEST_F(ForkRelayWorkspaceTest, BuiltInLayoutShowsTheThreeViewsWithOneClosablePair) {
  auto view = OpenWorkspace(15180, 9900);
  EXPECT_EQ(Names(*view), (QStringList{"ctlForkRelayResultView", "ctlForkRelayReportView",
                                       "ctlForkRelayEntryView"}));
  EXPECT_EQ(Stored(), ctlForkRelaySmartView::DefaultText());
  EXPECT_TRUE(view->ViewVisible(QStringLiteral("ctlForkRelayView")));
  EXPECT_TRUE(view->ViewVisible(QStringLiteral("ctlForkRelayReportView")));
  EXPECT_FALSE(view->ViewVisible(QStringLiteral("ctlClassView")));
  QList<bool> closable;
  for (const auto& pane : view->Layout().Panes())
    closable << qobject_cast<OrvikClientCtrl2::ctlPaneView*>(view->PaneWidget(pane.id)->View())
                    ->IsCloseButtonShown();
  EXPECT_EQ(closable, (QList<bool>{true, false, true}));
  EXPECT_EQ(view->BarWidget(BarOf(*view, true, true))->toolTip(),
            Common::basCommonFunction::GetResourceText("RES_MESSAGE_UNITE_WINDOWS"));
}

// Stored texts that are no layout, and a host default without ";", give
// the built-in layout; a layout too small even for it is placed once and
// stored no further.
TEST_F(ForkRelayWorkspaceTest, StoredTextsThatAreNoLayoutGiveTheBuiltInOne) {
  // The rows fail for different reasons: no semicolon at all, a size without panes, a width of 0,
  // a height of 0, and a pane with four of its five fields. The built-in text also replaces the
  // bad one in the configuration.
  for (const QString& stored :
       {QStringLiteral("x"), QStringLiteral("15180,9900"), QStringLiteral("0,9900;ctlForkRelayEntryView,0,0,10,10"),
        QStringLiteral("15180,0;ctlForkRelayEntryView,0,0,10,10"),
        QStringLiteral("15180,9900;ctlForkRelayEntryView,0,0,10")}) {
    auto view = OpenWorkspace(15180, 9900, stored, QStringLiteral("no layout"));
    EXPECT_EQ(Names(*view).size(), 3) << stored.toStdString();
    EXPECT_EQ(Stored(), ctlForkRelaySmartView::DefaultText()) << stored.toStdString();
  }
  const QString host = QStringLiteral("15180,9900;ctlForkRelayReportView,0,0,15180,9900");
  auto hosted = OpenWorkspace(15180, 9900, QStringLiteral("x"), host);
  EXPECT_EQ(Names(*hosted), QStringList{"ctlForkRelayReportView"});

  // Two pixels: not even the built-in layout has room.
  auto tiny = OpenWorkspace(30, 30, QStringLiteral("x"));
  EXPECT_EQ(Stored(), ctlForkRelaySmartView::DefaultText()) << "the fallback is stored once";
  EXPECT_LT(Names(*tiny).size(), 3);
  // Showing the view again is the chance for a second write. The stored text has to stay the
  // full-size layout and not shrink to what two pixels can hold.
  tiny->hide();
  tiny->show();
  QApplication::processEvents();
  EXPECT_EQ(Stored(), ctlForkRelaySmartView::DefaultText());
}

TEST_F(ForkRelayWorkspaceTest, OnePaneGivesNoBarAndAnUnknownNameAnEntryView) {
  auto view = OpenWorkspace(15180, 9900, QStringLiteral("15180,9900;ctlSomething,0,0,15180,9900"));
  EXPECT_EQ(Names(*view), QStringList{"ctlForkRelayEntryView"});
  EXPECT_TRUE(view->Layout().Bars().empty());
  EXPECT_EQ(Stored(), QStringLiteral("15180,9900;ctlForkRelayEntryView,0,0,15180,9900"));
}

// Split, switch, join and drag, each rewriting the stored layout.
TEST_F(ForkRelayWorkspaceTest, PaneOperationsRewriteTheStoredLayout) {
  auto view = OpenWorkspace(15180, 9900);
  const int result = PaneOf(*view, "ctlForkRelayResultView");
  ASSERT_NO_FATAL_FAILURE(Choose(*view, result, QStringLiteral("lblJoge")));
  EXPECT_FALSE(view->ViewMenu()->isVisible());
  ASSERT_EQ(view->Layout().Panes().size(), 4);
  EXPECT_EQ(Names(*view).last(), QStringLiteral("ctlForkRelayEntryView"));
  // Cut at the grid line at or above the middle.
  EXPECT_EQ(view->Layout().Find(result)->rect, (Rect{30, 30, 10020, 3540}));
  // The cell of 7320 has its middle at 3660, so the cut falls on 3600: the upper pane is 3600 - 60
  // = 3540 high and the lower one runs from 3630 to 7290.
  EXPECT_EQ(view->Layout().Panes().back().rect, (Rect{30, 3630, 10020, 3660}));
  EXPECT_EQ(Stored(), view->Layout().Text());

  // The view a pane shows already: a fresh pane of it.
  QPointer<OrvikClientCtrl2::ctlView> before = view->PaneWidget(result);
  ASSERT_NO_FATAL_FAILURE(Choose(*view, result, QStringLiteral("lblView1")));
  // processEvents does not carry out deferred deletions here, so they are sent by hand before the
  // old widget is expected to be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(before.isNull());
  const int fresh = view->Layout().Panes().back().id;
  EXPECT_EQ(view->PaneWidget(fresh)->ControlTypeName(), QStringLiteral("ctlForkRelayResultView"));
  EXPECT_EQ(view->Layout().Find(fresh)->rect, (Rect{30, 30, 10020, 3540}));
  EXPECT_EQ(Stored(), view->Layout().Text());

  // The long vertical bar has two panes on its left: a right click does nothing.
  const QString beforeJoin = Stored();
  QWidget* full = view->BarWidget(BarOf(*view, true, false));
  Mouse(full, QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton);
  EXPECT_EQ(view->Layout().Panes().size(), 4);
  // The merge bar between the new result pane and the split-off entry pane joins them, keeping the upper.
  const int join = BarOf(*view, false, true);
  ASSERT_GE(join, 0);
  // Read before the click, because joining changes the list of bars. The pane above the bar
  // survives under the same id and gets its full height back.
  const int upper = view->Layout().Bars()[join].before.front();
  Mouse(view->BarWidget(join), QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton);
  QApplication::processEvents();
  ASSERT_EQ(view->Layout().Panes().size(), 3);
  EXPECT_EQ(view->Layout().Find(upper)->rect, (Rect{30, 30, 10020, 7260}));
  EXPECT_NE(Stored(), beforeJoin);
  EXPECT_EQ(Stored(), view->Layout().Text());
}

// The horizontal bar stops 1800 twips from the top of the upper panes and
// from the bottom of the report view.
TEST_F(ForkRelayWorkspaceTest, DraggingTheHorizontalBarStopsAtEighteenHundredTwips) {
  auto view = OpenWorkspace(15180, 9900);
  // Both offsets overshoot the window to hit a limit, the second from where the first drag ended.
  // Upwards the first grid line that leaves the upper panes 1800 is 1920: they become 1860 high
  // and the report view 9900 - 1920 - 60 = 7920. Downwards the line is 8040, and 9900 - 8040 - 60
  // = 1800.
  for (const auto& [offset, reportHeight] : std::vector<std::pair<int, int>>{{-9000, 7920}, {9000, 1800}}) {
    const int bar = BarOf(*view, false, false);
    QWidget* widget = view->BarWidget(bar);
    Mouse(widget, QEvent::MouseButtonPress, QPoint(10, 2), Qt::LeftButton);
    ASSERT_TRUE(view->GhostBar()->isVisible());
    Mouse(widget, QEvent::MouseMove, QPoint(10, offset / 15), Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, QPoint(10, offset / 15), Qt::LeftButton);
    QApplication::processEvents();
    const auto* report = view->Layout().Find(PaneOf(*view, "ctlForkRelayReportView"));
    const auto* result = view->Layout().Find(PaneOf(*view, "ctlForkRelayResultView"));
    EXPECT_EQ(report->rect.height, reportHeight) << offset;
    EXPECT_GE(result->rect.height, 1800);
    EXPECT_EQ(report->rect.Bottom(), 9870);
    EXPECT_EQ(Stored(), view->Layout().Text());
  }
}

// Each pane of a pair closes into the other, whichever side it lies on.
TEST_F(ForkRelayWorkspaceTest, ClosingIntoEachOfTheFourNeighbours) {
  struct Case {
    QString layout;
    QString closed;
    // The close flag names the side of the neighbour: 1 right, 2 left, 3 below, 4 above.
    qint32 flag;
  };
  // The cells fill the window, 7560 + 7620 = 15180 here and 4920 + 4980 = 9900 in the stacked
  // text, so the two panes share one whole edge.
  const QString sideBySide = QStringLiteral(
      "15180,9900;ctlForkRelayResultView,0,0,7560,9900;ctlForkRelayEntryView,7560,0,7620,9900");
  const QString stacked = QStringLiteral(
      "15180,9900;ctlForkRelayResultView,0,0,15180,4920;ctlForkRelayEntryView,0,4920,15180,4980");
  for (const Case& c : {Case{sideBySide, "ctlForkRelayResultView", 1}, Case{sideBySide, "ctlForkRelayEntryView", 2},
                        Case{stacked, "ctlForkRelayResultView", 3}, Case{stacked, "ctlForkRelayEntryView", 4}}) {
    auto view = OpenWorkspace(15180, 9900, c.layout);
    const int id = PaneOf(*view, c.closed);
    const auto* pane = view->Layout().Find(id);
    ASSERT_EQ(pane->closeFlag, c.flag);
    // The pane leaves the layout while the signal runs, so flag and neighbour are taken from it
    // beforehand and the checks afterwards use c.flag.
    qint32 flag = pane->closeFlag;
    QObject* near = view->PaneWidget(pane->nearId);
    emit view->PaneWidget(id)->CloseClicked(flag, near);
    QApplication::processEvents();
    ASSERT_EQ(view->Layout().Panes().size(), 1) << c.flag;
    EXPECT_EQ(view->Layout().Panes().front().rect, (Rect{30, 30, 15120, 9840})) << c.flag;
    EXPECT_EQ(Stored(), view->Layout().Text());
  }
}

// The main window's workspace: its screenshots, and a split one comes back
// after the program starts again.
TEST_F(ForkRelayWorkspaceTest, TheMainWindowKeepsItsWorkspaceAcrossARestart) {
  ctlForkRelaySmartView& smart = *viewer->SmartView();
  EXPECT_EQ(Names(smart).size(), 3);
  EXPECT_TRUE(SaveWindowScreenshot(*viewer, QStringLiteral("frmForkRelayMain-workspace")));
  emit smart.PaneWidget(PaneOf(smart, "ctlForkRelayEntryView"))->TitleClicked();
  EXPECT_TRUE(SaveWindowScreenshot(*viewer, QStringLiteral("frmForkRelayMain-pane-menu")));
  emit smart.PaneWidget(PaneOf(smart, "ctlForkRelayEntryView"))->TitleClicked();
  EXPECT_FALSE(smart.ViewMenu()->isVisible()) << "a second title click hides the menu";
  ASSERT_NO_FATAL_FAILURE(Choose(smart, PaneOf(smart, "ctlForkRelayEntryView"), QStringLiteral("lblView2")));
  ASSERT_NO_FATAL_FAILURE(Choose(smart, PaneOf(smart, "ctlForkRelayResultView"), QStringLiteral("lblSayu")));
  EXPECT_TRUE(SaveWindowScreenshot(*viewer, QStringLiteral("frmForkRelayMain-split-workspace")));
  // Text and names are copied because smart refers into the viewer, which is destroyed below.
  const QString stored = Stored(QStringLiteral("FORK_RELAY"));
  const QStringList names = Names(smart);
  EXPECT_EQ(names.size(), 4);
  EXPECT_EQ(stored, smart.Layout().Text());
  viewer->close();
  // The first viewer is gone before the next one opens. The root is not started again, so what
  // comes back can stem from the saved configuration but not from the old window.
  viewer.reset();
  OpenViewer();
  Connect();
  EXPECT_EQ(Names(*viewer->SmartView()), names);
  EXPECT_EQ(viewer->SmartView()->Layout().Text(), stored);
}

}  // namespace
}  // namespace OrvikForkRelay2
