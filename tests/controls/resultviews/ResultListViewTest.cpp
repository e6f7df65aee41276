/*
 * Drives a result list view on a root node that holds the sample or the score event. Finishes are
 * written to the root's journal and sent, the test waits until their effect shows, then picks a
 * class or course in the view's combos and reads the grid's cells back. Row 0 of the grid is the
 * header. The column of the start number depends on the layout: 3 for an ordinary class, 2 for a
 * course or a score class, and clicks must name the right runner in each.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <vector>

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/system/clsClientSystem.h"
#include "controls/resultviews/ResultViewsTestSupport.h"
#include "controls/resultviews/ctlResultListView.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlCourseCombo.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using ResultViewsTest::Finish;
using ResultViewsTest::MakeView;
using ShellTest::ClickRow;
using ShellTest::DataRows;
using ShellTest::RowShowing;

// The root on the sample event with a result list view of its own.
class ResultListViewTest : public ShellTest::SampleEventNodes {
 protected:
  // The base class has to set up first, because the view is given the root's client system. The
  // click handler is connected last, so nothing before it can fill the list of clicked ids.
  void SetUp() override {
    SampleEventNodes::SetUp();
    view = MakeView<ctlResultListView>("ctlResultListView", &mainWindow);
    ASSERT_NE(view, nullptr);
    view->resize(900, 600);
    view->setClientSystemObject(&root.clientSystem);
    QObject::connect(view, &ctlPaneView::ObjectClicked,
                     [this](const QString& objectId) { clicked << objectId; });
  }
  const ModelGridTable& Grid() const { return view->Table(); }
  void ChooseClass(int position) {
    view->ClassCombo()->setClassData(Main(root).ClassData(position));
  }
  // The result cell of the runner whose start number the row shows.
  QString ResultOf(const char* startNumberCell) const {
    // Valid in the layout of an ordinary class, with the result in column 2 and the start number
    // in column 3. In the course layout column 2 holds the start number itself.
    return Grid().Text(RowShowing(Grid(), QLatin1String(startNumberCell), 3), 2);
  }

  ctlResultListView* view = nullptr;
  QStringList clicked;
};

// Disqualified with a time, disqualified without, over the time limit of
// 2:00:00, and in time, with the event ranking runners over time lower and
// without.
TEST_F(ResultListViewTest, TheResultTextFollowsTheRankingOfRunnersOverTime) {
  // The running times give the expected texts: 3723 s is 1:02:03, 7800 s is 2:10:00, ten minutes
  // over the limit, and 2700 s is 0:45:00.
  Finish(Journal(root), QStringLiteral("RUNNER_101"), 3723, 40000, QStringLiteral("MP"));
  Journal(root).AddCompulsoryResultEdit(QStringLiteral("RUNNER_102"), QStringLiteral("DISQ"), -1.0,
                                        0, -1.0, 0, 0, 0);
  Finish(Journal(root), QStringLiteral("RUNNER_103"), 7800, 44000);
  Finish(Journal(root), QStringLiteral("RUNNER_104"), 2700, 39000);
  // Five rows are the header and the four runners, so the wait ends once all four are listed.
  SendAndWait(root, [this] { return Grid().rowCount() == 5; });

  struct Case {
    const char* runner;
    const char* on;
    const char* off;
  };
  const std::vector<Case> cases{
      {"(101)", "DISQ (1:02:03)", "DISQ"},
      {"(102)", "DISQ", "DISQ"},
      {"(103)", "(2:10:00)", "2:10:00"},
      {"(104)", "0:45:00", "0:45:00"},
  };
  for (const bool on : {true, false}) {
    ResultViewsTest::SetRankTimeOverLower(*root.clientSystem.DataSystemObject()->EventDataObject(),
                                          on);
    // The setting must be in force before the class is chosen again, or the cells would be
    // compared with texts made under the old one.
    ASSERT_TRUE(WaitFor([&] {
      return root.clientSystem.DataSystemObject()->EventDataObject()->RankTimeOverLower() == on;
    }));
    // Going to another class and back has the list of class 1 filled anew under the setting just
    // written.
    ChooseClass(2);
    ChooseClass(1);
    for (const Case& row : cases) {
      SCOPED_TRACE(std::string(row.runner) + (on ? " on" : " off"));
      EXPECT_EQ(ResultOf(row.runner), QLatin1String(on ? row.on : row.off));
    }
  }
  // The loop ends with the setting off, so the symbols in column 0 are checked in that state:
  // runner 103 keeps the time-over symbol though the result text has lost its brackets.
  EXPECT_EQ(Grid().Text(RowShowing(Grid(), QStringLiteral("(101)"), 3), 0),
            Common::basCommonFunction::GetResourceText("RES_CONTROL_DISQUALIFY_SYMBOL"));
  EXPECT_EQ(Grid().Text(RowShowing(Grid(), QStringLiteral("(103)"), 3), 0),
            Common::basCommonFunction::GetResourceText("RES_CONTROL_TIME_OVER_SYMBOL"));
}

TEST_F(ResultListViewTest, AClassOrCourseWithoutResultsShowsTheHeaderAndOneEmptyRow) {
  EXPECT_EQ(Grid().columnCount(), 7);
  EXPECT_EQ(DataRows(Grid()), QList<QStringList>{QStringList(7, QString())});
  view->CourseOption()->click();
  EXPECT_EQ(Grid().columnCount(), 6);
  EXPECT_EQ(DataRows(Grid()), QList<QStringList>{QStringList(6, QString())});
  // Row 1 is the empty row and row 0 the header; neither holds a start number, so neither may
  // report an object.
  ClickRow(*view->Grid(), 1);
  ClickRow(*view->Grid(), 0);
  EXPECT_TRUE(clicked.isEmpty());
}

// In course mode the class combo is off and its choices leave the list as
// it is; the course's runners of all classes are ranked in the course.
TEST_F(ResultListViewTest, CourseModeIgnoresTheClassCombo) {
  Finish(Journal(root), QStringLiteral("RUNNER_121"), 3000, 40000);  // W21E, course B
  Finish(Journal(root), QStringLiteral("RUNNER_131"), 2900, 40000);  // M40, course B
  // Runner 131 was recorded last, so once that finish has arrived the one of runner 121 is there
  // as well.
  SendAndWait(root, [this] {
    return Main(root).RunnerData(QStringLiteral("RUNNER_131"))->Status() ==
           OrvikClient2::OrvikRunnerStatus::orsFinish;
  });
  view->CourseOption()->click();
  view->CourseCombo()->setCourseData(Main(root).CourseData(2));
  EXPECT_FALSE(view->ClassCombo()->isEnabled());
  // Kept as the reference for the loop below. Runner 131 needed 2900 s against 3000 s for runner
  // 121 and so leads, though the two belong to different classes.
  const QList<QStringList> courseRows = DataRows(Grid());
  ASSERT_EQ(courseRows.size(), 2);
  EXPECT_EQ(courseRows[0][0], QStringLiteral("1"));
  EXPECT_EQ(courseRows[0][2], QStringLiteral("(131)"));
  EXPECT_EQ(courseRows[1][2], QStringLiteral("(121)"));
  // Position 0 stands for no class at all and passes a null pointer, which must leave the course's
  // rows alone too.
  for (const int position : {1, 3, 0}) {
    SCOPED_TRACE(position);
    view->ClassCombo()->setClassData(position > 0 ? Main(root).ClassData(position) : nullptr);
    EXPECT_EQ(DataRows(Grid()), courseRows);
  }
  // Row 2 is the second data row, below the header and runner 131. The click has to find the start
  // number in column 2 here.
  ClickRow(*view->Grid(), 2);
  EXPECT_EQ(clicked, QStringList{"RUNNER_121"});
}

// Runner 1 of the score class and runner 3 of the ordinary class finish;
// choosing one class after the other moves the start number between columns
// 2 and 3, and a click finds it in either.
class ResultListScoreTest : public ResultViewsTest::ScoreEventRoot {};

TEST_F(ResultListScoreTest, AScoreClassHasItsOwnLayoutAndClicksFindTheStartNumber) {
  Finish(Journal(root), QStringLiteral("RUNNER_1"), 3000, 39000);
  Finish(Journal(root), QStringLiteral("RUNNER_3"), 3100, 39100);
  SendAndWait(root, [this] {
    return Main(root).RunnerData(QStringLiteral("RUNNER_3"))->Status() ==
           OrvikClient2::OrvikRunnerStatus::orsFinish;
  });
  auto* view = MakeView<ctlResultListView>("ctlResultListView", &mainWindow);
  view->resize(900, 600);
  view->setClientSystemObject(&root.clientSystem);
  QStringList clicked;
  QObject::connect(view, &ctlPaneView::ObjectClicked,
                   [&](const QString& objectId) { clicked << objectId; });
  struct Case {
    const char* className;
    bool score;
    int startNumberColumn;
    const char* clickedRunner;
  };
  // The score class comes first and last, so the layout changes in both directions, and the view
  // ends on the score class, which the running time check after the loop relies on.
  for (const Case& step : {Case{"S60", true, 2, "RUNNER_1"}, Case{"Open", false, 3, "RUNNER_3"},
                           Case{"S60", true, 2, "RUNNER_1"}}) {
    SCOPED_TRACE(step.className);
    for (const auto& classData : *Main(root).ClassDataTable())
      if (classData->ClassName() == QLatin1String(step.className))
        view->ClassCombo()->setClassData(classData.get());
    EXPECT_EQ(view->IsScoreLayoutShown(), step.score);
    EXPECT_EQ(view->StartNumberColumn(), step.startNumberColumn);
    EXPECT_EQ(view->Table().columnCount(), step.score ? 6 : 7);
    clicked.clear();
    // One runner of each class has finished, so row 1 is that runner: number 1 in S60, number 3 in
    // Open.
    ClickRow(*view->Grid(), 1);
    EXPECT_EQ(clicked, QStringList{QLatin1String(step.clickedRunner)});
  }
  // The 3000 s of runner 1 in the last of the six score columns.
  EXPECT_EQ(view->Table().Text(1, 5), QStringLiteral("0:50:00")) << "the running time";
  mainWindow.resize(view->size());
  mainWindow.show();
  EXPECT_TRUE(SaveWindowScreenshot(*view, QStringLiteral("ctlResultListView-score")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
