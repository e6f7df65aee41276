#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/ResultViewsTestSupport.h"
#include "controls/resultviews/ctlCategoryView.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/OpenerStandInWindow.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Layout = ctlCategoryView::GridLayout;
using NetViewsTest::WaitFor;
using ResultViewsTest::Finish;
using ResultViewsTest::MakeView;
using ShellTest::ClickRow;
using ShellTest::DataRows;
using ShellTest::RowShowing;

const QString kVeterans = QStringLiteral("CATEGORY_Veterans");
const QString kJuniors = QStringLiteral("CATEGORY_Juniors");
const QString kScoreJuniors = QStringLiteral("CATEGORY_Score juniors");
const QString kClubs = QStringLiteral("TEAM_CATEGORY_Clubs");

QStringList Headers(const ModelGridTable& table) {
  QStringList headers;
  for (int column = 0; column < table.columnCount(); ++column) headers << table.Text(0, column);
  return headers;
}

QStringList HeaderTexts(std::initializer_list<const char*> keys) {
  QStringList texts;
  for (const char* key : keys) texts << GetResourceText(key);
  return texts;
}

// The root on the category event of the fixtures: class M21 (runners 1 to
// 5, the veterans 1 and 2, the junior 3) and the score class S60 (runners 12
// and 13, the category "Score juniors"); the teams 1 (runners 1 and 2) and
// 7 (runners 3 and 4) of the team category "Clubs". The desk joins it; the
// view shows what the desk holds.
class CategoryViewTest : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OrvikClient2::AutoPrintTest::UseFixtureEvent(folder.path(), "category/event"));
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    root.clientSystem.ChangeMainForm(&mainWindow);
    JoinDesk();
    desk->clientSystem.ChangeMainForm(&mainWindow);
    // Everybody but the junior and runner 4 has finished.
    for (const char* runner : {"RUNNER_1", "RUNNER_2", "RUNNER_5", "RUNNER_12", "RUNNER_13"})
      Finish(Journal(root), QLatin1String(runner), 40 * 60, 11 * 3600);
    SendAndWait(root, [this] { return Main(*desk).FinishCount() == 5; });
    view = MakeView<ctlCategoryView>("ctlCategoryView", &mainWindow);
    ASSERT_NE(view, nullptr);
    view->resize(1000, 500);
    view->setClientSystemObject(&desk->clientSystem);
    QObject::connect(view, &ctlPaneView::ObjectClicked,
                     [this](const QString& objectId) { clicked << objectId; });
  }
  void Choose(const QString& categoryId) {
    view->CategoryBox()->setCurrentIndex(view->CategoryIdList().indexOf(categoryId));
  }
  const ModelGridTable& Grid() const { return view->Table(); }

  ctlCategoryView* view = nullptr;
  QStringList clicked;
};

TEST_F(CategoryViewTest, ShowsEachKindOfCategoryInItsLayoutAndSwitchesBack) {
  EXPECT_EQ(view->Caption(), GetResourceText("RES_CLIENT_CONTROL_CATEGORY_VIEW"));
  EXPECT_EQ(view->CategoryIdList(), (QStringList{kVeterans, kJuniors, kScoreJuniors, kClubs}))
      << "the team categories after the individual ones";
  EXPECT_EQ(view->CategoryBox()->currentIndex(), 0) << "the first entry is chosen";

  const QStringList individual = HeaderTexts(
      {"RES_CONTROL_RESULT_SYMBOL", "RES_CLIENT_CONTROL_RANK", "RES_CLIENT_CONTROL_RESULT",
       "RES_CLIENT_CONTROL_START_NUMBER", "RES_CLIENT_CONTROL_RUNNER_NAME",
       "RES_CLIENT_CONTROL_CLUB_NAME", "RES_CLIENT_COURSE"});
  const QStringList score = HeaderTexts(
      {"RES_CLIENT_CONTROL_RANK", "RES_WINDOW_RESULT", "RES_CLIENT_CONTROL_START_NUMBER",
       "RES_CLIENT_CONTROL_RUNNER_NAME", "RES_CLIENT_CONTROL_CLUB_NAME", "RES_WINDOW_RECORD_TIME"});
  const QStringList team = HeaderTexts(
      {"RES_CLIENT_CONTROL_RANK", "RES_CLIENT_CONTROL_RESULT", "RES_LABEL_FINISHED_MEMBER_COUNT",
       "RES_CONTROL_TEAM_NUMBER", "RES_CONTROL_TEAM_NAME", "RES_CONTROL_MEMO"});
  const struct {
    QString category;
    Layout layout;
    QStringList headers;
    // The number column and its cells from the top; no cells for the one empty line.
    int numberColumn;
    QStringList numbers;
    const char* screenshot;
  } cases[] = {
      {kVeterans, Layout::Individual, individual, 3, {"(001)", "(002)"}, "individual"},
      {kScoreJuniors, Layout::Score, score, 2, {"(012)", "(013)"}, "score"},
      {kClubs, Layout::Team, team, 3, {"[01]", "[07]"}, "team"},
      // Nobody of the juniors has finished: back to seven columns, one empty line.
      {kJuniors, Layout::Individual, individual, 3, {}, nullptr},
      {kClubs, Layout::Team, team, 3, {"[01]", "[07]"}, nullptr},
      {kVeterans, Layout::Individual, individual, 3, {"(001)", "(002)"}, nullptr},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.category.toStdString());
    Choose(step.category);
    EXPECT_EQ(view->Layout(), step.layout);
    EXPECT_EQ(Headers(Grid()), step.headers);
    QStringList numbers;
    for (const QStringList& row : DataRows(Grid())) numbers << row.value(step.numberColumn);
    if (step.numbers.isEmpty()) {
      EXPECT_EQ(DataRows(Grid()), QList<QStringList>{QStringList(step.headers.size(), QString())});
    } else {
      EXPECT_EQ(numbers, step.numbers);
    }
    if (step.screenshot) {
      mainWindow.show();
      SaveWindowScreenshot(*view,
                           QStringLiteral("ctlCategoryView-") + QLatin1String(step.screenshot));
    }
  }
  // An individual line: status symbol, rank, result, number, name, club, course.
  Choose(kVeterans);
  const QStringList first = DataRows(Grid()).first();
  EXPECT_EQ(first.value(1),
            Main(*desk).RunnerData(QStringLiteral("RUNNER_1"))->RankInCategoryToString(1));
  EXPECT_EQ(first.value(4), QStringLiteral("Ann"));
  EXPECT_EQ(first.value(5), QStringLiteral("Nord OK"));
}

// A click reports the line's runner or team, read back from its number
// cell; a double-click opens its window; the header row does neither.
TEST_F(CategoryViewTest, AClickReportsTheRunnerOrTeamAndADoubleClickOpensIt) {
  OpenerStandInWindow::RegisterFor({"frmTeamInfo"});
  mainWindow.show();
  const struct {
    QString category;
    QString cell;
    int column;
    const char* objectId;
    const char* window;
  } cases[] = {
      {kScoreJuniors, "(012)", 2, "RUNNER_12", "frmRunnerInfo"},
      {kClubs, "[07]", 3, "TEAM_TEAM_7", "frmTeamInfo"},
      {kVeterans, "(002)", 3, "RUNNER_2", "frmRunnerInfo"},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.objectId);
    Choose(step.category);
    const int row = RowShowing(Grid(), step.cell, step.column);
    ASSERT_GT(row, 0);
    clicked.clear();
    ClickRow(*view->Grid(), row);
    EXPECT_EQ(clicked, QStringList{QLatin1String(step.objectId)});
    const int before = OpenWindowList::Windows(QLatin1String(step.window)).size();
    ClickRow(*view->Grid(), row, true);
    EXPECT_EQ(OpenWindowList::Windows(QLatin1String(step.window)).size(), before + 1);
  }
  clicked.clear();
  ClickRow(*view->Grid(), 0);
  EXPECT_TRUE(clicked.isEmpty());
}

// Data refreshes only mark the list: it is drawn once at the end of the
// batch, never between; the box is filled again only after a disconnection,
// keeping the chosen category.
TEST_F(CategoryViewTest, DrawsOncePerBatchAndRefillsTheBoxOnlyAfterADisconnection) {
  Choose(kClubs);
  int draws = 0;
  QObject::connect(&Grid(), &QAbstractItemModel::modelReset, [&draws] { ++draws; });
  int boxFills = 0;
  QObject::connect(view->CategoryBox()->model(), &QAbstractItemModel::rowsInserted,
                   [&boxFills] { ++boxFills; });

  // Runner 3 finishes: main, score and team data refresh in one batch.
  Finish(Journal(root), QStringLiteral("RUNNER_3"), 41 * 60, 11 * 3600);
  SendAndWaitForBatch(root);
  ASSERT_TRUE(WaitFor([this] { return Main(*desk).FinishCount() == 6; }));
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(boxFills, 0);

  emit Main(*desk).Refreshed();
  EXPECT_EQ(draws, 1) << "no batch end, no drawing";

  desk->clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !desk->IsConnected(); }));
  ASSERT_TRUE(desk->Join(port));
  ASSERT_TRUE(WaitFor([&boxFills] { return boxFills > 0; }));
  EXPECT_EQ(view->CategoryBox()->currentData().toString(), kClubs);
  EXPECT_EQ(view->Layout(), Layout::Team);
}

// The sample event has no categories: an empty box over the individual
// headers and one empty line.
using CategoryViewSampleEventTest = ShellTest::SampleEventNodes;

TEST_F(CategoryViewSampleEventTest, AnEventWithoutCategoriesShowsAnEmptyBox) {
  ctlCategoryView* view = MakeView<ctlCategoryView>("ctlCategoryView", &mainWindow);
  ASSERT_NE(view, nullptr);
  view->setClientSystemObject(&root.clientSystem);
  EXPECT_EQ(view->CategoryBox()->count(), 0);
  EXPECT_EQ(view->Layout(), Layout::Individual);
  EXPECT_EQ(DataRows(view->Table()), QList<QStringList>{QStringList(7, QString())});
}

// An event folder whose event file holds no id still lists its categories.
TEST_F(CategoryViewSampleEventTest, AnEventWithoutAnIdListsItsCategories) {
  QTemporaryDir other;
  ASSERT_TRUE(OrvikClient2::AutoPrintTest::UseFixtureEvent(other.path(), "category/event"));
  QFile event(QDir(other.path()).filePath(QStringLiteral("Event.dat")));
  ASSERT_TRUE(event.open(QIODevice::WriteOnly | QIODevice::Truncate));
  event.write(QByteArray("\xff\xfe", 2));
  event.close();
  NetViewsTest::Program node{QStringLiteral("hq2"), true};
  ASSERT_TRUE(node.OpenRoot(other.path(), TestSupport::FreeLoopbackPort()));
  ASSERT_TRUE(node.clientSystem.DataSystemObject()->EventDataObject()->EventId().isEmpty());
  ctlCategoryView* view = MakeView<ctlCategoryView>("ctlCategoryView", &mainWindow);
  ASSERT_NE(view, nullptr);
  view->setClientSystemObject(&node.clientSystem);
  EXPECT_TRUE(view->CategoryIdList().contains(kVeterans)) << view->CategoryIdList().join(u',').toStdString();
  delete view;
}

}  // namespace
}  // namespace OrvikClientCtrl2
