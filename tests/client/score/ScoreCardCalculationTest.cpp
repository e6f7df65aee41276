/*
 * Checks how a runner's start, finish and time taken are chosen from card and runner data, and how
 * a time taken and raw points become a score with its text. The first test runs a table of cases
 * through CalcRecordTime, which needs no loaded data. The fixture tests instead load two classes,
 * one with score rules and one without, and hand prepared times to CalcScoreResult. Changes made
 * to a runner or class stay in the harness until the test ends, so the order of the checks within
 * a test matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScoreDataTestSupport.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/basScoreCardCalculation.h"
#include "platform/DateSerial.h"
#include "tests/client/base/EmitCardTestSupport.h"

namespace OrvikClient2::Testing {
namespace {

using namespace basScoreCardCalculation;

TEST(ScoreRecordTimeTest, TheTimesComeFromTheFirstSourceThatApplies) {
  struct Case {
    const char* name;
    std::function<void(clsRunnerData&)> runner;
    ScoreCardTimes card;
    ScoreRunnerTimes expected;
  };
  // Two different markers are in use: a missing start is kNoTime, while a missing finish or time
  // taken is kNoRecordTime. The expected values must keep them apart.
  constexpr double noStart = kNoTime;
  constexpr double none = kNoRecordTime;
  // This runner has a computed finish of 10:30:00. The case that uses it expects the next runner
  // to start then, which leaves 30 minutes to a card finish at 11:00:00.
  auto before = std::make_shared<clsRunnerData>();
  before->setComputedValues([] {
    RunnerComputedValues values;
    values.FinishTime = Hms(10, 30, 0);
    return values;
  }());
  // Card values read start, finish, each with its milliseconds, then the lift-up time and the
  // typed finish. Expected values read start, finish and time taken, each followed by its
  // milliseconds.
  const Case cases[] = {
      {"card start and card finish", [](clsRunnerData&) {},
       {Hms(10, 0, 0), 0, Hms(11, 0, 0), 0, none, none},
       {Hms(10, 0, 0), 0, Hms(11, 0, 0), 0, Hms(1, 0, 0), 0}},
      {"a typed finish sets the manual time taken aside",
       [](clsRunnerData& r) {
         r.SetStartListStartTime(Hms(10, 0, 0), 0);
         // The manual 30 minutes would end at 10:30:00, but the typed finish of 10:50:00 wins over
         // both that and the card's 11:05:00, giving 50 minutes.
         r.SetCompulsoryTime(QString(), Hms(0, 30, 0), 0, Hms(10, 30, 0), 0);
       },
       {noStart, 0, Hms(11, 5, 0), 0, none, Hms(10, 50, 0)},
       {Hms(10, 0, 0), 0, Hms(10, 50, 0), 0, Hms(0, 50, 0), 0}},
      {"a manual time taken with a start gives the finish",
       [](clsRunnerData& r) {
         r.SetStartListStartTime(Hms(10, 0, 0), 0);
         // Without a typed finish the manual time decides: 10:00:00 plus 30 minutes is 10:30:00,
         // and the card finish at 11:05:00 is passed over.
         r.SetCompulsoryTime(QString(), Hms(0, 30, 0), 0, none, 0);
       },
       {noStart, 0, Hms(11, 5, 0), 0, none, none},
       {Hms(10, 0, 0), 0, Hms(10, 30, 0), 0, Hms(0, 30, 0), 0}},
      {"a start gate time from a punch is not a start",
       [](clsRunnerData& r) {
         r.SetStartGateStartTime(Hms(10, 1, 0), 0);
         // This flag makes the gate time lose to the start list. Counting from 10:01:00 would give
         // 59 minutes instead of the expected hour.
         r.setStartGateTimeIsPunchTime(true);
         r.SetStartListStartTime(Hms(10, 0, 0), 0);
       },
       {noStart, 0, Hms(11, 0, 0), 0, none, none},
       {Hms(10, 0, 0), 0, Hms(11, 0, 0), 0, Hms(1, 0, 0), 0}},
      {"the finish of the runner before starts the runner",
       [&](clsRunnerData& r) { r.setBeforeRunnerData(before); },
       {noStart, 0, Hms(11, 0, 0), 0, none, none},
       {Hms(10, 30, 0), 0, Hms(11, 0, 0), 0, Hms(0, 30, 0), 0}},
      {"a runner before without a finish gives no start",
       [](clsRunnerData& r) { r.setBeforeRunnerData(std::make_shared<clsRunnerData>()); },
       {noStart, 0, Hms(11, 0, 0), 0, none, none},
       {noStart, 0, Hms(11, 0, 0), 0, none, 0}},
      {"a primary time taken comes before the card finish",
       [](clsRunnerData& r) {
         r.SetStartListStartTime(Hms(10, 0, 0), 0);
         // The finish is derived from the time taken here, 10:00:00 plus 40 minutes, so the card's
         // 11:00:00 does not show in the result.
         r.SetPrimaryTime(QStringLiteral("OK"), Hms(0, 40, 0), 0, none, 0);
       },
       {noStart, 0, Hms(11, 0, 0), 0, none, none},
       {Hms(10, 0, 0), 0, Hms(10, 40, 0), 0, Hms(0, 40, 0), 0}},
      {"a lift-up time without a start starts at the card finish less it", [](clsRunnerData&) {},
       {noStart, 0, Hms(11, 0, 0), 0, Hms(0, 45, 0), none},
       {Hms(10, 15, 0), 0, Hms(11, 0, 0), 0, Hms(0, 45, 0), 0}},
      {"the primary exclusion time is left out",
       [](clsRunnerData& r) {
         r.SetPrimaryExclusionTime(Hms(0, 5, 0));
         // The two exclusion times differ so that the result tells which one was used: 60 minutes
         // less 5 is 55, while the 7 minutes have no effect. Start and finish stay as they were.
         r.SetSecondaryExclusionTime(Hms(0, 7, 0));
       },
       {Hms(10, 0, 0), 0, Hms(11, 0, 0), 0, none, none},
       {Hms(10, 0, 0), 0, Hms(11, 0, 0), 0, Hms(0, 55, 0), 0}},
      {"a penalty with a card start moves the start earlier",
       [](clsRunnerData& r) { r.SetPenaltyTime(Hms(0, 2, 0), 0); },
       {Hms(10, 0, 0), 0, Hms(11, 0, 0), 0, none, none},
       {Hms(9, 58, 0), 0, Hms(11, 0, 0), 0, Hms(1, 2, 0), 0}},
      {"a penalty without a card start only lengthens the time taken",
       [](clsRunnerData& r) {
         r.SetStartListStartTime(Hms(10, 0, 0), 0);
         // The start from the start list stays at 10:00:00, so start and finish are an hour apart
         // while the time taken is 1:02:00. With a card start, as in the case above, the start
         // moves instead.
         r.SetPenaltyTime(Hms(0, 2, 0), 0);
       },
       {noStart, 0, Hms(11, 0, 0), 0, none, none},
       {Hms(10, 0, 0), 0, Hms(11, 0, 0), 0, Hms(1, 2, 0), 0}},
      {"a penalty on a time taken from the runner moves the finish later",
       [](clsRunnerData& r) {
         r.SetStartListStartTime(Hms(10, 0, 0), 0);
         r.SetPrimaryTime(QStringLiteral("OK"), Hms(0, 40, 0), 0, none, 0);
         // With no card finish the penalty shows in both values: 40 plus 2 minutes gives a time
         // taken of 0:42:00 and a finish of 10:42:00.
         r.SetPenaltyTime(Hms(0, 2, 0), 0);
       },
       {noStart, 0, none, 0, none, none},
       {Hms(10, 0, 0), 0, Hms(10, 42, 0), 0, Hms(0, 42, 0), 0}},
      {"negative milliseconds borrow one second",
       [](clsRunnerData& r) { r.SetStartListStartTime(Hms(10, 0, 0), 800); },
       {noStart, 0, Hms(11, 0, 0), 0, none, none},
       {Hms(10, 0, 0), 800, Hms(11, 0, 0), 0, Hms(0, 59, 59), 200}},
      {"milliseconds carry only one step",
       [](clsRunnerData& r) {
         // In the case above, 0 less 800 milliseconds becomes 200 with one second borrowed. Here
         // start, manual time and penalty bring 2997 milliseconds to the finish; one second is
         // carried and 1997 remain. The time taken sums 1998, which one carry brings to 998.
         r.SetStartListStartTime(Hms(10, 0, 0), 999);
         r.SetCompulsoryTime(QString(), Hms(0, 30, 0), 999, none, 0);
         r.SetPenaltyTime(Hms(0, 1, 0), 999);
       },
       {noStart, 0, none, 0, none, none},
       {Hms(10, 0, 0), 999, Hms(10, 31, 1), 1997, Hms(0, 31, 1), 998}},
  };
  for (const Case& c : cases) {
    // Each case gets a new runner, so the times set by one case cannot reach the next.
    clsRunnerData runner;
    c.runner(runner);
    const ScoreRunnerTimes t = CalcRecordTime(&runner, c.card);
    // Times are fractions of a day held as doubles, so sums can differ in the last digits. The
    // tolerance is under a tenth of a millisecond; the milliseconds are whole numbers and are
    // compared exactly.
    const double tolerance = 1e-9;
    EXPECT_NEAR(t.StartTime, c.expected.StartTime, tolerance) << c.name;
    EXPECT_EQ(t.StartMilliSec, c.expected.StartMilliSec) << c.name;
    EXPECT_NEAR(t.FinishTime, c.expected.FinishTime, tolerance) << c.name;
    EXPECT_EQ(t.FinishMilliSec, c.expected.FinishMilliSec) << c.name;
    EXPECT_NEAR(t.RecordTime, c.expected.RecordTime, tolerance) << c.name;
    EXPECT_EQ(t.RecordMilliSec, c.expected.RecordMilliSec) << c.name;
  }
  // Without a runner even a complete card gives neither a start nor a time taken.
  const ScoreRunnerTimes nobody = CalcRecordTime(nullptr, {Hms(10, 0, 0), 0, Hms(11, 0, 0), 0});
  EXPECT_EQ(nobody.StartTime, kNoTime);
  EXPECT_EQ(nobody.RecordTime, kNoRecordTime);
}

// Runner 1 is in S60, which has a standard time of 60 minutes and loses 5 points per 60 seconds
// begun beyond it. Runner 2 is in Open, which has no column in the score lines and so no score
// rules.
class ScoreResultCalculationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.SetTables({"Class,Standard Time,Deduction Rate,Deduction Point", "S60,60,60,5",
                       "Open,,,"},
                      {"Start Number,Class,Name,Start Time", "1,S60,Ann,10:00:00",
                       "2,Open,Bea,10:00:00"});
    // Tables and score lines must both be set before Load, which builds the data from them.
    harness.SetScoreLines({"Code,S60", "31,10"});
    harness.Load();
  }
  // Scores runner 1 with only the time taken and the finish filled in. A negative number of
  // seconds stands for no time taken, and the finish is left out unless a test needs it.
  ScoreCardResult Result(double recordSeconds, float standardRawPoint,
                         const ScoreGivenPoints& given = {}, double finish = kNoRecordTime) {
    ScoreRunnerTimes times;
    times.RecordTime = recordSeconds < 0 ? kNoRecordTime : Seconds(recordSeconds);
    times.FinishTime = finish;
    return CalcScoreResult(&harness.ScoreRunner(QStringLiteral("RUNNER_1")), &harness.score, times,
                           standardRawPoint, given);
  }

  ScopedEnglishTexts texts;
  ScoreDataHarness harness;
};

TEST_F(ScoreResultCalculationTest, GivenPointsSetTheLateDeductionAside) {
  // 1:00:01 costs one step of five points.
  const ScoreCardResult card = Result(3601, 40);
  EXPECT_EQ(card.StandardAdjust, -5.0f);
  EXPECT_EQ(card.ScorePoint, 35.0f);
  EXPECT_EQ(card.Result, QStringLiteral("35pt"));

  // The given raw 50 replaces the 40 and no late deduction follows, though the time is still one
  // second over.
  const ScoreCardResult raw = Result(3601, 40, {true, 50, NoPointValue});
  EXPECT_EQ(raw.ScoreAdjustPoint, NoPointValue);
  EXPECT_EQ(raw.ScorePoint, 50.0f);

  // Only the adjustment is given, so the raw 40 stays: 40 less 2 is 38, not 33 as it would be with
  // the late deduction added.
  const ScoreCardResult adjust = Result(3601, 40, {true, NoPointValue, -2});
  EXPECT_EQ(adjust.ScorePoint, 38.0f);

  // 3000 seconds is within the standard time, so the missing raw points alone leave the score and
  // the text empty.
  const ScoreCardResult nothing = Result(3000, NoPointValue);
  EXPECT_EQ(nothing.ScorePoint, NoPointValue);
  EXPECT_TRUE(nothing.Result.isEmpty());

  // The runner's own compulsory points stand in when none are given.
  harness.Batch({CompulsoryPointRecord(QStringLiteral("RUNNER_1"), QStringLiteral("12"),
                                       QStringLiteral("-1000000"))});
  // The same call gave 35 before the batch. The batch changes the runner for good, so this check
  // has to come last.
  EXPECT_EQ(Result(3601, 40).ScorePoint, 12.0f);
}

TEST_F(ScoreResultCalculationTest, DisqualificationShowsOutsideAPreviewAndLateAfterTheLatestFinish) {
  harness.Runner(QStringLiteral("RUNNER_1")).setComputedValues([] {
    RunnerComputedValues values;
    values.DisqualifyFlag = true;
    return values;
  }());
  EXPECT_EQ(Result(3000, 40).Result, QStringLiteral("DISQ"));
  // The first given value alone marks a preview: with both points left open the score is still the
  // raw 40, but the disqualification no longer shows.
  EXPECT_EQ(Result(3000, 40, {true, NoPointValue, NoPointValue}).Result, QStringLiteral("40pt"));

  // Empty computed values take the disqualification away again, so that the next result depends on
  // the finish limit.
  harness.Runner(QStringLiteral("RUNNER_1")).setComputedValues({});
  harness.Runner(QStringLiteral("RUNNER_1")).ClassData()->setFinishTimeLimit(Hms(11, 0, 0));
  // The 3000 seconds are within the standard time, so no points are deducted. LATE comes from the
  // finish alone, one second after the class limit of 11:00:00.
  const ScoreCardResult late = Result(3000, 40, {}, Hms(11, 0, 1));
  EXPECT_EQ(late.Result, QStringLiteral("LATE"));
  EXPECT_EQ(late.ScorePoint, 40.0f) << "the points are kept";

  // A runner without score rules has no result.
  ScoreRunnerTimes times;
  // Raw points of 40 are passed in, yet without rules for the class they are not turned into a
  // score.
  const ScoreCardResult open = CalcScoreResult(&harness.ScoreRunner(QStringLiteral("RUNNER_2")),
                                               &harness.score, times, 40, {});
  EXPECT_EQ(open.ScorePoint, NoPointValue);
  EXPECT_TRUE(open.Result.isEmpty());
}

}  // namespace
}  // namespace OrvikClient2::Testing
