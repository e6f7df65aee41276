/*
 * Checks what a batch of runner changes leads to: the events raised, the alert about a rank that
 * seemed fixed, and the base time from which ranks count as fixed. Each test starts from three
 * loaded runners of one class with the batch of the load already closed. Most edits go through
 * Batch, which applies them and refreshes once, so the events describe the step from before the
 * batch to after it. Later batches of a test build on the results that earlier ones left behind.
 */
#include <gtest/gtest.h>

#include "MainDataTestSupport.h"

namespace {

using namespace OrvikClient2;
using namespace OrvikClient2::Testing;

// Three runners of one class, started at 10:00, 10:05 and 10:20, all still out.
class MainDataRefreshTest : public ::testing::Test {
 protected:
  // Setting the lines comes first, then the load, then the initial check, and ClearFlag last, so
  // that a test's first batch starts without events or snapshots.
  void SetUp() override {
    harness.SetLines(QStringLiteral("COURSE"),
                     {QStringLiteral("Course,Controls,S,1,F"), QStringLiteral("A,1,,31,F")});
    harness.SetLines(QStringLiteral("CLASS"),
                     {QStringLiteral("Class,Course"), QStringLiteral("M21,A")});
    harness.SetLines(QStringLiteral("STARTLIST"),
                     {QStringLiteral("Start Number,Class,Name,Start Time,Card Number"),
                      QStringLiteral("1,M21,Ann,10:00:00,501"),
                      QStringLiteral("2,M21,Bea,10:05:00,502"),
                      QStringLiteral("3,M21,Cid,10:20:00,503")});
    harness.main.LoadInitData();
    harness.main.CheckRefreshEvent(true);
    harness.main.ClearFlag();
  }
  clsRunnerData& Runner(int startNumber) {
    return *harness.main.RunnerData(QStringLiteral("RUNNER_%1").arg(startNumber));
  }
  // Returns an edit instead of making it, because the runner has to be put in the check table
  // before it changes.
  static std::function<void(clsRunnerData&)> Record(double seconds) {
    return [seconds](clsRunnerData& runner) { SetPrimaryRecord(runner, seconds); };
  }
  // Changes the result text only and hands the stored times back unchanged. A runner with 25:00
  // who turns DNF and then OK therefore has 25:00 again.
  static std::function<void(clsRunnerData&)> Result(const char* text) {
    return [text](clsRunnerData& runner) {
      runner.SetPrimaryTime(QString::fromLatin1(text), runner.PrimaryRecordTime(),
                            runner.PrimaryRecordMilliSec(), runner.PrimaryFinishTime(),
                            runner.PrimaryFinishMilliSec());
    };
  }
  using Edits = std::vector<std::pair<int, std::function<void(clsRunnerData&)>>>;
  // All edits share one refresh. Several edits of one runner are therefore judged together, not
  // one by one.
  QStringList Batch(const Edits& edits) {
    ScriptedBatch batch(harness.main);
    for (const auto& [startNumber, edit] : edits) batch.Change(Runner(startNumber), edit);
    return batch.Finish();
  }

  ScopedEnglishTexts texts;
  MainDataHarness harness;
};

TEST_F(MainDataRefreshTest, BatchesRaiseTheEventsOfWhatHappened) {
  struct Case {
    const char* what;
    Edits edits;
    QStringList events;
  };
  // The cases run in this order on the same runners, so they cannot be rearranged freely. Ann's
  // 30:00 from the first case is the earlier time in the third, and Cid's question mark from the
  // fourth is the earlier text in the fifth. The expected texts are type, runner and value before;
  // nothing follows the last colon when there was no value.
  const QList<Case> cases = {
      {"a definite result: finished, then changed from nothing",
       {{1, Record(1800)}},
       {"6:RUNNER_1:", "3:RUNNER_1:", "5:RUNNER_1:"}},
      {"three records of one batch compare against the state before the first",
       {{2, Record(1500)}, {2, Result("DNF")}, {2, Result("OK")}},
       {"6:RUNNER_2:", "3:RUNNER_2:", "5:RUNNER_2:"}},
      {"a time that turns into a failure", {{1, Result("MP")}}, {"3:RUNNER_1:0:30:00", "5:RUNNER_1:OK"}},
      {"an indefinite result", {{3, Result("?")}}, {"3:RUNNER_3:", "5:RUNNER_3:"}},
      {"an indefinite result that becomes definite", {{3, Record(1200)}}, {"6:RUNNER_3:", "5:RUNNER_3:?"}},
      {"a record that changes nothing", {{3, Record(1200)}}, {}},
  };
  for (const Case& batch : cases) {
    EXPECT_EQ(Batch(batch.edits), batch.events) << batch.what;
    EXPECT_TRUE(harness.main.DataEventList().isEmpty()) << batch.what;
    EXPECT_EQ(harness.main.PreviousRunnerSnapshotTable().Count(), 0) << batch.what;
  }
  // The cases raise 3, 3, 2, 2, 2 and 0 events, 12 together, so the load in SetUp has put none
  // into the history.
  EXPECT_EQ(harness.main.DataEventHistory().size(), 12);
}

TEST_F(MainDataRefreshTest, AResultArrivingLateBelowAFixedRankRaisesOneAlert) {
  // 10:30 Ann finishes in 30:00: Cid (out since 10:20) could still beat her.
  Batch({{1, Record(1800)}});
  // Ann started at 10:00 and ran 30:00, which gives 10:30 or 10.5 hours. Seconds turns these 37800
  // seconds into the day fraction 0.4375.
  EXPECT_DOUBLE_EQ(harness.main.RankFixBaseTime(), Seconds(10.5 * 3600));
  // 10:40 Cid finishes in 20:00; Bea, out since 10:05, fixes every time below 35:00.
  Batch({{3, Record(1200)}});
  EXPECT_TRUE(harness.warnings.items.isEmpty());
  // Bea's 25:00, punched at 10:30, arrives only now and pushes Ann down.
  Batch({{2, Record(1500)}});
  // This has to stop the test on failure, since the next line takes the first item.
  ASSERT_EQ(harness.warnings.items.size(), 1);
  const WarningItemValues& warning = harness.warnings.items[0];
  EXPECT_EQ(warning.TargetObjectId, QStringLiteral("RUNNER_2"));
  EXPECT_EQ(warning.ObjectId, QStringLiteral("WARNING_RANK_FIX_TIME_TIME_RUNNER_2"));
  EXPECT_EQ(warning.WarningType, 1);
  EXPECT_FALSE(warning.ConfirmedFlag);
  // The limit is the base time less Bea's start: 10:40 minus 10:05 is 35:00. Her 25:00 lies below
  // it, and that is what raises the alert.
  EXPECT_TRUE(warning.Expression.contains(QStringLiteral("0:35:00"))) << warning.Expression.toStdString();
  EXPECT_TRUE(warning.Expression.contains(QStringLiteral("(002)Bea")));
  EXPECT_TRUE(warning.Expression.contains(QStringLiteral("0:25:00")));
  EXPECT_TRUE(warning.Expression.contains(QStringLiteral("M21")));
  // The rank falls and comes back: the stored alert is not stored again.
  Batch({{2, Result("DNF")}});
  // Bea's time was kept through the DNF, so this ranks her 25:00 again and meets the same
  // condition as before.
  Batch({{2, Result("OK")}});
  EXPECT_EQ(harness.warnings.items.size(), 1);
}

TEST_F(MainDataRefreshTest, ALateStartedRunnerDoesNotSetTheBaseTime) {
  // The start list says 10:20 for Cid and the gate says 10:25. With a record of 20:00 the finish
  // is 10:45.
  Runner(3).SetStartGateStartTime(Seconds(10 * 3600 + 25 * 60), 0);  // five minutes late
  Batch({{1, Record(1800)}, {3, Record(1200)}});
  // Only the class's last finisher counts, and Cid's 10:45 is not trusted.
  EXPECT_DOUBLE_EQ(harness.main.RankFixBaseTime(), 0.0);
  // Once the late start is confirmed by the event's setting, it is.
  harness.RenewEventSettings({QStringLiteral("IGNORE_IRREGULAR_RESULT = TRUE")});
  // This batch has no edit and so marks nothing pending itself. Finish still expects one refresh,
  // which has to come from the renewed settings.
  Batch({});
  // 10:25 plus 20:00 is 10:45, or 10.75 hours. Counting from the listed start would give 10:40
  // instead.
  EXPECT_DOUBLE_EQ(harness.main.RankFixBaseTime(), Seconds(10.75 * 3600));
}

TEST_F(MainDataRefreshTest, InitialCheckComparesNothingAndRaisesInitializedFirst) {
  QStringList raised;
  QObject::connect(&harness.main, &clsMainData::Initialized, [&] { raised << "Initialized"; });
  QObject::connect(&harness.main, &clsMainData::Refreshed, [&] { raised << "Refreshed"; });
  // Nothing pending: no event at all, even for the initial check.
  harness.main.CheckRefreshEvent(true);
  EXPECT_TRUE(raised.isEmpty());

  // The same steps as ScriptedBatch::Change, written out because its Finish would run the check as
  // a normal one and not as the initial one.
  harness.main.AddRunnerToCheckTable(Runner(1));
  SetPrimaryRecord(Runner(1), 1800);
  Runner(1).CheckStatus(false);
  harness.main.MarkRefreshPending();
  harness.main.CheckRefreshEvent(true);
  EXPECT_EQ(raised, QStringList({"Initialized", "Refreshed"}));
  EXPECT_TRUE(harness.main.DataEventList().isEmpty());
  EXPECT_EQ(harness.main.PreviousRunnerSnapshotTable().Count(), 0);
  // The same record raises three events in a normal batch. Here it raises none, and the history
  // shows that none was raised and then moved away.
  EXPECT_TRUE(harness.main.DataEventHistory().isEmpty());
}

TEST_F(MainDataRefreshTest, ClearFlagEndsTheBatchEvenWithNothingPending) {
  auto event = std::make_shared<clsDataEventItem>();
  event->EventType = odetGotRunnerCardData;
  harness.main.AddDataEvent(event);
  harness.main.AddRunnerToCheckTable(Runner(2));
  ASSERT_NE(harness.main.PreviousRunnerSnapshot(QStringLiteral("RUNNER_2")), nullptr);
  // A snapshot exists only for a runner put in the check table, not for the whole start list.
  EXPECT_EQ(harness.main.PreviousRunnerSnapshot(QStringLiteral("RUNNER_1")), nullptr);
  harness.main.ClearFlag();
  EXPECT_TRUE(harness.main.DataEventList().isEmpty());
  EXPECT_EQ(harness.main.PreviousRunnerSnapshotTable().Count(), 0);
  ASSERT_EQ(harness.main.DataEventHistory().size(), 1);
  EXPECT_EQ(harness.main.DataEventHistory()[0], event);  // moved, not copied
}

}  // namespace
