/*
 * Drives the running report of passings at timed points, first between two nodes in an individual
 * event and then on a single root in a relay. Passings are recorded through a journal, sent as a
 * batch and awaited; then the list's lines and the parallel list of runner ids are compared. Both
 * lists grow at the top. The first test also follows the ids the host reports through
 * ObjectClicked, which come from new batches as well as from clicks.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/liveviews/ctlIndivInterReportView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/RelayEventRoot.h"
#include "controls/shell/ReportPassings.h"
#include "controls/shell/ViewerNodes.h"
#include "support/EventLoopWait.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using InterReportChanges = OrvikClient2::clsChangesData;
using ShellTest::kSecond;
using ShellTest::PassPoint;
using ShellTest::RunnerOf;

// B shows the report in a host made for its view type and notes the
// runners it reports; A records the passings. In the sample event M21E and
// W40 time Radio 1, M60 times no point.
class IndivInterReportViewTest : public ShellTest::ViewerNodes {
 protected:
  void SetUp() override {
    ViewerNodes::SetUp();
    view = HostView<ctlIndivInterReportView>(host, ovtIndivInterReportView, QRect(0, 0, 820, 300));
    ASSERT_NE(view, nullptr);
    // Connected to the host rather than the view, so clicked holds what comes out through the
    // host. It is in place before a test records its first passing, so no report is missed.
    QObject::connect(&host, &ctlView::ObjectClicked,
                     [this](const QString& objectId) { clicked << objectId; });
  }
  QStringList Lines() const { return ShellTest::ListLines(*view->List()); }
  // Start number, class, name, club and country as B holds them.
  QString Runner(int startNumber, const char* className) {
    // The names come from the viewer's data, so the start number must belong to a runner B holds.
    const OrvikClient2::clsRunnerData& runner = *Main(viewer).RunnerData(RunnerOf(startNumber));
    return QStringLiteral("(%1)   %2   ").arg(startNumber).arg(QLatin1String(className)) +
           runner.RunnerName() + QStringLiteral("   ") + runner.ClubName() + QStringLiteral("   ") +
           runner.CountryName();
  }

  ctlView host{&window};
  ctlIndivInterReportView* view = nullptr;
  QStringList clicked;
};

TEST_F(IndivInterReportViewTest, EachPassingOfATimedPointGoesOnTopAndItsRunnerIsReported) {
  struct Batch {
    const char* what;
    std::function<void(InterReportChanges&)> record;
    // The new lines, top first, as (start number, class, rest of the line).
    QList<std::tuple<int, const char*, const char*>> added;
    // The ids reported since the test began, not just by this batch. A batch with passings adds
    // one id, that of its top line, however many lines it brings.
    QStringList clicked;
  };
  const std::vector<Batch> batches{
      {"the last passing of a batch ends on top; a class without the point adds nothing",
       [](InterReportChanges& journal) {
         // 101 starts at 10:00:00 and passes 1200 seconds later, shown as 0:20:00. 139 starts at
         // 10:03:00 (the 180) and takes 600 seconds, shown as 0:10:00.
         PassPoint(journal, 101, "Radio 1", 10 * 3600 + 1200);
         PassPoint(journal, 149, "Radio 1", 10 * 3600 + 900);
         PassPoint(journal, 139, "Radio 1", 10 * 3600 + 180 + 600);
       },
       {{139, "W40", "   Radio 1   0:10:00    1st"}, {101, "M21E", "   Radio 1   0:20:00    1st"}},
       {"RUNNER_139"}},
      {"a second point and a second runner at a point rank",
       [](InterReportChanges& journal) {
         PassPoint(journal, 102, "Radio 1", 10 * 3600 + 240 + 1260);
         PassPoint(journal, 101, "Radio 2", 10 * 3600 + 2100);
       },
       {{101, "M21E", "   Radio 2   0:35:00    1st"}, {102, "M21E", "   Radio 1   0:21:00    2nd"}},
       {"RUNNER_139", "RUNNER_101"}},
      {"a batch without passings adds nothing and reports nobody",
       [](InterReportChanges& journal) {
         ShellTest::Finish(journal, 103, 38, 10 * 3600 + 480 + 2280);
       },
       {},
       {"RUNNER_139", "RUNNER_101"}},
  };
  QStringList expected;
  QStringList runners;
  for (const Batch& batch : batches) {
    SCOPED_TRACE(batch.what);
    QStringList added;
    QStringList addedRunners;
    for (const auto& [number, className, rest] : batch.added) {
      added << Runner(number, className) + QLatin1String(rest);
      addedRunners << RunnerOf(number);
    }
    // New lines go in front: after the second batch the order is 101 at Radio 2, 102, 139, then
    // 101 at Radio 1.
    expected = added + expected;
    runners = addedRunners + runners;
    RecordOnDesk(batch.record, [this, &batch] {
      // A batch that adds no line cannot be awaited through the list, so the finish time of 103
      // tells that it has arrived. At the second batch two lines are there already, and the wait
      // for the exact lines below does the work.
      return batch.added.isEmpty() ? Main(viewer).RunnerData(RunnerOf(103))->FinishTime() > 0
                                   : Lines().size() >= 2;
    });
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return Lines() == expected; }));
    EXPECT_EQ(view->RunnerIdList(), runners);
    EXPECT_EQ(view->List()->currentRow(), 0);
    EXPECT_EQ(clicked, batch.clicked);
  }

  // Item 2 is the line of 139. The last id reported before the click was RUNNER_101, so an old
  // entry cannot satisfy the check.
  ClickWidgetAt(view->List()->viewport(),
                view->List()->visualItemRect(view->List()->item(2)).center());
  EXPECT_EQ(clicked.last(), QStringLiteral("RUNNER_139")) << "a click reports the line's runner";
  EXPECT_TRUE(SaveWindowScreenshot(host, QStringLiteral("ctlIndivInterReportView")));

  // An initialisation empties the lines and the ids together, which keeps the two lists in step.
  emit Main(viewer).Initialized();
  EXPECT_EQ(view->List()->count(), 0);
  EXPECT_TRUE(view->RunnerIdList().isEmpty());
}

TEST(IndivInterReportViewRelayTest, ARelayMemberShowsItsTeamLegAndTheTeamsResult) {
  ShellTest::RelayEventRoot root;
  ASSERT_TRUE(root.Ready());
  auto view = root.MakeBound<ctlIndivInterReportView>("ctlIndivInterReportView");
  ASSERT_NE(view, nullptr);
  // Anders runs the first leg of Forest A (team 1, relay class H21).
  InterReportChanges& journal = root.Journal();
  // The passing comes 1200 seconds after 10:00:00, giving 0:20:00. On the first leg the team's
  // time equals the runner's own.
  journal.AddGotIntermediateTime(QStringLiteral("RUNNER_101"), QStringLiteral("POINT_Radio1"),
                                 (10 * 3600 + 1200) * kSecond);
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(TestSupport::WaitFor([&view] { return view->List()->count() == 1; }));
  EXPECT_EQ(
      view->List()->item(0)->text().toStdString(),
      "H21   [01]   Forest A      (Leg1)  Anders   Radio1   0:20:00    (Team) 0:20:00    1st");

  // Ranked with a result before this batch: the earlier rank and the arrow come first.
  journal.AddGotIntermediateTime(QStringLiteral("RUNNER_101"), QStringLiteral("POINT_Radio2"),
                                 (10 * 3600 + 2100) * kSecond);
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(TestSupport::WaitFor([&view] { return view->List()->count() == 2; }));
  EXPECT_EQ(
      view->List()->item(0)->text().toStdString(),
      "H21   [01]   Forest A      (Leg1)  Anders   Radio2   0:35:00    (Team) 0:35:00    1st -> "
      "1st");
  // The list holds an id for each line, not for each runner, so a runner with two lines appears
  // twice.
  EXPECT_EQ(view->RunnerIdList(), (QStringList{"RUNNER_101", "RUNNER_101"}));
}

}  // namespace
}  // namespace OrvikClientCtrl2
