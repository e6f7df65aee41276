/*
 * Checks which text the start list puts in its result column, first in an ordinary event and then
 * in a score event. Both fixtures write changes to the root's journal, wait until the main data
 * holds them and then choose a class in the view's combo, which fills the table that the checks
 * read. The order matters: the class is chosen after the wait, so the list is built from the
 * changed runners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/ResultViewsTestSupport.h"
#include "controls/resultviews/StartListRows.h"
#include "controls/resultviews/ctlStartListView.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/ctlClassCombo.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using ResultViewsTest::Finish;
using ResultViewsTest::MakeView;
using ShellTest::DataRows;
using ShellTest::RowShowing;

// Builds the expected mark from the same resource text the view uses, trimmed, so a text delivered
// with blanks around it still gives "(text)" with none inside the parentheses.
QString Mark(const char* key) {
  return QLatin1Char('(') + GetResourceText(key).trimmed() + QLatin1Char(')');
}

class StartListViewTest : public ShellTest::SampleEventNodes {
 protected:
  // The base set-up comes first because the view needs its main window and root. A failed
  // assertion here ends the set-up, and the test body is then not run.
  void SetUp() override {
    SampleEventNodes::SetUp();
    view = MakeView<ctlStartListView>("ctlStartListView", &mainWindow);
    ASSERT_NE(view, nullptr);
    view->resize(900, 600);
    view->setClientSystemObject(&root.clientSystem);
  }
  // Finds the row by its start number cell, such as "(115)", and reads column 5, the last of the
  // six columns.
  QString ResultOf(const char* startNumberCell) const {
    return view->Table().Text(RowShowing(view->Table(), QLatin1String(startNumberCell)), 5);
  }

  ctlStartListView* view = nullptr;
};

// Runners of W21E with every combination of entry flags, one of them a
// substitute who finished in 45:10: the mark of the first flag that holds,
// in parentheses and with no blank before the result.
TEST_F(StartListViewTest, TheResultCellShowsTheFirstEntryMarkThatHolds) {
  // Runner 115 gets all three flags, 116 the last two, 117 the last one and 118 none, so each row
  // of the table below can tell one step of the precedence from the next.
  OrvikClient2::clsChangesData& journal = Journal(root);
  journal.AddRunnerSubstitutionEntryFlagEdit(QStringLiteral("RUNNER_115"), true);
  journal.AddRunnerNotCompeteEdit(QStringLiteral("RUNNER_115"), true);
  journal.AddRunnerOpenEntryFlagEdit(QStringLiteral("RUNNER_115"), true);
  // 2710 seconds are 45 * 60 + 10, which the cell shows as 0:45:10 straight after the mark.
  Finish(journal, QStringLiteral("RUNNER_115"), 2710, 40000);
  journal.AddRunnerNotCompeteEdit(QStringLiteral("RUNNER_116"), true);
  journal.AddRunnerOpenEntryFlagEdit(QStringLiteral("RUNNER_116"), true);
  journal.AddRunnerOpenEntryFlagEdit(QStringLiteral("RUNNER_117"), true);
  // Waits for the last flag written and for the finish, as both must be in the main data before
  // the class is chosen.
  SendAndWait(root, [this] {
    return Main(root).RunnerData(QStringLiteral("RUNNER_117"))->OpenEntryFlag() &&
           Main(root).RunnerData(QStringLiteral("RUNNER_115"))->FinishTime() > 0;
  });
  view->ClassCombo()->setClassData(Main(root).ClassData(2));
  struct Case {
    const char* runner;
    QString cell;
  };
  const std::vector<Case> cases{
      {"(115)", Mark("RES_CLIENT_RANK_SUBSTITUTE") + QStringLiteral("0:45:10")},
      {"(116)", Mark("RES_CLIENT_RANK_NOT_COMPETE")},
      {"(117)", Mark("RES_CLIENT_RANK_OPEN_ENTRY")},
      {"(118)", QString()},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.runner);
    EXPECT_EQ(ResultOf(row.runner), row.cell);
  }
  EXPECT_EQ(DataRows(view->Table()).size(), 12);
  EXPECT_EQ(view->Table().Text(1, 1), QStringLiteral("10:01:00"));
}

TEST_F(StartListViewTest, NoClassShowsTheHeaderAndOneEmptyRow) {
  // Without a class the table still holds one data row, made of six empty cells.
  view->ClassCombo()->setClassData(nullptr);
  EXPECT_EQ(DataRows(view->Table()), QList<QStringList>{QStringList(6, QString())});
}

// In the score class the cell holds the score result; a runner without
// score data shows nothing, not even the mark that applies; a refresh of
// the score data alone leaves the list as it is.
class StartListScoreTest : public ResultViewsTest::ScoreEventRoot {};

TEST_F(StartListScoreTest, AScoreClassShowsScoreResultsAndNothingWithoutScoreData) {
  Journal(root).AddRunnerSubstitutionEntryFlagEdit(QStringLiteral("RUNNER_1"), true);
  Finish(Journal(root), QStringLiteral("RUNNER_1"), 3000, 39000);
  SendAndWait(
      root, [this] { return Main(root).RunnerData(QStringLiteral("RUNNER_1"))->FinishTime() > 0; });
  auto* view = MakeView<ctlStartListView>("ctlStartListView", &mainWindow);
  view->setClientSystemObject(&root.clientSystem);
  view->ClassCombo()->setClassData(Main(root).ClassData(1));
  const OrvikClient2::clsRunnerData& runner = *Main(root).RunnerData(QStringLiteral("RUNNER_1"));
  const auto* scoreClass = root.clientSystem.GetScoreClassData(runner.ClassData());
  ASSERT_NE(scoreClass, nullptr);
  const auto* scoreRunner = root.clientSystem.GetScoreRunnerData(scoreClass, &runner);
  ASSERT_NE(scoreRunner, nullptr);
  EXPECT_EQ(view->Table().Text(1, 5), Mark("RES_CLIENT_RANK_SUBSTITUTE") + scoreRunner->Result());
  // Calls the cell function directly with no score runner. The runner is a finished substitute, so
  // an empty text shows that the missing score data outweighs both.
  EXPECT_EQ(StartListRows::ResultCell(runner, true, nullptr, 0), QString());

  // Counted from here on, after the class was chosen, so the first fill of the table is not
  // included.
  int fills = 0;
  QObject::connect(&view->Table(), &QAbstractItemModel::modelReset, [&] { ++fills; });
  emit dynamic_cast<OrvikClient2::clsScoreData*>(
      root.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Score))
      ->Refreshed();
  EXPECT_EQ(fills, 0);
}

}  // namespace
}  // namespace OrvikClientCtrl2
