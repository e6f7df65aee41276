/*
 * Drives a real list box widget and reads the outcome from the table inside it. Added items are
 * first held by the control and reach the table's cells at RefreshView, whereas a new list index
 * highlights its row at once. The fixture shows the list, finds the table and offers helpers that
 * fill the one and read the other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTableWidget>

#include "common/ctlListBox.h"
#include "platform/RuntimeError.h"
#include "support/CutTexts.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace {

using Common::ctlListBox;

class ListBoxTest : public ::testing::Test {
 protected:
  // The inner table is found by its object name, so renaming it breaks every test here. A failed
  // ASSERT in SetUp keeps the test body from running with a null grid.
  void SetUp() override {
    list.resize(200, 100);
    list.show();
    grid = list.findChild<QTableWidget*>(QStringLiteral("grdMain"));
    ASSERT_NE(grid, nullptr);
  }
  // The numbers start at 100 so that an item's data cannot be mistaken for its index.
  void Fill(int count) {
    for (int i = 0; i < count; ++i) list.AddItem(QStringLiteral("Item %1").arg(i), 100 + i);
    list.RefreshView();
  }
  QStringList ShownTexts() const {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) texts << grid->item(row, 0)->text();
    return texts;
  }
  bool RowHighlighted(int row) const {
    return grid->selectionModel()->isRowSelected(row, QModelIndex());
  }

  ctlListBox list;
  // Belongs to the list, which deletes it; the fixture only borrows the pointer.
  QTableWidget* grid = nullptr;
};

TEST_F(ListBoxTest, NewListIsEmptyAndHiddenUntilTheFirstRefresh) {
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_FALSE(grid->isVisible());
  EXPECT_EQ(grid->columnCount(), 1);
  EXPECT_FALSE(grid->showGrid());
  list.RefreshView();
  EXPECT_TRUE(grid->isVisible());
}

TEST_F(ListBoxTest, ItemsAppearOnlyAtTheNextRefresh) {
  Fill(2);
  list.AddItem(QStringLiteral("Late"), 7);
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(ShownTexts(), QStringList({"Item 0", "Item 1"}));
  list.RefreshView();
  EXPECT_EQ(ShownTexts(), QStringList({"Item 0", "Item 1", "Late"}));
  // The item's number travels in the cell's user role.
  EXPECT_EQ(grid->item(2, 0)->data(Qt::UserRole).toInt(), 7);
}

TEST_F(ListBoxTest, ListIndexIsClampedAndHighlightsItsRow) {
  Fill(3);
  struct Case {
    int written;
    int expected;
  };
  // With three items, 10 is cut to the last index 2 and -5 becomes -1, for which no row may stay
  // highlighted. The cases run on one list, so each must also clear the highlight before it.
  for (const Case& c : {Case{1, 1}, Case{10, 2}, Case{0, 0}, Case{-5, -1}}) {
    SCOPED_TRACE(c.written);
    list.setListIndex(c.written);
    EXPECT_EQ(list.ListIndex(), c.expected);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(RowHighlighted(row), row == c.expected);
  }
}

TEST_F(ListBoxTest, RefreshHighlightsTheCurrentItemOnlyWhenThereIsOne) {
  Fill(3);
  EXPECT_TRUE(grid->selectionModel()->selectedRows().isEmpty());
  list.setListIndex(1);
  list.RefreshView();
  EXPECT_TRUE(RowHighlighted(1));
  EXPECT_EQ(grid->currentRow(), 1);
}

// Shrinking to two items pulls the index from 2 to 1. Growing adds items with empty text and
// number 0, and SetItem beyond the end changes nothing. Clear hides the grid without waiting for a
// refresh.
TEST_F(ListBoxTest, ListCountKeepsTheFirstItemsAndAddsEmptyOnes) {
  Fill(3);
  list.setListIndex(2);
  list.setListCount(2);
  EXPECT_EQ(list.ListIndex(), 1);
  list.setListCount(4);
  list.SetItem(3, QStringLiteral("Last"), 9);
  list.SetItem(8, QStringLiteral("Outside"), 1);
  list.RefreshView();
  EXPECT_EQ(ShownTexts(), QStringList({"Item 0", "Item 1", "", "Last"}));
  EXPECT_EQ(grid->item(2, 0)->data(Qt::UserRole).toInt(), 0);
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_FALSE(grid->isVisible());
}

TEST_F(ListBoxTest, UserClickSelectsTheRowAndRaisesClick) {
  Fill(3);
  int clicks = 0;
  QObject::connect(&list, &ctlListBox::Click, [&clicks] { ++clicks; });
  list.setListIndex(0);
  list.RefreshView();
  // Setting the index from code does not raise Click; only the user's click does.
  EXPECT_EQ(clicks, 0);

  ClickWidgetAt(grid->viewport(), grid->visualItemRect(grid->item(2, 0)).center());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_TRUE(RowHighlighted(2));
}

// Qt does not support exceptions leaving an event handler, so the control has to stop what a
// connected slot throws. The clicked row stays selected all the same.
TEST_F(ListBoxTest, AHostFailingOnTheClickNeverReachesTheEventLoop) {
  Fill(3);
  QObject::connect(&list, &ctlListBox::Click, [] {
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, QStringLiteral("host"));
  });
  EXPECT_NO_THROW(ClickWidgetAt(grid->viewport(), grid->visualItemRect(grid->item(1, 0)).center()));
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListBoxTest, SelectedRowBelowTheVisibleOnesIsScrolledIntoView) {
  Fill(50);
  const int height = grid->viewport()->height();
  list.setListIndex(1);
  // Row 1 is already visible, so selecting it must not scroll.
  EXPECT_EQ(grid->verticalScrollBar()->value(), 0);

  list.setListIndex(30);
  const int top = grid->rowViewportPosition(30);
  EXPECT_GE(top, 0);
  EXPECT_LE(top + grid->rowHeight(30), height);
  // As many rows as fit are shown above it: one more would push it out.
  const int firstShown = grid->verticalScrollBar()->value();
  // The scroll value serves as the number of the first row shown. With rows of 20 pixels and a
  // height of 90, four rows take 80, and a fifth would need 100.
  EXPECT_GT(top + grid->rowHeight(30) - grid->rowViewportPosition(firstShown - 1), height);
  SaveWindowScreenshot(list, QStringLiteral("ctlListBox"));
}

TEST_F(ListBoxTest, TheColumnSpansTheGridAndGrowsSoThatALongItemShowsWhole) {
  Fill(2);
  EXPECT_EQ(grid->columnWidth(0), grid->viewport()->width());
  list.AddItem(QStringLiteral("Runner 104, Orienteering Club Nordwest - card 8001092"), 3);
  list.RefreshView();
  EXPECT_THAT(TestSupport::CutTexts(list), ::testing::IsEmpty());
  EXPECT_GT(grid->columnWidth(0), grid->viewport()->width());
  // The width must follow the present items, not the widest one ever held.
  list.Clear();
  Fill(1);
  EXPECT_EQ(grid->columnWidth(0), grid->viewport()->width()) << "narrow again";
}

TEST_F(ListBoxTest, BackColorReachesTheGridAndTheControl) {
  const QColor color(240, 230, 200);
  list.setBackColor(color);
  EXPECT_EQ(list.BackColor(), color);
  EXPECT_EQ(list.palette().color(QPalette::Window), color);
  QFont font = list.font();
  font.setPointSize(15);
  list.setFont(font);
  EXPECT_EQ(list.Font().pointSize(), 15);
  list.setEnabled(false);
  EXPECT_FALSE(list.Enabled());
}

// Numbers 0 to 8 in these cases fit three times the horizontal place plus the vertical one: 7 = 2
// * 3 + 1 is right and vertically centred. 9 lies outside that and gives left, vertically centred.
TEST_F(ListBoxTest, ListAlignTakesTheGridsAlignmentNumbers) {
  struct Case {
    int number;
    Qt::Alignment alignment;
  };
  Fill(1);
  for (const Case& c :
       {Case{0, Qt::AlignLeft | Qt::AlignTop}, Case{4, Qt::AlignCenter},
        Case{7, Qt::AlignRight | Qt::AlignVCenter}, Case{8, Qt::AlignRight | Qt::AlignBottom},
        Case{9, Qt::AlignLeft | Qt::AlignVCenter}}) {
    SCOPED_TRACE(c.number);
    list.setListAlign(c.number);
    // The alignment reaches existing cells at once, and the refresh that follows must not reset
    // it.
    EXPECT_EQ(Qt::Alignment(grid->item(0, 0)->textAlignment()), c.alignment);
    list.RefreshView();
    EXPECT_EQ(Qt::Alignment(grid->item(0, 0)->textAlignment()), c.alignment);
  }
}

}  // namespace
