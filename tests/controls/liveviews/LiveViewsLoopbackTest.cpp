/*
 * Records changes on a desk node and checks that the two live views of another node, the viewer,
 * follow them over a loopback network. RecordOnDesk hands a desk's journal to a callback and then
 * waits for a condition on the viewer, because a batch arrives there some time later. The grids
 * are compared with rows computed afresh from the viewer's main data, and clicks are gathered in
 * the lists clicked and opened. Those lists keep their content until a test clears them, so they
 * are cleared before a step whose reports are to be checked alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "controls/liveviews/CourseViewRows.h"
#include "controls/liveviews/MikikanListRows.h"
#include "controls/liveviews/ctlCourseView.h"
#include "controls/liveviews/ctlMikikanListView.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ViewerNodes.h"
#include "controls/shell/ctlView.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using ShellTest::ClickRow;
using ShellTest::DataRows;
using ShellTest::kSecond;
using ShellTest::Program;
using ShellTest::RowShowing;

// B shows the course view and the list of runners not yet returned, each
// in a view host made for its view type.
class LiveViewsLoopbackTest : public ShellTest::ViewerNodes {
 protected:
  // The base class goes first, since the hosts are filled from the nodes it sets up. A failed
  // assertion here keeps the test body from running, so the tests use both view pointers without
  // checking them.
  void SetUp() override {
    ViewerNodes::SetUp();
    courseView = HostView<ctlCourseView>(courseHost, ovtCourseView, QRect(0, 0, 700, 300));
    mikikanView =
        HostView<ctlMikikanListView>(mikikanHost, ovtMikikanView, QRect(0, 300, 700, 400));
    ASSERT_NE(courseView, nullptr);
    ASSERT_NE(mikikanView, nullptr);
    // Connected to the host and not to the view, so clicked holds only what the host passes on.
    QObject::connect(&mikikanHost, &ctlView::ObjectClicked,
                     [this](const QString& objectId) { clicked << objectId; });
  }

  // A running time of 40 minutes, read at 11:00:00 on the clock. The values are the same for
  // whichever runner is given; the tests need only that the runner is no longer out.
  static void Finish(OrvikClient2::clsChangesData& journal, const QString& runner) {
    journal.AddGotPrimaryTime(runner, QStringLiteral("OK"), 40 * 60 * kSecond, 0,
                              11 * 3600 * kSecond, 0);
  }
  // The status is DNS, and -1.0 stands in both places where a finish has its running time and its
  // clock time.
  static void DidNotStart(OrvikClient2::clsChangesData& journal, const QString& runner) {
    journal.AddCompulsoryResultEdit(runner, QStringLiteral("DNS"), -1.0, 0, -1.0, 0, 0, 0);
  }
  const ModelGridTable& Runners() const { return mikikanView->Table(); }
  const ModelGridTable& Courses() const { return courseView->Table(); }
  // Both grids hold what B's data hold.
  void ExpectGridsMatchTheData() {
    // DataRows leaves out the header. The expected rows are computed at this moment from the same
    // data, so a grid that missed an update differs from them.
    EXPECT_EQ(DataRows(Courses()), CourseViewRows::Rows(Main(viewer)));
    EXPECT_EQ(DataRows(Runners()), MikikanListRows::Rows(Main(viewer)));
  }

  // The window is inherited, so it is built before the two hosts and destroyed after them; a host
  // that goes first takes itself off its parent, which then does not delete it again.
  ctlView courseHost{&window};
  ctlView mikikanHost{&window};
  ctlCourseView* courseView = nullptr;
  ctlMikikanListView* mikikanView = nullptr;
  // What B's host of the not-yet-returned list reports.
  QStringList clicked;
};

TEST_F(LiveViewsLoopbackTest, EachBatchOfADeskShowsInTheViewsOfAnotherNode) {
  // The header and the 84 runners who are out at the start.
  ASSERT_EQ(Runners().rowCount(), 85);
  ExpectGridsMatchTheData();
  // The callback record runs against the desk's journal, while shown is asked of the viewer's
  // grids until it holds.
  struct Batch {
    const char* what;
    std::function<void(OrvikClient2::clsChangesData&)> record;
    std::function<bool()> shown;
  };
  // The batches build on one another: their effects stay in the data, which the row count after
  // the loop relies on. RowShowing gives -1 for a text that no row shows, hence the tests for a
  // negative row.
  const std::vector<Batch> batches{
      {"a finisher leaves the list",
       [](auto& journal) { Finish(journal, QStringLiteral("RUNNER_101")); },
       [this] { return RowShowing(Runners(), QStringLiteral("(101)")) < 0; }},
      {"a start punch gives the start time",
       [](auto& journal) {
         // 510 seconds are 8 minutes 30 seconds, so the punch is at 10:08:30, the text awaited
         // below.
         journal.AddGotStartPunchTime(QStringLiteral("RUNNER_103"), (10 * 3600 + 510) * kSecond, 0);
       },
       [this] {
         return Runners().Text(RowShowing(Runners(), QStringLiteral("(103)")), 2) ==
                QStringLiteral("10:08:30");
       }},
      {"a runner who did not start leaves the list",
       [](auto& journal) { DidNotStart(journal, QStringLiteral("RUNNER_104")); },
       [this] { return RowShowing(Runners(), QStringLiteral("(104)")) < 0; }},
      {"a course edit shows the length with a thousands separator, no climb empty",
       [](auto& journal) { journal.AddCourseLengthEdit(QStringLiteral("COURSE_A"), 12500, 0); },
       [this] {
         // Row 1 is the first course below the header; column 2 holds the length and column 3 the
         // climb, which was recorded as 0.
         return Courses().Text(1, 2) == QStringLiteral("12,500m") && Courses().Text(1, 3).isEmpty();
       }},
  };
  for (const Batch& batch : batches) {
    SCOPED_TRACE(batch.what);
    RecordOnDesk(batch.record, batch.shown);
    ExpectGridsMatchTheData();
  }
  // 85 less the finisher 101 and the absent 104. The start punch and the course edit take nobody
  // off the list.
  EXPECT_EQ(Runners().rowCount(), 83);
}

TEST_F(LiveViewsLoopbackTest, StartNumbersShowInParenthesesAndAClickReportsTheRunner) {
  // Numbers below 1000 are padded to three digits, so 7 shows as (007), while 1234 keeps its four.
  // The object id changes with the number: RUNNER_136 is reported as RUNNER_7 from here on. The
  // wait is for the later of the two edits.
  RecordOnDesk(
      [](auto& journal) {
        journal.AddRunnerChangeStartNumber(QStringLiteral("RUNNER_136"), 7);
        journal.AddRunnerChangeStartNumber(QStringLiteral("RUNNER_137"), 1234);
      },
      [this] { return RowShowing(Runners(), QStringLiteral("(1234)")) > 0; });
  const int row7 = RowShowing(Runners(), QStringLiteral("(007)"));
  const int row1234 = RowShowing(Runners(), QStringLiteral("(1234)"));
  // Row 0 is the header and -1 means not found, so only a row above 0 is a runner.
  ASSERT_GT(row7, 0);

  struct Click {
    int row;
    QStringList reported;
  };
  for (const Click& click :
       {Click{row7, {"RUNNER_7"}}, Click{row1234, {"RUNNER_1234"}}, Click{0, {}}}) {
    SCOPED_TRACE(click.row);
    clicked.clear();
    ClickRow(*mikikanView->Grid(), click.row);
    EXPECT_EQ(clicked, click.reported);
    EXPECT_TRUE(opened.isEmpty()) << "a click opens nothing";
  }
  // The last click of the loop was on the header: it reports nobody, yet row 0 becomes the current
  // one.
  EXPECT_EQ(mikikanView->Grid()->currentIndex().row(), 0);

  // Without its host as listener the view raises the report itself.
  QStringList raised;
  QObject::connect(mikikanView, &ctlPaneView::ObjectClicked,
                   [&](const QString& objectId) { raised << objectId; });
  // With a listener set the report goes through the host; with none the view emits its own signal.
  // The list clicked is emptied next, so that anything in it afterwards would have come through
  // the host.
  mikikanView->setEventListenerObject(nullptr);
  clicked.clear();
  ClickRow(*mikikanView->Grid(), row7);
  EXPECT_EQ(raised, QStringList{"RUNNER_7"});
  EXPECT_TRUE(clicked.isEmpty()) << "one way only";
}

TEST_F(LiveViewsLoopbackTest, ADoubleClickOffersTheObjectShownToTheHostProgram) {
  RecordOnDesk(
      [](auto& journal) { journal.AddRunnerChangeStartNumber(QStringLiteral("RUNNER_136"), 7); },
      [this] { return RowShowing(Runners(), QStringLiteral("(007)")) > 0; });
  struct DoubleClick {
    const char* what;
    ModelGrid* grid;
    int row;
    QStringList opened;
  };
  // Built after the start number has changed, because the row of (007) is looked up here once and
  // then used as a fixed number.
  const std::vector<DoubleClick> cases{
      {"a runner",
       mikikanView->Grid(),
       RowShowing(Runners(), QStringLiteral("(007)")),
       {"RUNNER_7"}},
      {"the first course", courseView->Grid(), 1, {"COURSE_A"}},
      {"the last course", courseView->Grid(), 5, {"COURSE_E"}},
      {"the header of the runners", mikikanView->Grid(), 0, {}},
      {"the header of the courses", courseView->Grid(), 0, {}},
  };
  for (const DoubleClick& doubleClick : cases) {
    SCOPED_TRACE(doubleClick.what);
    opened.clear();
    ClickRow(*doubleClick.grid, doubleClick.row, true);
    EXPECT_EQ(opened, doubleClick.opened);
  }

  // With nobody out the list shows one blank row, which names nobody.
  RecordOnDesk(
      [this](auto& journal) {
        // Walks the desk's own data, as the desk does the recording, and picks those still out.
        // The wait then looks at the viewer's count, which reaches 0 when the whole batch has
        // arrived there.
        for (const auto& runner : *Main(*desk).RunnerDataTable())
          if (runner->Status() == OrvikClient2::OrvikRunnerStatus::orsNotFinish)
            DidNotStart(journal, runner->ObjectId());
      },
      [this] { return Main(viewer).NotFinishCount() == 0; });
  ASSERT_EQ(Runners().rowCount(), 2);
  EXPECT_EQ(DataRows(Runners()),
            QList<QStringList>{QStringList(MikikanListRows::kColumns, QString())});
  opened.clear();
  clicked.clear();
  // A single and a double click, as the first would report to clicked and the second to opened.
  ClickRow(*mikikanView->Grid(), 1);
  ClickRow(*mikikanView->Grid(), 1, true);
  EXPECT_TRUE(clicked.isEmpty());
  EXPECT_TRUE(opened.isEmpty());
}

// B's count of runners out runs three ahead of the runners it holds as out,
// and later two behind: the grid lists the runners found, with no blank
// row and none left off.
TEST_F(LiveViewsLoopbackTest, ACountOfRunnersOutThatDiffersFromTheRunnersFoundSizesNothing) {
  // Moves only the viewer's counter, from 84 to 87, with no runner behind it. The finish recorded
  // next brings it to 86 and makes the view take up the data, while the runners found drop to 83,
  // which with the header gives 84 rows.
  for (int k = 0; k < 3; ++k) Main(viewer).IncreaseStartCount();
  RecordOnDesk([](auto& journal) { Finish(journal, QStringLiteral("RUNNER_150")); },
               [this] { return RowShowing(Runners(), QStringLiteral("(150)")) < 0; });
  EXPECT_EQ(Main(viewer).NotFinishCount(), 86);
  EXPECT_EQ(Runners().rowCount(), 84);
  EXPECT_EQ(DataRows(Runners()), MikikanListRows::Rows(Main(viewer)));
  EXPECT_EQ(RowShowing(Runners(), QString()), -1) << "no blank row";

  // Now the counter falls from 86 to 81, and to 80 with the next finish, while 82 runners are
  // still found: 83 rows with the header.
  for (int k = 0; k < 5; ++k) Main(viewer).IncreaseFinishCount();
  RecordOnDesk([](auto& journal) { Finish(journal, QStringLiteral("RUNNER_151")); },
               [this] { return RowShowing(Runners(), QStringLiteral("(151)")) < 0; });
  EXPECT_EQ(Main(viewer).NotFinishCount(), 80);
  EXPECT_EQ(Runners().rowCount(), 83);
  // Runners 101 to 180 would fill rows 1 to 80; with 150 and 151 gone, 180 stands in row 78.
  EXPECT_EQ(Runners().Text(78, 0), QStringLiteral("(180)")) << "none left off";
}

// B leaves the network and joins again while A records: its main data are
// built anew, and both open views show the new data and open what they show.
TEST_F(LiveViewsLoopbackTest, AReconnectedNodeShowsTheNewData) {
  viewer.clientSystem.Disconnect();
  // The desk must not record before the viewer is really off, or the batch could still reach it
  // over the old connection.
  ASSERT_TRUE(WaitFor([this] { return !viewer.IsConnected(); }));
  Finish(Journal(*desk), QStringLiteral("RUNNER_101"));
  Journal(*desk).AddCourseLengthEdit(QStringLiteral("COURSE_A"), 12500, 0);
  // The root has to hold the finish, 84 less 1, before the viewer joins again and takes its data
  // from there.
  SendAndWait(*desk, [this] { return Main(root).NotFinishCount() == 83; });

  ASSERT_TRUE(viewer.Join(port));
  ASSERT_TRUE(WaitFor([this] { return RowShowing(Runners(), QStringLiteral("(101)")) < 0; }));
  EXPECT_EQ(Courses().Text(1, 2), QStringLiteral("12,500m"));
  ExpectGridsMatchTheData();
  // Row 1 is runner 102 now that 101 has finished. Both double clicks go into opened in the order
  // made.
  ClickRow(*mikikanView->Grid(), 1, true);
  ClickRow(*courseView->Grid(), 1, true);
  EXPECT_EQ(opened, (QStringList{"RUNNER_102", "COURSE_A"}));
}

// Each view in its host on the sample event, with its title, closable, and
// the not-yet-returned list also without its title (the course view has no
// such member); no text of them is cut.
TEST_F(LiveViewsLoopbackTest, ScreenshotsOfBothViewsInTheirHosts) {
  RecordOnDesk(
      [](auto& journal) {
        journal.AddRunnerChangeStartNumber(QStringLiteral("RUNNER_101"), 7);
        journal.AddCourseLengthEdit(QStringLiteral("COURSE_A"), 12500, 0);
      },
      [this] { return RowShowing(Runners(), QStringLiteral("(007)")) > 0; });
  qint32 flag = 1;
  QObject* near = &objectWindow;
  struct Shot {
    const char* name;
    ctlView* host;
    std::function<void()> change;
  };
  // The changes add up, because nothing undoes them between shots: a host made closable stays so,
  // and the hidden title comes last since no later shot could show it again.
  const std::vector<Shot> shots{
      {"ctlCourseView", &courseHost, [] {}},
      {"ctlCourseView-closable", &courseHost, [&] { courseHost.SetClosable(flag, near); }},
      {"ctlMikikanListView", &mikikanHost, [] {}},
      {"ctlMikikanListView-closable", &mikikanHost, [&] { mikikanHost.SetClosable(flag, near); }},
      {"ctlMikikanListView-title-hidden", &mikikanHost, [this] { mikikanView->HideTitle(); }},
  };
  // The grid fits its columns to the rows that come into view; these rows
  // have all been seen once.
  for (ModelGrid* grid : {courseView->Grid(), mikikanView->Grid()}) {
    grid->scrollToBottom();
    grid->scrollToTop();
  }
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    shot.change();
    EXPECT_TRUE(SaveWindowScreenshot(*shot.host, QLatin1String(shot.name)));
  }
  // The last shot hid the title, so the grid begins at the upper edge of the view.
  EXPECT_TRUE(mikikanView->Grid()->geometry().top() == 0);
}

}  // namespace
}  // namespace OrvikClientCtrl2
