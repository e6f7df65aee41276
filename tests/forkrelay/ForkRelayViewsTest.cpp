/*
 * Exercises the class combo, the class check list, the result and entry views, and the container
 * that hosts a view, without a network. The fixture parses class and team lines into a data object
 * and hands that to a system object, which is given to each control. Later edits to the lines or
 * to a runner reach the controls through Load or Refresh. Where a test changes the combo's
 * position, it then calls Fill itself before it reads the grid. The last test checks stage
 * ordinals under two locales.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QLocale>
#include <QTableView>

#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "forkrelay/basForkRelay.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "forkrelay/views/ForkRelayGridTable.h"
#include "forkrelay/views/ctlForkRelayClassCheck.h"
#include "forkrelay/views/ctlForkRelayClassCombo.h"
#include "forkrelay/views/ctlForkRelayEntryView.h"
#include "forkrelay/views/ctlForkRelayResultView.h"
#include "forkrelay/views/ctlForkRelayView.h"
#include "forkrelay/windows/frmForkRelayTeamInfo.h"
#include "support/WindowScreenshot.h"
#include "tests/forkrelay/ForkRelayTestSupport.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikForkRelay2::ForkRelayTest {
namespace {

using Common::frmTwips::ToPixels;

// The views on a data set of the test's own, reached through a root object
// that holds it as the program's does.
class ForkRelayViewsTest : public ForkRelayDataFixture {
 protected:
  // The base SetUp comes first, since it installs the sources that Load reads from.
  void SetUp() override {
    ForkRelayDataFixture::SetUp();
    AddRunners(11, 40);
    // The number after the class name is the stage count, followed by the members of each stage:
    // Three has two stages of 3 and 2, Pairs three of 2, 2 and 1. Empty is a valid class for which
    // no team is entered.
    classLines = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,MEMBERCOUNT2,MEMBERCOUNT3"),
                  QStringLiteral("Three,2,3,2,"), QStringLiteral("Pairs,3,2,2,1"),
                  QStringLiteral("Empty,1,1,,")};
    teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,MEMBER2,MEMBER3"),
                 QStringLiteral("1,Three,11 12 13,14 15,"), QStringLiteral("2,Three,16 17 18,19 20,"),
                 QStringLiteral("3,Pairs,21 22,23 24,25")};
    Load();
    system.SetForkRelayDataObject(&data);
  }
  // A member of the derived class, so it is destroyed before the base fixture's data, whose
  // address it was given.
  clsForkRelaySystem system;
};

// The combo remembers a position, not a class, and each refill reports the class now standing
// there.
TEST_F(ForkRelayViewsTest, ComboFollowsThePositionAndClicksOncePerRefill) {
  ctlForkRelayClassCombo combo;
  QList<clsForkRelayClassData*> clicks;
  QObject::connect(&combo, &ctlForkRelayClassCombo::Click,
                   [&](clsForkRelayClassData* classData) { clicks.append(classData); });
  // Attaching the system counts as the first refill and clicks with the first class.
  combo.setForkRelaySystemObject(&system);
  ASSERT_EQ(clicks.size(), 1);
  EXPECT_EQ(clicks.last(), data.ForkRelayClassData(1));
  combo.ComboBox()->setCurrentIndex(2);
  // The second class goes: the third position falls back to the first.
  classLines.removeAt(2);
  // Only Three and Empty are left, so position 2 no longer exists. The refill adds one click,
  // bringing the total to two.
  Load();
  ASSERT_EQ(clicks.size(), 2);
  EXPECT_EQ(combo.ForkRelayClassData(), data.ForkRelayClassData(1));
  // Position 1 is Empty at this point. After New is inserted in front, the classes run New, Three,
  // Empty, and the same position now means Three.
  combo.ComboBox()->setCurrentIndex(1);
  classLines.insert(1, QStringLiteral("New,1,1,,"));
  Load();
  EXPECT_EQ(combo.ForkRelayClassData()->ForkRelayClassName(), QStringLiteral("Three"));
  // With the heading line alone there are no classes; the combo still clicks, and passes null.
  classLines = {QStringLiteral("CLASS,STAGE")};
  Load();
  EXPECT_EQ(combo.ForkRelayClassData(), nullptr);
  EXPECT_EQ(clicks.last(), nullptr);
}

// Selections are lists of class ids. No value at all means every class, which differs from an
// empty list, meaning none.
TEST_F(ForkRelayViewsTest, CheckListChecksTheGivenClassesAndClicksOnceForAll) {
  ctlForkRelayClassCheck check;
  check.DataSet(&system);
  int clicks = 0;
  QObject::connect(&check, &ctlForkRelayClassCheck::Click, [&] { ++clicks; });
  check.setSelectionTable(std::nullopt);
  EXPECT_EQ(check.SelectionTable().size(), 3);
  check.setSelectionTable(QStringList());
  EXPECT_TRUE(check.SelectionTable().isEmpty());
  // An id that matches no class is dropped without disturbing the others.
  check.setSelectionTable(QStringList({QStringLiteral("FORK_RELAY_CLASS_Three"),
                                       QStringLiteral("FORK_RELAY_CLASS_Gone"),
                                       QStringLiteral("FORK_RELAY_CLASS_Empty")}));
  EXPECT_EQ(check.SelectionTable(),
            QStringList({QStringLiteral("FORK_RELAY_CLASS_Three"), QStringLiteral("FORK_RELAY_CLASS_Empty")}));
  // Earlier selections may have clicked, so the count restarts to cover just the two bulk calls.
  clicks = 0;
  check.SelectAll();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(check.SelectionTable().size(), 3);
  // Three boxes change here, yet the count rises by one, from 1 to 2.
  check.ClearAll();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(check.SelectionTable().isEmpty());
}

TEST_F(ForkRelayViewsTest, ResultViewBlocksColumnsAndTheRowToTeamRule) {
  ctlForkRelayResultView view;
  view.resize(ToPixels(9000), ToPixels(6000));
  int fills = 0;
  // Connected before the system is set, so that the fill caused by setting it is counted.
  QObject::connect(&view, &ctlForkRelayResultView::Filled, [&] { ++fills; });
  view.setForkRelaySystemObject(&system);
  EXPECT_EQ(fills, 1);
  const ForkRelayGridTable& grid = view.Table();
  // M = 3: blocks of 5, result and memo in the second and third member rows.
  EXPECT_EQ(grid.Rows(), 2 * 5 + 1);
  EXPECT_EQ(grid.Columns(), 2 * 2 + 2);
  EXPECT_EQ(grid.Text(1, 1), QStringLiteral("[01] "));
  EXPECT_EQ(grid.Text(2, 2), QStringLiteral("Runner11"));  // running: the name without spaces
  EXPECT_EQ(grid.Text(4, 4), QString());                   // stage 2 has two members
  // Row 5 closes the first block and is the thin separator; member rows begin at row 2 and end at
  // row 4.
  EXPECT_EQ(view.Grid()->rowHeight(5), ToPixels(30));
  EXPECT_EQ(view.Grid()->columnWidth(2), ToPixels(1560));
  EXPECT_EQ(view.TeamOfRow(0), QString());
  // Places in the result list count from 1. With blocks of 5, row r belongs to place (r - 1) / 5 +
  // 1 in whole numbers: row 5 gives 1 and row 6 gives 2.
  EXPECT_EQ(view.TeamOfRow(5), view.ClassCombo()->ForkRelayClassData()->ForkRelayResultList().ForkRelayTeamData(1)->ObjectID());
  EXPECT_EQ(view.TeamOfRow(6), view.ClassCombo()->ForkRelayClassData()->ForkRelayResultList().ForkRelayTeamData(2)->ObjectID());
  frmForkRelayTeamInfo* window = basForkRelay::ShowForkRelayTeamInfo(&system, view.TeamOfRow(6));
  ASSERT_NE(window, nullptr);
  window->close();
  // An id that names a class and not a team opens no window and gives null.
  EXPECT_EQ(basForkRelay::ShowForkRelayTeamInfo(&system, QStringLiteral("FORK_RELAY_CLASS_Three")), nullptr);

  // A stage column widened to 1200 twips or more keeps its width.
  view.Grid()->setColumnWidth(4, ToPixels(2000));
  // Finish only changes the runner's record; the view is filled again by the Refresh, and just
  // once, as the count of 2 shows.
  Finish(11, Clock(10, 30));
  Refresh({11});
  EXPECT_EQ(fills, 2);
  EXPECT_EQ(view.Grid()->columnWidth(4), ToPixels(2000));
  // Once finished, the runner is shown with the space in the name and further text after it, on a
  // coloured cell, instead of the bare Runner11.
  EXPECT_TRUE(grid.Text(2, 2).startsWith(QStringLiteral("Runner 11 ")));
  EXPECT_EQ(grid.At(2, 2).back, QColor(255, 238, 187));

  // M <= 2: blocks of 4.
  view.ClassCombo()->ComboBox()->setCurrentIndex(1);
  view.Fill(view.ClassCombo()->ForkRelayClassData());
  EXPECT_EQ(grid.Rows(), 1 * 4 + 1);
  // Three stages at two columns each, plus the two leading ones, make 8.
  EXPECT_EQ(grid.Columns(), 3 * 2 + 2);
  // Row 4 is the separator of the only block and still answers with the team above it.
  EXPECT_EQ(view.TeamOfRow(4), QStringLiteral("FORK_RELAY_TEAM_3"));

  // A class without results: the headings over one empty row.
  view.ClassCombo()->ComboBox()->setCurrentIndex(2);
  view.Fill(view.ClassCombo()->ForkRelayClassData());
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Text(0, 0), Common::basCommonFunction::GetResourceText("RES_LABEL_RANK"));
  EXPECT_EQ(grid.Text(1, 0), QString());
}

// Blocks of M + 1 rows: the team on its first row, one member a row under
// each stage, a thin separator.
TEST_F(ForkRelayViewsTest, EntryViewBlocksAndTheRowToTeamRule) {
  ctlForkRelayEntryView view;
  view.resize(ToPixels(9000), ToPixels(6000));
  view.setForkRelaySystemObject(&system);
  const ForkRelayGridTable& grid = view.Table();
  // Three: stages of 3 and 2 members, blocks of 4.
  ASSERT_EQ(grid.Rows(), 2 * 4 + 1);
  // Three fixed columns and one for each stage, so the stages start at column 3.
  EXPECT_EQ(grid.Columns(), 2 + 3);
  EXPECT_EQ(grid.Text(0, 3), QStringLiteral("1st"));
  EXPECT_EQ(grid.Text(1, 0), QStringLiteral("[01]"));
  QStringList stageOne;
  QStringList stageTwo;
  // Reads the whole block including its separator in row 4. A stage with fewer members is padded
  // with empty cells, so stage 2 has its gap in row 3.
  for (int row = 1; row <= 4; ++row) {
    stageOne << grid.Text(row, 3);
    stageTwo << grid.Text(row, 4);
  }
  EXPECT_EQ(stageOne, (QStringList{"Runner 11", "Runner 12", "Runner 13", ""}));
  EXPECT_EQ(stageTwo, (QStringList{"Runner 14", "Runner 15", "", ""}));
  EXPECT_EQ(view.Grid()->rowHeight(3), ToPixels(240));
  EXPECT_EQ(view.Grid()->rowHeight(4), ToPixels(30));
  // The separator counts to the block above it: with blocks of 4, row 4 is still team 1 and row 5
  // begins team 2.
  EXPECT_EQ(view.TeamOfRow(4), QStringLiteral("FORK_RELAY_TEAM_1"));
  EXPECT_EQ(view.TeamOfRow(5), QStringLiteral("FORK_RELAY_TEAM_2"));
  EXPECT_EQ(view.TeamOfRow(0), QString());

  // Pairs: blocks of 3, and the stage of one member leaves its second row
  // empty; nothing of the larger blocks stays.
  view.ClassCombo()->ComboBox()->setCurrentIndex(1);
  view.Fill(view.ClassCombo()->ForkRelayClassData());
  ASSERT_EQ(grid.Rows(), 1 * 3 + 1);
  // Three fixed columns plus three stages; column 5 is therefore the last stage, with runner 25
  // alone.
  ASSERT_EQ(grid.Columns(), 3 + 3);
  EXPECT_EQ(grid.Text(1, 5), QStringLiteral("Runner 25"));
  EXPECT_EQ(grid.Text(2, 5), QString());
  EXPECT_EQ(grid.Text(2, 4), QStringLiteral("Runner 24"));
  // The Pairs members are 21 to 25, so a cell containing "Runner 1" could only be left over from
  // the members 11 to 19 of class Three.
  for (int row = 1; row < grid.Rows(); ++row)
    for (int column = 0; column < grid.Columns(); ++column)
      EXPECT_FALSE(grid.Text(row, column).contains(QStringLiteral("Runner 1"))) << row << "," << column;
  EXPECT_EQ(view.TeamOfRow(3), QStringLiteral("FORK_RELAY_TEAM_3"));

  // A class without teams: the three headings over one empty row.
  view.ClassCombo()->ComboBox()->setCurrentIndex(2);
  view.Fill(view.ClassCombo()->ForkRelayClassData());
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Columns(), 3);
  EXPECT_EQ(grid.Text(0, 2), Common::basCommonFunction::GetResourceText("RES_LABEL_MEMO"));
  EXPECT_EQ(grid.Text(1, 1), QString());
  // The empty row is there for display and belongs to no team.
  EXPECT_EQ(view.TeamOfRow(1), QString());
  EXPECT_TRUE(SaveWindowScreenshot(view, QStringLiteral("ctlForkRelayEntryView")));
}

// The container hosts one view for good and passes the close report on as
// it was given.
TEST_F(ForkRelayViewsTest, ViewContainerKeepsItsFirstViewAndPassesCloseOn) {
  // Before a view is set, the container must answer with empty strings, and setting the system or
  // initialising it must do no harm.
  ctlForkRelayView empty;
  EXPECT_EQ(empty.ControlTypeName(), QString());
  EXPECT_EQ(empty.Caption(), QString());
  empty.setForkRelaySystemObject(&system);
  empty.InitBySmartView();

  ctlForkRelayView pane;
  pane.resize(ToPixels(4800), ToPixels(3600));
  pane.SetView(ctlForkRelayView::kReportView);
  // The second call has no effect: the report view set first stays, as do its type name and
  // caption.
  pane.SetView(ctlForkRelayView::kEntryView);
  EXPECT_EQ(pane.ViewType(), ctlForkRelayView::kReportView);
  EXPECT_EQ(pane.ControlTypeName(), QStringLiteral("ctlForkRelayReportView"));
  EXPECT_EQ(pane.Caption(), Common::basCommonFunction::GetResourceText("RES_CAPTION_FORK_RELAY_REPORT_VIEW"));
  pane.show();
  // Resized after being shown, so the check covers the view following its container and not just
  // its first placement.
  pane.resize(ToPixels(6000), ToPixels(3000));
  QCoreApplication::processEvents();
  EXPECT_EQ(pane.View()->geometry(), pane.rect());
  ctlForkRelayView neighbour;
  qint32 flag = 3;
  QObject* near = &neighbour;
  // The container keeps this pair until the close button is used, then reports it through
  // CloseClicked.
  pane.SetClosable(flag, near);
  QList<std::pair<qint32, QObject*>> closed;
  // The signal passes both arguments by reference; the handler copies their values at that moment
  // and leaves them unchanged.
  QObject::connect(&pane, &ctlForkRelayView::CloseClicked,
                   [&](qint32& positionFlag, QObject*& nearControl) { closed.append({positionFlag, nearControl}); });
  auto* close = pane.View()->findChild<OrvikClientCtrl2::ctlFloatButton*>(QStringLiteral("imgClose"));
  ASSERT_NE(close, nullptr);
  // Emitting the button's own signal stands in for a mouse click, so no pointer position is
  // involved.
  emit close->Click();
  EXPECT_EQ(closed, (QList<std::pair<qint32, QObject*>>{{3, &neighbour}}));
}

TEST(ForkRelayStageOrdinalTest, EnglishOrdinalOrTheJapaneseStageWord) {
  // A default-built QLocale copies the current default, which is shared by the whole process and
  // must be put back for later tests. The checks use EXPECT, which does not leave the function on
  // failure, so the last line still runs.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English));
  EXPECT_EQ(basForkRelay::FormatStageOrdinal(2), QStringLiteral("2nd"));
  QLocale::setDefault(QLocale(QLocale::Japanese));
  EXPECT_EQ(basForkRelay::FormatStageOrdinal(2), QStringLiteral("第2区間"));
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace OrvikForkRelay2::ForkRelayTest
