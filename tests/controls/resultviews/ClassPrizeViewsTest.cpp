/*
 * Records results on one node, the desk, and checks what the class view and the prize view of a
 * second node, the viewer, show once the batch has arrived. Tests hand RecordOnDesk a function
 * that writes journal entries and a condition that tells when the viewer holds them, and then
 * compare the grids with rows built from the viewer's own data. Grid row 0 is the header in both
 * tables, so the first class stands in row 1, while DataRows starts with the first class. The last
 * fixture needs no second node: it opens relay, team and score events one after another and checks
 * how their classes are grouped.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/journal/clsChangesData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/ClassViewRows.h"
#include "controls/resultviews/PrizeViewTable.h"
#include "controls/resultviews/ctlClassView.h"
#include "controls/resultviews/ctlPrizeView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/OrvikViewType.h"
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
using ClassPrizeChanges = OrvikClient2::clsChangesData;

constexpr int kClassViewNameColumn = 0;
// Column 0 of the prize view holds the mark, which moves the name to column 1. Five counters (2 to
// 6) and the prize count (7) follow, so the settlement text stands in column 8.
constexpr int kPrizeViewNameColumn = 1;
constexpr int kPrizeViewSettlementColumn = 8;

// Takes minutes and converts them to the journal's unit: 40 becomes 40 * 60 * kSecond. The
// 11:00:00 time of day is the same for every runner recorded here, so tests tell runners apart by
// the running time only.
void FinishAfterMinutes(ClassPrizeChanges& journal, const QString& runner, int minutes) {
  journal.AddGotPrimaryTime(runner, QStringLiteral("OK"), minutes * 60 * kSecond, 0,
                            11 * 3600 * kSecond, 0);
}
// The -1.0 in third place stands where a correction with a result passes its running time, so this
// entry sets a status without a time.
void RecordDnsOf(ClassPrizeChanges& journal, const QString& runner) {
  journal.AddCompulsoryResultEdit(runner, QStringLiteral("DNS"), -1.0, 0, -1.0, 0, 0, 0);
}
// Differs from RecordDnsOf in the status only, but the counters treat it differently: a DISQ
// runner is counted as finished, a DNS runner as absent.
void RecordDisqOf(ClassPrizeChanges& journal, const QString& runner) {
  journal.AddCompulsoryResultEdit(runner, QStringLiteral("DISQ"), -1.0, 0, -1.0, 0, 0, 0);
}
QString NumberedRunner(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}

// B shows the class view and the prize view, each in a view host made for
// its view type.
class ClassPrizeViewsTest : public ShellTest::ViewerNodes {
 protected:
  // Set in the constructor because ViewerNodes::SetUp runs later and has to find the flag in
  // place. The tests rely on M21E being row 1, with no team class above it.
  ClassPrizeViewsTest() { withoutTeams = true; }
  void SetUp() override {
    // Must come first: the lines below use the viewer, and the views are hosted for it.
    ViewerNodes::SetUp();
    classView = HostView<ctlClassView>(classHost, ovtClassView, QRect(0, 0, 900, 300));
    prizeView = HostView<ctlPrizeView>(prizeHost, ovtPrizeView, QRect(0, 300, 900, 350));
    ASSERT_NE(classView, nullptr);
    ASSERT_NE(prizeView, nullptr);
    QObject::connect(viewer.clientSystem.DataSystemObject(),
                     &OrvikClient2::clsDataSystem::FinishRefreshEvent, [this] { ++batchesEnded; });
  }

  const ModelGridTable& Classes() const { return classView->Table(); }
  const PrizeViewTable& Prizes() const { return prizeView->Table(); }
  int ClassRow(const QString& name) const { return RowShowing(Classes(), name, kClassViewNameColumn); }
  int PrizeRow(const QString& name) const {
    return RowShowing(Prizes(), name, kPrizeViewNameColumn);
  }
  // Looks the row up by class name on each call, so it can serve as a wait condition while the
  // grid is being refilled.
  QString Settlement(const QString& name) const {
    return Prizes().Text(PrizeRow(name), kPrizeViewSettlementColumn);
  }
  // Builds the expected rows from the viewer's data at the moment of the call, so call it after
  // the batch has arrived. A dynamic_cast gives null if the object in that role has another type.
  ClassViewRows ExpectedClasses() {
    auto* dataSystem = viewer.clientSystem.DataSystemObject();
    return ClassViewRows(
        Main(viewer),
        dynamic_cast<OrvikClient2::clsRelayData*>(
            dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay)),
        dynamic_cast<OrvikClient2::clsTeamSystem*>(
            dataSystem->DataObject(OrvikClient2::DataObjectRole::Team)));
  }
  // The prize view's rows as B's data hold them, marks left out.
  QList<QStringList> ExpectedPrizes() {
    // The first cell of each expected row is empty because a mark is not part of the data.
    // ExpectGridsMatchTheData therefore holds only as long as no class has been marked.
    QList<QStringList> rows;
    for (const auto& classData : *Main(viewer).ClassDataTable())
      rows << (QStringList{QString(), classData->ClassName()}
               << ClassViewRows::Counters(*classData) << QString::number(classData->PrizeCount())
               << ctlPrizeView::SettlementText(*classData));
    return rows;
  }
  void ExpectGridsMatchTheData() {
    const ClassViewRows expected = ExpectedClasses();
    EXPECT_EQ(DataRows(Classes()), expected.Rows());
    EXPECT_EQ(classView->RowObjectIdList(), expected.ObjectIds());
    EXPECT_EQ(DataRows(Prizes()), ExpectedPrizes());
    // Counters add up in every row of both views.
    for (const QList<QStringList>& rows : {DataRows(Classes()), DataRows(Prizes())}) {
      // The counters start at column 2 in both tables: after name and course in the class view,
      // after mark and name in the prize view. That lets one loop check both.
      const int first = 2;
      for (const QStringList& row : rows) {
        // Entries split into absent and started, and started into finished and still out. M16 with
        // an open entry reads 9, 1, 8, 0, 8: 1 + 8 = 9 and 0 + 8 = 8.
        const int entries = row[first].toInt(), absent = row[first + 1].toInt();
        const int started = row[first + 2].toInt(), finished = row[first + 3].toInt();
        const int out = row[first + 4].toInt();
        EXPECT_EQ(absent + started, entries) << row.join(',').toStdString();
        EXPECT_EQ(finished + out, started) << row.join(',').toStdString();
      }
    }
  }

  // The hosts are children of the inherited window but also members here. Members are destroyed
  // before the base part, so each host leaves its parent before the window goes and is not deleted
  // twice.
  ctlView classHost{&window};
  ctlView prizeHost{&window};
  ctlClassView* classView = nullptr;
  ctlPrizeView* prizeView = nullptr;
  // Counts the viewer's finished refresh batches, for tests whose batch changes nothing visible to
  // wait for.
  int batchesEnded = 0;
};

TEST_F(ClassPrizeViewsTest, EachBatchOfADeskShowsInBothViewsOfAnotherNode) {
  // The header and nine classes.
  ASSERT_EQ(Classes().rowCount(), 10);
  ExpectGridsMatchTheData();
  const int m21e = ClassRow(QStringLiteral("M21E"));
  ASSERT_EQ(m21e, 1) << "no relay or team class stands before the sample's classes";
  struct Batch {
    const char* what;
    std::function<void(ClassPrizeChanges&)> record;
    std::function<bool()> shown;
  };
  // The batches build on each other and their order matters: the finished count goes to 1 with
  // runner 101 and to 2 with runner 104, and the correction needs the result that runner 101 got
  // first. Each condition must be false before its batch, or the wait would end too early.
  const std::vector<Batch> batches{
      {"a finisher moves from still out to finished",
       [](ClassPrizeChanges& journal) { FinishAfterMinutes(journal, NumberedRunner(101), 40); },
       [&] { return Classes().Text(m21e, 5) == QStringLiteral("1"); }},
      {"a runner who did not start moves from still out to absent",
       [](ClassPrizeChanges& journal) { RecordDnsOf(journal, NumberedRunner(102)); },
       [&] { return Classes().Text(m21e, 3) == QStringLiteral("1"); }},
      {"an intermediate punch changes no counter",
       [](ClassPrizeChanges& journal) {
         // 10 * 3600 + 1500 seconds is 10:25:00 as a time of day.
         journal.AddGotIntermediateTime(NumberedRunner(103), QStringLiteral("POINT_Radio 1"),
                                        (10 * 3600 + 1500) * kSecond);
       },
       [this] {
         // No cell of the class grid changes here, so the wait looks at the runner's intermediate
         // time instead.
         return !Main(viewer).RunnerData(NumberedRunner(103))->IntermediateRecordTimeToString(1).isEmpty();
       }},
      {"a disqualified runner counts as finished",
       [](ClassPrizeChanges& journal) { RecordDisqOf(journal, NumberedRunner(104)); },
       [&] { return Classes().Text(m21e, 5) == QStringLiteral("2"); }},
      {"a result correction",
       [](ClassPrizeChanges& journal) {
         // 38 minutes replace the 40 of the first batch. Runner 101 already counts as finished, so
         // the counters stay as they are and the condition checks that the time has dropped below
         // 39 minutes.
         journal.AddCompulsoryResultEdit(NumberedRunner(101), QStringLiteral("OK"), 38 * 60 * kSecond, 0,
                                         -1.0, 0, 0, 0);
       },
       [this] { return Main(viewer).RunnerData(NumberedRunner(101))->RecordTime() < 39 * 60 * kSecond; }},
      {"a later start becomes the class's last start",
       [](ClassPrizeChanges& journal) {
         // 11.5 * 3600 seconds is 11:30:00, the text awaited in column 10.
         journal.AddRunnerStartListStartTimeEdit(NumberedRunner(114), 11.5 * 3600 * kSecond, 0);
       },
       [&] { return Classes().Text(m21e, 10) == QStringLiteral("11:30:00"); }},
  };
  for (const Batch& batch : batches) {
    SCOPED_TRACE(batch.what);
    RecordOnDesk(batch.record, batch.shown);
    ExpectGridsMatchTheData();
  }
  // Moving a runner to a later start changed the last start only; the first start in column 9 is
  // still the same.
  EXPECT_EQ(Classes().Text(m21e, 9), QStringLiteral("10:00:00"));
}

// The class view is refilled once per batch that refreshed the main data,
// and not at all after a batch that left the main, relay and team data alone.
TEST_F(ClassPrizeViewsTest, TheClassViewIsRefilledOncePerBatchThatRefreshedItsData) {
  int classFills = 0;
  // Connected after SetUp, so the first fill of the view is not counted.
  QObject::connect(&classView->Table(), &QAbstractItemModel::modelReset, [&] { ++classFills; });
  RecordOnDesk(
      [](ClassPrizeChanges& journal) {
        // Two finishers and one absent runner each lower NotFinishCount by one, from 84 to the
        // awaited 81. All three entries go into one batch, which is why a single refill is
        // expected.
        FinishAfterMinutes(journal, NumberedRunner(101), 40);
        FinishAfterMinutes(journal, NumberedRunner(115), 45);
        RecordDnsOf(journal, NumberedRunner(127));
      },
      [this] { return Main(viewer).NotFinishCount() == 81; });
  EXPECT_EQ(classFills, 1);

  // Read before recording, so that the condition can recognise the end of this very batch. A
  // checked card alters neither a class row nor a runner count that could be awaited.
  const int ended = batchesEnded;
  RecordOnDesk(
      [](ClassPrizeChanges& journal) {
        journal.AddGotCheckCard(8009999, OrvikClient2::ocdSI,
                                QStringLiteral("1"));
      },
      [&] { return batchesEnded > ended; });
  EXPECT_EQ(classFills, 1) << "a batch without a refresh of the class data";
  ExpectGridsMatchTheData();
}

TEST_F(ClassPrizeViewsTest, ClassRowsShowTheirCountsAndStarts) {
  RecordOnDesk(
      [&](ClassPrizeChanges& journal) {
        // W16 loses every runner, its open entry included.
        for (int number = 173; number <= 180; ++number) journal.AddDeleteStartNumber(NumberedRunner(number));
        // Runners 173 to 180 are the eight numbered entries of W16; 901 is the open one. Without
        // this line one entry would remain and the awaited "0" would not appear.
        journal.AddDeleteStartNumber(NumberedRunner(901));
        journal.AddClassCountEdit(QStringLiteral("CLASS_M60"), 0, 0);
        // The two numbers appear in columns 7 and 8 as "2" and "4". A zero in the second place is
        // shown as "-", as the M60 row tells, while a zero prize count stays "0".
        journal.AddClassCountEdit(QStringLiteral("CLASS_W60"), 2, 4);
      },
      [this] { return Classes().Text(ClassRow(QStringLiteral("W16")), 2) == QStringLiteral("0"); });
  struct ClassCase {
    const char* className;
    QStringList cells;  // entries to last start
  };
  // A class without runners shows "--:--:--" for both starts, whereas a last runner without a
  // start time leaves the last start blank. W60 has no open entry and so shows a real last start.
  const std::vector<ClassCase> cases{
      {"W16", {"0", "0", "0", "0", "0", "3", "-", "--:--:--", "--:--:--"}},
      // The open entries, absent and without a start time, stand last.
      {"M16", {"9", "1", "8", "0", "8", "3", "-", "10:02:00", ""}},
      {"M60", {"9", "1", "8", "0", "8", "0", "-", "10:00:00", ""}},
      {"W60", {"8", "0", "8", "0", "8", "2", "4", "10:01:00", "10:29:00"}},
  };
  for (const ClassCase& classCase : cases) {
    SCOPED_TRACE(classCase.className);
    const int row = ClassRow(QString::fromLatin1(classCase.className));
    ASSERT_GT(row, 0);
    // DataRows leaves the header out, hence row - 1; the check above keeps that index from going
    // below zero. mid(2) skips name and course and leaves the nine cells of columns 2 to 10.
    EXPECT_EQ(DataRows(Classes())[row - 1].mid(2), classCase.cells);
  }
  ExpectGridsMatchTheData();
}

TEST_F(ClassPrizeViewsTest, ADoubleClickOpensTheClassOfTheRow) {
  struct DoubleClick {
    int row;
    QStringList opened;
  };
  // Row 0 is the header and must open nothing. The list is cleared before each click, so an entry
  // left from the previous row cannot satisfy the check.
  for (const DoubleClick& doubleClick :
       {DoubleClick{1, {"CLASS_M21E"}}, DoubleClick{8, {"CLASS_W16"}}, DoubleClick{0, {}}}) {
    SCOPED_TRACE(doubleClick.row);
    opened.clear();
    ClickRow(*classView->Grid(), doubleClick.row, true);
    EXPECT_EQ(opened, doubleClick.opened);
  }

  // Before it has a client system the view opens nothing.
  ctlView host(&window);
  ASSERT_TRUE(host.SetView(ovtClassView));
  host.setGeometry(0, 0, 600, 200);
  host.show();
  auto* unbound = qobject_cast<ctlClassView*>(host.View());
  opened.clear();
  // Without a client system the grid still has one blank line, so row 1 exists and can be clicked,
  // but no class stands behind it.
  ClickRow(*unbound->Grid(), 1, true);
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(DataRows(unbound->Table()),
            QList<QStringList>{QStringList(ClassViewRows::kColumns, QString())});
}

TEST_F(ClassPrizeViewsTest, ThePrizeViewTellsTheStateOfEachClassesLastPrizePlace) {
  RecordOnDesk(
      [](ClassPrizeChanges& journal) {
        // With no prizes there is no last prize place, so M60 shows the "none" text even though
        // runner 149 finishes.
        journal.AddClassCountEdit(QStringLiteral("CLASS_M60"), 0, 0);
        FinishAfterMinutes(journal, NumberedRunner(149), 30);
        // Nobody still out: settled, though fewer have finished than win prizes.
        FinishAfterMinutes(journal, NumberedRunner(173), 25);
        // The seven runners besides 173 do not start. The open entry of W16 needs no record,
        // because open entries already count as absent. One finisher for three prizes is then
        // final.
        for (int number = 174; number <= 180; ++number) RecordDnsOf(journal, NumberedRunner(number));
        // The only finisher is the last prize place, the latest starter out left at 10:29.
        journal.AddClassCountEdit(QStringLiteral("CLASS_W60"), 1, 0);
        // The last prize place has a time of 40 minutes. A runner who left at 10:29:00 can beat it
        // only until 10:29:00 + 0:40:00 = 11:09:00, the time shown in the settlement text.
        FinishAfterMinutes(journal, NumberedRunner(157), 40);
        // The last prize place is disqualified while others are still out.
        journal.AddClassCountEdit(QStringLiteral("CLASS_M16"), 1, 0);
        // A disqualified runner counts as finished but fills no prize place, so the class stays
        // open. This batch holds eleven results in all, which takes NotFinishCount from 84 to 73.
        RecordDisqOf(journal, NumberedRunner(165));
      },
      [this] { return Main(viewer).NotFinishCount() == 73; });
  using Common::basCommonFunction::GetResourceText;
  struct PrizeCase {
    const char* className;
    QString text;
    bool bold;
  };
  const std::vector<PrizeCase> cases{
      {"M60", GetResourceText("RES_WINDOW_SETTLEMENT_NONE"), false},
      {"W16", GetResourceText("RES_WINDOW_SETTLEMENT_DONE"), true},
      {"W60", QStringLiteral("From 11:09:00 on"), false},
      {"M16", GetResourceText("RES_WINDOW_MITEI"), false},
      {"M21E", GetResourceText("RES_WINDOW_MITEI"), false},
  };
  for (const PrizeCase& prizeCase : cases) {
    SCOPED_TRACE(prizeCase.className);
    const int row = PrizeRow(QString::fromLatin1(prizeCase.className));
    ASSERT_GT(row, 0);
    EXPECT_EQ(Prizes().Text(row, kPrizeViewSettlementColumn), prizeCase.text);
    // Bold marks the settled classes only; "none" and a time to wait for stay in normal type.
    EXPECT_EQ(Prizes().IsRowBold(row), prizeCase.bold);
  }
  ExpectGridsMatchTheData();
}

TEST_F(ClassPrizeViewsTest, ADoubleClickCyclesTheMarkAndBoldReturnsWithoutOne) {
  RecordOnDesk(
      [](ClassPrizeChanges& journal) {
        journal.AddClassCountEdit(QStringLiteral("CLASS_M60"), 0, 0);
        // W16 settles without a single finisher, since nobody is left who could still take a
        // prize. M60 with its zero prizes serves as the class that is not settled.
        for (int number = 173; number <= 180; ++number) RecordDnsOf(journal, NumberedRunner(number));
      },
      [this] { return Settlement(QStringLiteral("W16")) == QStringLiteral("Settled"); });
  const QString marks = Common::basCommonFunction::GetResourceText("RES_META_MARK_LIST");
  // Each character of the text is one mark. At least two are needed to tell a cycle from a simple
  // on and off.
  ASSERT_GE(marks.size(), 2);
  struct Marked {
    const char* className;
    bool settled;
  };
  for (const Marked& marked : {Marked{"W16", true}, Marked{"M60", false}}) {
    SCOPED_TRACE(marked.className);
    const int row = PrizeRow(QString::fromLatin1(marked.className));
    EXPECT_EQ(Prizes().IsRowBold(row), marked.settled);
    // Runs one step more than there are marks. With two marks the three double-clicks show the
    // first, the second and then an empty cell, and only that last step brings the bold type back
    // to a settled class.
    for (int step = 0; step <= marks.size(); ++step) {
      ClickRow(*prizeView->Grid(), row, true);
      const QString mark = step < marks.size() ? marks.mid(step, 1) : QString();
      EXPECT_EQ(Prizes().Text(row, 0), mark) << step;
      EXPECT_EQ(Prizes().IsRowBold(row), marked.settled && mark.isEmpty()) << step;
      // Changing the mark must not move the current row away from the class that was clicked.
      EXPECT_EQ(prizeView->Grid()->currentIndex().row(), row);
    }
  }
  // The header and the space below the last class mark nothing.
  ClickRow(*prizeView->Grid(), 0, true);
  EXPECT_EQ(Prizes().Text(0, 0), Common::basCommonFunction::GetResourceText("RES_META_MARK"));
  EXPECT_TRUE(opened.isEmpty()) << "the prize view opens no window";
}

// The marks are this view's own: they outlive refills, stay off the other
// nodes and go with the client system.
TEST_F(ClassPrizeViewsTest, PrizeMarksLiveInTheViewOnly) {
  // A second prize view, bound to the desk, which receives the same results but must not take over
  // the mark set in the viewer's view.
  ctlPrizeView deskView;
  deskView.setClientSystemObject(&desk->clientSystem);
  const int w16 = PrizeRow(QStringLiteral("W16"));
  ClickRow(*prizeView->Grid(), w16, true);
  const QString mark = Prizes().Text(w16, 0);
  ASSERT_FALSE(mark.isEmpty());
  // Moves the current row off W16, so that the check after the refill proves this row was kept,
  // not merely the marked one.
  ClickRow(*prizeView->Grid(), 3, false);

  RecordOnDesk([](ClassPrizeChanges& journal) { FinishAfterMinutes(journal, NumberedRunner(173), 25); },
               [this] { return Prizes().Text(PrizeRow(QStringLiteral("W16")), 5) == "1"; });
  EXPECT_EQ(Prizes().Text(w16, 0), mark) << "kept through the refill";
  EXPECT_EQ(prizeView->Grid()->currentIndex().row(), 3) << "the current row stays";
  // The desk's view refreshes on its own, so its row has to show the finisher before its mark
  // cells are worth checking.
  ASSERT_TRUE(WaitFor([&] { return deskView.Table().Text(w16, 5) == QStringLiteral("1"); }));
  for (int row = 1; row < deskView.Table().rowCount(); ++row)
    EXPECT_TRUE(deskView.Table().Text(row, 0).isEmpty()) << "no mark reaches A, row " << row;

  // The same client system is set again: the call itself clears the marks, even if nothing else
  // changes.
  prizeView->setClientSystemObject(&viewer.clientSystem);
  EXPECT_TRUE(Prizes().Text(w16, 0).isEmpty()) << "a new client system drops the marks";
}

// Both views in their hosts on the sample event with their titles, closable,
// the prize view with a marked settled class; no text of them is cut.
TEST_F(ClassPrizeViewsTest, ScreenshotsOfBothViewsInTheirHosts) {
  RecordOnDesk(
      [](ClassPrizeChanges& journal) {
        FinishAfterMinutes(journal, NumberedRunner(101), 40);
        RecordDnsOf(journal, NumberedRunner(102));
        // Runners 173 to 180 settle W16 and 149 to 156 settle M60, each with one finisher and
        // seven absent. M60 keeps its prizes here, so it can reach the settled state.
        for (int number = 174; number <= 180; ++number) RecordDnsOf(journal, NumberedRunner(number));
        FinishAfterMinutes(journal, NumberedRunner(173), 25);
        FinishAfterMinutes(journal, NumberedRunner(149), 30);
        for (int number = 150; number <= 156; ++number) RecordDnsOf(journal, NumberedRunner(number));
      },
      [this] { return Settlement(QStringLiteral("M60")) == QStringLiteral("Settled"); });
  // The mark takes the bold type from W16 while M60 stays bold, so the picture shows both looks of
  // a settled class.
  ClickRow(*prizeView->Grid(), PrizeRow(QStringLiteral("W16")), true);
  qint32 flag = 1;
  QObject* nearControl = nullptr;
  classHost.SetClosable(flag, nearControl);
  prizeHost.SetClosable(flag, nearControl);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("ClassAndPrizeViews")));
}

// The class view on events with relay, team and score-orienteering classes:
// the relay classes come first, the team classes next and the individual
// classes last, and a score class names the score text for its course.
class ClassViewGroupsTest : public ::testing::Test {
 protected:
  // Declared before the texts, so it is set up first and outlives them.
  TemporaryHome home;
  InstalledTexts texts;
};

TEST_F(ClassViewGroupsTest, RelayAndTeamClassesStandBeforeTheIndividualOnes) {
  const QString relay = Common::basCommonFunction::GetResourceText("RES_LABEL_RELAY");
  const QString team = Common::basCommonFunction::GetResourceText("RES_LABEL_TEAM");
  const QString scoreO = Common::basCommonFunction::GetResourceText("RES_META_SCORE_O");
  struct EventCase {
    const char* fixture;
    // The first two columns of every row, and the first start of the first
    // row (none for a team class).
    QList<QStringList> namesAndCourses;
    QString firstStart;
  };
  // In the relay event H21 and D21 appear twice, once as a relay class with "---" for the course
  // and once as an individual class with course A. Only the first row's start is compared, and a
  // team class leaves it empty.
  const std::vector<EventCase> cases{
      {"relay/event",
       {{"(" + relay + ") H21", "---"}, {"(" + relay + ") D21", "---"}, {"H21", "A"}, {"D21", "A"}},
       "10:00:00"},
      {"team/event", {{"(" + team + ") Pair", "---"}, {"(" + team + ") Solo", "---"}, {"M21", ""}},
       ""},
      {"score/event", {{"S60", scoreO}, {"Open", ""}}, "10:00:00"},
  };
  for (const EventCase& eventCase : cases) {
    SCOPED_TRACE(eventCase.fixture);
    QTemporaryDir folder;
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::CopyFixtureEvent(
        QString::fromLatin1(eventCase.fixture), folder.path()));
    // Each event gets its own folder, node and port, so nothing carries over from the event
    // before.
    Program root{QStringLiteral("hq"), true};
    ASSERT_TRUE(root.OpenRoot(folder.path(), TestSupport::FreeLoopbackPort()));
    QWidget mainWindow;
    root.clientSystem.ChangeMainForm(&mainWindow);
    QWidget* made = ControlFactory::Create(QStringLiteral("OrvikControl2.ctlClassView"), nullptr);
    // Created without a parent, so this pointer is the only owner. It is declared after the node
    // and the main window and is therefore destroyed before the client system it shows.
    std::unique_ptr<ctlClassView> view(qobject_cast<ctlClassView*>(made));
    ASSERT_NE(view, nullptr);
    view->setClientSystemObject(&root.clientSystem);
    QList<QStringList> namesAndCourses;
    for (const QStringList& row : DataRows(view->Table())) namesAndCourses << row.mid(0, 2);
    EXPECT_EQ(namesAndCourses, eventCase.namesAndCourses);
    EXPECT_EQ(view->Table().Text(1, 9), eventCase.firstStart);
    // There must be one object id per row, group classes included, since the ids are matched to
    // the rows by position.
    EXPECT_EQ(view->RowObjectIdList().size(), eventCase.namesAndCourses.size());
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
