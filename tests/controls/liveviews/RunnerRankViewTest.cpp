/*
 * Tests the ranking of a class during a race at three levels: the list computed for one time of
 * day, the widget showing it under a test clock, and the same widget on a second node. A race is
 * plain data, a RankScene, which RankNodes writes to the root's journal and sends as a batch. The
 * list tests compare order and column groups with the rows the scene expects; the view tests show
 * one scene and then move the clock or send input. The loopback tests record on a desk instead and
 * wait until the view's ranking has followed.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <tuple>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/liveviews/RunnerRankList.h"
#include "controls/liveviews/RunnerRankTable.h"
#include "controls/liveviews/ctlRunnerRankView.h"
#include "controls/resultviews/ctlRunnerLapView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/RecordingPaneViewListener.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ViewerNodes.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlView.h"
#include "platform/TestClock.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using ShellTest::ClickRow;
using ShellTest::DataRows;
using ShellTest::kSecond;
using RankChanges = OrvikClient2::clsChangesData;

// Times here are fractions of a day, as the 10 / 24.0 in StartOf shows, so this is one minute on
// that scale.
constexpr double kRankMinute = 60 * kSecond;
const QString kRankRadio1 = QStringLiteral("POINT_Radio 1");
const QString kRankRadio2 = QStringLiteral("POINT_Radio 2");

QString RankRunner(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}
// The sample start lists: M21E from 101 at 10:00, M60 from 149 at 10:00,
// four minutes apart.
double StartOf(int startNumber) {
  // Numbers from 149 up count from 149, lower ones from 101: 103 gives 10:00 plus 2 * 4 minutes,
  // 10:08, and 150 gives 10:04. This is arithmetic, not a lookup, so it must agree with the start
  // lists of the sample event.
  const int first = startNumber >= 149 ? 149 : 101;
  return 10 / 24.0 + (startNumber - first) * 4 * kRankMinute;
}

struct RankFinish {
  int number;
  // Running time from the runner's own start, not a time of day.
  double minutes;
};
struct RankPass {
  int number;
  int point;  // 1 Radio 1, 2 Radio 2
  double minutes;  // after the start
};
// A listed runner: start number, the group of its last point, the group
// whose time cell shows its running time (0 for none).
using RankRow = std::tuple<int, int, int>;

// One state of a class at a time of day, recorded on the root.
struct RankScene {
  const char* what;
  const char* classId;
  // A fraction of a day on the same scale as StartOf: 11 / 24.0 is 11:00.
  double timeOfDay;
  std::vector<RankFinish> finishes;
  std::vector<RankPass> passes;
  // Scenes fill this struct by position, and this list and the next two have the same type, so
  // swapping them would still compile and quietly change what the scenes mean.
  std::vector<int> disqualified;
  std::vector<int> notStarted;
  std::vector<int> withoutStartTime;
  // The expected list from top to bottom. Groups count from 1 along the course, with the finish
  // after the last point: on M21E 1 is Radio 1, 2 is Radio 2 and 3 the finish, while on M60,
  // without points, the finish is 1. So {103, 2, 3} was last seen at Radio 2 and has its running
  // time under the finish.
  std::vector<RankRow> rows;
};
// GoogleTest finds this overload through the namespace of RankScene, so a failing case prints its
// description instead of the raw bytes of the struct.
void PrintTo(const RankScene& scene, std::ostream* out) {
  *out << scene.what;
}

// A finish carries both the running time and the time of day: for {101, 40} these are 40 minutes
// and 10:40.
void RecordFinish(RankChanges& journal, const RankFinish& finish) {
  journal.AddGotPrimaryTime(RankRunner(finish.number), QStringLiteral("OK"),
                            finish.minutes * kRankMinute, 0,
                            StartOf(finish.number) + finish.minutes * kRankMinute, 0);
}
void RecordPass(RankChanges& journal, const RankPass& pass) {
  // A pass carries only a time of day, so the split depends on the runner's start time: {103, 2,
  // 31} is recorded as 10:39 and reads as 31 minutes against the 10:08 start. A point other than 1
  // counts as Radio 2.
  journal.AddGotIntermediateTime(RankRunner(pass.number), pass.point == 1 ? kRankRadio1 : kRankRadio2,
                                 StartOf(pass.number) + pass.minutes * kRankMinute);
}

// The root of the sample event, on which a test records one scene.
class RankNodes : public ShellTest::SampleEventNodes {
 protected:
  // Contains a fatal assertion's worth of waiting at its end, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE and stop there if the scene did not get through.
  void Play(const RankScene& scene) {
    RankChanges& journal = Journal(root);
    for (const RankFinish& finish : scene.finishes) RecordFinish(journal, finish);
    // Passes of these runners are still recorded from StartOf, so 103 keeps a passing at 10:39
    // while its start time is edited. That is the case the list has to leave out.
    for (const int number : scene.withoutStartTime)
      journal.AddRunnerStartListStartTimeEdit(RankRunner(number), 10.0, 0);
    for (const RankPass& pass : scene.passes) RecordPass(journal, pass);
    // A runner can have a finish and this edit in the same scene: 150 finishes fastest on M60 and
    // is still expected last.
    for (const int number : scene.disqualified)
      journal.AddCompulsoryResultEdit(RankRunner(number), QStringLiteral("DISQ"), -1.0, 0, -1.0,
                                      0, 0, 0);
    for (const int number : scene.notStarted)
      journal.AddCompulsoryResultEdit(RankRunner(number), QStringLiteral("DNS"), -1.0, 0, -1.0, 0,
                                      0, 0);
    SendAndWaitForBatch(root);
  }
  OrvikClient2::clsClassData& ClassOf(const char* classId) {
    // The id must name a class of the sample event, since the pointer is dereferenced at once.
    return *Main(root).ClassData(QString::fromLatin1(classId));
  }
};

class RunnerRankListTest : public RankNodes, public ::testing::WithParamInterface<RankScene> {};

TEST_P(RunnerRankListTest, PlacesFinishersRunnersOutAndDisqualified) {
  const RankScene& scene = GetParam();
  ASSERT_NO_FATAL_FAILURE(Play(scene));
  // The time of day is passed in directly, so these cases need neither a clock nor a widget.
  const RunnerRankList rankList(ClassOf(scene.classId), scene.timeOfDay);
  std::vector<RankRow> rows;
  const QList<RunnerRankList::RowLook> looks = rankList.Looks();
  for (std::size_t entry = 0; entry < rankList.Entries().size(); ++entry) {
    const RunnerRankList::Entry& listed = rankList.Entries()[entry];
    // Looks and entries run in parallel, one look per listed runner in the same order, so the same
    // index serves both.
    EXPECT_EQ(looks[static_cast<qsizetype>(entry)].lastGroup, listed.lastGroup);
    rows.emplace_back(listed.runner->StartNumber(), listed.lastGroup,
                      looks[static_cast<qsizetype>(entry)].runningGroup);
  }
  EXPECT_EQ(rows, scene.rows);
  EXPECT_EQ(rankList.Rows().size(), static_cast<qsizetype>(scene.rows.size()));
  // Three columns for each point and for the finish, plus two more: 3 * (2 + 1) + 2 = 11 for M21E
  // and 5 for M60.
  EXPECT_EQ(rankList.HeaderTexts().size(), 3 * (rankList.PointCount() + 1) + 2);
}

// M21E: Radio 1 and Radio 2; 101 finished in 40 min (Radio 2 at 30), 102
// in 45 min (Radio 2 at 32).
const std::vector<RankFinish> kTwoFinishers{{101, 40}, {102, 45}};
// Radio 2 is the split the scenes compare: a runner passing in 31 minutes falls between these two,
// one passing in 50 behind both.
const std::vector<RankPass> kTwoFinishersPasses{{101, 2, 30}, {102, 2, 32}};

// Takes the first list by value, so the shared constant stays as it is and each scene gets its own
// extended copy.
std::vector<RankPass> With(std::vector<RankPass> passes, const std::vector<RankPass>& more) {
  passes.insert(passes.end(), more.begin(), more.end());
  return passes;
}

// Two things place a runner who is out: the split at its last point and the time it has been out.
// 103 passed Radio 2 in 31 minutes, between 101 (30) and 102 (32), and stays ahead of 102 while
// out for 40 minutes, as 102 needed 45. At 50 minutes it can no longer beat 102 and drops behind.
// With finishers at 41 and 45 minutes and 42 minutes out, it stands between them.
INSTANTIATE_TEST_SUITE_P(
    Scenes, RunnerRankListTest,
    ::testing::Values(
        RankScene{"no intermediate points: result order, the disqualified last",
                  "CLASS_M60",
                  11 / 24.0,
                  {{149, 50}, {150, 45}, {151, 55}},
                  {},
                  {150},
                  {},
                  {},
                  {{149, 1, 0}, {151, 1, 0}, {150, 1, 0}}},
        // 103 (start 10:08) passed Radio 2 in 31 min, faster than 102.
        RankScene{"a runner out stands before a slower finisher",
                  "CLASS_M21E",
                  StartOf(103) + 40 * kRankMinute,
                  kTwoFinishers,
                  With(kTwoFinishersPasses, {{103, 2, 31}}),
                  {},
                  {},
                  {},
                  {{101, 3, 0}, {103, 2, 3}, {102, 3, 0}}},
        RankScene{"out longer than that finisher needed to the finish: after it",
                  "CLASS_M21E",
                  StartOf(103) + 50 * kRankMinute,
                  kTwoFinishers,
                  With(kTwoFinishersPasses, {{103, 2, 31}}),
                  {},
                  {},
                  {},
                  {{101, 3, 0}, {102, 3, 0}, {103, 2, 3}}},
        RankScene{"out longer, but before a finisher slower than that",
                  "CLASS_M21E",
                  StartOf(103) + 42 * kRankMinute,
                  {{101, 40}, {102, 41}, {104, 45}},
                  With({{101, 2, 30}, {102, 2, 32}, {104, 2, 33}}, {{103, 2, 31}}),
                  {},
                  {},
                  {},
                  {{101, 3, 0}, {102, 3, 0}, {103, 2, 3}, {104, 3, 0}}},
        RankScene{"slower than everyone: the end of the list, the next runner after it",
                  "CLASS_M21E",
                  StartOf(105) + 58 * kRankMinute,
                  kTwoFinishers,
                  With(kTwoFinishersPasses, {{104, 2, 50}, {105, 2, 55}}),
                  {},
                  {},
                  {},
                  {{101, 3, 0}, {102, 3, 0}, {104, 2, 3}, {105, 2, 3}}},
        RankScene{"two points reached: placed once, by the later one",
                  "CLASS_M21E",
                  StartOf(106) + 34 * kRankMinute,
                  kTwoFinishers,
                  With(kTwoFinishersPasses, {{106, 1, 15}, {106, 2, 31}, {107, 1, 20}}),
                  {},
                  {},
                  {},
                  {{101, 3, 0}, {106, 2, 3}, {102, 3, 0}, {107, 1, 2}}},
        RankScene{"a clock not past the start: no running time, placed by the split",
                  "CLASS_M21E",
                  StartOf(103),
                  kTwoFinishers,
                  With(kTwoFinishersPasses, {{103, 2, 31}}),
                  {},
                  {},
                  {},
                  {{101, 3, 0}, {103, 2, 0}, {102, 3, 0}}},
        // Without a start time its split is no time: it would stand first.
        RankScene{"out with no start time: not listed",
                  "CLASS_M21E",
                  StartOf(103) + 40 * kRankMinute,
                  kTwoFinishers,
                  With(kTwoFinishersPasses, {{103, 2, 31}, {104, 1, 10}}),
                  {},
                  {},
                  {103},
                  {{101, 3, 0}, {102, 3, 0}, {104, 1, 2}}},
        RankScene{"not started or without a split: not listed; disqualified after those out",
                  "CLASS_M21E",
                  StartOf(103) + 40 * kRankMinute,
                  {{101, 40}, {102, 45}, {108, 30}},
                  With(kTwoFinishersPasses, {{103, 2, 31}, {104, 1, 10}}),
                  {108},
                  {104},
                  {},
                  {{101, 3, 0}, {103, 2, 3}, {102, 3, 0}, {108, 3, 0}}}));

// The rank view on the root under a test clock, made by the control factory;
// its reports go to a listener.
class RunnerRankViewTest : public RankNodes {
 protected:
  // Records the scene, then shows its class at its time of day.
  void Show(const RankScene& scene) {
    ASSERT_NO_FATAL_FAILURE(Play(scene));
    // The fraction of a day becomes whole seconds after midnight; rounding absorbs floating-point
    // error, so 10:48 gives exactly 38880 and the expected texts match to the second.
    clock.SetDateTime(QDateTime(QDate(2026, 4, 19), QTime(0, 0))
                          .addSecs(qRound(scene.timeOfDay * 86400)));
    // The test clock is in force only until this function returns. Later steps that depend on the
    // time need a scope of their own, as in Tick.
    const Platform::ScopedClock scope(clock);
    view = qobject_cast<ctlRunnerRankView*>(ControlFactory::Create(
        QStringLiteral("OrvikControl2.ctlRunnerRankView"), &window));
    ASSERT_NE(view, nullptr);
    window.resize(900, 360);
    view->setGeometry(window.rect());
    window.show();
    view->setEventListenerObject(&listener);
    view->setClientSystemObject(&root.clientSystem);
    // The class is set last, when the listener and the client system are already in place.
    view->ClassCombo()->setClassData(&ClassOf(scene.classId));
  }
  // Moves the time on with the test clock in force, so a refresh that falls due reads the test
  // time and not the real one.
  void Tick(qint64 milliseconds) {
    const Platform::ScopedClock scope(clock);
    clock.Advance(milliseconds);
  }
  const RunnerRankTable& Table() const { return view->Table(); }

  Platform::TestClock clock;
  RecordingPaneViewListener listener;
  // Declared after the clock: the view and its timer go first.
  QWidget window;
  ctlRunnerRankView* view = nullptr;
};

// 103 passed Radio 2 in 31 min and is out for 40 min: between the finishers.
const RankScene kRunnerOutScene{"103 out", "CLASS_M21E", StartOf(103) + 40 * kRankMinute,
                                kTwoFinishers, With(kTwoFinishersPasses, {{103, 2, 31}, {105, 1, 12}}),
                                {}, {}, {}, {}};

TEST_F(RunnerRankViewTest, ShowsTheLastPointHighlightedAndTheRunningTimeUnderTheNextOne) {
  ASSERT_NO_FATAL_FAILURE(Show(kRunnerOutScene));
  EXPECT_EQ(view->RankObjectIds(),
            (QStringList{"RUNNER_101", "RUNNER_103", "RUNNER_102", "RUNNER_105"}));
  // Each group takes three columns, its rank in the first and its time in the second: Radio 1
  // starts at column 0, Radio 2 at 3 and the finish at 6. The name follows at 9.
  ASSERT_EQ(Table().columnCount(), 11);
  EXPECT_EQ(Table().Text(0, 1), QStringLiteral("Radio 1"));
  EXPECT_EQ(Table().Text(0, 4), QStringLiteral("Radio 2"));
  EXPECT_EQ(Table().Text(0, 7), GetResourceText("RES_CONTROL_FINISH"));
  EXPECT_EQ(Table().Text(0, 9), GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME"));

  const QColor navy(0, 0, 128);
  const QColor grey(128, 128, 128);
  struct Cell {
    int row;
    int column;
    QString text;
    QColor color;
    bool bold;
  };
  // Row 0 holds the headings, so the runners start at row 1. A default QColor stands for a cell
  // without a colour of its own.
  for (const Cell& cell : {
           Cell{1, 6, "1", navy, true},            // 101 finished: its finish rank
           Cell{1, 7, "0:40:00", navy, true},      // and result
           Cell{1, 4, "0:30:00", QColor(), false},  // an earlier point stays plain
           Cell{2, 3, "2", navy, true},            // 103 at Radio 2: second there
           Cell{2, 4, "0:31:00", navy, true},
           Cell{2, 6, "", QColor(), false},         // no rank at the finish yet
           Cell{2, 7, "0:40:00", grey, false},      // out for 40 minutes
           Cell{4, 1, "0:12:00", navy, true},      // 105 at Radio 1
           Cell{4, 4, "0:32:00", grey, false},      // start 10:16, now 10:48
       }) {
    SCOPED_TRACE(testing::Message() << "row " << cell.row << " column " << cell.column);
    EXPECT_EQ(Table().Text(cell.row, cell.column), cell.text);
    EXPECT_EQ(Table().CellColor(cell.row, cell.column), cell.color);
    EXPECT_EQ(Table().IsCellBold(cell.row, cell.column), cell.bold);
  }
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RunnerRankView")));
}

TEST_F(RunnerRankViewTest, TheTimerRefreshesEveryTenSecondsWhileRunnersAreShown) {
  ASSERT_NO_FATAL_FAILURE(Show(kRunnerOutScene));
  ASSERT_TRUE(view->IsRefreshTimerOn());
  Tick(9000);
  // The clock already stands nine seconds later, but the text stays: running times change with a
  // refresh, not with the clock itself.
  EXPECT_EQ(Table().Text(2, 7), QStringLiteral("0:40:00"));
  Tick(1000);
  EXPECT_EQ(Table().Text(2, 7), QStringLiteral("0:40:10")) << "refreshed by the timer alone";
  EXPECT_TRUE(view->IsRefreshTimerOn());

  // A class without runners hides the grid and leaves the timer running;
  // its next firing finds nothing and switches it off.
  {
    // The class is changed outside Tick, so the test clock has to be put in force here as well.
    const Platform::ScopedClock scope(clock);
    view->ClassCombo()->setClassData(&ClassOf("CLASS_W16"));
  }
  EXPECT_TRUE(view->Grid()->isHidden());
  EXPECT_TRUE(view->RankObjectIds().isEmpty());
  EXPECT_TRUE(view->IsRefreshTimerOn());
  Tick(10000);
  EXPECT_FALSE(view->IsRefreshTimerOn());
  EXPECT_TRUE(view->Grid()->isHidden());
}

TEST_F(RunnerRankViewTest, AClickReportsTheRunnerOfTheRowAndARightPressTheTitle) {
  ASSERT_NO_FATAL_FAILURE(Show(kRunnerOutScene));
  ClickRow(*view->Grid(), 2);
  // Row 0 is the heading row and must add no call; the single expected entry below covers both
  // clicks.
  ClickRow(*view->Grid(), 0);
  EXPECT_EQ(listener.calls, QStringList{"object RUNNER_103"});
  listener.calls.clear();
  const QModelIndex cell = view->Grid()->model()->index(3, 1);
  // visualRect is in viewport coordinates, so the press goes to the viewport and not to the grid.
  PressWidgetAt(view->Grid()->viewport(), Qt::RightButton,
                view->Grid()->visualRect(cell).center());
  EXPECT_EQ(listener.calls, QStringList{"title"});
}

TEST_F(RunnerRankViewTest, ANameChoiceChangedRefreshesAtThePersonalDataNextRefresh) {
  ASSERT_NO_FATAL_FAILURE(Show(kRunnerOutScene));
  auto* personal = dynamic_cast<OrvikClient2::clsPersonalData*>(
      root.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
  ASSERT_NE(personal, nullptr);
  int fills = 0;
  // Each refill of the table resets its model, so counting resets shows when the view refreshes
  // without looking at any text.
  QObject::connect(&Table(), &QAbstractItemModel::modelReset, [&] { ++fills; });
  emit personal->Changed(QStringLiteral("RUNNER_NAME_DEFAULT"));
  EXPECT_EQ(fills, 0) << "nothing before the refresh";
  emit personal->Refreshed();
  // Checks for at least one reset, so a refresh may reset the model more than once. The count is
  // then cleared to show that a second Refreshed without a new Changed does nothing.
  EXPECT_GT(fills, 0);
  fills = 0;
  emit personal->Refreshed();
  EXPECT_EQ(fills, 0) << "once per change";
}

// A desk (A) records passings and finishes; the rank view on another node (B)
// follows them.
class RunnerRankLoopbackTest : public ShellTest::ViewerNodes {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the viewer node used below must be running before
    // the view is connected to it.
    ViewerNodes::SetUp();
    view = qobject_cast<ctlRunnerRankView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRunnerRankView"), &window));
    ASSERT_NE(view, nullptr);
    view->setGeometry(0, 0, 900, 300);
    window.resize(900, 300);
    window.show();
    view->setClientSystemObject(&viewer.clientSystem);
    view->ClassCombo()->setClassData(Main(viewer).ClassData(QStringLiteral("CLASS_M21E")));
  }

  ctlRunnerRankView* view = nullptr;
};

TEST_F(RunnerRankLoopbackTest, ADesksPassingsAndFinishesShowOnAnotherNode) {
  EXPECT_TRUE(view->Grid()->isHidden()) << "nobody has passed a point yet";

  // The second function is the condition waited for: the desk's entry has to reach the viewer and
  // its ranking before the cells are read.
  RecordOnDesk([](RankChanges& journal) { RecordPass(journal, {102, 1, 14}); },
               [&] { return view->RankObjectIds() == QStringList{"RUNNER_102"}; });
  EXPECT_FALSE(view->Grid()->isHidden());
  EXPECT_EQ(view->Table().Text(1, 1), QStringLiteral("0:14:00"));
  EXPECT_TRUE(view->Table().IsCellBold(1, 1));

  // 101 arrives with a pass and a finish together and must move ahead of 102, which is still out.
  RecordOnDesk(
      [](RankChanges& journal) {
        RecordPass(journal, {101, 1, 12});
        RecordFinish(journal, {101, 41});
      },
      [&] { return view->RankObjectIds() == QStringList{"RUNNER_101", "RUNNER_102"}; });
  EXPECT_EQ(view->Table().Text(1, 7), QStringLiteral("0:41:00"));
  EXPECT_TRUE(view->Table().IsCellBold(1, 7));
  // The highlight marks the last point reached, so after the finish the Radio 1 cell of 101 is
  // plain again.
  EXPECT_FALSE(view->Table().IsCellBold(1, 1));
}

// B's workspace hands a runner clicked in the ranking to its split graph.
TEST_F(RunnerRankLoopbackTest, AFinisherClickedInTheRankingShowsInTheSplitGraph) {
  ctlView lapHost(&window);
  auto* graph = HostView<ctlRunnerLapView>(lapHost, ovtRunnerLapView, QRect(0, 300, 640, 300));
  ASSERT_NE(graph, nullptr);
  lapHost.show();
  // Stands in for the workspace: the clicked id goes from the ranking to the host, which passes it
  // on to the graph. The lambda refers to lapHost, so clicks must come while this test body runs.
  QObject::connect(view, &ctlPaneView::ObjectClicked, [&](const QString& objectId) {
    QString runner = objectId;
    lapHost.DataSet(runner);
  });
  RecordOnDesk(
      [](RankChanges& journal) {
        for (const RankFinish& finish : {RankFinish{101, 39}, RankFinish{102, 52}}) {
          RecordFinish(journal, finish);
          // Thirteen equal laps that add up to the finish time: 39 minutes gives laps of 3
          // minutes, 52 gives laps of 4.
          journal.AddRunnerLapEdit(RankRunner(finish.number),
                                   QList<double>(13, finish.minutes * kRankMinute / 13));
        }
      },
      [&] { return view->RankObjectIds() == QStringList{"RUNNER_101", "RUNNER_102"}; });
  // Row 1 is 101 and row 2 is 102, since the headings take row 0.
  ClickRow(*view->Grid(), 2);
  EXPECT_EQ(graph->CurrentRunnerObjectId(), QStringLiteral("RUNNER_102"));
  EXPECT_EQ(graph->Picture().pixelColor(22, 22), QColor(221, 221, 221)) << "the plot is drawn";
}

}  // namespace
}  // namespace OrvikClientCtrl2
