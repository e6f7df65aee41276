/*
 * Checks the view that counts unchecked and checked cards per card memo, and the list window of
 * unchecked runners it opens. Test data is written at the root, as journal records for memos and
 * as card reads in check mode, and the helpers wait until the desk has it before the desk's
 * widgets are compared. The helpers share `members`, which maps a memo to its runners, so memos
 * have to be given before a test looks up whom to check. Further tests cover a view without a
 * client system and the sizes below which a grid keeps its place.
 */
#include <gtest/gtest.h>

#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCheckCardView.h"
#include "controls/cardviews/frmCheckCardView.h"
#include "controls/cardviews/frmUncheckedCardList.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/ctlView.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

QString MemoRow(const QString& memo) {
  return GetResourceText("RES_CARD_MEMO") + QLatin1Char(' ') + memo;
}

// Runners of the sample event given card numbers 900001... and card memos at
// the root; the desk's view counts them. Runners 104 to 107 keep the cards
// the fixture read for them.
class CheckCardViewTest : public ReadCardNetworkTest {
 protected:
  // `groups`: a memo and how many runners get it, in that order.
  void GiveMemos(const std::vector<std::pair<QString, int>>& groups) {
    // The table counts from 1, and `position` runs on across the groups so that no runner gets two
    // memos. There is no bound check: the event must have enough runners for all sizes together.
    const auto runners = Main(desk).RunnerDataTable();
    int position = 1;
    for (const auto& [memo, size] : groups) {
      QStringList ids;
      for (int taken = 0; taken < size; ++position) {
        const QString id = runners->Item(position)->ObjectId();
        // Compared as text, which works while the ids have the same length. A skipped runner moves
        // `position` on but not `taken`, so the group still reaches its size.
        if (id >= QLatin1String("RUNNER_104") && id <= QLatin1String("RUNNER_107")) continue;
        // The position makes the number unique: position 12 gives 900012.
        Journal(root).AddRunnerCardNumberEdit(id, 900000 + position, memo);
        ids << id;
        ++taken;
      }
      members[memo] = ids;
    }
    ASSERT_TRUE(Journal(root).FlashStock());
    // The runner written last stands for the whole batch. This needs at least one group, and a
    // last group that is not empty, because last() on an empty list is invalid.
    const QString last = members[groups.back().first].last();
    ASSERT_TRUE(NetViewsTest::WaitFor(
        [&] { return Main(desk).RunnerData(last)->CardMemo() == groups.back().first; }));
  }
  // Reads the card of `runnerId` in check mode at the root.
  void CheckAtRoot(const QString& runnerId) {
    // The fixture's card for runner 104 is rewritten with this runner's number, so the runner must
    // already have one at the desk.
    const int number = Main(desk).RunnerData(runnerId)->CardNumber();
    root.clientSystem.CardManagerObject()->ManageCheckCard(
        PhysicalSI(WithNumber(Runner104Card(), number)), true, true, false);
    // Callers compare the grids right after this returns, without a further wait. A fatal failure
    // here leaves only the helper, which is why they wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return Cards(desk).CheckCardList(number) != nullptr; }))
        << runnerId.toStdString();
  }
  // Runners with a card number and no memo.
  int EmptyMemoCount() {
    const auto runners = Main(desk).RunnerDataTable();
    int count = 0;
    // The condition adds 1 when it is true. Runners without a card number are left out, as there
    // is nothing to check for them.
    for (int i = 1; i <= runners->Count(); ++i)
      count += runners->Item(i)->CardNumber() != 0 && runners->Item(i)->CardMemo().isEmpty();
    return count;
  }
  // Gives label, unchecked count and checked count of the rows below the heading. Index 0 is
  // therefore grid row 1, and at(1) is grid row 2.
  static QList<QStringList> Rows(const ViewGrid& grid) {
    QList<QStringList> rows;
    for (int row = 1; row < grid.rowCount(); ++row)
      rows << QStringList{grid.Text(row, 0), grid.Text(row, 1), grid.Text(row, 2)};
    return rows;
  }
  // ASSERT cannot be used in a function that returns a value, so a failed creation is reported
  // here and null is returned for the caller to assert on. With a null parent the caller owns the
  // view.
  ctlCheckCardView* MakeView(QWidget* parent) {
    auto* view = qobject_cast<ctlCheckCardView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlCheckCardView"), parent));
    EXPECT_NE(view, nullptr);
    if (view != nullptr) view->resize(ToPixels(4500), ToPixels(4000));
    return view;
  }
  static QList<QWidget*> ListWindows() {
    return OpenWindowList::Windows(QStringLiteral("frmUncheckedCardList"));
  }

  // The ids stand in the order in which the runners were given the memo, which is also the order
  // the list window is expected to show.
  QHash<QString, QStringList> members;
};

// With six memos those with fewer than three runners are merged: B, D and E give 1 + 1 + 2 = 4
// under the other row, while A with 3 keeps its own. With five memos even a single runner keeps a
// row.
TEST_F(CheckCardViewTest, SmallGroupsShareTheOtherRowOnlyWhenThereAreMoreThanFive) {
  struct Case {
    std::vector<std::pair<QString, int>> groups;
    // The memo rows after the empty-memo row: label and runners.
    std::vector<std::pair<QString, int>> rows;
  };
  const QString other = GetResourceText("RES_CATEGORY_OTHER");
  const std::vector<Case> cases = {
      {{{"A", 3}, {"B", 1}, {"C", 4}, {"D", 1}, {"E", 2}, {"F", 5}},
       {{"A", 3}, {"C", 4}, {"F", 5}, {other, 4}}},
      {{{"A", 3}, {"B", 1}, {"C", 4}, {"D", 1}, {"E", 2}},
       {{"A", 3}, {"B", 1}, {"C", 4}, {"D", 1}, {"E", 2}}},
  };
  for (const Case& each : cases) {
    // The number of groups, 6 or 5, tells in a failure which case it belongs to.
    SCOPED_TRACE(each.groups.size());
    ASSERT_NO_FATAL_FAILURE(GiveMemos(each.groups));
    std::unique_ptr<ctlCheckCardView> view(MakeView(nullptr));
    ASSERT_NE(view, nullptr);
    view->setClientSystemObject(&desk.clientSystem);
    const int empty = EmptyMemoCount();
    // The expected table begins with the row for cards without a memo, so at least one such runner
    // has to exist.
    ASSERT_GT(empty, 0);
    QList<QStringList> expected = {
        {MemoRow(GetResourceText("RES_CATEGORY_EMPTY")), QString::number(empty), "0"}};
    // The total includes the runners without a memo. In the first case it is their number plus 3 +
    // 4 + 5 + 4.
    int total = empty;
    for (const auto& [label, size] : each.rows) {
      expected << QStringList{MemoRow(label), QString::number(size), "0"};
      total += size;
    }
    // A blank row separates the memos from the total. The checked counts are all 0, since no card
    // is checked in this test.
    expected << QStringList{QString(), QString(), QString()}
             << QStringList{GetResourceText("RES_CATEGORY_TOTAL"), QString::number(total), "0"};
    EXPECT_EQ(Rows(*view->Grid()), expected);
    // No card number is shown anywhere.
    for (const QStringList& row : Rows(*view->Grid()))
      EXPECT_FALSE(row.join(' ').contains(QLatin1String("9000")))
          << row.join(QLatin1Char(',')).toStdString();
    // The view is destroyed first, so it does not follow the records that take the memos back.
    view.reset();
    // The next case starts without the memos of this one.
    for (const QStringList& ids : members)
      for (const QString& id : ids) Journal(root).AddRunnerCardNumberEdit(id, 0, QString());
    ASSERT_TRUE(Journal(root).FlashStock());
    // `members` is a hash without a fixed order, so the wait looks at a runner of A, a memo that
    // both cases have.
    ASSERT_TRUE(NetViewsTest::WaitFor(
        [&] { return Main(desk).RunnerData(members["A"].first())->CardNumber() == 0; }));
    // GiveMemos replaces only the memos it is given, so F from the first case would otherwise stay
    // in the map.
    members.clear();
  }
}

// Follows the runners of memo A through the counting window and an open list while their cards are
// checked one by one. Two memos are few enough for B, with only two runners, to keep its own row.
TEST_F(CheckCardViewTest, CardsCheckedAtTheRootMoveTheCountsAndLeaveTheUncheckedList) {
  ASSERT_NO_FATAL_FAILURE(GiveMemos({{"A", 3}, {"B", 2}}));
  hostB.Dialog().ShowCheckCardViewWindow();
  const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmCheckCardView"));
  ASSERT_EQ(windows.size(), 1);
  auto* window = qobject_cast<frmCheckCardView*>(windows.first());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_CLIENT_CONTROL_CHECK_CARD_VIEW"));
  ViewGrid& grid = *window->View()->Grid();
  EXPECT_EQ(grid.y(), 0);
  // The view keeps a margin of 60 twips on all sides, hence 120 off the width and the height.
  EXPECT_EQ(window->View()->geometry(),
            QRect(ToPixels(60), ToPixels(60), window->width() - ToPixels(120),
                  window->height() - ToPixels(120)));
  // Rows: empty memo, A, B, the empty row, the total.
  ASSERT_EQ(grid.rowCount(), 6);
  ASSERT_EQ(grid.Text(2, 0), MemoRow("A"));
  EXPECT_EQ(grid.Text(2, 1), QStringLiteral("3"));
  // Kept from before the first check, because the total also includes runners without a memo and
  // is not a fixed number here.
  const QString totalUnchecked = grid.Text(5, 1);

  // The empty row and the total row open nothing.
  emit grid.cellDoubleClicked(4, 0);
  emit grid.cellDoubleClicked(5, 0);
  // The heading row opens nothing either.
  emit grid.cellDoubleClicked(0, 0);
  EXPECT_TRUE(ListWindows().isEmpty());
  emit grid.cellDoubleClicked(2, 0);
  ASSERT_EQ(ListWindows().size(), 1);
  auto* list = qobject_cast<frmUncheckedCardList*>(ListWindows().first());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(),
            GetResourceText("RES_CARD_NOT_CHECKED_YET") + QStringLiteral(" - ") + MemoRow("A"));
  // Reads the list's grid anew at each call, so the same lambda shows the rows before and after a
  // check.
  const auto startNumbers = [&] {
    QStringList numbers;
    for (int row = 1; row < list->Grid()->rowCount(); ++row) numbers << list->Grid()->Text(row, 0);
    return numbers;
  };
  const auto startNumberOf = [&](const QString& id) {
    return Main(desk).RunnerData(id)->StartNumberToString(QStringLiteral("(000)"));
  };
  // A reference into `members`, so nothing may be added to the map while it is in use.
  const QStringList& a = members["A"];
  EXPECT_EQ(startNumbers(),
            (QStringList{startNumberOf(a[0]), startNumberOf(a[1]), startNumberOf(a[2])}));
  EXPECT_EQ(list->Grid()->Text(1, 4),
            Main(desk).RunnerData(a[0])->CardNumberToString(QStringLiteral("\\<0000\\>")));
  EXPECT_EQ(list->Grid()->Text(1, 5), QStringLiteral("A"));
  EXPECT_TRUE(SaveWindowScreenshot(*list, QStringLiteral("frmUncheckedCardList")));

  // The middle runner is checked first, so the list has to close a gap instead of just losing its
  // first or last row.
  ASSERT_NO_FATAL_FAILURE(CheckAtRoot(a[1]));
  // One card moves from unchecked to checked, 3 and 0 becoming 2 and 1, and the total row must
  // move by the same one.
  EXPECT_EQ(Rows(grid).at(1), (QStringList{MemoRow("A"), "2", "1"}));
  EXPECT_EQ(grid.Text(5, 1), QString::number(totalUnchecked.toInt() - 1));
  EXPECT_EQ(grid.Text(5, 2), QStringLiteral("1"));
  EXPECT_EQ(startNumbers(), (QStringList{startNumberOf(a[0]), startNumberOf(a[2])}));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCheckCardView")));

  // A double-click on a runner asks for the runner's window by its number.
  QStringList opened;
  // The handler notes the value it receives and hands the list back through the reference
  // argument.
  QObject::connect(&desk.clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                   [&](const QVariant& value, QObject*& useAnotherForm) {
                     opened << value.toString();
                     useAnotherForm = list;
                   });
  // Row 2 now belongs to a[2], as a[1] has left the list. The second double-click is on the
  // heading and must add nothing to `opened`.
  emit list->Grid()->cellDoubleClicked(2, 1);
  emit list->Grid()->cellDoubleClicked(0, 1);
  EXPECT_EQ(opened, QStringList{a[2]});

  ASSERT_NO_FATAL_FAILURE(CheckAtRoot(a[0]));
  ASSERT_NO_FATAL_FAILURE(CheckAtRoot(a[2]));
  // An empty list keeps one blank row below its heading, so the row count is 2 and the only start
  // number is empty.
  EXPECT_EQ(list->Grid()->rowCount(), 2);
  EXPECT_EQ(startNumbers(), QStringList{QString()});
  EXPECT_EQ(Rows(grid).at(1), (QStringList{MemoRow("A"), "0", "3"}));
  // Each double-click opens a window of its own.
  emit grid.cellDoubleClicked(3, 0);
  // The list for A is still open although it has no runners left, so opening B makes two.
  EXPECT_EQ(ListWindows().size(), 2);
  // The window is opened once.
  hostB.Dialog().ShowCheckCardViewWindow();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmCheckCardView")).size(), 1);
}

// The view sits in a host control here, so the test also covers the client system passing from the
// host to the view inside it.
TEST_F(CheckCardViewTest, AnEmptyClientSystemHidesTheGridAndTheHiddenTitleLeavesItsPlace) {
  QWidget pane;
  pane.resize(ToPixels(4500), ToPixels(4000));
  auto* host = qobject_cast<ctlView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlView"), &pane));
  ASSERT_NE(host, nullptr);
  host->setGeometry(pane.rect());
  ASSERT_TRUE(host->SetView(ovtCheckCardView));
  auto* view = qobject_cast<ctlCheckCardView*>(host->View());
  ASSERT_NE(view, nullptr);
  // The pane is shown before the checks, so a hidden grid below is the view's own doing and not
  // that of an unshown parent.
  pane.show();
  EXPECT_FALSE(view->Grid()->isVisible());
  host->setClientSystemObject(&desk.clientSystem);
  EXPECT_TRUE(view->Grid()->isVisible());
  // Without memos the rows are the heading, the cards without a memo, the blank row and the total,
  // which puts the total in row 3.
  EXPECT_EQ(view->Grid()->rowCount(), 4);
  // Set on the view directly, not through the host: null has to hide the grid again, and the next
  // call has to bring it back.
  view->setClientSystemObject(nullptr);
  EXPECT_FALSE(view->Grid()->isVisible());
  view->setClientSystemObject(&desk.clientSystem);
  EXPECT_TRUE(view->Grid()->isVisible());
  EXPECT_EQ(view->Grid()->Text(3, 0), GetResourceText("RES_CATEGORY_TOTAL"));
  EXPECT_TRUE(SaveWindowScreenshot(pane, QStringLiteral("ctlCheckCardView-pane")));

  // Title hidden: the grid fills the view from 400 twips of height on.
  view->HideTitle();
  struct Case {
    int heightTwips;
    bool placed;
  };
  for (const Case& each : std::vector<Case>{{1000, true}, {450, true}, {380, false}}) {
    SCOPED_TRACE(each.heightTwips);
    // Taken before the resize, so for 380 twips it is the place from the 450 case. That height is
    // under the limit, and the grid must stay exactly there.
    const QRect before = view->Grid()->geometry();
    view->resize(ToPixels(4000), ToPixels(each.heightTwips));
    if (each.placed)
      EXPECT_EQ(view->Grid()->geometry(), QRect(0, 0, ToPixels(4000), ToPixels(each.heightTwips)));
    else
      EXPECT_EQ(view->Grid()->geometry(), before);
  }
}

TEST_F(CheckCardViewTest, AnUncheckedListShrunkTo300TwipsKeepsItsGrid) {
  frmUncheckedCardList* list = qobject_cast<frmUncheckedCardList*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmUncheckedCardList"), nullptr));
  ASSERT_NE(list, nullptr);
  // The window is created without a parent, so the pointer has to delete it at the end of the
  // test.
  std::unique_ptr<frmUncheckedCardList> owner(list);
  list->DataSet(&desk.clientSystem, QStringLiteral("X"), {QStringLiteral("RUNNER_104")});
  list->resize(ToPixels(3000), ToPixels(2000));
  list->show();
  // The last regular layout, with margins of 60 twips, which both shrinking steps must leave
  // untouched.
  const QRect placed = list->Grid()->geometry();
  EXPECT_EQ(placed, QRect(ToPixels(60), ToPixels(60), ToPixels(3000) - ToPixels(120),
                          ToPixels(2000) - ToPixels(120)));
  list->resize(ToPixels(3000), ToPixels(300));
  EXPECT_EQ(list->Grid()->geometry(), placed);
  // The height is back at 2000 and only the width is too small, so each dimension is shown to stop
  // the layout by itself.
  list->resize(ToPixels(300), ToPixels(2000));
  EXPECT_EQ(list->Grid()->geometry(), placed);
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
