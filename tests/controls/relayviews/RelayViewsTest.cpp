/*
 * Drives the relay order, result and rank views with live data and reads their grids back as cell
 * texts, widths, heights and spans. In the node tests a batch recorded on the root travels to the
 * joined client, and ReplayOnRoot waits for the client's refresh, so the expectations after it see
 * the replayed state. Views are created by class name on a shared window, steered through their
 * class selector and tool boxes, and clicked by emitting the grid's own signal. Windows the client
 * asks for end up as identities in a shared list. The separator rules and the pane frame are
 * tested without any nodes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <memory>

#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayEntryList.h"
#include "client/entities/clsRelayResultList.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/RelayViewsTestSupport.h"
#include "controls/relayviews/ctlRelayClassCombo.h"
#include "controls/relayviews/ctlRelayOrderView.h"
#include "controls/relayviews/ctlRelayRankView.h"
#include "controls/relayviews/ctlRelayResultView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ctlView.h"
#include "support/WindowScreenshot.h"
#include "support/PaneBand.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using RelayViewsTest::RunnerNumber;
using Span = MergeGridTable::Span;

// Positions in the class selector, in the order in which GeneratedClasses lists the classes.
// Reordering that list means changing these too.
constexpr int kClassR4 = 0;
constexpr int kClassR3 = 1;
constexpr int kClassE2 = 2;

// The three views on the client of a root on the generated event, each
// placed on the test window; the host program takes every object window
// offered to it and the test notes the identities.
class RelayViewsNodesTest : public RelayViewsTest::RelayNodes {
 protected:
  // The base set-up joins the client and waits for its three relay classes, so a view placed later
  // finds its data already there.
  void SetUp() override {
    RelayNodes::SetUp();
    QObject::connect(&desk.clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                     [this](const QVariant& value, QObject*& useAnotherForm) {
                       // Only the identity is kept; handing back the test window through the
                       // reference parameter answers the request.
                       opened << value.toString();
                       useAnotherForm = &window;
                     });
  }

  // Goes through the factory by name, as a host would, so View may be a base such as RelayPaneView
  // when the concrete type varies by case. The view is a child of the window, which owns it.
  template <class View>
  View* Place(const char* className, const QRect& geometry) {
    auto* view = qobject_cast<View*>(
        ControlFactory::Create(ControlFactory::ProgramName(QLatin1String(className)), &window));
    // Null when the factory yields nothing or an object that is not a View.
    if (view == nullptr) return nullptr;
    view->setGeometry(geometry);
    // The union lets the window grow for each further view without cutting off those placed
    // before. A window of 600 x 600 joined with a view at x 600 that is 900 wide becomes 1500 x
    // 600.
    window.resize(window.rect().united(geometry).size());
    window.show();
    view->setClientSystemObject(&desk.clientSystem);
    return view;
  }
  // Goes through the combo box itself, so the view refills by the same signal path as for a user's
  // choice.
  static void Choose(RelayPaneView& view, int position) {
    view.ClassCombo()->ComboBox()->setCurrentIndex(position);
  }
  // Emits the signal directly, so no mouse position or visible row is needed. Column 0 stands for
  // the whole row.
  static void DoubleClick(RelayPaneView& view, int row) {
    emit view.Grid()->doubleClicked(view.Table().index(row, 0));
  }
  // Fills seen from the table's rewrites.
  static std::shared_ptr<int> CountFills(RelayPaneView& view) {
    // The lambda holds a share of the counter, so the count stays valid for as long as the
    // connection lives, even after the caller has dropped its own share. One model reset counts as
    // one fill.
    auto fills = std::make_shared<int>(0);
    QObject::connect(&view.Table(), &QAbstractItemModel::modelReset, [fills] { ++*fills; });
    return fills;
  }

  // Identities in the order in which they were requested. It adds up over a test, so clear it
  // before checking a second round.
  QStringList opened;
};

// Every view shows the first class when hosted by type in a pane and when
// placed on a window, and refills for the class chosen.
TEST_F(RelayViewsNodesTest, EachViewShowsTheFirstClassAndRefillsForTheOneChosen) {
  // The rows a view shows for a class: a team's row, four rows a team, or
  // the teams with the separators between them.
  const auto teamRows = [](const RelayPaneView& view, const OrvikClient2::clsRelayClassData& relayClass) {
    // The added one is the header row: 12 teams of R4 make 13 rows.
    if (qobject_cast<const ctlRelayOrderView*>(&view)) return relayClass.RelayEntryList().Count() + 1;
    if (qobject_cast<const ctlRelayResultView*>(&view))
      return 4 * relayClass.RelayResultList().Count() + 1;
    // The expected number comes from the view's own list, separators included, so for this view
    // the check ties the table to that list and not to the number of teams.
    return static_cast<int>(qobject_cast<const ctlRelayRankView*>(&view)->ShownRows().size()) + 1;
  };
  struct Case {
    qint32 viewType;
    const char* className;
    const char* captionKey;
  };
  const Case cases[] = {
      {ovtRelayOrderView, "ctlRelayOrderView", "RES_CONTROL_RELAY_ORDER_VIEW"},
      {ovtRelayResultView, "ctlRelayResultView", "RES_CONTROL_RELAY_RESULT_VIEW"},
      {ovtRelayRankView, "ctlRelayRankView", "RES_CONTROL_RELAY_RANK_VIEW"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.className);
    // Lives for one case only; its destructor takes it off the window before the next case starts.
    ctlView host(&window);
    ASSERT_TRUE(host.SetView(test.viewType));
    host.setGeometry(0, 0, 900, 300);
    window.resize(900, 300);
    window.show();
    // Set after the view type, so the pane has to pass the client system on to a view it already
    // holds.
    host.setClientSystemObject(&desk.clientSystem);
    auto* hosted = qobject_cast<RelayPaneView*>(host.View());
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(host.ControlTypeName(), QLatin1String(test.className));
    EXPECT_EQ(host.Caption(), GetResourceText(test.captionKey));
    // Stands below the pane, so both are visible at once and neither covers the other.
    auto* placed = Place<RelayPaneView>(test.className, QRect(0, 300, 900, 300));
    ASSERT_NE(placed, nullptr);
    for (RelayPaneView* view : {hosted, placed}) {
      const OrvikClient2::clsRelayClassData* shown = view->ClassCombo()->RelayClassData();
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->RelayClassName(), QStringLiteral("R4"));
      EXPECT_EQ(view->Table().rowCount(), teamRows(*view, *shown));
      // The class name is read again after the choice because the selector may now point to
      // another object.
      Choose(*view, kClassR3);
      shown = view->ClassCombo()->RelayClassData();
      EXPECT_EQ(shown->RelayClassName(), QStringLiteral("R3"));
      EXPECT_EQ(view->Table().rowCount(), teamRows(*view, *shown));
      // Keeps the comparison above from passing on a nearly empty grid. R3 has ten teams, so even
      // the order view, with one row a team, reaches 11.
      EXPECT_GT(view->Table().rowCount(), 10);
    }
    // Drops the prefix "ctl": "ctlRelayOrderView" gives "RelayOrderViewInPane".
    const QString shot = QLatin1String(test.className).mid(3);
    EXPECT_TRUE(SaveWindowScreenshot(host, shot + QStringLiteral("InPane")));
    hosted->HideTitle();
    EXPECT_TRUE(SaveWindowScreenshot(host, shot + QStringLiteral("InPaneNoTitle")));
    // The window owns this view and outlives the loop, so without the delete it would stay under
    // the next case's view at the same place.
    delete placed;
  }
}

// A batch with the relay data's refresh fills the order and rank views once
// through their selector, a batch without it once at its end; the result
// view (selector at the data system's end) fills once or twice and shows
// the same grid.
TEST_F(RelayViewsNodesTest, ARefreshCycleFillsEachViewOnceOrTheResultViewAtMostTwice) {
  auto* order = Place<ctlRelayOrderView>("ctlRelayOrderView", QRect(0, 0, 600, 300));
  auto* rank = Place<ctlRelayRankView>("ctlRelayRankView", QRect(0, 300, 600, 300));
  auto* result = Place<ctlRelayResultView>("ctlRelayResultView", QRect(600, 0, 900, 600));
  // Done before the counters are attached, so the fills caused by choosing are not counted.
  for (RelayPaneView* view : std::initializer_list<RelayPaneView*>{order, rank, result})
    Choose(*view, kClassR3);
  struct Case {
    const char* name;
    int runner;
    bool relayRefreshed;
  };
  // The first runner has number 2011 and belongs to a relay team; 9001 runs alone in class S, so
  // its finish leaves the relay data without a refresh.
  const Case cases[] = {
      {"a leg finish", RunnerNumber(201, 1), true},
      {"an individual finish", 9001, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    bool relayRefreshed = false;
    // The case's own premise is checked as well: whether the client's relay data really announced
    // a refresh in this batch.
    const auto heard = QObject::connect(RelayData(desk), &OrvikClient2::clsRelayData::Refreshed,
                                        [&] { relayRefreshed = true; });
    // New counters for each case start at zero. Those of the earlier case stay connected but add
    // to their own numbers.
    const auto orderFills = CountFills(*order);
    const auto rankFills = CountFills(*rank);
    const auto resultFills = CountFills(*result);
    ReplayOnRoot([&](OrvikClient2::clsChangesData& journal) {
      // R3 starts at 9:05:00, so 31 minutes end at 9:36:00; the running time and the time of day
      // have to agree.
      Finish(journal, test.runner, 31, 9 * 3600 + 36 * 60);
    });
    // The lambda refers to a local of this loop pass and must not be called after it.
    QObject::disconnect(heard);
    EXPECT_EQ(relayRefreshed, test.relayRefreshed);
    EXPECT_EQ(*orderFills, 1);
    EXPECT_EQ(*rankFills, 1);
    EXPECT_GE(*resultFills, 1);
    EXPECT_LE(*resultFills, 2);
  }
  // Team 201 ran its first leg: it leads, with its time at the leg's end.
  EXPECT_EQ(result->Table().Text(1, 1), QStringLiteral("[201]"));
  // Row 3 is the third row of the first team and column 3 the first column of leg 1.
  EXPECT_EQ(result->Table().Text(3, 3), QStringLiteral("0:31:00"));
  EXPECT_EQ(rank->Table().Text(1, 2), QStringLiteral("[201]"));
}

// Uses R4, which is shown without being chosen: three fixed columns and four legs make 7, the
// header and 12 teams make 13 rows.
TEST_F(RelayViewsNodesTest, TheOrderViewShowsEveryTeamWithTheRunnerOfEachLeg) {
  auto* view = Place<ctlRelayOrderView>("ctlRelayOrderView", QRect(0, 0, 900, 420));
  const MergeGridTable& table = view->Table();
  ASSERT_EQ(table.columnCount(), 7);
  ASSERT_EQ(table.rowCount(), 13);
  EXPECT_EQ(table.RowTexts(0),
            (QStringList{GetResourceText("RES_CONTROL_TEAM_NUMBER"),
                         GetResourceText("RES_CONTROL_TEAM_NAME"), GetResourceText("RES_CONTROL_MEMO"),
                         "1st", "2nd", "3rd", "4th"}));
  EXPECT_EQ(table.RowTexts(1).mid(0, 4),
            (QStringList{"[01]", QStringLiteral("山の会"), "", QStringLiteral("山田 花子")}));
  // Team 5 has nobody on leg 2. The cell stays blank and the later runners keep their own columns.
  EXPECT_EQ(table.RowTexts(5), (QStringList{"[05]", "Team 5", "", "Runner 5-1", "", "Runner 5-3",
                                            "Runner 5-4"}));
  // Teams 1 to 11 fill the rows of their own number, so team 123 comes in row 12.
  EXPECT_EQ(table.Text(12, 0), QStringLiteral("[123]"));
  EXPECT_EQ(table.Alignment(5, 0), Qt::AlignRight);
  EXPECT_EQ(table.ColumnWidth(3), 1200);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RelayOrderView")));
  // Row 0 is the header and must open nothing, hence two identities for three clicks.
  for (int row : {5, 12, 0}) DoubleClick(*view, row);
  EXPECT_EQ(opened, (QStringList{"RELAY_TEAM_5", "RELAY_TEAM_123"}));

  // A leg order changed on the root shows without any action.
  ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
    // The edit goes to the memo, column 2. The angle brackets check that the text arrives as typed
    // and is not taken as markup.
    journal.AddRelayTeamSimpleMemoEdit(QStringLiteral("RELAY_TEAM_5"), QStringLiteral("late <b>"));
  });
  EXPECT_EQ(table.Text(5, 2), QStringLiteral("late <b>"));

  Choose(*view, kClassE2);
  // E2 has two legs but no team. The order view then keeps its three fixed columns alone, with one
  // blank row under the header.
  EXPECT_EQ(table.columnCount(), 3);
  EXPECT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.RowTexts(1), (QStringList{"", "", ""}));
  EXPECT_EQ(table.Text(0, 1), GetResourceText("RES_CONTROL_TEAM_NAME"));
  // The two teams opened earlier would otherwise hide whether the blank row opens anything.
  opened.clear();
  DoubleClick(*view, 1);
  EXPECT_TRUE(opened.isEmpty());
  view->HideTitle();
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RelayOrderViewEmptyNoTitle")));
}

// Records the results before the view exists, so its first fill already has them; the tests then
// change only the tool bar, the class or the clicked row.
class RelayResultViewTest : public RelayViewsNodesTest {
 protected:
  void SetUp() override {
    RelayViewsNodesTest::SetUp();
    // Teams 201 and 202 run their first leg; 201 passes both points, 202 one.
    ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
      // Times of day against the class start at 9:05:00: 9:15 is 10 minutes and 9:25 is 20. Runner
      // 2021 gets no time at Radio2, which leaves a gap to test.
      Pass(journal, RunnerNumber(201, 1), "Radio1", 9 * 3600 + 15 * 60);
      Pass(journal, RunnerNumber(201, 1), "Radio2", 9 * 3600 + 25 * 60);
      Finish(journal, RunnerNumber(201, 1), 30, 9 * 3600 + 35 * 60);
      Pass(journal, RunnerNumber(202, 1), "Radio1", 9 * 3600 + 16 * 60);
      Finish(journal, RunnerNumber(202, 1), 32, 9 * 3600 + 37 * 60);
    });
    view = Place<ctlRelayResultView>("ctlRelayResultView", QRect(0, 0, 1400, 520));
    Choose(*view, kClassR3);
  }
  // Inverts rows = 4 x teams + 1. An empty class has 2 rows, and the whole-number division gives 0
  // for it.
  int Teams() const { return (view->Table().rowCount() - 1) / 4; }

  ctlRelayResultView* view = nullptr;
};

TEST_F(RelayResultViewTest, TheGridTakesItsShapeFromTheClassAndTheToolBar) {
  const MergeGridTable& table = view->Table();
  const int teams = Teams();
  ASSERT_GE(teams, 2);
  // The plain layout: a pair of columns a leg.
  EXPECT_EQ(table.columnCount(), 9);
  // Four rows a team: three with content and a thin gap, 30 high, such as row 4 under the first
  // team.
  EXPECT_EQ(table.rowCount(), 4 * teams + 1);
  // Time and rank share a leg's width: 810 + 390 = 1200.
  EXPECT_EQ(QList<int>({table.ColumnWidth(3), table.ColumnWidth(4)}), QList<int>({810, 390}));
  EXPECT_EQ(table.RowTexts(0).mid(3),
            (QStringList{"1st", "", "2nd", "", "3rd", ""}));
  EXPECT_EQ(table.RowTexts(1).mid(0, 5),
            (QStringList{"1", "[201]", "Team 201", "Runner 201-1", ""}));
  EXPECT_EQ(table.Text(3, 3), QStringLiteral("0:30:00"));
  EXPECT_EQ(table.Text(3, 4), QStringLiteral("1"));
  EXPECT_EQ(table.RowHeight(4), 30);
  EXPECT_EQ(table.RowTextColor(2), QColor(64, 64, 64));
  EXPECT_EQ(table.Alignment(2, 2), Qt::AlignRight);
  EXPECT_EQ(table.Alignment(1, 3), Qt::AlignLeft);
  EXPECT_EQ(table.Alignment(1, 4), Qt::AlignRight);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RelayResultViewRough")));

  // Both points of every leg: 3 x 7 + 3 columns with thin separators.
  view->IntermediateBox()->setChecked(true);
  // A leg takes one separator and three pairs (Radio1, Radio2, finish). Leg 1 covers columns 3 to
  // 9, so the separator of leg 2 is column 10.
  EXPECT_EQ(table.columnCount(), 24);
  EXPECT_EQ(table.ColumnWidth(3), 30);
  EXPECT_EQ(table.ColumnWidth(10), 30);
  EXPECT_EQ(QList<int>({table.ColumnWidth(4), table.ColumnWidth(5)}), QList<int>({690, 360}));
  // Rough: the runner once, at the leg's first pair; the points' times.
  EXPECT_EQ(table.RowTexts(1).mid(3, 7), (QStringList{"", "Runner 201-1", "", "", "", "", ""}));
  EXPECT_EQ(table.RowTexts(3).mid(4, 6),
            (QStringList{"0:10:00", "1", "0:20:00", "1", "0:30:00", "1"}));
  // Row 7 is the third row of team 202 and column 6 the time at Radio2, which its runner never
  // passed.
  EXPECT_EQ(table.Text(7, 6), QString());
  EXPECT_TRUE(table.Spans().isEmpty());
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RelayResultViewIntermediate")));

  // Detailed: the name spreads over the leg, the leg header over its pairs.
  view->RoughViewBox()->setChecked(false);
  EXPECT_TRUE(view->Detailed());
  const QList<Span> spans = table.Spans();
  // Row, first column and number of columns: the header of leg 1 covers columns 4 to 9, without
  // the separator in column 3.
  EXPECT_TRUE(spans.contains(Span{0, 4, 6}));
  EXPECT_TRUE(spans.contains(Span{1, 4, 6}));
  EXPECT_FALSE(spans.contains(Span{2, 4, 2}));
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RelayResultViewDetailed")));

  // Courses: the full name in the intermediate layout, the short one in the plain.
  view->CourseBox()->setChecked(true);
  const OrvikClient2::clsRunnerData* runner =
      RelayData(desk)->RelayTeamData(QStringLiteral("RELAY_TEAM_201"))->Member(1);
  // The course takes the last column of the leg, so the name above it spans five columns, 4 to 8,
  // instead of six.
  EXPECT_EQ(table.Text(1, 9), runner->CourseName());
  EXPECT_TRUE(table.Spans().contains(Span{1, 4, 5}));
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RelayResultViewCourses")));
  view->IntermediateBox()->setChecked(false);
  EXPECT_EQ(table.Text(1, 4), runner->CourseShortName());
  EXPECT_TRUE(table.Spans().contains(Span{0, 3, 2}));

  // The course rank option changes only the ranks of the result rows.
  QList<QStringList> before;
  // Copies every text before the switch, since the table is rewritten in place.
  for (int row = 0; row < table.rowCount(); ++row) before << table.RowTexts(row);
  view->RankOption(1)->setChecked(true);
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      // Picks the cells allowed to change: rows 2, 6, 10 and so on, and the second column of each
      // leg's pair, 4, 6 and 8 in the plain layout.
      const bool runnerRank = row % 4 == 2 && column >= 3 && column % 2 == 0;
      if (!runnerRank) {
        EXPECT_EQ(table.Text(row, column), before[row][column]) << row << column;
      }
    }
  }
  EXPECT_EQ(table.Text(2, 4), runner->RankInCourseToString());
}

TEST_F(RelayResultViewTest, AClassWithoutPointsClearsAndDisablesTheIntermediateBox) {
  view->IntermediateBox()->setChecked(true);
  ASSERT_TRUE(view->IntermediateBox()->isEnabled());
  // R4 has no points, so there is no intermediate layout to offer.
  Choose(*view, kClassR4);
  EXPECT_FALSE(view->IntermediateBox()->isChecked());
  EXPECT_FALSE(view->IntermediateBox()->isEnabled());
  Choose(*view, kClassR3);
  EXPECT_TRUE(view->IntermediateBox()->isEnabled());
  // Returning to a class with points enables the box again but does not bring back the earlier
  // tick.
  EXPECT_FALSE(view->IntermediateBox()->isChecked());
  // A class without a started team: the empty row under the legs' headers.
  Choose(*view, kClassE2);
  // Unlike the order view, this one keeps the leg columns of an empty class: 3 + 2 legs x 2 = 7.
  EXPECT_EQ(view->Table().columnCount(), 7);
  EXPECT_EQ(view->Table().rowCount(), 2);
  EXPECT_EQ(view->Table().RowTexts(1), QStringList(7, QString()));
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RelayResultViewEmpty")));
}

// Rows 4t - 3 to 4t - 1 stand for team t, the gap under it for team t + 1.
TEST_F(RelayResultViewTest, ADoubleClickOpensTheTeamOfTheRowOrOfTheGapAbove) {
  const int teams = Teams();
  ASSERT_GE(teams, 2);
  const QString first = QStringLiteral("RELAY_TEAM_201");
  const QString second = QStringLiteral("RELAY_TEAM_202");
  // The team is row / 4 + 1 in whole numbers: row 3 gives 1, rows 4 and 5 give 2. The last gap
  // would lead to a team that does not exist and the header has none, so seven clicks open five
  // windows.
  for (int row : {1, 2, 3, 4, 5, 0, 4 * teams}) DoubleClick(*view, row);
  EXPECT_EQ(opened, (QStringList{first, first, first, second, second}));
}

TEST(RelayRankSeparatorsTest, TheRowsBelowATeamFollowItsProgressAndTheNextTeams) {
  using View = ctlRelayRankView;
  using Kind = View::SeparatorKind;
  using Progress = View::Progress;
  struct Case {
    const char* name;
    // In order: legs finished, points passed on the leg being run, disqualified, restart. {1, 2}
    // is a team on leg 2 past its second point.
    Progress team;
    // Empty for the last team; it reaches the function as a null pointer.
    std::optional<Progress> below;
    bool restartLower;
    QList<View::Separator> separators;
  };
  // A separator's number is the leg, not the point: {2, 1} above {1, 2} gives an Intermediate and
  // a LegStart for leg 3, the one after the two finished. Equal progress gives no separator, and
  // neither does a team without points above one with the same legs. NoRestart carries 0.
  const Case cases[] = {
      {"the last team with every leg", {3, 0}, std::nullopt, false, {{Kind::LegFinish, 3}}},
      {"the last team past point 2 of leg 2",
       {1, 2},
       std::nullopt,
       false,
       {{Kind::Intermediate, 2}, {Kind::LegStart, 2}}},
      {"the last team before any point", {1, 0}, std::nullopt, false, {{Kind::LegStart, 2}}},
      {"equal progress", {2, 1}, Progress{2, 1}, false, {}},
      {"same legs, fewer points below", {2, 2}, Progress{2, 1}, false, {{Kind::Intermediate, 3}}},
      {"same legs, no point passed above", {2, 0}, Progress{2, 1}, false, {}},
      {"every leg above a running team", {3, 0}, Progress{2, 1}, false, {{Kind::LegFinish, 3}}},
      {"more legs above", {2, 1}, Progress{1, 2}, false, {{Kind::Intermediate, 3}, {Kind::LegStart, 3}}},
      {"a restart team below, ranked lower",
       {3, 0},
       Progress{1, 0, false, true},
       true,
       {{Kind::NoRestart, 0}}},
      {"a restart team below, not ranked lower",
       {3, 0},
       Progress{1, 0, false, true},
       false,
       {{Kind::LegFinish, 3}}},
      {"two restart teams", {1, 0, false, true}, Progress{1, 0, false, true}, true, {}},
      {"a disqualified team in the middle", {3, 0, true}, Progress{1, 0}, false, {}},
      {"a disqualified team below", {2, 0}, Progress{0, 0, true}, false, {{Kind::LegStart, 3}}},
      {"a disqualified team at the end", {0, 0, true}, std::nullopt, false, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The 3 is the number of legs in the class, so a team with three finished legs gets LegFinish
    // instead of a LegStart for a fourth.
    EXPECT_EQ(View::SeparatorsBelow(test.team, test.below ? &*test.below : nullptr, 3,
                                    test.restartLower),
              test.separators);
  }
}

// Checks the same rules through the whole view: separator texts, merged cells, heights and which
// rows react to a double click.
TEST_F(RelayViewsNodesTest, TheRankViewSeparatesTheTeamsByHowFarTheyCame) {
  ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
    Pass(journal, RunnerNumber(201, 1), "Radio1", 9 * 3600 + 15 * 60);
    Finish(journal, RunnerNumber(201, 1), 30, 9 * 3600 + 35 * 60);
    Pass(journal, RunnerNumber(201, 2), "Radio1", 9 * 3600 + 50 * 60);
    Pass(journal, RunnerNumber(201, 2), "Radio2", 10 * 3600);
    Finish(journal, RunnerNumber(202, 1), 32, 9 * 3600 + 37 * 60);
    // Three legs of 25 minutes from 9:05 end at 9:30, 9:55 and 10:20.
    for (int leg = 1; leg <= 3; ++leg)
      Finish(journal, RunnerNumber(203, leg), 25, 9 * 3600 + 5 * 60 + leg * 25 * 60);
  });
  auto* view = Place<ctlRelayRankView>("ctlRelayRankView", QRect(0, 0, 700, 420));
  Choose(*view, kClassR3);
  const MergeGridTable& table = view->Table();
  const QString arrow = GetResourceText("RES_UPPER_ARROW") + u' ';
  // The resource is a pattern; its $1 takes the name of the point last passed.
  QString passed = GetResourceText("RES_CHECK_INTERMEDIATE");
  passed.replace(QStringLiteral("$1"), QStringLiteral("Radio2"));
  const QString leg2 = RelayPaneView::LegText(2);
  // Team 203 finished, 201 runs leg 2 past Radio2, 202 starts leg 2.
  ASSERT_GE(table.rowCount(), 9);
  // A team, its separator and a thin gap make three rows here, so the teams stand in rows 1, 4 and
  // 7.
  EXPECT_EQ(table.Text(1, 2), QStringLiteral("[203]"));
  EXPECT_EQ(table.Text(2, 3), arrow + RelayPaneView::LegText(3) + u' ' +
                                  GetResourceText("RES_CONTROL_FINISH"));
  EXPECT_EQ(table.Text(4, 2), QStringLiteral("[201]"));
  EXPECT_EQ(table.Text(5, 3), arrow + leg2 + u' ' + passed);
  // Both cells hold the text although the row merges columns 3 and 4 into one span.
  EXPECT_EQ(table.Text(5, 4), table.Text(5, 3));
  EXPECT_EQ(table.RowTexts(5).mid(0, 3), QStringList(3, QString()));
  EXPECT_EQ(table.RowHeight(5), 210);
  EXPECT_EQ(table.RowHeight(6), 30);
  EXPECT_EQ(table.Text(7, 2), QStringLiteral("[202]"));
  EXPECT_EQ(table.Text(8, 3), arrow + leg2 + u' ' + GetResourceText("RES_WINDOW_START"));
  EXPECT_TRUE(table.Spans().contains(Span{5, 3, 2}));
  // The view's list holds separators and gaps as well as teams; only the header is left out.
  EXPECT_EQ(view->ShownRows().size(), table.rowCount() - 1);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("RelayRankView")));
  // Only rows 7 and 1 are team rows. Separators and gaps open nothing here, whereas in the result
  // view a gap opens the team below it.
  for (int row : {2, 3, 7, 5, 6, 1}) DoubleClick(*view, row);
  EXPECT_EQ(opened, (QStringList{"RELAY_TEAM_202", "RELAY_TEAM_203"}));
}

// The frame: the tool strip under the title, the grid under the strip and
// placed only from 900 twips high.
TEST(RelayPaneFrameTest, TheGridStandsUnderTheToolStripWithOrWithoutTheTitle) {
  // Installed before the view is built, which may already read its texts on construction.
  InstalledTexts texts;
  ctlRelayOrderView view;
  view.resize(600, ToPixels(2000));
  view.show();
  // Heights are taken from the laid-out view, so the expectations hold for other fonts and styles.
  const int selector = view.ClassCombo()->height();
  const int band = TestSupport::TitleBandBottom(view);
  EXPECT_EQ(view.Grid()->y(), band + selector + ToPixels(15));
  EXPECT_EQ(view.ClassCombo()->y(), band);
  // Without the title the strip moves up to 0 and the grid follows by the same distance.
  view.HideTitle();
  EXPECT_EQ(view.Grid()->y(), selector + ToPixels(15));
  EXPECT_EQ(view.ClassCombo()->y(), 0);
  EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("lblClass"))->y(), ToPixels(60));
  const QRect placed = view.Grid()->geometry();
  // 800 twips is under the limit of 900, so the grid keeps its old rectangle even though the view
  // also became wider. The strip still follows the width, one pixel beyond the view's 800.
  view.resize(800, ToPixels(800));
  EXPECT_EQ(view.Grid()->geometry(), placed);
  EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("shpToolBar"))->width(), 801);
}

}  // namespace
}  // namespace OrvikClientCtrl2
