/*
 * Tests a pane view whose body is a grid: what clicks and double-clicks report, when the grid
 * follows the pane's size, and how the body is refilled. Mouse input goes to the grid's viewport,
 * and the reports come back through signals, a listener or the client system, where the tests log
 * them. The refresh tests emit the start and finish signals of a data system themselves and count
 * the fills that follow. The last fixture-free test covers the table model alone.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <stdexcept>

#include "client/data/clsDataSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/RecordingPaneViewListener.h"
#include "controls/shell/ctlPaneView.h"
#include "support/InstalledTexts.h"
#include "support/WidgetInput.h"
#include "support/PaneBand.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;

// A pane view over a model grid of three runners, the second of which
// names no object, with the least heights of the not-yet-returned list.
class GridPaneView : public ctlPaneView {
 public:
  // The pane is the parent of the grid and the table and so deletes both.
  GridPaneView()
      : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_NOT_FINISH_LIST_VIEW"), 600, nullptr),
        grid(new ModelGrid(this)),
        table(new ModelGridTable(this)) {
    table->SetColumns({QStringLiteral("No"), QStringLiteral("Name")});
    table->SetRows({{QStringLiteral("(007)"), QStringLiteral("Ann")},
                    {QString(), QStringLiteral("nobody")},
                    {QStringLiteral("(1234)"), QStringLiteral("Bo")}});
    grid->setModel(table);
    grid->SetColumnWidths({600, 1200});
    SetBody(grid);
    SetHiddenTitleMinimumHeight(400);
    // Turns the number text of a row into an identity: "(007)" loses its brackets, reads as 7 and
    // gives RUNNER_7. The empty text of row 2 and the header text "No" both read as 0 and give an
    // empty identity, which means that the row has no object.
    const auto runnerOfRow = [this](int row) {
      const QString number = table->Text(row, 0).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
      return number.toInt() > 0 ? QStringLiteral("RUNNER_%1").arg(number.toInt()) : QString();
    };
    SetRowObjects(runnerOfRow, runnerOfRow);
  }
  using ctlPaneView::FollowRefreshCycle;
  using ctlPaneView::HideTitleBand;
  using ctlPaneView::RefillHidden;
  using ctlPaneView::SetObjectWindowSystem;

  ModelGrid* grid;
  ModelGridTable* table;
};

// The point is in viewport coordinates, so it has to be sent to the grid's viewport and not to the
// grid itself.
QPoint CellCentre(QTableView* grid, int row) {
  return grid->visualRect(grid->model()->index(row, 1)).center();
}

class PaneViewGridTest : public ::testing::Test {
 protected:
  // Sized and shown first, so that the grid is laid out and the cell centres are real points to
  // click.
  void SetUp() override {
    view.resize(400, 300);
    view.show();
    QObject::connect(&view, &ctlPaneView::ObjectClicked,
                     [this](const QString& id) { raised << QStringLiteral("object ") + id; });
    QObject::connect(&view, &ctlPaneView::TitleClicked,
                     [this] { raised << QStringLiteral("title"); });
  }
  void Click(int row, Qt::MouseButton button = Qt::LeftButton) {
    ClickWidgetAt(view.grid->viewport(), CellCentre(view.grid, row), button);
  }

  // Stands before the view, so the texts are installed when the view is constructed and removed
  // after it is gone.
  InstalledTexts texts;
  GridPaneView view;
  QStringList raised;
};

TEST_F(PaneViewGridTest, ClickSelectsOneWholeRowAndReportsItsObjectOnlyForAnObjectRow) {
  struct Case {
    int row;
    QStringList reports;
  };
  const Case cases[] = {
      {1, {QStringLiteral("object RUNNER_7")}},
      {3, {QStringLiteral("object RUNNER_1234")}},
      {2, {}},  // a row that names no object
      {0, {}},  // the header
  };
  for (const Case& c : cases) {
    raised.clear();
    // A selection dragged over several rows first.
    view.grid->selectionModel()->select(
        QItemSelection(view.table->index(1, 0), view.table->index(3, 1)),
        QItemSelectionModel::ClearAndSelect);
    Click(c.row);
    EXPECT_EQ(raised, c.reports) << "row " << c.row;
    // selectedRows lists a row only when its cells in every column are selected. One entry
    // therefore proves both that the whole row is selected and that the earlier selection over
    // three rows is gone.
    const QModelIndexList rows = view.grid->selectionModel()->selectedRows();
    if (c.row > 0) {
      ASSERT_EQ(rows.size(), 1) << "row " << c.row;
      EXPECT_EQ(rows.first().row(), c.row);
    }
  }
}

TEST_F(PaneViewGridTest, ReportsGoToTheListenerAloneOnceOneIsSetAndARightPressIsATitleReport) {
  RecordingPaneViewListener listener;
  view.setEventListenerObject(&listener);
  Click(1);
  // Row 3 does name an object, so a left press would report RUNNER_1234; the right press gives the
  // first "title", and the click on the label gives the second.
  Click(3, Qt::RightButton);
  ClickWidgetAt(view.findChild<QWidget*>(QStringLiteral("lblTitle")), QPoint(3, 3));
  EXPECT_EQ(listener.calls, (QStringList{"object RUNNER_7", "title", "title"}));
  EXPECT_TRUE(raised.isEmpty());
}

TEST_F(PaneViewGridTest, DoubleClickOpensTheRowsObjectThroughTheClientSystemAndNothingElse) {
  OrvikClient2::clsClientSystem clientSystem;
  QVariantList asked;
  QObject shownElsewhere;
  // Naming another form as the answer keeps the library from opening a window of its own, so the
  // test sees just the request.
  QObject::connect(&clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                   [&](const QVariant& value, QObject*& useAnotherForm) {
                     asked << value;
                     useAnotherForm = &shownElsewhere;
                   });
  view.SetObjectWindowSystem(&clientSystem);
  for (int row : {0, 2, 3}) DoubleClickWidgetAt(view.grid->viewport(), CellCentre(view.grid, row));
  EXPECT_EQ(asked, QVariantList{QStringLiteral("RUNNER_1234")})
      << "the header and a row without an object open nothing";
}

TEST_F(PaneViewGridTest, GridFollowsTheSizeOnlyFromTheLeastHeightOfItsTitleState) {
  struct Case {
    bool titleHidden;
    int heightTwips;
    bool placed;
  };
  // The least height is 600 twips with the title shown and 400 with it hidden. The same 500 twips
  // thus leaves the grid alone in the second case and places it in the third.
  const Case cases[] = {
      {false, 700, true}, {false, 500, false}, {true, 500, true}, {true, 300, false}};
  for (const Case& c : cases) {
    // A fresh pane for each case, since hiding the title band would carry over into the next one.
    GridPaneView pane;
    pane.resize(400, 200);
    pane.show();
    if (c.titleHidden) pane.HideTitleBand();
    // Taken after the first layout, so an unchanged geometry below means that the second resize
    // was ignored, not that the grid was never placed.
    const QRect before = pane.grid->geometry();
    pane.resize(360, ToPixels(c.heightTwips));
    if (c.placed) {
      // Below the band, which is 255 twips high or more where its title needs it.
      const int top = c.titleHidden ? 0 : TestSupport::TitleBandBottom(pane);
      EXPECT_EQ(pane.grid->geometry(), QRect(0, top, 360, ToPixels(c.heightTwips) - top))
          << c.heightTwips << " twips, title hidden " << c.titleHidden;
    } else {
      EXPECT_EQ(pane.grid->geometry(), before)
          << c.heightTwips << " twips, title hidden " << c.titleHidden;
    }
  }
}

TEST_F(PaneViewGridTest, CloseButtonStaysWhereItWasOnceTheTitleIsHidden) {
  QWidget* close = view.findChild<QWidget*>(QStringLiteral("imgClose"));
  const QPoint before = close->pos();
  view.HideTitleBand();
  // Halves the width from 400, so a button that still followed the right edge would have moved.
  view.resize(200, 300);
  EXPECT_EQ(close->pos(), before);
}

TEST_F(PaneViewGridTest, RefillRunsWithTheGridHiddenAndShowsItAgainEvenAfterAFailure) {
  bool hiddenWhileFilling = false;
  // isHidden looks at the grid's own hidden state, whereas the isVisible check afterwards also
  // needs the pane itself to be on screen.
  view.RefillHidden([&] { hiddenWhileFilling = view.grid->isHidden(); });
  EXPECT_TRUE(hiddenWhileFilling);
  EXPECT_TRUE(view.grid->isVisible());

  // The exception passes through to the caller, but the grid must be visible and repainting by
  // then, or one bad fill would leave the pane blank.
  EXPECT_THROW(view.RefillHidden([] { throw std::runtime_error("broken data"); }),
               std::runtime_error);
  EXPECT_TRUE(view.grid->isVisible());
  EXPECT_TRUE(view.grid->updatesEnabled());
}

TEST(ModelGridTableTest, AnEmptyListLeavesOneBlankRowUnderTheHeader) {
  ModelGridTable table;
  table.SetColumns({QStringLiteral("A"), QStringLiteral("B")});
  table.SetRows({{QStringLiteral("x")}});
  EXPECT_EQ(table.Text(1, 1), QString()) << "a missing text is empty";
  table.SetRows({});
  // The header and the blank row. The column titles survive the emptying, as the next check shows.
  EXPECT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.Text(0, 1), QStringLiteral("B"));
  EXPECT_EQ(table.Text(1, 0), QString());
  EXPECT_FALSE(table.flags(table.index(0, 0)) & Qt::ItemIsSelectable);
}

// Within one refresh cycle of the data system the body is filled once: by
// whatever filled it during the cycle (a selector refilled and clicked), else
// at the cycle's end; a fill before the cycle does not count for it.
TEST_F(PaneViewGridTest, ARefreshCycleFillsTheBodyOnce) {
  struct Case {
    const char* name;
    bool fillBeforeCycle;
    bool fillDuringCycle;
    int fillsAtEnd;
  };
  const Case cases[] = {
      {"nothing filled it during the cycle", false, false, 1},
      {"a selector filled it during the cycle", false, true, 0},
      {"a fill before the cycle counts for no cycle", true, false, 1},
  };
  for (const Case& c : cases) {
    // Declared before the pane, so it is destroyed after the pane that follows it.
    OrvikClient2::clsDataSystem dataSystem;
    GridPaneView cycleView;
    int endFills = 0;
    cycleView.FollowRefreshCycle(&dataSystem, [&] { ++endFills; });
    // The filler does nothing, because going through RefillHidden is what counts as a fill. It
    // does not raise endFills, which counts the cycle-end callback alone.
    const auto selectorFill = [&] { cycleView.RefillHidden([] {}); };
    if (c.fillBeforeCycle) selectorFill();
    emit dataSystem.StartRefreshEvent();
    if (c.fillDuringCycle) selectorFill();
    emit dataSystem.FinishRefreshEvent();
    EXPECT_EQ(endFills, c.fillsAtEnd) << c.name;
    // The next cycle starts afresh.
    emit dataSystem.StartRefreshEvent();
    emit dataSystem.FinishRefreshEvent();
    // Nothing fills the body in this second cycle, so its end adds exactly one fill: the selector
    // case goes from 0 to 1, the other two from 1 to 2.
    EXPECT_EQ(endFills, c.fillsAtEnd + 1) << c.name << ", next cycle";
  }
}

// A fill that fails at the cycle's end stays in its handler, shows the body
// again and leaves the next cycle to fill.
TEST_F(PaneViewGridTest, AFailedFillAtTheCyclesEndLeavesTheNextCycleToFill) {
  OrvikClient2::clsDataSystem dataSystem;
  int attempts = 0;
  view.FollowRefreshCycle(&dataSystem, [&] {
    // Only the first attempt throws, so a second attempt shows that the failed fill did not count
    // for the next cycle.
    if (++attempts == 1) throw std::runtime_error("the data went away");
  });
  emit dataSystem.StartRefreshEvent();
  emit dataSystem.FinishRefreshEvent();
  EXPECT_EQ(attempts, 1);
  EXPECT_TRUE(view.grid->isVisible());
  emit dataSystem.StartRefreshEvent();
  emit dataSystem.FinishRefreshEvent();
  EXPECT_EQ(attempts, 2);
}

}  // namespace
}  // namespace OrvikClientCtrl2
