/*
 * Checks the view that shows competitor cards in a grid, narrowed by two status check boxes, a
 * card number and a course. Cards are read at the root and reach the desk over the network, where
 * the view is compared by its card list, its grid texts and its chosen rows. The filters are
 * covered by a table of small functions that one parameterized test runs, and separate tests take
 * clicks, selections, later arrivals, layout and a view without a client system. Changes made
 * through the view are checked at once, while those coming from the root are waited for.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <functional>
#include <ostream>

#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/ctlCompetitorCardView.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "support/InstalledLanguage.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/shell/ModelGridTestSupport.h"
#include "tests/controls/cardviews/CompetitorCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;

class CompetitorCardViewTest : public CompetitorCardNetworkTest {
 protected:
  void SetUp() override {
    CompetitorCardNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    view = qobject_cast<ctlCompetitorCardView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlCompetitorCardView"), &deskWindow));
    ASSERT_NE(view, nullptr);
    view->resize(600, 400);
    view->show();
    // Set last, as the view has no cards to show without it; it is then filled at its final size.
    view->setClientSystemObject(&desk.clientSystem);
  }
  // The card-number column, top to bottom.
  QStringList ShownNumbers() const {
    QStringList numbers;
    for (const auto& card : view->AllShowedCardList()) numbers << card->CardNumberToString();
    return numbers;
  }
  QStringList GridColumn(int column) const {
    QStringList texts;
    // Row 0 is the heading, so the cards start at row 1 and card i of the list stands in row i +
    // 1.
    for (int row = 1; row < view->Table().rowCount(); ++row)
      texts << view->Table().Text(row, column);
    return texts;
  }
  static QStringList Numbers(const ctlCompetitorCardView::CardItemList& cards) {
    QStringList numbers;
    for (const auto& card : cards) numbers << card->CardNumberToString();
    return numbers;
  }

  ctlCompetitorCardView* view = nullptr;
};

// One filter case: select works the view, and shown holds the numbers expected afterwards from top
// to bottom. The name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct CardSelectionCase {
  const char* name;
  std::function<void(ctlCompetitorCardView&)> select;
  QStringList shown;
};

// GoogleTest finds this function by the type of its argument; without it, messages would show the
// case as raw bytes.
void PrintTo(const CardSelectionCase& row, std::ostream* os) {
  *os << row.name;
}

// The Emit cards were read on the race day without a date, so before the SI
// cards; of cards read at one moment the later read stands first.
const QStringList kAttendedOrder = {QStringLiteral("<123456>"), QStringLiteral("<223344>"),
                                    QStringLiteral("<323232>"), QStringLiteral("<8001093>"),
                                    QStringLiteral("<8001092>")};
// Card 7 was read at 13:00 and the other two at 13:05, with 9000002 read after 9000001 and so
// placed above it.
const QStringList kUnattendedOrder = {QStringLiteral("<0007>"), QStringLiteral("<9000002>"),
                                      QStringLiteral("<9000001>")};

// GoogleTest builds a new fixture for each case, so each one starts with both boxes checked and no
// number or course chosen. A click on a box therefore unchecks it.
const CardSelectionCase kCardSelectionCases[] = {
    {"BothKinds", [](ctlCompetitorCardView&) {}, kAttendedOrder + kUnattendedOrder},
    {"AttendedOnly", [](ctlCompetitorCardView& v) { v.UnattendedCheck()->click(); },
     kAttendedOrder},
    {"UnattendedOnly", [](ctlCompetitorCardView& v) { v.ShowUnattendedOnly(); },
     kUnattendedOrder},
    {"UnattendedOnlyAfterUserUnchecked",
     [](ctlCompetitorCardView& v) {
       // ShowUnattendedOnly takes the attended cards away but does not check the other box again,
       // so nothing is left to show.
       v.UnattendedCheck()->click();
       v.ShowUnattendedOnly();
     },
     {}},
    {"NeitherKind",
     [](ctlCompetitorCardView& v) {
       v.AttendedCheck()->click();
       v.UnattendedCheck()->click();
     },
     {}},
    {"Number", [](ctlCompetitorCardView& v) { v.SelectCardNumber(8001093); },
     {QStringLiteral("<8001093>")}},
    {"NumberOfAnUnattendedCard", [](ctlCompetitorCardView& v) { v.SelectCardNumber(7); },
     {QStringLiteral("<0007>")}},
    {"CourseLeavesCardsWithoutUser",
     [](ctlCompetitorCardView& v) { v.SelectCourse(QStringLiteral("COURSE_A")); },
     kAttendedOrder},
    {"CourseNobodyRuns",
     [](ctlCompetitorCardView& v) { v.SelectCourse(QStringLiteral("COURSE_B")); },
     {}},
    {"NumberAndCourse",
     [](ctlCompetitorCardView& v) {
       // Both filters apply together: five cards are on the course, and one of them has this
       // number.
       v.SelectCardNumber(223344);
       v.SelectCourse(QStringLiteral("COURSE_A"));
     },
     {QStringLiteral("<223344>")}},
    {"NumberWithoutUserAndCourse",
     [](ctlCompetitorCardView& v) {
       // Card 7 has no user and so no course, which is why the course filter drops it even when
       // its number is asked for.
       v.SelectCourse(QStringLiteral("COURSE_A"));
       v.SelectCardNumber(7);
     },
     {}},
    {"NumberZeroKeepsCourse",
     [](ctlCompetitorCardView& v) {
       // Zero takes back the number filter alone. The course stays chosen, so the five attended
       // cards show and the three without a user do not.
       v.SelectCardNumber(7);
       v.SelectCourse(QStringLiteral("COURSE_A"));
       v.SelectCardNumber(0);
     },
     kAttendedOrder},
    {"ClearSelection",
     [](ctlCompetitorCardView& v) {
       v.SelectCardNumber(7);
       v.SelectCourse(QStringLiteral("COURSE_A"));
       v.ClearSelection();
     },
     kAttendedOrder + kUnattendedOrder},
};

// Adds the parameter to the common fixture in a class of its own, so the plain TEST_F tests can
// use that fixture without one.
class CompetitorCardSelectionTest : public CompetitorCardViewTest,
                                    public ::testing::WithParamInterface<CardSelectionCase> {};

// Test, check and start cards never show; the rows follow the read times.
TEST_P(CompetitorCardSelectionTest, ShowsTheChosenCardsInReadOrder) {
  GetParam().select(*view);
  EXPECT_EQ(ShownNumbers(), GetParam().shown);
  if (GetParam().shown.isEmpty()) {
    // An empty view keeps one blank row under the heading, so there are two rows and the number
    // column holds a single empty text.
    EXPECT_EQ(view->Table().rowCount(), 2);
    EXPECT_EQ(GridColumn(1), QStringList{QString()});
  } else {
    EXPECT_EQ(GridColumn(1), GetParam().shown);
  }
  // Every fill ends with the first row chosen.
  EXPECT_EQ(Numbers(view->SelectedCardList()), GetParam().shown.mid(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Selections, CompetitorCardSelectionTest,
                         ::testing::ValuesIn(kCardSelectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each number filter leaves one card, which puts it in row 1. The columns from 0 on are time,
// number, status, user and course.
TEST_F(CompetitorCardViewTest, RowsShowTimeNumberStatusUserAndCourse) {
  view->SelectCardNumber(223344);
  EXPECT_EQ(view->Table().Text(1, 0), QStringLiteral("10:59:00"));
  EXPECT_EQ(view->Table().Text(1, 2), GetResourceText("RES_CONTROL_ATTENDED_LIST"));
  EXPECT_EQ(view->Table().Text(1, 3), Runner(desk, "RUNNER_106").RunnerName());
  EXPECT_EQ(view->Table().Text(1, 4), QStringLiteral("A"));
  view->SelectCardNumber(7);
  EXPECT_EQ(view->Table().Text(1, 2), GetResourceText("RES_CONTROL_UNATTENDED_LIST"));
  // Without a user there is neither a name nor a course, and both cells stay blank.
  EXPECT_EQ(view->Table().Text(1, 3), QString());
  EXPECT_EQ(view->Table().Text(1, 4), QString());
}

TEST_F(CompetitorCardViewTest, ShowUnattendedOnlyFillsOnce) {
  // Unchecking a box fills the view too, so a second fill could slip in here. Each fill resets the
  // table model once, and the counter starts after the fixture's own first fill.
  int fills = 0;
  QObject::connect(&view->Table(), &QAbstractItemModel::modelReset, view, [&fills] { ++fills; });
  view->ShowUnattendedOnly();
  EXPECT_EQ(fills, 1);
  EXPECT_FALSE(view->AttendedCheck()->isChecked());
}

TEST_F(CompetitorCardViewTest, ClicksReportTheCardOfADataRowOnly) {
  QStringList clicked;
  QObject::connect(view, &ctlPaneView::ObjectClicked, view,
                   [&clicked](const QString& objectId) { clicked << objectId; });
  // The heading row must not report a card.
  ShellTest::ClickRow(*view->Grid(), 0);
  EXPECT_TRUE(clicked.isEmpty());
  // Grid row 2 is the second card, index 1 in the list, because of the heading.
  ShellTest::ClickRow(*view->Grid(), 2);
  EXPECT_EQ(clicked, QStringList{view->AllShowedCardList().at(1)->ObjectId()});
}

// A selection dragged upwards gives the rows between its two ends.
TEST_F(CompetitorCardViewTest, SelectedCardListTakesTheRowsOfASelectionEitherWay) {
  ModelGrid& grid = *view->Grid();
  QItemSelectionModel& selection = *grid.selectionModel();
  // Elements 1 to 3 are 223344, 323232 and 8001093, which stand in grid rows 2 to 4.
  const QStringList middle = kAttendedOrder.mid(1, 3);
  for (const auto& [current, end] : {std::pair{2, 4}, std::pair{4, 2}}) {
    // NoUpdate moves the current row without selecting anything, and select() then leaves it where
    // it is. The current row is thus at the top of the block in the first pass and at the bottom
    // in the second, as after a drag upwards.
    selection.setCurrentIndex(grid.model()->index(current, 0), QItemSelectionModel::NoUpdate);
    // A selection is given from its top left to its bottom right cell, so the two ends are put in
    // order first.
    selection.select(QItemSelection(grid.model()->index(std::min(current, end), 0),
                                    grid.model()->index(std::max(current, end), 4)),
                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(Numbers(view->SelectedCardList()), middle) << current << " to " << end;
  }
}

// A card read fills the list once; a card that changes status fills it too.
TEST_F(CompetitorCardViewTest, FollowsCardsReadAndDecidedLaterFillingOnceEach) {
  int fills = 0;
  QObject::connect(&view->Table(), &QAbstractItemModel::modelReset, view, [&fills] { ++fills; });
  root.clientSystem.CardManagerObject()->ManageCompetitorCard(
      UnknownSIReadAt(9000003, "20240512140000"), true, true, false, false, true, true, -1, 0);
  // Eight cards come from the fixture, and this one is the ninth.
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return ShownNumbers().size() == 9; }));
  // Read at 14:00, after the other cards, so it stands last.
  EXPECT_EQ(ShownNumbers().last(), QStringLiteral("<9000003>"));
  EXPECT_EQ(fills, 1);
  Journal(root).AddRunnerCardNumberEdit(QStringLiteral("RUNNER_108"), 9000003, QString());
  ASSERT_TRUE(Journal(root).FlashStock());
  ASSERT_TRUE(NetViewsTest::WaitFor(
      [this] { return Runner(desk, "RUNNER_108").CardNumber() == 9000003; }));
  // The runner's edit may have filled the view as well, so counting starts again just before the
  // second reading.
  fills = 0;
  // The same card with the same time is read again. Its number now belongs to runner 108, so it
  // turns from unattended to attended.
  root.clientSystem.CardManagerObject()->ManageCompetitorCard(
      UnknownSIReadAt(9000003, "20240512140000"), true, true, false, false, true, true, -1, 0);
  ASSERT_TRUE(NetViewsTest::WaitFor([this] {
    // Row 9 is the ninth card, so the card has changed in its place.
    return view->Table().Text(9, 2) == GetResourceText("RES_CONTROL_ATTENDED_LIST");
  }));
  EXPECT_EQ(view->Table().Text(9, 3), Runner(desk, "RUNNER_108").RunnerName());
  EXPECT_EQ(fills, 1);
}

// The two check boxes stand whole in the tool bar, and the grid starts below
// it, in English and in Japanese.
TEST_F(CompetitorCardViewTest, TheCheckBoxesStandWholeAboveTheGrid) {
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    // Installed before the view is made, so that the view is built and measured with the texts of
    // this language.
    const TestSupport::InstalledLanguage installed(texts, QString::fromLatin1(language));
    auto* shown = qobject_cast<ctlCompetitorCardView*>(ControlFactory::Create(
        QStringLiteral("OrvikControl2.ctlCompetitorCardView"), &deskWindow));
    ASSERT_NE(shown, nullptr);
    shown->resize(600, 400);
    shown->show();
    shown->setClientSystemObject(&desk.clientSystem);
    EXPECT_TRUE(SaveWindowScreenshot(*shown, QStringLiteral("ctlCompetitorCardView_") + language));
    const QWidget* toolBar = shown->findChild<QWidget*>(QStringLiteral("shpToolBar"));
    ASSERT_NE(toolBar, nullptr);
    // bottom() is the last pixel row inside the bar: with its top at 0 and a height of 30 it is
    // 29, and the grid may start at 29 or lower.
    EXPECT_LE(toolBar->geometry().bottom(), shown->Grid()->y());
    for (const QCheckBox* box : {shown->AttendedCheck(), shown->UnattendedCheck()}) {
      // A geometry is given in the coordinates of the parent, so this comparison needs the boxes
      // and the bar to share one parent.
      EXPECT_TRUE(toolBar->geometry().contains(box->geometry()))
          << box->text().toStdString() << " " << box->y() << "+" << box->height() << " in "
          << toolBar->y() << "+" << toolBar->height();
      // A box can lie within the bar and still cut its text, so its height is also compared with
      // that of its font.
      EXPECT_GE(box->height(), QFontMetrics(box->font()).height()) << box->text().toStdString();
    }
    // Deleted within the pass, while its language is still installed and before the next view is
    // made.
    delete shown;
  }
}

// Taking the client system away must also drop the cards shown so far, so both lists are empty and
// not left over from the last fill.
TEST_F(CompetitorCardViewTest, WithoutClientSystemTheGridIsHiddenAndEmpty) {
  view->setClientSystemObject(nullptr);
  EXPECT_TRUE(view->Grid()->isHidden());
  EXPECT_TRUE(view->AllShowedCardList().isEmpty());
  EXPECT_TRUE(view->SelectedCardList().isEmpty());
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
