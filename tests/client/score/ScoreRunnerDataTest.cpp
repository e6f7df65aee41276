/*
 * Checks how a score runner's points, time deduction, time-over state, rank and texts follow from
 * its running time, its point records and the rules of its class. Finish applies a time and result
 * to the main data and sends the records in the same batch; Score then reads the recomputed
 * runner. Runners are often finished again within a test, and the new result replaces the old one.
 */
#include <gtest/gtest.h>

#include "ScoreDataTestSupport.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2::Testing {
namespace {

// The text by which a record says "no points"; it reads back as NoPointValue.
const QString kNoPoints = QStringLiteral("-1000000");

class ScoreRunnerDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One class per rule: S60 takes 1 point per started minute after 60 minutes; S60X does so up
    // to 70 minutes and then takes 5 per started 30 s; S60Free has a rate of 0; SMax has just a
    // limit of 90 minutes; Open has no rules.
    harness.SetTables(
        {"Class,Standard Time,Deduction Rate,Deduction Point,Extended Time,"
         "Extended Deduction Rate,Extended Deduction Point,Maximum Time",
         "S60,60,60,1,,,,", "S60X,60,60,1,70,30,5,", "S60Free,60,0,1,,,,", "SMax,,,,,,,90",
         "Open,,,,,,,"},
        {"Start Number,Class,Name,Start Time", "1,S60,Ann,10:00:00", "2,S60X,Bea,10:00:00",
         "3,S60Free,Cid,10:00:00", "4,SMax,Dan,10:00:00", "5,Open,Eve,10:00:00",
         "6,S60,Fay,10:00:00"});
    harness.SetScoreLines({"Code,S60,S60X,S60Free,SMax", "31,10,10,10,10"});
    harness.Load();
  }
  // The runner finishes with the running time and, when given, the points.
  void Finish(const char* runner, double seconds, const QStringList& records = {},
              const QString& result = QStringLiteral("OK")) {
    harness.Batch(records, {{QString::fromLatin1(runner), [=](clsRunnerData& r) {
                               r.SetPrimaryTime(result, Seconds(seconds), 0, kNoRecordTime, 0);
                             }}});
  }
  // Creates the score runner when it is missing, so the result can be used without a null check.
  clsScoreRunnerData& Score(const char* runner) {
    return harness.ScoreRunner(QString::fromLatin1(runner));
  }

  ScopedEnglishTexts texts;
  ScoreDataHarness harness;
};

TEST_F(ScoreRunnerDataTest, EveryStartedStepOfTheRateCostsItsPoints) {
  struct Case {
    const char* runner;
    double seconds;
    float adjust;
    bool late;
  };
  // One second late already costs a full point, 60 s still one, and 61 s two. For runner 2, 600 s
  // make 10 steps of 1 point and 70 s make 3 steps of 5, so 10 + 15 = 25.
  const Case cases[] = {
      {"RUNNER_1", 3600, 0, false}, {"RUNNER_1", 3601, -1, true}, {"RUNNER_1", 3660, -1, true},
      {"RUNNER_1", 3661, -2, true},
      // 600 s late up to the extended time at one point a minute, 70 s
      // beyond it at five points each started half minute.
      {"RUNNER_2", 4270, -25, true},
      // Late, but the class deducts nothing.
      {"RUNNER_3", 3700, 0, true},
  };
  for (const Case& c : cases) {
    Finish(c.runner, c.seconds,
           {StandardPointRecord(QString::fromLatin1(c.runner), QStringLiteral("100"))});
    const clsScoreRunnerData& runner = Score(c.runner);
    SCOPED_TRACE(std::string(c.runner) + " " + std::to_string(c.seconds));
    // Being late for the standard time costs points but leaves the runner finished.
    EXPECT_EQ(runner.RunnerDataObject()->Status(), OrvikRunnerStatus::orsFinish);
    EXPECT_EQ(runner.LateForStandardTime(), c.late);
    EXPECT_EQ(runner.ScoreAdjust(), c.adjust);
    EXPECT_EQ(runner.ScoreRawPoint(), 100.0f);
    EXPECT_EQ(runner.ScorePoint(), 100.0f + c.adjust);
    // With true the sign is turned round, so a deduction of 25 reads as 25 rather than -25.
    EXPECT_EQ(runner.ScoreAdjustToString(true), -c.adjust);
  }
  EXPECT_EQ(Score("RUNNER_2").Result(), QStringLiteral("75pt"));
}

TEST_F(ScoreRunnerDataTest, PointsGivenByHandTakeTheirOwnAdjustmentOnly) {
  // 100 s late would cost 2 points, but points given by hand stay at 50 when no adjustment comes
  // with them.
  Finish("RUNNER_1", 3700, {CompulsoryPointRecord("RUNNER_1", "50", kNoPoints)});
  EXPECT_EQ(Score("RUNNER_1").ScorePoint(), 50.0f);
  // The adjustment is absent, not zero; the getter for display turns that into 0.
  EXPECT_EQ(Score("RUNNER_1").ScoreAdjust(), NoPointValue);
  EXPECT_EQ(Score("RUNNER_1").ScoreAdjustToString(), 0.0f);

  // An adjustment alone replaces the time deduction of the card's points.
  Finish("RUNNER_6", 3900,
         {StandardPointRecord("RUNNER_6", "40"), CompulsoryPointRecord("RUNNER_6", kNoPoints, "-3")});
  // 300 s late would cost 5 points and leave 35; the adjustment of -3 stands in its place, so 40 -
  // 3 = 37.
  EXPECT_EQ(Score("RUNNER_6").ScorePoint(), 37.0f);
  EXPECT_EQ(Score("RUNNER_6").ScoreRawPointToString(), QStringLiteral("40"));
}

TEST_F(ScoreRunnerDataTest, NoPointsAtAll) {
  // Both records arrive in one batch and the later one wins: it takes back the points and also the
  // control list, even though it names a control itself.
  Finish("RUNNER_1", 3000,
         {StandardPointRecord("RUNNER_1", "30", {"31", "0.42"}),
          StandardPointRecord("RUNNER_1", kNoPoints, {"31", "0.42"})});
  const clsScoreRunnerData& runner = Score("RUNNER_1");
  EXPECT_EQ(runner.ScorePoint(), NoPointValue);
  EXPECT_EQ(runner.ScorePointToString(), QStringLiteral("0"));
  EXPECT_EQ(runner.ControlCheckList(), nullptr);
  EXPECT_EQ(runner.Result(), QStringLiteral("0pt"));
}

TEST_F(ScoreRunnerDataTest, TimeOverByMaximumTimeOrLatestFinish) {
  // One minute over the class's maximum of 90.
  Finish("RUNNER_4", 91 * 60, {StandardPointRecord("RUNNER_4", "80")});
  EXPECT_TRUE(Score("RUNNER_4").TimeOverFlag());
  EXPECT_EQ(Score("RUNNER_4").Result(), QStringLiteral("LATE"));
  EXPECT_EQ(Score("RUNNER_4").Rank(), -2);
  EXPECT_EQ(Score("RUNNER_4").StatusToString(), QStringLiteral("Over time limit"));
  EXPECT_EQ(Score("RUNNER_4").StatusToAlphabetString(), QStringLiteral("time over"));

  // Started at 10:00, the latest finish at 10:40 is passed after 40 minutes.
  harness.main.main.ClassData(QStringLiteral("CLASS_S60"))->setFinishTimeLimit(40.0 / 1440.0 + 10.0 / 24.0);
  // The limit is a fraction of a day, 10/24 + 40/1440 = 10:40. S60 has no maximum time, so the
  // latest finish alone decides: 2401 s ends at 10:40:01, one second past it.
  Finish("RUNNER_1", 2401, {StandardPointRecord("RUNNER_1", "80")});
  EXPECT_TRUE(Score("RUNNER_1").TimeOverFlag());
  // A finish exactly at the limit is still in time.
  Finish("RUNNER_6", 2400, {StandardPointRecord("RUNNER_6", "70")});
  EXPECT_FALSE(Score("RUNNER_6").TimeOverFlag());
  // First with 70 points, because runner 1 with 80 is over time and takes no place.
  EXPECT_EQ(Score("RUNNER_6").Rank(), 1);
}

TEST_F(ScoreRunnerDataTest, ResultAndStatusTexts) {
  Finish("RUNNER_1", 3000, {StandardPointRecord("RUNNER_1", "12.5")});
  EXPECT_EQ(Score("RUNNER_1").Result(), QStringLiteral("12.5pt"));
  EXPECT_EQ(Score("RUNNER_1").StatusToString(), QStringLiteral("Finished"));
  EXPECT_EQ(Score("RUNNER_1").RankToString(), QStringLiteral("1"));
  // A "?" result is passed through as it is, while "MP" below is shown as a disqualification.
  Finish("RUNNER_2", 3000, {}, QStringLiteral("?"));
  EXPECT_EQ(Score("RUNNER_2").Result(), QStringLiteral("?"));
  Finish("RUNNER_6", 3000, {}, QStringLiteral("MP"));
  EXPECT_EQ(Score("RUNNER_6").Result(), QStringLiteral("DISQ"));
  EXPECT_EQ(Score("RUNNER_6").StatusToString(), QStringLiteral("Disqualified"));
  EXPECT_EQ(Score("RUNNER_6").StatusToAlphabetString(), QStringLiteral("disqualify"));
  // The points from the first finish do not show through: DNS decides the result text and takes
  // the rank away.
  Finish("RUNNER_1", 3000, {}, QStringLiteral("DNS"));
  EXPECT_EQ(Score("RUNNER_1").Result(), QStringLiteral("DNS"));
  EXPECT_EQ(Score("RUNNER_1").StatusToString(), QStringLiteral("Did not start"));
  EXPECT_EQ(Score("RUNNER_1").RankToString(), QString());
  EXPECT_EQ(Score("RUNNER_3").Result(), QString());
  EXPECT_EQ(Score("RUNNER_3").StatusToAlphabetString(), QStringLiteral("not finish"));

  // The event's own disqualification and late texts.
  harness.main.RenewEventSettings(
      {"DISQ_EXPRESSION = Disq.", "SCORE_LATE_EXPRESSION = Too late"});
  // No batch runs after the renewal, so the new text applies as soon as the result is read.
  EXPECT_EQ(Score("RUNNER_6").Result(), QStringLiteral("Disq."));
  // Time over needs no point record: 100 minutes against the limit of 90 is enough.
  Finish("RUNNER_4", 100 * 60, {});
  EXPECT_EQ(Score("RUNNER_4").Result(), QStringLiteral("Too late"));
}

TEST_F(ScoreRunnerDataTest, ARunnerMovedToAClassWithoutRulesLeavesTheResults) {
  Finish("RUNNER_1", 3000, {StandardPointRecord("RUNNER_1", "30")});
  // The reference is taken before the move, so the checks below see the list of the old class lose
  // its runner.
  const clsScoreResultList& results =
      harness.score.ScoreClassData(QStringLiteral("CLASS_S60"))->ResultList();
  ASSERT_EQ(results.Count(), 1);
  const QStringList events =
      harness.Batch({QStringLiteral("MAIN,RUNNER_CLASS_EDIT,RUNNER_1,CLASS_Open")});
  EXPECT_EQ(results.Count(), 0);
  EXPECT_EQ(Score("RUNNER_1").ScoreClassData(), nullptr);
  EXPECT_EQ(Score("RUNNER_1").ScorePoint(), NoPointValue);
  // The event keeps the result from before the move, 30pt, although the runner has no points any
  // more.
  EXPECT_EQ(events, QStringList{"RUNNER_1:30pt"});

  // Recomputing what did not change moves nothing.
  Finish("RUNNER_6", 3000, {StandardPointRecord("RUNNER_6", "30")});
  // A result list throws when a runner is added twice, so a repeated refresh must leave a runner
  // that is already listed in place.
  Score("RUNNER_6").RefreshResult();
  Score("RUNNER_6").RefreshResult();
  EXPECT_EQ(results.Count(), 1);
}

}  // namespace
}  // namespace OrvikClient2::Testing
