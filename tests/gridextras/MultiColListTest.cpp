/*
 * Tests the multi-column list through its own interface and, for colours and rows, through the
 * grid inside it. Grid row 0 holds the titles, so list row n is grid row n + 1. Colours are
 * numbers with red in the lowest byte, and column widths are in twips, 15 to the pixel. The
 * fixture shows a list of three columns and three rows at a fixed size, on which the striping and
 * width figures depend.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "gridextras/FlexGrid.h"
#include "gridextras/MemoryPropertyBag.h"
#include "gridextras/MultiColList.h"
#include "platform/RuntimeError.h"

namespace {

using namespace GridExtras;

class MultiColListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(500, 300);
    list.SetCols(3);
    list.SetListCount(3);
    list.show();
    QApplication::processEvents();
  }

  // The colour painted in the middle of a list row's first cell.
  QColor Painted(int listRow) {
    // Looks at real pixels instead of the stored cell colour, so it also catches a repaint that
    // never took place. The middle of the cell shows the background because the tests that use
    // this put no text into the list.
    FlexGrid* grid = list.MainGrid();
    const QRect cell = grid->CellRectPixels(listRow + 1, 0);
    const QImage image = grid->grab().toImage();
    return image.pixelColor(cell.center());
  }

  MultiColList list;
};

// List rows with an even index are light and those with an odd index dark. 0x0000FF is red, since
// the lowest byte is red, and therefore equals QColor(255, 0, 0).
TEST_F(MultiColListTest, RowsAreStripedAndEachColourPropertyChangesItsOwnRows) {
  const QColor light(255, 255, 255);
  const QColor dark(0xF0, 0xF0, 0xF0);
  EXPECT_EQ(Painted(0), light);
  EXPECT_EQ(Painted(1), dark);
  EXPECT_EQ(Painted(2), light);
  list.SetBackColorDark(0x0000FFu);
  EXPECT_EQ(Painted(0), light);
  EXPECT_EQ(Painted(1), QColor(255, 0, 0));
  list.SetBackColorLight(0x00FF00u);
  EXPECT_EQ(Painted(0), QColor(0, 255, 0));
  EXPECT_EQ(Painted(1), QColor(255, 0, 0));
  EXPECT_EQ(Painted(2), QColor(0, 255, 0));
  // The light colour also fills the empty area of the grid and the fixed grid lines, so these
  // blend in with it.
  EXPECT_EQ(list.MainGrid()->BackColorBkg(), 0x00FF00u);
  EXPECT_EQ(list.MainGrid()->GridColorFixed(), 0x00FF00u);
  // The text colour is used for the selected row as well, and setting it must leave the background
  // alone.
  list.SetForeColor(0x123456u);
  EXPECT_EQ(list.MainGrid()->ForeColorSel(), 0x123456u);
  EXPECT_EQ(list.MainGrid()->BackColor(), 0x00FF00u);
}

TEST_F(MultiColListTest, ListCountKeepsItemDataOnlyForItsOwnValue) {
  list.SetItemData(1, 42);
  list.SetList(1, 0, QStringLiteral("kept"));
  // Writing the current count again keeps the item data; this is the exception that the loop below
  // contrasts with.
  list.SetListCount(3);
  EXPECT_EQ(list.ItemData(1).toInt(), 42);
  // Growing to 4 and shrinking to 2 both discard the item data, even of rows that remain, while
  // the cell texts survive. The data is therefore set anew in each round.
  for (int count : {4, 2}) {
    list.SetItemData(1, 42);
    list.SetListCount(count);
    EXPECT_FALSE(list.ItemData(1).isValid()) << count;
    EXPECT_EQ(list.List(1, 0), QStringLiteral("kept"));
  }
  // One spare element at index ListCount, none beyond it.
  list.SetItemData(2, QStringLiteral("spare"));
  EXPECT_EQ(list.ItemData(2).toString(), QStringLiteral("spare"));
  // The count is 2 by now, so index 2 is the spare element and 3 is the first that fails.
  EXPECT_THROW(list.ItemData(3), Platform::RuntimeError);
  EXPECT_THROW(list.SetItemData(-1, 1), Platform::RuntimeError);
}

TEST_F(MultiColListTest, ClearAlwaysRepaintsAndDiscards) {
  list.SetCols(3);
  list.SetListCount(5);
  list.SetTitle(0, QStringLiteral("Class"));
  list.SetItemData(0, 7);
  // Paints a single cell by hand, to prove that Clear restores the striping over it.
  list.MainGrid()->SetCellBackColor(1, 0, 0x0000FFu);
  list.SetColWidth(2, -1);
  QStringList changed;
  QObject::connect(&list, &MultiColList::PropertyChanged,
                   [&changed](const QString& name) { changed << name; });
  list.Clear();
  EXPECT_EQ(list.Title(0), QString());
  EXPECT_FALSE(list.ItemData(0).isValid());
  // Grid row 2 is list row 1 and hence dark. Grid row 1 reads 0 instead of the red set before.
  EXPECT_EQ(list.MainGrid()->CellBackColor(2, 0), 0xF0F0F0u);
  EXPECT_EQ(list.MainGrid()->CellBackColor(1, 0), 0u);
  // Cols is announced although it was 3 before as well, so listeners must not take the signal as
  // proof of a new value.
  EXPECT_EQ(changed, (QStringList{"Cols", "ListCount"}));
  // The fitted column is fixed now: a resize leaves it alone.
  const int width = list.ColWidth(2);
  list.resize(700, 300);
  EXPECT_EQ(list.ColWidth(2), width);
}

TEST_F(MultiColListTest, FittedColumnsFollowAResizeAndFixedOnesKeepTheirWidth) {
  // A width of -1 asks for the column to be fitted to the space the others leave, so the fixed
  // widths are set first.
  list.SetColWidth(0, 1500);
  list.SetColWidth(1, 1200);
  list.SetColWidth(2, -1);
  // 500 pixels are 7,500 twips: 7,500 - 1,500 - 1,200 - 480.
  EXPECT_EQ(list.ColWidth(2), 4320);
  list.resize(600, 300);
  // 600 pixels are 9,000 twips: 9,000 - 1,500 - 1,200 - 480 = 5,820.
  EXPECT_EQ(list.ColWidth(2), 5820);
  EXPECT_EQ(list.ColWidth(0), 1500);
  EXPECT_EQ(list.ColWidth(1), 1200);
  // An explicit width ends the fitting, and the next resize no longer touches the column.
  list.SetColWidth(2, 900);
  list.resize(500, 300);
  EXPECT_EQ(list.ColWidth(2), 900);
}

TEST_F(MultiColListTest, FittingOnANarrowGridGives960) {
  list.resize(200, 300);  // 3,000 twips
  list.SetColWidth(0, 1500);
  list.SetColWidth(1, 1200);
  list.SetColWidth(2, -1);
  // 3,000 - 1,500 - 1,200 - 480 would be -180, so the column gets the fixed 960 instead.
  EXPECT_EQ(list.ColWidth(2), 960);
  // Columns run from 0 to 2, and the index is checked for a fitting request too.
  EXPECT_THROW(list.SetColWidth(3, -1), Platform::RuntimeError);
}

// Visible acts on the inner grid while the list widget itself stays shown. A new colour or count
// repaints the grid, and this must not bring it back.
TEST_F(MultiColListTest, VisibleFalseHidesOnlyTheGridAlsoAfterARepaint) {
  list.SetVisible(false);
  EXPECT_TRUE(list.isVisible());
  EXPECT_TRUE(list.MainGrid()->isHidden());
  list.SetBackColorDark(0x00FFFFu);
  list.SetListCount(6);
  EXPECT_TRUE(list.MainGrid()->isHidden());
  list.SetVisible(true);
  EXPECT_FALSE(list.MainGrid()->isHidden());
}

TEST_F(MultiColListTest, SavedPropertiesRoundTripWithoutDefaults) {
  MultiColList fresh;
  MemoryPropertyBag defaults;
  // The bag is still empty, so reading falls back to the defaults: three columns and five rows.
  fresh.ReadProperties(defaults);
  fresh.WriteProperties(defaults);
  EXPECT_TRUE(defaults.Keys().isEmpty()) << defaults.Keys().join(',').toStdString();
  EXPECT_EQ(fresh.Cols(), 3);
  EXPECT_EQ(fresh.ListCount(), 5);

  list.SetTitleBackColor(0x112233u);
  list.SetBackColorDark(0x445566u);
  list.SetListCount(9);
  MemoryPropertyBag saved;
  list.WriteProperties(saved);
  // Cols is missing because the fixture's three columns equal the default; the keys that differ
  // come in a fixed order.
  EXPECT_EQ(saved.Keys(), (QStringList{"TitleBackColor", "BackColorDark", "ListCount"}));
  MultiColList loaded;
  loaded.ReadProperties(saved);
  EXPECT_EQ(loaded.TitleBackColor(), 0x112233u);
  EXPECT_EQ(loaded.BackColorDark(), 0x445566u);
  EXPECT_EQ(loaded.ListCount(), 9);
  EXPECT_EQ(loaded.MainGrid()->Rows(), 10);
  // Grid row 2 is list row 1, so loading has also painted the stripes in the dark colour just
  // read.
  EXPECT_EQ(loaded.MainGrid()->CellBackColor(2, 1), 0x445566u);
}

}  // namespace
