/*
 * Exercises what a user can do in a card view on the desk: choose another course, settle an
 * undecided Emit check, show the label pattern, and move on to another card. Each test makes the
 * view by name, hands it the desk's client system with a card identity, a runner identity or lap
 * data, and reads its grids and labels. Choosing a course must stay on the screen, so that test
 * looks for records, locks and log lines that should not exist; settling a check must travel
 * through the journal to the root and back. The last fixture repeats the display for an event
 * without courses.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "client/entities/clsCourseData.h"
#include "client/entities/clsLapData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/ctlCourseCombo.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/ReadCardNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

class CardViewActionsTest : public ReadCardNetworkTest {
 protected:
  // A widget added to a parent that is already shown stays hidden until it is shown itself, and
  // the tests ask isVisible() of the controls inside it.
  ctlCardView* NewView() {
    auto* view = qobject_cast<ctlCardView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlCardView"), &deskWindow));
    view->show();
    return view;
  }
  // Sets the course through the combo box, as a user's choice would, and takes it from the desk's
  // own data.
  void Choose(ctlCardView& view, const char* courseId) {
    view.CourseCombo()->setCourseData(Main(desk).CourseData(QString::fromLatin1(courseId)));
  }
  // The commands of the records the desk sent and waits to see back.
  QStringList WaitingBodies() {
    // A record leaves this list once it has come back from the root, so read it directly after the
    // action and before any WaitFor.
    QStringList bodies;
    for (const auto& entry : Journal(desk).NetworkWaitList().Entries()) bodies << entry.Body;
    return bodies;
  }
  static int LogLines(NetViewsTest::Program& node) {
    return static_cast<int>(node.clientSystem.OperationDataObject()->LogList().size());
  }
};

TEST_F(CardViewActionsTest, ChoosingACourseChecksAgainOnTheScreenOnly) {
  ctlCardView& view = *NewView();
  view.DataSetByCardData(&desk.clientSystem, CardOf("RUNNER_104"), true);
  // Counted before the choice, so that the comparison at the end shows whether the root has logged
  // anything because of it.
  const int logLines = LogLines(root);
  Choose(view, "COURSE_B");

  // The card has no punch of B's first control: that lap disqualifies and
  // adds nothing to the elapsed time.
  const ViewGrid& laps = *view.LapGrid();
  // Row 0 carries the course name; below it column 1 is the control code, column 2 the lap and
  // column 3 the elapsed time. The missing control 33 leaves its elapsed time empty, and the next
  // row continues with 0:06:00.
  EXPECT_EQ(laps.Text(0, 0), QStringLiteral("B"));
  EXPECT_EQ(laps.Text(1, 1), QStringLiteral("33"));
  EXPECT_EQ(laps.Text(1, 2), GetResourceText("RES_WINDOW_DISQ_LAP"));
  EXPECT_EQ(laps.Text(1, 3), QString());
  EXPECT_EQ(laps.Text(2, 3), QStringLiteral("0:06:00"));
  EXPECT_EQ(laps.Text(laps.rowCount() - 1, 0), QStringLiteral("F"));
  EXPECT_NE(view.CheckResultLabel()->text(), QStringLiteral("OK"));
  const ViewGrid& grid = *view.CardGrid();
  // The first three columns hold the punches and the courses follow, A in column 3 and B in column
  // 4. The highlight has to move to B and be taken off A.
  EXPECT_TRUE(grid.item(0, 4)->font().bold());
  EXPECT_EQ(grid.item(0, 4)->foreground().color(), QColor(128, 0, 0));
  EXPECT_FALSE(grid.item(0, 3)->font().bold());
  EXPECT_EQ(grid.item(0, 3)->foreground().color(), QColor(64, 64, 128));
  // The chosen course's column is scrolled into sight.
  EXPECT_LT(grid.columnViewportPosition(4) + grid.columnWidth(4), grid.viewport()->width() + 1);
  EXPECT_GE(grid.columnViewportPosition(4), 0);

  // A choice that left the screen would show in one of three places: a record waiting at the desk,
  // a lock on the competitor, or a new log line at the root.
  EXPECT_TRUE(WaitingBodies().isEmpty());
  EXPECT_FALSE(root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(
      QStringLiteral("RUNNER_104")));
  EXPECT_EQ(LogLines(root), logLines);
}

// Lap data handed in keeps the checks of the course matrix, whose last one
// (the table's last course) is made without laps; choosing that course must
// still show its own laps. Lap data built afresh must do the same.
TEST_F(CardViewActionsTest, TheLapGridShowsTheChosenCoursesLapsWhateverTheLapDataCheckedLast) {
  const auto courses = Main(desk).CourseDataTable();
  // The table counts from 1, so Count() is itself the position of the last course.
  const OrvikClient2::clsCourseData& last = *courses->Item(courses->Count());
  for (const bool handedIn : {true, false}) {
    SCOPED_TRACE(handedIn ? "handed in" : "built afresh");
    ctlCardView& view = *NewView();
    if (handedIn) {
      std::shared_ptr<OrvikClient2::clsLapData> laps =
          desk.clientSystem.DataSystemObject()->LapData(QStringLiteral("RUNNER_104"));
      view.DataSetByLapData(&desk.clientSystem, std::move(laps));
    } else {
      view.DataSetByCardData(&desk.clientSystem, QStringLiteral("RUNNER_104"), false);
    }
    // The view starts on course A, so choosing the last course is a real change.
    ASSERT_EQ(view.LapGrid()->Text(0, 0), QStringLiteral("A"));
    view.CourseCombo()->setCourseData(&last);
    EXPECT_EQ(view.LapGrid()->Text(0, 0), last.CourseName());
    // One row for each control, plus the headings and the finish.
    EXPECT_EQ(view.LapGrid()->rowCount(), last.ControlCount() + 2);
    for (int control = 1; control <= last.ControlCount(); ++control)
      EXPECT_EQ(view.LapGrid()->Text(control, 1), last.UnitCodeToString(control)) << control;
  }
}

// Each of the two buttons of the undecided Emit check.
class CardViewSettleTest : public CardViewActionsTest,
                           public ::testing::WithParamInterface<const char*> {};

// Runs once for each result. The cancelled click comes first and must leave nothing behind, so the
// one record found later can only stem from the confirmed click.
TEST_P(CardViewSettleTest, TheButtonSettlesTheUndecidedCheckOnEveryNode) {
  const QString result = QString::fromLatin1(GetParam());
  const bool ok = result == QLatin1String("OK");
  // A penalty without a result of its own, which the settled result keeps.
  Journal(root).AddCompulsoryResultEdit(QStringLiteral("RUNNER_107"), QString(), -1.0, 0, -1.0, 0,
                                        Hms(0, 2, 0), 500);
  ASSERT_TRUE(Journal(root).FlashStock());
  // The penalty is entered at the root, but the view composes its record from the desk's data.
  // Without this wait the record could go out without the penalty.
  ASSERT_TRUE(NetViewsTest::WaitFor(
      [this] { return Runner(desk, "RUNNER_107").PenaltyMilliSec() == 500; }));
  ctlCardView& view = *NewView();
  view.DataSetByCardData(&desk.clientSystem, CardOf("RUNNER_107"), true);
  ASSERT_TRUE(view.CheckOkButton()->isVisible());
  ASSERT_TRUE(view.CheckDisqButton()->isVisible());
  if (ok) {
    EXPECT_TRUE(SaveWindowScreenshot(view, QStringLiteral("ctlCardView-no-activate")));
  }
  QPushButton* button = ok ? view.CheckOkButton() : view.CheckDisqButton();
  // Counts the signal instead of noting it, so that a view closing twice would fail too.
  int closed = 0;
  QObject::connect(&view, &ctlCardView::Closed, [&closed] { ++closed; });
  const int logLines = LogLines(root);

  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  button->click();
  EXPECT_TRUE(WaitingBodies().isEmpty());
  EXPECT_EQ(closed, 0);

  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  button->click();
  EXPECT_EQ(prompt.Records().last().message.text,
            GetResourceText(ok ? "RES_CONFIRM_CHANGE_RESULT_TO_OK"
                               : "RES_CONFIRM_CHANGE_RESULT_TO_DISQ"));
  EXPECT_EQ(closed, 1);
  const QStringList bodies = WaitingBodies();
  ASSERT_EQ(bodies.size(), 1);
  // Both times -1, the penalty kept.
  EXPECT_EQ(bodies.first().section(QLatin1Char(','), 1).toStdString(),
            QStringLiteral("COMPULSORY_RESULT_EDIT,RUNNER_107,%1,-1,0,-1,0,0:02:00,500")
                .arg(result)
                .toStdString());
  // The result and the log line are awaited together, as the check below reads the last line of
  // the log.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] {
    return Runner(root, "RUNNER_107").CompulsoryResult() == result && LogLines(root) > logLines;
  }));
  EXPECT_TRUE(
      root.clientSystem.OperationDataObject()->LogList().last().Description.contains(result));
  EXPECT_TRUE(NetViewsTest::WaitFor(
      [&] { return Runner(desk, "RUNNER_107").CompulsoryResult() == result; }));
}

// Each string is both the switch for the button and the result expected in the record, the log and
// the runner data.
INSTANTIATE_TEST_SUITE_P(Results, CardViewSettleTest, ::testing::Values("OK", "DISQ"));

TEST_F(CardViewActionsTest, ARunnersCardDataOffersTheCoursesPatternAndKeepsShowingIt) {
  ctlCardView& view = *NewView();
  view.DataSetByCardData(&desk.clientSystem, QStringLiteral("RUNNER_108"), false);
  ASSERT_TRUE(view.ShowLabelButton()->isVisible());
  EXPECT_FALSE(view.LabelView()->isVisible());
  // No card, so no laps: one row a control and the finish, each "---".
  const ViewGrid& laps = *view.LapGrid();
  // Course A's 12 controls with the headings and the finish make 14 rows, which puts the finish in
  // row 13.
  ASSERT_EQ(laps.rowCount(), 12 + 2);
  EXPECT_EQ(laps.Text(1, 1), QStringLiteral("31"));
  EXPECT_EQ(laps.Text(13, 0), QStringLiteral("F"));
  for (int row = 1; row < laps.rowCount(); ++row) {
    EXPECT_EQ(laps.Text(row, 2), QStringLiteral("---")) << row;
    EXPECT_EQ(laps.Text(row, 3), QString()) << row;
  }
  view.ShowLabelButton()->click();
  EXPECT_FALSE(view.ShowLabelButton()->isVisible());
  EXPECT_TRUE(view.LabelView()->isVisible());
  EXPECT_TRUE(view.ClickLabel()->isVisible());
  EXPECT_EQ(view.CardGrid()->width(), ToPixels(6375));
  EXPECT_TRUE(SaveWindowScreenshot(view, QStringLiteral("ctlCardView-correct-pattern")));

  // Once shown, the pattern stays when the course changes, and the button that opened it does not
  // come back.
  Choose(view, "COURSE_C");
  EXPECT_FALSE(view.ShowLabelButton()->isVisible());
  EXPECT_TRUE(view.LabelView()->isVisible());
}

TEST_F(CardViewActionsTest, AnEmptyCardIdentityLeavesTheViewAsItWas) {
  ctlCardView& view = *NewView();
  view.DataSetByCardData(&desk.clientSystem, CardOf("RUNNER_104"), true);
  const QString info = view.InfoLabel()->text();
  view.DataSetByCardData(&desk.clientSystem, QString(), true);
  EXPECT_EQ(view.InfoLabel()->text(), info);
  EXPECT_TRUE(view.ObjectPanel()->isVisible());
  // An unknown identity is not treated like an empty one: the empty one is ignored and the old
  // card stays, while this one hides the panel.
  view.DataSetByCardData(&desk.clientSystem, QStringLiteral("CARD_UNKNOWN"), true);
  EXPECT_FALSE(view.ObjectPanel()->isVisible());
}

TEST_F(CardViewActionsTest, ACardWithoutPunchesShowsOneEmptyRow) {
  // Only the number is set, so the card has no punches.
  SICardOutline empty;
  empty.number = 8005000;
  auto card = PhysicalSI(empty);
  root.clientSystem.CardManagerObject()->ManageCompetitorCard(card, true, true, false, false, true,
                                                              true, -1, 0);
  // The card is read at the root, and the view would not find it until the desk has received it.
  ASSERT_TRUE(
      NetViewsTest::WaitFor([&] { return Cards(desk).CardItem(card->ObjectId()) != nullptr; }));
  // The view showed a card with punches before, course A's column bold.
  ctlCardView& view = *NewView();
  view.DataSetByCardData(&desk.clientSystem, CardOf("RUNNER_104"), true);
  view.DataSetByCardData(&desk.clientSystem, card->ObjectId(), false);
  const ViewGrid& grid = *view.CardGrid();
  // The bold column of the card shown before must not linger on the new one.
  EXPECT_FALSE(grid.item(0, 3)->font().bold());
  // The headings and one empty row, with three punch columns and a single course column.
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.columnCount(), 4);
  // The lap data's course, the first of those the card fits equally badly.
  ASSERT_NE(view.CourseCombo()->CourseData(), nullptr);
  EXPECT_EQ(grid.Text(0, 3), view.CourseCombo()->CourseData()->CourseName());
  for (int column = 0; column < 4; ++column) EXPECT_EQ(grid.Text(1, column), QString());
  EXPECT_EQ(grid.CellColor(1, 2), QColor(224, 224, 224));
  EXPECT_EQ(view.InfoLabel()->text(), QStringLiteral("<8005000>"));
}

// The sample event with its courses taken out.
class CardViewWithoutCoursesTest : public SampleEventNetworkTest {
 protected:
  // Keeps the first line of the course file and drops the rest. The lines are read into memory
  // before the writer is opened on the same path.
  void ChangeEvent() override {
    const QString path = folder.filePath(QStringLiteral("Course.dat"));
    const auto lines = Common::CbasGeneral::ReadTextLines(path);
    ASSERT_TRUE(lines.has_value());
    Common::TextFileWriter writer(path);
    writer.WriteUnicodeLine(lines->first());
    writer.Commit();
  }
  QWidget deskWindow;
};

TEST_F(CardViewWithoutCoursesTest, TheViewShowsOnlyThePunches) {
  SICardOutline empty;
  empty.number = 8005000;
  struct Case {
    std::shared_ptr<OrvikClient2::clsPhysicalCardData> card;
    int rows;
    int columns;
  };
  // 104's card fills 15 rows and gets no course column at all. The card without punches shows one
  // empty row under the headings and still has a fourth column, headed "---".
  const Case cases[] = {{PhysicalSI(Runner104Card()), 15, 3}, {PhysicalSI(empty), 2, 4}};
  auto& cards = dynamic_cast<OrvikClient2::clsCardData&>(
      *desk.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  // Shown before the views are made: a child is never visible inside a hidden parent, and the
  // check of the object panel would fail.
  deskWindow.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card->CardNumber());
    root.clientSystem.CardManagerObject()->ManageCompetitorCard(c.card, true, true, false, false,
                                                                true, true, -1, 0);
    ASSERT_TRUE(
        NetViewsTest::WaitFor([&] { return cards.CardItem(c.card->ObjectId()) != nullptr; }));
    auto* view = qobject_cast<ctlCardView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlCardView"), &deskWindow));
    view->show();
    view->DataSetByCardData(&desk.clientSystem, c.card->ObjectId(), false);
    // With the panel known to be visible, the hidden controls below are hidden on their own
    // account and not because of their parent.
    ASSERT_TRUE(view->ObjectPanel()->isVisible());
    EXPECT_FALSE(view->CourseCombo()->isVisible());
    EXPECT_FALSE(view->CourseCaption()->isVisible());
    EXPECT_FALSE(view->LapGrid()->isVisible());
    EXPECT_FALSE(view->LapCaption()->isVisible());
    EXPECT_TRUE(view->CheckResultLabel()->text().isEmpty());
    EXPECT_EQ(view->CardGrid()->columnCount(), c.columns);
    EXPECT_EQ(view->CardGrid()->rowCount(), c.rows);
    if (c.columns == 4) {
      EXPECT_EQ(view->CardGrid()->Text(0, 3), QStringLiteral("---"));
    }
    EXPECT_EQ(view->InfoLabel()->text(), c.card->CardNumberToString());
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
