/*
 * Runs two connected nodes, a desk A that records and a viewer B whose result, start and finish
 * lists must follow. A test hands RecordOnDesk a function that writes to A's journal and a
 * condition that tells when the batch has reached B, then compares B's grids with B's data or with
 * fixed start numbers. The result and start lists sit in view hosts and report through them, while
 * the finish list is connected directly, so both ways of wiring a view meet the same click rules.
 * All three lists write into one list of clicked ids, which has to be cleared before each gesture.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QRect>
#include <functional>
#include <vector>

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/clsClientSystem.h"
#include "controls/resultviews/FinishListTable.h"
#include "controls/resultviews/ResultListRows.h"
#include "controls/resultviews/ResultViewsTestSupport.h"
#include "controls/resultviews/RunnerRowCells.h"
#include "controls/resultviews/StartListRows.h"
#include "controls/resultviews/ctlFinishListView.h"
#include "controls/resultviews/ctlResultListView.h"
#include "controls/resultviews/ctlStartListView.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ViewerNodes.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlCourseCombo.h"
#include "controls/shell/ctlView.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using ResultViewsTest::Finish;
using ShellTest::ClickRow;
using ShellTest::DataRows;
using ShellTest::kSecond;
using ShellTest::RowShowing;

// B shows the result and start lists of M21E in view hosts made for their
// view types, and the finish list directly.
class ResultViewsLoopbackTest : public ShellTest::ViewerNodes {
 protected:
  // The base class comes first, since the views are given the viewer's client system. The pointers
  // are checked before any of them is used; the fatal checks end SetUp at once if a view could not
  // be made.
  void SetUp() override {
    ViewerNodes::SetUp();
    resultView = HostView<ctlResultListView>(resultHost, ovtResultView, QRect(0, 0, 760, 330));
    startView = HostView<ctlStartListView>(startHost, ovtStartView, QRect(0, 330, 760, 330));
    finishView = ResultViewsTest::MakeView<ctlFinishListView>("ctlFinishListView", &window);
    ASSERT_NE(resultView, nullptr);
    ASSERT_NE(startView, nullptr);
    ASSERT_NE(finishView, nullptr);
    finishView->setGeometry(0, 660, 760, 330);
    window.resize(760, 990);
    finishView->show();
    finishView->setClientSystemObject(&viewer.clientSystem);
    // Listening at the hosts instead of the views inside them also proves that a host passes the
    // signals of its view on.
    for (ctlView* host : {&resultHost, &startHost}) {
      QObject::connect(host, &ctlView::ObjectClicked,
                       [this](const QString& objectId) { clicked << objectId; });
      QObject::connect(host, &ctlView::TitleClicked,
                       [this] { clicked << QStringLiteral("title"); });
    }
    QObject::connect(finishView, &ctlPaneView::ObjectClicked,
                     [this](const QString& objectId) { clicked << objectId; });
    QObject::connect(finishView, &ctlPaneView::TitleClicked,
                     [this] { clicked << QStringLiteral("title"); });
    // A refill may show as a model reset or as inserted rows, so both are counted. The tests ask
    // just whether the count is above zero, not how many signals a batch causes.
    QObject::connect(&finishView->Table(), &QAbstractItemModel::modelReset,
                     [this] { ++finishGridChanges; });
    QObject::connect(&finishView->Table(), &QAbstractItemModel::rowsInserted,
                     [this] { ++finishGridChanges; });
  }

  // The id must exist on the viewer, as the result is dereferenced unchecked. After a change of
  // start number the old id no longer names the runner.
  OrvikClient2::clsRunnerData& Runner(const char* id) {
    return *Main(viewer).RunnerData(QLatin1String(id));
  }
  // The start numbers the finish list shows from the top down.
  QStringList FinishOrder() const {
    QStringList numbers;
    for (const QStringList& row : DataRows(finishView->Table())) numbers << row[3];
    return numbers;
  }
  // The result and start lists of M21E hold what B's data hold (no rows
  // show as one empty row).
  void ExpectListsMatchTheData() {
    // The expected rows come from the row builders ResultListRows and StartListRows, fed with B's
    // current data. This shows that the grids are up to date with the data and leaves the wording
    // of single cells to other checks.
    const OrvikClient2::clsClassData& m21e = *Main(viewer).ClassData(1);
    const int milliSecOrder = Main(viewer).MilliSecOrder();
    // An empty list is shown as one row of empty cells, so the expected rows get the same row, 7
    // cells wide for results and 6 for starts.
    const auto shown = [](QList<QStringList> rows, int columns) {
      return rows.isEmpty() ? QList<QStringList>{QStringList(columns, QString())} : rows;
    };
    EXPECT_EQ(DataRows(resultView->Table()),
              shown(ResultListRows::ClassRows(m21e.ResultList(), ResultListRows::Symbols(),
                                              {milliSecOrder, Main(viewer).RankTimeOverLower()}),
                    7));
    EXPECT_EQ(DataRows(startView->Table()),
              shown(StartListRows::Rows(m21e.StartList(), {}, milliSecOrder), 6));
  }

  ctlView resultHost{&window};
  ctlView startHost{&window};
  ctlResultListView* resultView = nullptr;
  ctlStartListView* startView = nullptr;
  ctlFinishListView* finishView = nullptr;
  QStringList clicked;
  int finishGridChanges = 0;
};

// Each batch of A shows on B: finishes, a runner who did not start, an
// intermediate punch, a disqualification, a corrected result and a new start
// time. A batch without a listed or newly finished runner leaves the finish
// list's grid alone.
TEST_F(ResultViewsLoopbackTest, EachBatchOfADeskShowsInTheListsOfAnotherNode) {
  ExpectListsMatchTheData();
  // What A writes, when B counts as caught up, and what the finish list must then look like. The
  // batches build on each other, so the order of the table matters.
  struct Batch {
    const char* what;
    std::function<void(OrvikClient2::clsChangesData&)> record;
    std::function<bool()> arrived;
    QStringList finishOrder;
    bool finishGridChanges;
  };
  const std::vector<Batch> batches{
      {"two finishes",
       [](auto& journal) {
         // Runner 102 crosses the line at 38640 s, a minute before runner 101 at 38700 s, and so
         // stands above although recorded second.
         Finish(journal, QStringLiteral("RUNNER_101"), 2700, 38700);
         Finish(journal, QStringLiteral("RUNNER_102"), 2400, 38640);
       },
       [this] { return Runner("RUNNER_102").FinishTime() > 0; },
       {"(102)", "(101)"},
       true},
      {"a runner who did not start",
       [](auto& journal) {
         // Runner 103 has no finish and never enters the finish list, so its grid must not be
         // touched.
         journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_103"), QStringLiteral("DNS"), -1.0,
                                         0, -1.0, 0, 0, 0);
       },
       [this] {
         return Runner("RUNNER_103").Status() == OrvikClient2::OrvikRunnerStatus::orsNotStart;
       },
       {"(102)", "(101)"},
       false},
      {"an intermediate punch",
       [](auto& journal) {
         // Nothing on B is looked at for the punch: the condition holds at once, and the checks
         // after it expect the finish list unchanged.
         journal.AddGotIntermediateTime(QStringLiteral("RUNNER_104"),
                                        QStringLiteral("POINT_Radio 1"), 37200 * kSecond);
       },
       [] { return true; },
       {"(102)", "(101)"},
       false},
      {"a disqualification",
       [](auto& journal) {
         // Runner 102 is listed, so the grid changes, but the row keeps its place: the list goes
         // by finish time and not by result.
         journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_102"), QStringLiteral("DISQ"), -1.0,
                                         0, -1.0, 0, 0, 0);
       },
       [this] { return Runner("RUNNER_102").DisqualifyFlag(); },
       {"(102)", "(101)"},
       true},
      {"a corrected result",
       [](auto& journal) {
         // The corrected finish at 38600 s is now earlier than the 38640 s of runner 102, which
         // moves runner 101 to the top.
         journal.AddCompulsoryResultEdit(QStringLiteral("RUNNER_101"), QStringLiteral("OK"),
                                         2600 * kSecond, 0, 38600 * kSecond, 0, 0, 0);
       },
       [this] { return Runner("RUNNER_101").CompulsoryResult() == QLatin1String("OK"); },
       {"(101)", "(102)"},
       true},
      {"a new start time",
       [](auto& journal) {
         // The start at 35000 s, which is 9:43:20, puts runner 114 first. The condition reads the
         // start list's own top row, so it waits for the view and not just for the data behind it.
         journal.AddRunnerStartListStartTimeEdit(QStringLiteral("RUNNER_114"), 35000 * kSecond, 0);
       },
       [this] { return startView->Table().Text(1, 0) == QLatin1String("(114)"); },
       {"(101)", "(102)"},
       false},
  };
  for (const Batch& batch : batches) {
    SCOPED_TRACE(batch.what);
    // The count adds up over the whole test, so it starts from zero for each batch; signals from
    // SetUp or an earlier batch would otherwise hide an untouched grid.
    finishGridChanges = 0;
    RecordOnDesk(batch.record, batch.arrived);
    ExpectListsMatchTheData();
    EXPECT_EQ(FinishOrder(), batch.finishOrder);
    EXPECT_EQ(finishGridChanges > 0, batch.finishGridChanges);
  }
  EXPECT_EQ(startView->Table().Text(1, 0), QStringLiteral("(114)")) << "the earliest start";
  // Runner 102 had the shorter time of 2400 s but is disqualified, so runner 101 leads the result
  // list.
  EXPECT_EQ(resultView->Table().Text(1, 3), QStringLiteral("(101)"));
}

// The same click rules over the three lists: a click on a runner's row
// reports the runner read back from its "(000)" cell, a double click opens
// it, the header row does neither, and a right press asks for the view menu.
TEST_F(ResultViewsLoopbackTest, ClicksReportAndOpenTheRunnerOfTheStartNumberCell) {
  // The finisher's new start number shows in every list.
  RecordOnDesk([](auto& journal) { Finish(journal, QStringLiteral("RUNNER_101"), 2700, 38700); },
               [this] { return Runner("RUNNER_101").FinishTime() > 0; });
  // The object id follows the start number: RUNNER_101 becomes RUNNER_7. The wait is for the new
  // id, because the clicks below must report it.
  RecordOnDesk(
      [](auto& journal) { journal.AddRunnerChangeStartNumber(QStringLiteral("RUNNER_101"), 7); },
      [this] { return Main(viewer).RunnerData(QStringLiteral("RUNNER_7")) != nullptr; });
  struct Grid {
    const char* view;
    ModelGrid* grid;
    int row;
  };
  // The rows are looked up after both batches have arrived, since a later refill could move them.
  // The start list has the number in its first column, the other two in column 3.
  const std::vector<Grid> grids{
      {"result list", resultView->Grid(),
       RowShowing(resultView->Table(), QStringLiteral("(007)"), 3)},
      {"start list", startView->Grid(), RowShowing(startView->Table(), QStringLiteral("(007)"))},
      {"finish list", finishView->Grid(),
       RowShowing(finishView->Table(), QStringLiteral("(007)"), 3)},
  };
  for (const Grid& grid : grids) {
    SCOPED_TRACE(grid.view);
    // Row 0 is the header, so a runner found there, or not found at all, would make the gestures
    // below meaningless.
    ASSERT_GT(grid.row, 0);
    struct Gesture {
      int row;
      bool twice;
      QStringList clicked;
      QStringList opened;
    };
    // A double click reports the runner once, like a single click, and opens it as well. The
    // header row stays silent for both.
    for (const Gesture& gesture : {Gesture{grid.row, false, {"RUNNER_7"}, {}},
                                   Gesture{grid.row, true, {"RUNNER_7"}, {"RUNNER_7"}},
                                   Gesture{0, false, {}, {}}, Gesture{0, true, {}, {}}}) {
      SCOPED_TRACE(gesture.row);
      clicked.clear();
      opened.clear();
      ClickRow(*grid.grid, gesture.row, gesture.twice);
      EXPECT_EQ(clicked, gesture.clicked);
      EXPECT_EQ(opened, gesture.opened);
    }
    clicked.clear();
    // A right press must ask for the menu and report no runner, so the title entry has to be the
    // sole one.
    PressWidgetAt(grid.grid->viewport(), Qt::RightButton);
    EXPECT_EQ(clicked, QStringList{"title"});
  }
  // A start number that names no runner is reported, and opens nothing.
  EXPECT_EQ(RunnerRowCells::ExistingObjectId(&Main(viewer), QStringLiteral("(101)")), QString());
  // The leading zeros of the cell are dropped on the way to the id, (007) giving RUNNER_7. Without
  // main data the answer is an empty string.
  EXPECT_EQ(RunnerRowCells::ExistingObjectId(&Main(viewer), QStringLiteral("(007)")),
            QStringLiteral("RUNNER_7"));
  EXPECT_EQ(RunnerRowCells::ExistingObjectId(nullptr, QStringLiteral("(007)")), QString());
}

// Each view on the sample event with some results: with its title, and with
// the title hidden; the result list in its class, course and score-less
// course layouts. No text of them is cut.
TEST_F(ResultViewsLoopbackTest, ScreenshotsOfTheThreeLists) {
  // The four records give the pictures an ordinary finish, a disqualified one with its time, a
  // finisher of another class and a substituted entry. The finish of runner 121 is the condition
  // for the whole batch.
  RecordOnDesk(
      [](auto& journal) {
        Finish(journal, QStringLiteral("RUNNER_101"), 2700, 38700);
        Finish(journal, QStringLiteral("RUNNER_102"), 3723, 40143, QStringLiteral("MP"));
        Finish(journal, QStringLiteral("RUNNER_121"), 3000, 40000);
        journal.AddRunnerSubstitutionEntryFlagEdit(QStringLiteral("RUNNER_104"), true);
      },
      [this] { return Runner("RUNNER_121").FinishTime() > 0; });
  struct Shot {
    const char* name;
    QWidget* shown;
    std::function<void()> change;
  };
  // The changes add up from shot to shot: the result list stays in course mode when its title is
  // hidden, and a hidden title is not brought back. New shots therefore have to be placed with the
  // state before them in mind.
  const std::vector<Shot> shots{
      {"ctlResultListView-class", &resultHost, [] {}},
      {"ctlResultListView-course", &resultHost,
       [this] {
         resultView->CourseOption()->click();
         resultView->CourseCombo()->setCourseData(Main(viewer).CourseData(1));
       }},
      {"ctlResultListView-title-hidden", &resultHost, [this] { resultView->HideTitle(); }},
      {"ctlStartListView", &startHost, [] {}},
      {"ctlStartListView-title-hidden", &startHost, [this] { startView->HideTitle(); }},
      {"ctlFinishListView", finishView, [] {}},
      {"ctlFinishListView-title-hidden", finishView, [this] { finishView->HideTitle(); }},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    shot.change();
    EXPECT_TRUE(SaveWindowScreenshot(*shot.shown, QLatin1String(shot.name)));
  }
  // The last shot has hidden the finish list's title, so its grid must have moved up to the top
  // edge instead of leaving a gap.
  EXPECT_EQ(finishView->Grid()->geometry().top(), 0);
}

}  // namespace
}  // namespace OrvikClientCtrl2
