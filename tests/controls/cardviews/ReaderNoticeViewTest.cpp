/*
 * Checks the list of card reader notices on the desk. Notices are written into the root's journal,
 * reach the desk's card data, and appear in the grid with the newest in row 1. The fixture's five
 * card reads have already produced five notices, so positions in a test count on from there. Tests
 * that add notices wait for the full count before they look at rows, colours, selection or the
 * windows opened by a double click.
 */
#include <gtest/gtest.h>

#include "client/cards/clsCardReaderNotice.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlReaderNoticeView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::frmTwips::ToPixels;

// The two row colours: white for a result that begins with "OK", red for the others.
const QColor kWhiteRow(255, 255, 255);
const QColor kRedRow(255, 204, 204);

// The five cards of the fixture read at the root, seen by a notice view on
// the desk; more notices are written at the root as a reading desk does.
class ReaderNoticeViewTest : public ReadCardNetworkTest {
 protected:
  void SetUp() override {
    ReadCardNetworkTest::SetUp();
    // An ASSERT that fails in the base SetUp returns only from that function, so the check keeps
    // this one from going on with a half-built network.
    if (HasFatalFailure()) return;
    // The desk window is the parent and owns the view, so the plain pointer needs no delete.
    view = qobject_cast<ctlReaderNoticeView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlReaderNoticeView"), &deskWindow));
    ASSERT_NE(view, nullptr);
    view->resize(ToPixels(6000), ToPixels(4000));
    // The five notices already exist when the view gets its client system, so the first rows come
    // from this call and not from a notice that arrives later.
    view->setClientSystemObject(&desk.clientSystem);
  }
  // Hides the base class's NoticeCount, which takes a program, and gives 0 when there is no list.
  int NoticeCount() {
    const auto notices = Cards(desk).ReaderNoticeList();
    return notices ? notices->Count() : 0;
  }
  // Notices of runner 107's card with the results given, in that order;
  // with `cardsInTurn` of the fixture's five cards in turn instead.
  void AddNotices(const QStringList& results, const QString& runners = "RUNNER_107",
                  bool cardsInTurn = false) {
    const int before = NoticeCount();
    const QStringList cards{CardOf("RUNNER_104"), CardOf("RUNNER_104", 2), CardOf("RUNNER_105"),
                            CardOf("RUNNER_106"), CardOf("RUNNER_107")};
    // With cards in turn, the notice at position n gets card (n - 1) % 5. After the first five,
    // position 51 has index 0, the first card of runner 104, and position 150 has index 4, the
    // card of runner 107.
    for (int i = 0; i < results.size(); ++i)
      Journal(root).AddCardReadingNotice(QStringLiteral("desk9"),
                                         cardsInTurn ? cards.at((before + i) % 5) : cards.last(),
                                         runners, results.at(i));
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(NetViewsTest::WaitFor(
        [&] { return NoticeCount() == before + static_cast<int>(results.size()); }));
  }
  QStringList RowTexts(int row) const {
    QStringList texts;
    for (int column = 0; column < 5; ++column) texts << view->Grid()->Text(row, column);
    return texts;
  }

  ctlReaderNoticeView* view = nullptr;
};

TEST_F(ReaderNoticeViewTest, TheNewestNoticeStandsFirstWithItsCardRunnerResultAndComputer) {
  ASSERT_EQ(NoticeCount(), 5);
  const ViewGrid& grid = *view->Grid();
  EXPECT_EQ(grid.rowCount(), 6);
  // List positions count from 1 with the oldest first, the reverse of the grid: item 5 stands in
  // row 1.
  const auto newest = Cards(desk).ReaderNoticeList()->Item(5);
  // 11:03 is when the card was read: a start at 10:24, twelve punches three minutes apart, and the
  // race end three minutes after the last, 39 minutes in all. The later notice from desk9 shows
  // the same time, since it names the same card.
  EXPECT_EQ(RowTexts(1), (QStringList{"11:03", "323232", Runner(desk, "RUNNER_107").RunnerName(),
                                      newest->ManagedResult, "hq"}));
  EXPECT_EQ(grid.Text(5, 1), QStringLiteral("8001092"));
  EXPECT_EQ(grid.currentRow(), 1);

  // Several runners named: no runner shown.
  ASSERT_NO_FATAL_FAILURE(AddNotices({"OK"}, QStringLiteral("RUNNER_104,RUNNER_105")));
  EXPECT_EQ(RowTexts(1), (QStringList{"11:03", "323232", "---", "OK", "desk9"}));
}

TEST_F(ReaderNoticeViewTest, OnlyAResultBeginningWithOkGivesAWhiteRow) {
  struct Case {
    const char* result;
    QColor color;
  };
  // The comparison heeds case and looks only at the beginning, so "ok", "Ok late" and "Not OK" are
  // red, and so is an empty result.
  const std::vector<Case> cases = {
      {"OK", kWhiteRow}, {"OK (2 cards)", kWhiteRow}, {"DNF", kRedRow}, {"Not OK", kRedRow},
      {"ok", kRedRow},   {"Ok late", kRedRow},        {"", kRedRow}};
  QStringList results;
  for (const Case& each : cases) results << QString::fromUtf8(each.result);
  ASSERT_NO_FATAL_FAILURE(AddNotices(results));
  const int count = static_cast<int>(cases.size());
  for (int i = 0; i < count; ++i) {
    // The newest notice is on top, so the cases appear in reverse: of seven, case 0 is in row 7
    // and case 6 in row 1.
    const int row = count - i;
    SCOPED_TRACE(cases[i].result);
    EXPECT_EQ(view->Grid()->Text(row, 3), QString::fromUtf8(cases[i].result));
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(view->Grid()->CellColor(row, column), cases[i].color) << column;
  }
  view->show();
  EXPECT_TRUE(SaveWindowScreenshot(*view, QStringLiteral("ctlReaderNoticeView")));
}

TEST_F(ReaderNoticeViewTest, A150NoticeListShowsTheNewest100AndRowsMapToTheirNotices) {
  QStringList results;
  // Starts at 6 because the fixture made five notices. The number in each text is thus the
  // notice's position in the list.
  for (int i = 6; i <= 150; ++i) results << QStringLiteral("OK %1").arg(i);
  ASSERT_NO_FATAL_FAILURE(AddNotices(results));
  ASSERT_EQ(NoticeCount(), 150);
  const ViewGrid& grid = *view->Grid();
  // One header row and 100 notices. Row r shows position 151 - r, so row 1 is 150 and row 100 is
  // 51. The header and the row after the last belong to no notice.
  EXPECT_EQ(grid.rowCount(), 101);
  EXPECT_EQ(grid.Text(1, 3), QStringLiteral("OK 150"));
  EXPECT_EQ(grid.Text(100, 3), QStringLiteral("OK 51"));
  const auto notices = Cards(desk).ReaderNoticeList();
  EXPECT_EQ(view->NoticeOfRow(1), notices->Item(150));
  EXPECT_EQ(view->NoticeOfRow(100), notices->Item(51));
  EXPECT_EQ(view->NoticeOfRow(0), nullptr);
  EXPECT_EQ(view->NoticeOfRow(101), nullptr);
}

TEST_F(ReaderNoticeViewTest, ADoubleClickShowsItsRowsNoticeInASingleNoticeWindow) {
  const QString window = QStringLiteral("frmReaderNoticeView");
  QStringList results;
  for (int i = 6; i <= 150; ++i) results << QStringLiteral("OK %1").arg(i);
  ASSERT_NO_FATAL_FAILURE(AddNotices(results, QStringLiteral("RUNNER_107"), true));
  const auto notices = Cards(desk).ReaderNoticeList();
  const auto caption = [&](int position) {
    return notices->Item(position)->CardItem->CardNumberToString(QStringLiteral("\\<0000\\>"));
  };
  // Both captions come from card numbers, so the test could not tell the two windows apart if the
  // cards were the same.
  ASSERT_NE(caption(150), caption(51));
  // The header row and a row beyond the list open nothing.
  emit view->Grid()->cellDoubleClicked(0, 0);
  emit view->Grid()->cellDoubleClicked(101, 0);
  EXPECT_TRUE(OpenWindowList::Windows(window).isEmpty());
  emit view->Grid()->cellDoubleClicked(1, 0);
  emit view->Grid()->cellDoubleClicked(100, 0);
  const QList<QWidget*> opened = OpenWindowList::Windows(window);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0]->windowTitle(), caption(150));
  EXPECT_EQ(opened[1]->windowTitle(), caption(51));
  EXPECT_TRUE(opened[0]->isVisible());
  // A newer notice leaves the windows as they are.
  ASSERT_NO_FATAL_FAILURE(AddNotices({"OK 151"}, QStringLiteral("RUNNER_107"), true));
  // Notice 151 has the first card again, and not the card of 150, so a window that followed the
  // newest notice would change its caption here.
  EXPECT_EQ(opened[0]->windowTitle(), caption(150));
}

TEST_F(ReaderNoticeViewTest, TheSelectionFollowsItsNoticeWhenANewOneArrives) {
  ASSERT_NO_FATAL_FAILURE(AddNotices({"OK a", "OK b", "OK b", "OK c"}));
  ViewGrid& grid = *view->Grid();
  // Rows: c, b, b, a. The third row moves down to the fourth.
  grid.SelectRow(4);
  ASSERT_NO_FATAL_FAILURE(AddNotices({"OK d"}));
  // The selected "OK a" was in row 4, below c, b and b. The new notice pushes it to row 5, and the
  // selection goes with it.
  EXPECT_EQ(grid.Text(grid.currentRow(), 3), QStringLiteral("OK a"));
  EXPECT_EQ(grid.currentRow(), 5);
  // Two rows alike (d, c, b, b, a): from the upper one the lower is taken.
  grid.SelectRow(3);
  ASSERT_NO_FATAL_FAILURE(AddNotices({"OK e"}));
  // The new order is e, d, c, b, b, a. The selected upper b is now in row 4, but its twin in row 5
  // has the same texts, and the selection lands on that last match.
  EXPECT_EQ(grid.currentRow(), 5);
  EXPECT_EQ(grid.Text(5, 3), QStringLiteral("OK b"));
  // Five selected cells are one whole row, so no earlier selection was left behind.
  EXPECT_EQ(grid.selectedItems().size(), 5);
}

TEST_F(ReaderNoticeViewTest, AnEmptyNoticeListLeavesOneEmptyRow) {
  // The desk's store is emptied directly, with no record arriving, so the refresh check has to be
  // called by hand for the view to notice.
  Cards(desk).Init();
  Cards(desk).CheckRefreshEvent(false);
  ASSERT_EQ(NoticeCount(), 0);
  // The header and one blank row, which maps to no notice.
  EXPECT_EQ(view->Grid()->rowCount(), 2);
  EXPECT_EQ(RowTexts(1), QStringList(5, QString()));
  EXPECT_EQ(view->NoticeOfRow(1), nullptr);
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
