/*
 * Drives the list of intermediate times for class M21E at Radio 1 and at the finish, with one node
 * recording and another showing. A journal batch goes from the desk to the viewer, whose class and
 * point combos pick the list that fills the grid; the tests wait for the viewer's grid or data to
 * change before they compare. Grid row 0 is the header, so rowCount is one more than the number of
 * rows DataRows returns, and an empty list still shows one blank row. Further tests cover clicks,
 * the name choices in the personal data and the view without its title.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/liveviews/ctlInterListView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTestSupport.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ViewerNodes.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlInterPointCombo.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using ShellTest::ClickRow;
using ShellTest::DataRows;
using ShellTest::kSecond;
using ShellTest::RowShowing;
using InterChanges = OrvikClient2::clsChangesData;

const QString kRadio1 = QStringLiteral("POINT_Radio 1");
constexpr int kInterNumberColumn = 2;
constexpr int kInterClubColumn = 4;

QString InterRunner(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}
// A passing of Radio 1 at a time of day given in seconds.
void PassRadio1(InterChanges& journal, int startNumber, int secondsOfDay) {
  journal.AddGotIntermediateTime(InterRunner(startNumber), kRadio1, secondsOfDay * kSecond);
}

// B shows the intermediate times in a view host made for its view type,
// class M21E at Radio 1.
class InterListViewTest : public ShellTest::ViewerNodes {
 protected:
  void SetUp() override {
    ViewerNodes::SetUp();
    view = HostView<ctlInterListView>(host, ovtInterView, QRect(0, 0, 700, 400));
    ASSERT_NE(view, nullptr);
    QObject::connect(&host, &ctlView::ObjectClicked,
                     [this](const QString& objectId) { clicked << objectId; });
    // The class is set before the point, and the point is read back, so a combo that did not take
    // Radio 1 stops the test here and not in a later comparison.
    view->ClassCombo()->setClassData(Main(viewer).ClassData(QStringLiteral("CLASS_M21E")));
    view->PointCombo()->setInterPointObjectId(kRadio1);
    ASSERT_EQ(view->PointCombo()->InterPointObjectId(), kRadio1);
  }
  const ModelGridTable& Times() const { return view->Table(); }
  // The grid holds what B's list of the chosen point holds.
  void ExpectGridMatchesTheData() {
    // The expected rows are built from the lists the point combo stands for at this moment, so the
    // check works for an intermediate point and for the finish alike. It shows that the grid is up
    // to date, not that the times are right; the literal values in the tests do that.
    const ctlInterPointCombo& point = *view->PointCombo();
    EXPECT_EQ(DataRows(Times()), ctlInterListView::Rows(point.InterTimeList(), point.ResultList()));
  }

  ctlView host{&window};
  ctlInterListView* view = nullptr;
  QStringList clicked;
};

TEST_F(InterListViewTest, EachBatchOfADeskShowsAtThePointAndAtTheFinish) {
  EXPECT_EQ(DataRows(Times()), QList<QStringList>{QStringList(5, QString())})
      << "nobody has passed yet";
  struct Batch {
    const char* what;
    std::function<void(InterChanges&)> record;
    // Tells that the batch has reached the viewer. It has to be false before the batch is sent, or
    // the comparison could run on the old rows.
    std::function<bool()> shown;
  };
  const std::vector<Batch> batches{
      {"two passings at the same time share a rank",
       [](InterChanges& journal) {
         // 101 starts at 10:00:00 and 103 at 10:08:00 (the 480), so both have run 1500 seconds,
         // 0:25:00, though they pass at different times of day.
         PassRadio1(journal, 101, 10 * 3600 + 1500);
         PassRadio1(journal, 103, 10 * 3600 + 480 + 1500);
       },
       [this] { return Times().rowCount() == 3; }},
      {"a later passing",
       [](InterChanges& journal) { PassRadio1(journal, 102, 10 * 3600 + 240 + 1800); },
       [this] { return Times().rowCount() == 4; }},
      {"a finish, a did-not-start and a disqualification",
       [](InterChanges& journal) {
         // The 40 * 60 seconds given here are what the finish shows below as 0:40:00.
         journal.AddGotPrimaryTime(InterRunner(101), QStringLiteral("OK"), 40 * 60 * kSecond, 0,
                                   11 * 3600 * kSecond, 0);
         journal.AddCompulsoryResultEdit(InterRunner(104), QStringLiteral("DNS"), -1.0, 0, -1.0,
                                         0, 0, 0);
         journal.AddCompulsoryResultEdit(InterRunner(102), QStringLiteral("DISQ"), -1.0, 0, -1.0,
                                         0, 0, 0);
       },
       [this] { return Main(viewer).NotFinishCount() == 81; }},
      {"a start-time change moves the time at the point",
       [](InterChanges& journal) {
         // 103 passed at 10:33:00. Moving its start from 10:08:00 to 10:05:00 turns 0:25:00 into
         // 0:28:00 without a new passing.
         journal.AddRunnerStartListStartTimeEdit(InterRunner(103), (10 * 3600 + 300) * kSecond, 0);
       },
       [this] { return Times().Text(RowShowing(Times(), "(103)", kInterNumberColumn), 1) == "0:28:00"; }},
  };
  for (const Batch& batch : batches) {
    SCOPED_TRACE(batch.what);
    RecordOnDesk(batch.record, batch.shown);
    ExpectGridMatchesTheData();
  }

  view->PointCombo()->setInterPointObjectId(ctlInterPointCombo::kFinishPoint);
  // At the finish the combo stands for a result list, which the comparison below needs.
  ASSERT_NE(view->PointCombo()->ResultList(), nullptr);
  ExpectGridMatchesTheData();
  // Three rows with the header: 101 and 102. The runner who did not start is not listed, nor is
  // 103, who has only passed Radio 1.
  ASSERT_EQ(Times().rowCount(), 3) << "the finisher and the disqualified runner";
  EXPECT_EQ(Times().Text(1, 0), QStringLiteral("1"));
  EXPECT_EQ(Times().Text(1, 1), QStringLiteral("0:40:00"));
  EXPECT_EQ(Times().Text(1, kInterNumberColumn), QStringLiteral("(101)"));
  EXPECT_TRUE(Times().Text(2, 0).isEmpty()) << "no rank for the disqualified runner";

  // A correction at the finish shows at the next batch.
  RecordOnDesk(
      [](InterChanges& journal) {
        // The view stays at the finish while this batch arrives, so the new time has to come from
        // a refill and not from choosing the point again.
        journal.AddCompulsoryResultEdit(InterRunner(101), QStringLiteral("OK"), 38 * 60 * kSecond,
                                        0, -1.0, 0, 0, 0);
      },
      [this] { return Times().Text(1, 1) == QStringLiteral("0:38:00"); });
  ExpectGridMatchesTheData();
}

TEST_F(InterListViewTest, PassingsShowTheirTimeSinceTheStartAndTiesShareARank) {
  RecordOnDesk(
      [](InterChanges& journal) {
        PassRadio1(journal, 101, 10 * 3600 + 1500);        // 0:25:00
        PassRadio1(journal, 103, 10 * 3600 + 480 + 1500);  // 0:25:00
        PassRadio1(journal, 102, 10 * 3600 + 240 + 1200);  // 0:20:00
      },
      [this] { return Times().rowCount() == 4; });
  const QList<QStringList> rows = DataRows(Times());
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].mid(0, 3), (QStringList{"1", "0:20:00", "(102)"}));
  // The order within a tie is left open: the two start numbers may stand in either row, as long as
  // both are there.
  const QStringList tied{rows[1][kInterNumberColumn], rows[2][kInterNumberColumn]};
  EXPECT_TRUE(tied.contains("(101)") && tied.contains("(103)")) << tied.join(',').toStdString();
  // Both tied rows carry rank 2, behind the 0:20:00 of 102.
  for (const QStringList& row : rows.mid(1)) EXPECT_EQ(row.mid(0, 2), (QStringList{"2", "0:25:00"}));
  const OrvikClient2::clsRunnerData& runner = *Main(viewer).RunnerData("RUNNER_102");
  EXPECT_EQ(rows[0].mid(3), (QStringList{runner.RunnerName(), runner.ClubName()}));
}

TEST_F(InterListViewTest, AClickReportsTheRunnerOfTheStartNumberAndADoubleClickOpensIt) {
  RecordOnDesk(
      [](InterChanges& journal) {
        PassRadio1(journal, 101, 10 * 3600 + 1500);
        // 1600 seconds, 0:26:40, puts this runner behind the 0:25:00 of 101, which fixes who
        // stands in rows 1 and 2.
        PassRadio1(journal, 103, 10 * 3600 + 480 + 1600);
        // The passings are recorded under the old ids first. Once the numbers change, the ids
        // follow them: RUNNER_101 becomes RUNNER_7.
        journal.AddRunnerChangeStartNumber(InterRunner(101), 7);
        journal.AddRunnerChangeStartNumber(InterRunner(103), 1234);
      },
      [this] { return Times().Text(2, kInterNumberColumn) == QStringLiteral("(1234)"); });
  // Shown numbers are padded to three digits and longer ones are kept whole, yet a click on (007)
  // must report RUNNER_7, without the zeros.
  ASSERT_EQ(Times().Text(1, kInterNumberColumn), QStringLiteral("(007)"));
  ASSERT_EQ(Times().Text(2, kInterNumberColumn), QStringLiteral("(1234)"));
  struct Click {
    int row;
    QStringList reported;
  };
  // Row 0 is the header, which reports and opens nothing.
  for (const Click& click : {Click{1, {"RUNNER_7"}}, Click{2, {"RUNNER_1234"}}, Click{0, {}}}) {
    SCOPED_TRACE(click.row);
    clicked.clear();
    opened.clear();
    ClickRow(*view->Grid(), click.row);
    EXPECT_EQ(clicked, click.reported);
    EXPECT_TRUE(opened.isEmpty()) << "a click opens nothing";
    clicked.clear();
    ClickRow(*view->Grid(), click.row, true);
    EXPECT_EQ(opened, click.reported) << "a double-click opens the runner";
  }

  // A class nobody has passed in shows one empty row, which names nobody.
  view->ClassCombo()->setClassData(Main(viewer).ClassData(QStringLiteral("CLASS_W21E")));
  ASSERT_EQ(DataRows(Times()), QList<QStringList>{QStringList(5, QString())});
  clicked.clear();
  opened.clear();
  // Row 1 exists here but is blank, so this differs from the click on the header above.
  ClickRow(*view->Grid(), 1);
  ClickRow(*view->Grid(), 1, true);
  EXPECT_TRUE(clicked.isEmpty());
  EXPECT_TRUE(opened.isEmpty());

  // Without a class the point combo lists every point of the event and stands
  // for no list, whatever point is chosen.
  view->ClassCombo()->setClassData(nullptr);
  for (const QString& point : {kRadio1, ctlInterPointCombo::kFinishPoint}) {
    view->PointCombo()->setInterPointObjectId(point);
    EXPECT_EQ(DataRows(Times()), QList<QStringList>{QStringList(5, QString())});
  }
}

// Of the personal items only the name choices refill the list, once, at the
// personal data's next refresh.
TEST_F(InterListViewTest, AClubNameChoiceRefillsTheListAtThePersonalRefresh) {
  RecordOnDesk([](InterChanges& journal) { PassRadio1(journal, 101, 10 * 3600 + 1500); },
               [this] { return Times().Text(1, kInterNumberColumn) == QStringLiteral("(101)"); });
  auto* personal = dynamic_cast<OrvikClient2::clsPersonalData*>(
      viewer.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
  ASSERT_NE(personal, nullptr);
  int fills = 0;
  // Counts refills by the model's resets, so a fill that leaves the same text in the cells is
  // counted too.
  QObject::connect(&view->Table(), &QAbstractItemModel::modelReset, [&] { ++fills; });
  const OrvikClient2::clsRunnerData& runner = *Main(viewer).RunnerData("RUNNER_101");
  ASSERT_EQ(Times().Text(1, kInterClubColumn), runner.ClubName1());

  // Only the notice is sent and no value changes, which shows that a change is merely remembered
  // until the refresh.
  emit personal->Changed(QStringLiteral("CLUB_NAME_DEFAULT"));
  EXPECT_EQ(fills, 0) << "nothing before the refresh";
  // The club column moves from the first club name to the second. The notice sent by hand above is
  // still pending, and the two together cost a single fill.
  personal->setItemValue(QStringLiteral("CLUB_NAME_DEFAULT"), QStringLiteral("1"),
                         QStringLiteral("2"));
  ASSERT_TRUE(WaitFor([&] { return Times().Text(1, kInterClubColumn) == runner.ClubName2(); }));
  EXPECT_EQ(fills, 1);

  struct Item {
    const char* name;
    bool refills;
  };
  for (const Item& item : {Item{"CLUB_NAME_DEFAULT", true}, Item{"RUNNER_NAME_DEFAULT", true},
                           Item{"COUNTRY_NAME_DEFAULT", true}, Item{"MARK", false},
                           Item{"RELAY_TEAM_NAME_DEFAULT", false}}) {
    SCOPED_TRACE(item.name);
    fills = 0;
    emit personal->Changed(QString::fromLatin1(item.name));
    emit personal->Refreshed();
    // The second refresh must find nothing pending, so an item that refills still counts 1 and not
    // 2.
    emit personal->Refreshed();
    EXPECT_EQ(fills, item.refills ? 1 : 0);
  }
  // An initialisation forgets a pending change.
  fills = 0;
  emit personal->Changed(QStringLiteral("CLUB_NAME_DEFAULT"));
  emit personal->Initialized();
  // The count stays 0 over all three signals, so the initialisation does not refill the grid
  // either.
  emit personal->Refreshed();
  EXPECT_EQ(fills, 0);
}

// The view in its host with its title, closable, and without its title; no
// text of it is cut.
TEST_F(InterListViewTest, ScreenshotsWithAndWithoutTheTitle) {
  RecordOnDesk(
      [](InterChanges& journal) {
        PassRadio1(journal, 101, 10 * 3600 + 1500);
        PassRadio1(journal, 102, 10 * 3600 + 240 + 1200);
        PassRadio1(journal, 103, 10 * 3600 + 480 + 1500);
      },
      [this] { return Times().rowCount() == 4; });
  qint32 flag = 1;
  QObject* nearControl = nullptr;
  host.SetClosable(flag, nearControl);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("ctlInterListView")));

  // A second view of the same kind, made by its type name directly in the window without a host,
  // so that it can be compared with the titled one.
  QWidget* made = ControlFactory::Create(QStringLiteral("OrvikControl2.ctlInterListView"), &window);
  auto* untitled = qobject_cast<ctlInterListView*>(made);
  ASSERT_NE(untitled, nullptr);
  untitled->setGeometry(0, 0, 700, 400);
  untitled->raise();
  untitled->show();
  // Without a host made by HostView, the view is given its client system by hand, before its class
  // and point are chosen.
  untitled->setClientSystemObject(&viewer.clientSystem);
  untitled->ClassCombo()->setClassData(Main(viewer).ClassData(QStringLiteral("CLASS_M21E")));
  untitled->PointCombo()->setInterPointObjectId(kRadio1);
  untitled->HideTitle();
  // Hiding the title must move the combo and the grid by the same amount. The distance between
  // them is compared, so the check does not depend on the title's height.
  EXPECT_EQ(untitled->ClassCombo()->y(), view->ClassCombo()->y() - view->Grid()->y() +
                                             untitled->Grid()->y());
  EXPECT_EQ(DataRows(untitled->Table()), DataRows(Times()));
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("ctlInterListViewHideTitle")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
