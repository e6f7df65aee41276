/*
 * Records passings and finishes at one node and checks the lines that the approach view shows at
 * another. Each test hands its journal entries to RecordOnDesk with a condition to wait for, then
 * compares the shown texts with the view's own list of runner ids. Time in the view stands still
 * until a test moves the shared test clock, so the removal of finished lines can be checked to the
 * second.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <optional>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/liveviews/ctlApproachView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ViewerNodes.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using ApproachChanges = OrvikClient2::clsChangesData;
using ShellTest::kSecond;

QString ApproachRunner(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}
// The passing is given as seconds since midnight, so 10 * 3600 + 240 + 1800 is 10:34:00. The tests
// write such sums as ten o'clock, the runner's start offset and the running time that the line
// should show.
void PassPoint(ApproachChanges& journal, int startNumber, const char* point, int secondsOfDay) {
  journal.AddGotIntermediateTime(ApproachRunner(startNumber),
                                 QStringLiteral("POINT_") + QLatin1String(point),
                                 secondsOfDay * kSecond);
}
// The running time and the time of day are recorded independently, so a caller has to keep them in
// step: 40 minutes goes with a finish 2400 seconds after the start.
void Finish(ApproachChanges& journal, int startNumber, int minutes, int finishSecondsOfDay) {
  journal.AddGotPrimaryTime(ApproachRunner(startNumber), QStringLiteral("OK"),
                            minutes * 60 * kSecond, 0, finishSecondsOfDay * kSecond, 0);
}

// The test clock comes first, so that it outlives the view's timer.
struct ApproachClock {
  Platform::TestClock clock{QDateTime(QDate(2026, 6, 7), QTime(10, 0))};
};

// B shows the approach view in a host made for its view type, its timer on
// the test clock; A records the passings and finishes. In the sample event
// M21E's last point is Radio 2, W40's Radio 1, and M60 has none.
class ApproachViewTest : public ApproachClock, public ShellTest::ViewerNodes {
 protected:
  void SetUp() override {
    ViewerNodes::SetUp();
    // The scope must be in place before the view is made, so that the view's timer starts on the
    // test clock and not on the real one.
    clockScope.emplace(clock);
    view = HostView<ctlApproachView>(host, ovtApproachView, QRect(0, 0, 760, 300));
    ASSERT_NE(view, nullptr);
  }
  QStringList Lines() const {
    QStringList lines;
    for (int row = 0; row < view->List()->count(); ++row) lines << view->List()->item(row)->text();
    return lines;
  }
  QString Name(int startNumber) {
    return Main(viewer).RunnerData(ApproachRunner(startNumber))->RunnerName();
  }

  // Members are destroyed in reverse order: the host goes first, then this scope, and the clock in
  // the base class last.
  std::optional<Platform::ScopedClock> clockScope;
  ctlView host{&window};
  ctlApproachView* view = nullptr;
};

// The batches build on each other: lines from an earlier batch stay and are expected again in the
// next, so their order matters.
TEST_F(ApproachViewTest, OnlyTheLastPointAddsALineAndTheFinishCompletesEveryLineOfItsRunner) {
  struct Batch {
    const char* what;
    std::function<void(ApproachChanges&)> record;
    QStringList runners;
    // The lines as B shows them; $N stands for runner N's name.
    QStringList lines;
  };
  const std::vector<Batch> batches{
      {"a last point adds, another point or a class without points adds nothing",
       [](ApproachChanges& journal) {
         PassPoint(journal, 101, "Radio 1", 10 * 3600 + 1200);
         // Runner 102 passes at 10:34:00 after a start at 10:04:00, hence the 0:30:00 in the line.
         PassPoint(journal, 102, "Radio 2", 10 * 3600 + 240 + 1800);
         PassPoint(journal, 149, "Radio 1", 10 * 3600 + 900);
         PassPoint(journal, 139, "Radio 1", 10 * 3600 + 180 + 600);
       },
       {"RUNNER_102", "RUNNER_139"},
       {"(102)   M21E   $102   Radio 2  0:30:00   1st",
        "(139)   W40   $139   Radio 1  0:10:00   1st"}},
      {"the finish of a listed runner completes its line, of another one adds nothing",
       [](ApproachChanges& journal) {
         Finish(journal, 102, 40, 10 * 3600 + 240 + 2400);
         // Runner 103 gets no line but still counts in the ranking: 38 minutes beats the 40 of
         // runner 102, whose finish therefore shows as 2nd.
         Finish(journal, 103, 38, 10 * 3600 + 480 + 2280);
       },
       {"RUNNER_102", "RUNNER_139"},
       {"(102)   M21E   $102   Radio 2  0:30:00   1st  ->  0:40:00   2nd",
        "(139)   W40   $139   Radio 1  0:10:00   1st"}},
      {"a second passing of the last point adds a second line, also completed",
       [](ApproachChanges& journal) {
         // The new passing gives 0:12:00, and the older line of runner 139 changes from 0:10:00 to
         // that time too, so both lines read the same.
         PassPoint(journal, 139, "Radio 1", 10 * 3600 + 180 + 720);
         Finish(journal, 139, 30, 10 * 3600 + 180 + 1800);
       },
       {"RUNNER_102", "RUNNER_139", "RUNNER_139"},
       {"(102)   M21E   $102   Radio 2  0:30:00   1st  ->  0:40:00   2nd",
        "(139)   W40   $139   Radio 1  0:12:00   1st  ->  0:30:00   1st",
        "(139)   W40   $139   Radio 1  0:12:00   1st  ->  0:30:00   1st"}},
  };
  for (const Batch& batch : batches) {
    SCOPED_TRACE(batch.what);
    QStringList expected;
    for (QString line : batch.lines) {
      // Names come from the viewer's data at run time, so the table does not depend on the names
      // in the sample event.
      for (int number : {102, 139}) line.replace(QStringLiteral("$%1").arg(number), Name(number));
      expected << line;
    }
    RecordOnDesk(batch.record, [this, &expected] { return Lines() == expected; });
    // Repeats the awaited condition so that a mismatch prints both lists.
    EXPECT_EQ(Lines(), expected);
    // The id list runs parallel to the lines, so a runner with two lines appears twice.
    EXPECT_EQ(view->RunnerIdList(), batch.runners);
    EXPECT_EQ(view->List()->currentRow(), 0);
  }
  EXPECT_TRUE(SaveWindowScreenshot(host, QStringLiteral("ctlApproachView")));
}

TEST_F(ApproachViewTest, AFinishedLineLeavesOnTheFirstTickMoreThanThirtySecondsAfterTheFinish) {
  RecordOnDesk(
      [](ApproachChanges& journal) {
        PassPoint(journal, 102, "Radio 2", 10 * 3600 + 240 + 1800);
        // Runner 101 passes at 10:31:40, before runner 102 at 10:34:00, but is recorded second and
        // is expected second.
        PassPoint(journal, 101, "Radio 2", 10 * 3600 + 1900);
        Finish(journal, 102, 40, 10 * 3600 + 240 + 2400);
      },
      [this] { return view->RunnerIdList().size() == 2; });
  // 102 finished at 10:44:00; 101 has not finished.
  clock.SetDateTime(QDateTime(QDate(2026, 6, 7), QTime(10, 43, 59)));
  clock.Advance(30000);
  EXPECT_EQ(view->RunnerIdList(), (QStringList{"RUNNER_102", "RUNNER_101"}))
      << "29 s after the finish the line stays";
  // Now it is 10:44:59, 59 seconds after the finish, and the line of runner 102 goes. Runner 101
  // has no finish and stays.
  clock.Advance(30000);
  EXPECT_EQ(view->RunnerIdList(), QStringList{"RUNNER_101"});
  EXPECT_EQ(view->List()->count(), 1);

  // The signal is emitted by hand to stand for newly loaded data. It must empty both the ids and
  // the shown list, and the passing recorded next shows that the view still takes new lines.
  emit Main(viewer).Initialized();
  EXPECT_TRUE(view->RunnerIdList().isEmpty());
  EXPECT_EQ(view->List()->count(), 0);
  RecordOnDesk(
      [](ApproachChanges& journal) { PassPoint(journal, 103, "Radio 2", 10 * 3600 + 2400); },
      [this] { return view->RunnerIdList() == QStringList{"RUNNER_103"}; });
}

TEST_F(ApproachViewTest, WhileDisconnectedNoLineLeaves) {
  RecordOnDesk(
      [](ApproachChanges& journal) {
        PassPoint(journal, 102, "Radio 2", 10 * 3600 + 240 + 1800);
        Finish(journal, 102, 40, 10 * 3600 + 240 + 2400);
      },
      [this] { return view->RunnerIdList().size() == 1; });
  viewer.clientSystem.Disconnect();
  ASSERT_TRUE(NetViewsTest::WaitFor([this] { return !viewer.IsConnected(); }));
  clock.SetDateTime(QDateTime(QDate(2026, 6, 7), QTime(11, 0)));
  // At 11:01 the finish at 10:44:00 is far more than thirty seconds past, so only the lost
  // connection can be keeping the line.
  clock.Advance(60000);
  EXPECT_EQ(view->RunnerIdList(), QStringList{"RUNNER_102"});
  EXPECT_EQ(view->List()->count(), 1);
}

// The view is made without a client system here, so the caption must not depend on one.
TEST_F(ApproachViewTest, TheFactoryMakesTheViewWithItsCaption) {
  std::unique_ptr<QWidget> made(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlApproachView"), nullptr));
  auto* approach = qobject_cast<ctlApproachView*>(made.get());
  ASSERT_NE(approach, nullptr);
  EXPECT_EQ(approach->Caption(), QStringLiteral("Approaching the finish"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
