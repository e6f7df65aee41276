/*
 * Drives the session view and its window on the desk against the records that the fixture sends
 * from the root. A test creates a session, adds packages or timings through the root's journal,
 * waits until the desk's store holds them, and then reads texts, colours and selection from the
 * view's grids. The rows stand newest first beneath a header, so serial numbers run downwards. One
 * test cuts the connection to tell a change in the store from a change in the grids, and the last
 * one checks window titles alone.
 */
#include <gtest/gtest.h>

#include <QBrush>
#include <QFont>
#include <memory>

#include "client/readers/clsEmitRtrData.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/ctlEmitRtrSessionView.h"
#include "controls/cardviews/frmEmitRtrSessionView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/basClientControl.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/DateSerial.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardviews/EmitRtrSessionNetwork.h"

namespace OrvikClientCtrl2::CardViewsTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::oetAttended;
using OrvikClient2::oetDeleted;
using OrvikClient2::oetUnattended;
using Platform::DateSerial::kSecond;

// The text and background colours of a time that has not been taken. Both appear on the whole row,
// while bold type is kept for the process cell.
const QColor kDarkRed(128, 0, 0);
const QColor kPink(255, 204, 204);

// Adds what the session tests share to the network fixture. Helpers that contain ASSERT return
// only from themselves when they fail, so tests call them inside ASSERT_NO_FATAL_FAILURE to stop
// as well.
class EmitRtrSessionViewTest : public EmitRtrSessionNetworkTest {
 protected:
  // A session view on the desk, made as its hosts make it.
  std::unique_ptr<ctlEmitRtrSessionView> DeskView(const QString& sessionId) {
    // Created without a parent, so the unique_ptr is the sole owner and the view goes when the
    // test ends.
    std::unique_ptr<ctlEmitRtrSessionView> view(qobject_cast<ctlEmitRtrSessionView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlEmitRtrSessionView"), nullptr)));
    // EXPECT instead of ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. A failed creation therefore comes back as null, and callers assert on it
    // before using the view.
    EXPECT_NE(view, nullptr);
    if (view) view->DataSet(&desk.clientSystem, sessionId);
    return view;
  }
  // The first column of every grid: the serial numbers, top down.
  static QList<QStringList> Serials(const ctlEmitRtrSessionView& view) {
    // One list for each grid, in the order of the SessionGrid values. Header cells are left out,
    // so a grid with a single blank row gives a list of one empty text and not an empty list.
    QList<QStringList> serials;
    for (int grid = 0; grid < ctlEmitRtrSessionView::kSessionGrids; ++grid)
      serials << Column(view.Table(static_cast<ctlEmitRtrSessionView::SessionGrid>(grid)), 0);
    return serials;
  }
  // What the table model answers for one role of a cell. An invalid QVariant means that the model
  // sets nothing for that role.
  static QVariant Look(const ModelGridTable& table, int row, int column, int role) {
    return table.data(table.index(row, column), role);
  }
  // Replays a package record into the desk's store by itself, as the
  // journal does with one that arrived, with the events that follow.
  void ReplayPackageAtDesk(const QString& sessionId, int serial, const QString& record) {
    // The record is split at commas, so neither the session id nor the package record may contain
    // one, or the fields after it would shift.
    Common::CclsSplit line;
    line.setExpression(QStringLiteral(","),
                       QStringLiteral("2026/12/17 09:00:00,KLOCAL,EMIT_RTR,PACKAGE,%1,%2,%3")
                           .arg(sessionId)
                           .arg(serial)
                           .arg(record));
    // The record goes in first, the refresh check follows so that it covers the new package, and
    // the flags are cleared last, ready for the next record.
    RtrStore(desk).GotChangesData(line, false);
    RtrStore(desk).CheckRefreshEvent(false);
    RtrStore(desk).ClearFlag();
  }
  // Packages 2 and 3, recorded while the desk is away.
  void AddPackagesAtRootOnly(const QString& sessionId) {
    // Serial 2 repeats the package that the test has already replayed at the desk, while 3 is new
    // to it. Package 1 must already be at the root, as the wait below counts to 3.
    RootJournal().AddGotEmitRtrPackage(sessionId, 2, QStringLiteral("C90      541:04.280200"));
    RootJournal().AddGotEmitRtrPackage(sessionId, 3, QStringLiteral("F00      012:05.007300"));
    RootJournal().FlashStock();
    // Waits on the root's store, not on the desk's as SendToDesk does: the desk is disconnected
    // here and would never meet the condition.
    ASSERT_TRUE(NetViewsTest::WaitFor(
        [&] { return RtrStore(root).SessionData(sessionId)->PackageTable().Count() == 3; }));
  }
};

TEST_F(EmitRtrSessionViewTest, ASessionWithoutRecordsShowsFiveBlankGrids) {
  const QString id = CreateSession(QStringLiteral("Finish"));
  const auto view = DeskView(id);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->ContentPanel()->isHidden());
  // Five grids with one empty text each: an empty table keeps one blank row under its header. That
  // row also gives the selection a place to stand, which the loop below checks as row 1.
  EXPECT_EQ(Serials(*view), QList<QStringList>(5, QStringList{QString()}));
  for (int grid = 0; grid < ctlEmitRtrSessionView::kSessionGrids; ++grid)
    EXPECT_EQ(view->Grid(static_cast<ctlEmitRtrSessionView::SessionGrid>(grid))->currentIndex().row(), 1);
  const ModelGridTable& packages = view->Table(ctlEmitRtrSessionView::kPackages);
  EXPECT_EQ(packages.Text(0, 1), GetResourceText("RES_WINDOW_RTR2_PACKAGE_STRING"));
  EXPECT_EQ(view->Table(ctlEmitRtrSessionView::kStartList).Text(0, 3),
            GetResourceText("RES_WINDOW_RTR2_PROCESS"));

  // An unknown or empty id hides the content; a known one shows it again.
  for (const QString& other : {QStringLiteral("EMIT_RTR_SESSION_South"), QString()}) {
    // The same view is given a new id each time, so this also shows that hidden content comes back
    // without the view being made again.
    view->setObjectId(other);
    EXPECT_TRUE(view->ContentPanel()->isHidden()) << other.toStdString();
  }
  view->setObjectId(id);
  EXPECT_FALSE(view->ContentPanel()->isHidden());
}

TEST_F(EmitRtrSessionViewTest, PackagesStandNewestFirstCutIntoTheRecordsPieces) {
  // The view is created before any package exists, so the rows checked below come from refreshes
  // and not from the first filling.
  const QString id = CreateSession(QStringLiteral("Start"));
  const auto view = DeskView(id);
  ASSERT_NE(view, nullptr);
  // A, B, C; C is shorter than 20 characters.
  ASSERT_NO_FATAL_FAILURE(AddPackages(id, {QStringLiteral("A90001001540:02.530100"),
                                           QStringLiteral("C90      541:04.280200"),
                                           QStringLiteral("B00001003 12:05")}));
  const ModelGridTable& grid = view->Table(ctlEmitRtrSessionView::kPackages);
  ASSERT_EQ(grid.rowCount(), 4);
  EXPECT_EQ(view->Grid(ctlEmitRtrSessionView::kPackages)->currentIndex().row(), 1);
  // One heading over the four pieces of the record.
  EXPECT_EQ(view->Grid(ctlEmitRtrSessionView::kPackages)->columnSpan(0, 1), 4);
  // The pieces are cut by position: characters 1 to 3, 4 to 9, 10 to 19, and the rest from 20.
  // Thus "A90001001540:02.530100" gives A90, 001001, 540:02.530 and 100. Padding blanks are
  // dropped, so C90 has an empty second piece, and the 15 characters of the B00 record leave the
  // fourth piece empty.
  const QList<QStringList> rows{
      {"3", "B00", "001003", "12:05", ""},
      {"2", "C90", "", "541:04.280", "200"},
      {"1", "A90", "001001", "540:02.530", "100"},
  };
  for (int row = 1; row <= 3; ++row)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(grid.Text(row, column), rows[row - 1][column]) << row << "," << column;
  // Package rows keep the grid's own colours.
  EXPECT_FALSE(Look(grid, 1, 0, Qt::BackgroundRole).isValid());
}

TEST_F(EmitRtrSessionViewTest, UntakenTimesStandOutAndAreListedAgainBeneath) {
  const QString id = CreateSession(QStringLiteral("Both"));
  const auto view = DeskView(id);
  ASSERT_NE(view, nullptr);
  // Nine o'clock as a time of day, built from kSecond, the value of one second in the unit of the
  // timings.
  const double nine = 9 * 3600 * kSecond;
  // Serial numbers count separately in each list: the three starts become 1 to 3, and the finish
  // becomes 1 again. The deleted timing carries -1.0 in place of a time, which the grid shows as
  // an empty cell.
  ASSERT_NO_FATAL_FAILURE(AddTimings(id, {
                                             {true, 1001, nine, oetAttended},
                                             {true, 0, nine + kSecond, oetUnattended},
                                             {true, 1003, -1.0, oetDeleted},
                                             {false, 1004, nine + 60 * kSecond, oetUnattended},
                                         }));
  const QString done = GetResourceText("RES_WINDOW_RTR2_PROCESS_DONE");
  const QString no = GetResourceText("RES_WINDOW_RTR2_PROCESS_NO");
  // One expected row: its grid and place, its four texts, and whether it carries the marking of an
  // untaken time.
  struct Case {
    const char* what;
    ctlEmitRtrSessionView::SessionGrid grid;
    int row;
    QStringList texts;
    bool marked;
  };
  // Only oetUnattended marks a row. The deleted timing counts as done and stays plain, although it
  // has no time. A start number of 0 is shown as an empty cell.
  for (const Case& c : {
           Case{"deleted, no time", ctlEmitRtrSessionView::kStartList, 1, {"3", "1003", "", done}, false},
           Case{"untaken, no start number", ctlEmitRtrSessionView::kStartList, 2, {"2", "", "9:00:01.000", no},
                true},
           Case{"taken", ctlEmitRtrSessionView::kStartList, 3, {"1", "1001", "9:00:00.000", done}, false},
           Case{"untaken finish", ctlEmitRtrSessionView::kFinishList, 1, {"1", "1004", "9:01:00.000", no},
                true},
           Case{"listed again beneath", ctlEmitRtrSessionView::kUnattendedStart, 1,
                {"2", "", "9:00:01.000", no}, true},
           Case{"finish listed again", ctlEmitRtrSessionView::kUnattendedFinish, 1,
                {"1", "1004", "9:01:00.000", no}, true},
       }) {
    SCOPED_TRACE(c.what);
    const ModelGridTable& table = view->Table(c.grid);
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(table.Text(c.row, column), c.texts[column]) << column;
      // Unmarked rows are expected to answer explicit black on white here, unlike package rows,
      // which set no background at all.
      EXPECT_EQ(Look(table, c.row, column, Qt::ForegroundRole).value<QBrush>().color(),
                c.marked ? kDarkRed : QColor(Qt::black))
          << column;
      EXPECT_EQ(Look(table, c.row, column, Qt::BackgroundRole).value<QBrush>().color(),
                c.marked ? kPink : QColor(Qt::white))
          << column;
      // Bold only in the process cell.
      EXPECT_EQ(Look(table, c.row, column, Qt::FontRole).value<QFont>().bold(),
                c.marked && column == 3)
          << column;
    }
  }
  // The package grid has only its blank row. In the grids beneath, a row keeps the serial number
  // it has in its own list: the untaken start is still 2 there, not renumbered to 1.
  EXPECT_EQ(Serials(*view), (QList<QStringList>{{""}, {"3", "2", "1"}, {"1"}, {"2"}, {"1"}}));

  // Each refresh builds the rows anew: the row an untaken time left stands
  // unmarked under a time taken since.
  ASSERT_NO_FATAL_FAILURE(AddTimings(id, {{false, 1005, nine, oetAttended}}));
  // The untaken finish stood in row 1. The taken one with serial 2 now fills that row and pushes
  // it to row 2, so colours or bold type left over from the earlier filling would show up in row
  // 1.
  const ModelGridTable& finish = view->Table(ctlEmitRtrSessionView::kFinishList);
  EXPECT_EQ(Column(finish, 0), (QStringList{"2", "1"}));
  EXPECT_EQ(Look(finish, 1, 0, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
  EXPECT_EQ(Look(finish, 1, 0, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
  EXPECT_FALSE(Look(finish, 1, 3, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(Look(finish, 2, 0, Qt::BackgroundRole).value<QBrush>().color(), kPink);
}

TEST_F(EmitRtrSessionViewTest, ARefreshWhileDisconnectedWaitsForTheWindowsReconnection) {
  const QString id = CreateSession(QStringLiteral("North"), QStringLiteral("PROGRAM_1_START"));
  ASSERT_NO_FATAL_FAILURE(AddPackages(id, {QStringLiteral("A90001001540:02.530100")}));
  const double nine = 9 * 3600 * kSecond;
  ASSERT_NO_FATAL_FAILURE(AddTimings(
      id, {{true, 1001, nine, oetAttended}, {true, 0, nine + kSecond, oetUnattended}}));
  // The caller names no window class: the object id alone leads to the session window, and the
  // cast checks that it is the right one.
  auto* window = qobject_cast<frmEmitRtrSessionView*>(
      basClientControl::ShowObjectWindow(&desk.clientSystem, id));
  ASSERT_NE(window, nullptr);
  // A reference to the live view, so the checks after the disconnection and the reconnection look
  // at the same grids without fetching them again.
  const ctlEmitRtrSessionView& view = *window->SessionView();
  EXPECT_EQ(view.ObjectId(), id);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_RTR_SESSION") + QStringLiteral(" North ") +
                                       GetResourceText("RES_RTR_PROGRAM_1_START"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmEmitRtrSessionView")));

  desk.clientSystem.Disconnect();
  // The state is polled after Disconnect, so that the replay below is sure to meet a desk that is
  // already offline.
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return !desk.IsConnected(); }));
  ReplayPackageAtDesk(id, 2, QStringLiteral("C90      541:04.280200"));
  // The store holds two packages while the grid still lists one. Checking both shows that the
  // record did arrive and that only the view held back.
  ASSERT_EQ(RtrStore(desk).SessionData(id)->PackageTable().Count(), 2);
  EXPECT_EQ(Column(view.Table(ctlEmitRtrSessionView::kPackages), 0), QStringList{"1"});

  // Two more packages recorded while the desk was away reach it with the
  // journal when it joins again.
  ASSERT_NO_FATAL_FAILURE(AddPackagesAtRootOnly(id));
  ASSERT_TRUE(desk.Join(port));
  // The desk already has packages 1 and 2, so a count of 3 means that package 3 has come. The
  // column check below then shows that the repeated package 2 did not add a second row.
  ASSERT_TRUE(NetViewsTest::WaitFor(
      [&] { return RtrStore(desk).SessionData(id)->PackageTable().Count() == 3; }));
  EXPECT_EQ(Column(view.Table(ctlEmitRtrSessionView::kPackages), 0),
            (QStringList{"3", "2", "1"}));
  EXPECT_EQ(view.Table(ctlEmitRtrSessionView::kPackages).Text(1, 1), QStringLiteral("F00"));
}

TEST_F(EmitRtrSessionViewTest, TheTitleNamesTheSessionAndItsProgramWhereKnown) {
  const QString known = CreateSession(QStringLiteral("East"), QStringLiteral("PROGRAM_6_PRIMARY"));
  // A program that has no title text of its own, although the session itself exists.
  const QString unknown = CreateSession(QStringLiteral("West"), QStringLiteral("PROGRAM_9"));
  const QString session = GetResourceText("RES_RTR_SESSION");
  struct Case {
    QString id;
    QString title;
  };
  // Three stages of the title: session, name and program; session and name when the program is
  // unknown; and the bare word for a session when the id is not in the store. No trailing blank is
  // left where a part is missing.
  for (const Case& c : {
           Case{known, session + QStringLiteral(" East ") +
                           GetResourceText("RES_RTR_PROGRAM_6_PRIMARY")},
           Case{unknown, session + QStringLiteral(" West")},
           Case{QStringLiteral("EMIT_RTR_SESSION_South"), session},
       }) {
    // A fresh window for each case, without a parent and destroyed at the end of the round, so no
    // title can carry over from the case before.
    std::unique_ptr<frmEmitRtrSessionView> window(qobject_cast<frmEmitRtrSessionView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmEmitRtrSessionView"), nullptr)));
    ASSERT_NE(window, nullptr);
    window->DataSet(&desk.clientSystem, c.id);
    EXPECT_EQ(window->windowTitle(), c.title) << c.id.toStdString();
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardViewsTest
