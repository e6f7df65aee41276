/*
 * Drives the test card list through several network nodes: cards are read in test mode at the
 * root, and the expected texts are taken from the desk's card table and lap data. ReadTestAtRoot
 * is the gate between the two, as it returns only once the new card has reached the desk or the
 * wait has failed. ReadABC builds on it to give a fixed list of three cards. The views are then
 * compared row by row with that data, newest card first, while positions in the card table follow
 * the order of reading.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "client/entities/clsLapData.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/cardviews/ctlTestCardView.h"
#include "controls/cardviews/frmTestCardInfo.h"
#include "controls/cardviews/frmTestCardList.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ctlView.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Cards read in test mode at the root, seen by the desk's views.
class TestCardListTest : public ReadCardNetworkTest {
 protected:
  void ReadTestAtRoot(std::shared_ptr<OrvikClient2::clsPhysicalCardData> card) {
    const auto table = Cards(desk).TestCardTable();
    // The desk may have no test card table before the first read, so a null table counts as zero
    // cards.
    const int before = table ? table->Count() : 0;
    root.clientSystem.CardManagerObject()->ManageTestCard(card, true, true, false);
    // The wait asks for exactly one card more, so a read that added two cards would fail as well
    // as one that never arrived.
    ASSERT_TRUE(NetViewsTest::WaitFor([&] {
      const auto now = Cards(desk).TestCardTable();
      return now && now->Count() == before + 1;
    }));
  }
  // A: an Emit card; B: SPORTident card 123; C: Emit card 12345 whose
  // units 31 and 45 report a low battery.
  void ReadABC() {
    // An ASSERT in a helper leaves only that helper, so each call is wrapped to stop here, and
    // callers wrap ReadABC in turn.
    ASSERT_NO_FATAL_FAILURE(ReadTestAtRoot(EmitRunOfA(500001, Hms(9, 0, 0))));
    ASSERT_NO_FATAL_FAILURE(ReadTestAtRoot(PhysicalSI(WithNumber(Runner104Card(), 123))));
    ASSERT_NO_FATAL_FAILURE(
        ReadTestAtRoot(EmitRunOfA(12345, Hms(9, 30, 0), QStringLiteral("EPT"), {31, 45})));
  }
  // Positions start at 1 in reading order, while the grid shows the newest card first. After
  // ReadABC, position 1 is card A in grid row 3 and position 3 is card C in grid row 1. The
  // const_cast lets this const method pass the desk to Cards.
  QString TestCardId(int position) const {
    return Cards(const_cast<NetViewsTest::Program&>(desk))
        .TestCardTable()
        ->Item(position)
        ->ObjectId();
  }
  // The detail the lap data of a test card gives for its memo column.
  QString DetailOf(const QString& cardId) {
    // A card without lap data gives an empty text rather than a failure.
    const auto laps = desk.clientSystem.DataSystemObject()->LapData(cardId, false);
    return laps ? laps->TestRunDetail() : QString();
  }
  // Row 0 holds the headings, so the data starts at row 1. A list without cards still has one
  // blank row and yields one empty text, not an empty list.
  static QStringList CardNumbers(const ModelGridTable& grid) {
    QStringList numbers;
    for (int row = 1; row < grid.rowCount(); ++row) numbers << grid.Text(row, 1);
    return numbers;
  }
  // Emits the grid's own signal instead of sending mouse events, so the cell needs no place on the
  // screen.
  static void DoubleClick(ctlTestCardView& view, int row, int column) {
    emit view.Grid()->doubleClicked(view.Table().index(row, column));
  }
  static QList<QWidget*> InfoWindows() {
    return OpenWindowList::Windows(QStringLiteral("frmTestCardInfo"));
  }
};

TEST_F(TestCardListTest, TheLatestCardStandsFirstAndADoubleClickOpensItsWindow) {
  QWidget pane;
  pane.resize(ToPixels(12000), ToPixels(3000));
  auto* host = qobject_cast<ctlView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlView"), &pane));
  ASSERT_NE(host, nullptr);
  host->setGeometry(pane.rect());
  ASSERT_TRUE(host->SetView(ovtTestCardView));
  auto* view = qobject_cast<ctlTestCardView*>(host->View());
  ASSERT_NE(view, nullptr);
  // The client system is set on the host after the view is in place, so the host has to hand it on
  // to the view it already holds.
  host->setClientSystemObject(&desk.clientSystem);
  const ModelGridTable& grid = view->Table();
  // Nothing read yet: one empty data row.
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(CardNumbers(grid), QStringList{QString()});

  ASSERT_NO_FATAL_FAILURE(ReadABC());
  // Card numbers stand in angle brackets and are padded to four digits: 123 becomes <0123>, while
  // 12345 stays as it is.
  EXPECT_EQ(CardNumbers(grid), (QStringList{"<12345>", "<0123>", "<500001>"}));
  EXPECT_EQ(view->Grid()->currentIndex().row(), 1);
  // A SPORTident card keeps no read time.
  EXPECT_EQ(grid.Text(2, 0), QStringLiteral("--:--:--"));
  // The shown time lies 39 minutes after the time given to EmitRunOfA: 9:30:00 gives 10:09:00
  // here, and 9:00:00 gives 9:39:00 in row 3, with no leading zero for the hour.
  EXPECT_EQ(grid.Text(1, 0), QStringLiteral("10:09:00"));
  EXPECT_EQ(grid.Text(3, 0), QStringLiteral("9:39:00"));
  // The battery warning lists the weak units in brackets, then two spaces, then the usual detail.
  // Card C in row 1 is position 3 of the table.
  EXPECT_EQ(grid.Text(1, 4), QStringLiteral("<") +
                                 GetResourceText("RES_MESSAGE_EMIT_PUNCH_BATTERY_SHORT") +
                                 QStringLiteral(" 31 45>  ") + DetailOf(TestCardId(3)));
  EXPECT_EQ(grid.Text(3, 4), DetailOf(TestCardId(1)));
  // Without this, two empty texts would satisfy the comparison above.
  EXPECT_FALSE(grid.Text(3, 4).isEmpty());
  pane.show();
  EXPECT_TRUE(SaveWindowScreenshot(pane, QStringLiteral("ctlTestCardView-pane")));

  // The header row opens nothing; row 1 opens the card read last.
  DoubleClick(*view, 0, 0);
  EXPECT_TRUE(InfoWindows().isEmpty());
  DoubleClick(*view, 1, 2);
  ASSERT_EQ(InfoWindows().size(), 1);
  auto* info = qobject_cast<frmTestCardInfo*>(InfoWindows().first());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->CardObjectId(), TestCardId(3));
  EXPECT_TRUE(info->isVisible());
  EXPECT_TRUE(info->ObjectPanel()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*info, QStringLiteral("frmTestCardInfo")));
  // Another card gets a window of its own beside the first; row 3 leads to position 1.
  DoubleClick(*view, 3, 0);
  ASSERT_EQ(InfoWindows().size(), 2);
  EXPECT_EQ(qobject_cast<frmTestCardInfo*>(InfoWindows().last())->CardObjectId(), TestCardId(1));

  // The registry reloaded without the cards: the list empties and the card
  // window hides its content, its close button included.
  Cards(desk).Init();
  Cards(desk).CheckRefreshEvent(false);
  EXPECT_EQ(CardNumbers(grid), QStringList{QString()});
  EXPECT_FALSE(info->ObjectPanel()->isVisible());
  EXPECT_FALSE(info->CloseButton()->isVisible());
  // Row 1 is now the blank row, so the count stays at the two windows opened before.
  DoubleClick(*view, 1, 0);
  EXPECT_EQ(InfoWindows().size(), 2);
}

TEST_F(TestCardListTest, ACardReadAfterAChangeOfTheCoursesShowsTheEarlierCardsAnew) {
  auto* view = qobject_cast<ctlTestCardView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlTestCardView"), nullptr));
  ASSERT_NE(view, nullptr);
  // The view is created without a parent, so this pointer is what deletes it.
  std::unique_ptr<ctlTestCardView> owner(view);
  view->setClientSystemObject(&desk.clientSystem);
  ASSERT_NO_FATAL_FAILURE(ReadTestAtRoot(EmitRunOfA(500001, Hms(9, 0, 0))));
  const QString before = view->Table().Text(1, 4);
  // Course A gains a last control that no card of the test punched.
  QStringList codes;
  for (int code : kCourseACodes) codes << QString::number(code);
  codes << QStringLiteral("77");
  Journal(root).AddCourseControlEdit(QStringLiteral("COURSE_A"), false, codes, false, QString());
  ASSERT_TRUE(Journal(root).FlashStock());
  ASSERT_NO_FATAL_FAILURE(ReadTestAtRoot(EmitRunOfA(500002, Hms(9, 10, 0))));
  const QString after = DetailOf(TestCardId(1));
  // If the course change left the detail as it was, the next check could not tell a refreshed row
  // from a stale one.
  ASSERT_NE(after, before);
  // The second read has pushed the first card from row 1 to row 2, where the new detail must
  // stand.
  EXPECT_EQ(view->Table().Text(2, 4), after);
  EXPECT_EQ(view->Table().Text(1, 4), DetailOf(TestCardId(2)));
}

TEST_F(TestCardListTest, TheMemoColumnTakesTheWidthOfAWideView) {
  struct Case {
    int widthTwips;
    bool titleShown;
    int memoTwips;
  };
  // With the title shown, widths of 12000 and 9000 both leave 3975 twips beside the memo column:
  // 12000 - 3975 = 8025 and 9000 - 3975 = 5025. At 8000 the same sum would give 4025, but the
  // column has 5940 there, as it has without the title even at 12000.
  for (const Case& each : std::vector<Case>{
           {12000, true, 8025}, {8000, true, 5940}, {9000, true, 5025}, {12000, false, 5940}}) {
    SCOPED_TRACE(each.widthTwips);
    auto* view = qobject_cast<ctlTestCardView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlTestCardView"), nullptr));
    ASSERT_NE(view, nullptr);
    std::unique_ptr<ctlTestCardView> owner(view);
    if (!each.titleShown) view->HideTitle();
    view->resize(ToPixels(each.widthTwips), ToPixels(3000));
    view->show();
    EXPECT_EQ(view->Grid()->columnWidth(4), ToPixels(each.memoTwips));
    for (int column = 0; column < 4; ++column)
      EXPECT_GE(view->Grid()->columnWidth(column), ToPixels(900)) << column;
  }
}

TEST_F(TestCardListTest, TheListWindowIsOpenedOnceAndShowsTheViewWithoutItsTitle) {
  ASSERT_NO_FATAL_FAILURE(ReadABC());
  hostB.Dialog().ShowTestCardListWindow();
  const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmTestCardList"));
  ASSERT_EQ(windows.size(), 1);
  auto* window = qobject_cast<frmTestCardList*>(windows.first());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_TEST_RUN_LIST"));
  // The view keeps a margin of 60 twips on each side, hence 120 off both the width and the height.
  EXPECT_EQ(window->View()->geometry(),
            QRect(ToPixels(60), ToPixels(60), window->width() - ToPixels(120),
                  window->height() - ToPixels(120)));
  // With the title hidden the grid starts at the top edge of the view.
  EXPECT_EQ(window->View()->Grid()->y(), 0);
  EXPECT_EQ(CardNumbers(window->View()->Table()), (QStringList{"<12345>", "<0123>", "<500001>"}));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmTestCardList")));
  // Without a listener a right press in the list is a click on the title.
  int titleClicks = 0;
  QObject::connect(window->View(), &ctlPaneView::TitleClicked, [&] { ++titleClicks; });
  ClickWidgetAt(window->View()->Grid()->viewport(), QPoint(20, 30), Qt::RightButton);
  EXPECT_EQ(titleClicks, 1);

  window->showMinimized();
  hostB.Dialog().ShowTestCardListWindow();
  // The list must hold the same window pointer as before: a second call restores the minimized
  // window instead of making another.
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmTestCardList")), windows);
  EXPECT_FALSE(window->isMinimized());
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
