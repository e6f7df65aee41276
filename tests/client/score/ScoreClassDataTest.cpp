/*
 * Checks the rules of a score class: the points each punch earns, the full points, the finish
 * codes, and the limits on the time taken. Most tests share three controls set up by the fixture
 * and add their own on top. Point checks go through one helper that builds a list of checks, has
 * the rules score it in place and returns the points. The runner's start as a fallback needs
 * loaded data, so that test uses a score harness instead of the fixture's rules.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "ScoreDataTestSupport.h"
#include "client/score/clsScoreClassData.h"
#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::Testing {
namespace {

using Platform::DateSerial::kSecond;

// Gives a time as a fraction of a day. The parts are simply summed, so seconds may exceed 59:
// At(0, 0, 3600) equals At(1, 0, 0).
double At(int hours, int minutes, int seconds) {
  return (hours * 3600 + minutes * 60 + seconds) * kSecond;
}

// The points of each check of a list of (control, time) checks.
QList<float> Points(const clsScoreClassData& rules, const QList<std::pair<QString, double>>& punches,
                    double startPunch, const clsScoreRunnerData* runner = nullptr) {
  ScoreCheckList checks;
  for (const auto& [control, time] : punches) {
    clsScoreCheckData check;
    check.ControlName = control;
    check.CheckTime = time;
    // No case expects 99, so a check that the scoring leaves untouched shows up, even where the
    // right answer is 0.
    check.ScorePoint = 99.0f;
    checks << check;
  }
  rules.RefreshScorePoint(&checks, runner, startPunch);
  QList<float> points;
  for (const auto& check : checks) points << check.ScorePoint;
  return points;
}

class ScoreClassDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rules.SetControlPoint(QStringLiteral("31"), 10.0f, false);
    // The last argument makes 32 score on every visit; 31 and 33 score once.
    rules.SetControlPoint(QStringLiteral("32"), 5.0f, true);
    rules.SetControlPoint(QStringLiteral("33"), 20.0f, false);
  }
  clsScoreClassData rules;
};

TEST_F(ScoreClassDataTest, ControlPointsOfAListOfChecks) {
  const QString a = QStringLiteral("31"), every = QStringLiteral("32"), b = QStringLiteral("33");
  const double start = At(10, 0, 0);
  struct Case {
    const char* what;
    QList<std::pair<QString, double>> punches;
    double startPunch;
    QList<float> points;
  };
  // The start rule is strict: a punch at exactly 10:00:00 still scores. For the one-minute rule,
  // 32 at 10:00:30 earns nothing after 33 at 10:00:20, since only 10 seconds have passed. A check
  // without a time in between leaves nothing to measure from, so 32 at 10:00:10 scores again.
  const Case cases[] = {
      {"a control counts once", {{a, At(10, 5, 0)}, {a, At(10, 9, 0)}, {a, At(10, 20, 0)}}, start,
       {10, 0, 0}},
      {"a punch before the start is no visit", {{a, At(9, 59, 0)}, {a, At(10, 1, 0)}}, start,
       {0, 10}},
      {"an every-visit control scores again a minute later",
       {{every, At(10, 0, 0)}, {every, At(10, 0, 30)}, {every, At(10, 2, 0)}}, start, {5, 0, 5}},
      {"the minute runs from the check just before, whatever its control",
       {{every, At(10, 0, 0)}, {b, At(10, 0, 20)}, {every, At(10, 0, 30)}}, start, {5, 20, 0}},
      {"a check without time is never before the start", {{every, -1.0}}, At(11, 0, 0), {5}},
      {"nor is the check after it ever too soon",
       {{every, At(10, 0, 0)}, {every, -1.0}, {every, At(10, 0, 10)}}, start, {5, 5, 5}},
      {"a control the class gives no points", {{QStringLiteral("99"), At(10, 1, 0)}}, start, {0}},
      {"names compare without regard to case",
       {{QStringLiteral("F1"), At(10, 1, 0)}, {QStringLiteral("f1"), At(10, 3, 0)}}, start, {7, 0}},
      {"no start at all applies no start rule", {{a, At(8, 0, 0)}}, kNoTime, {10}},
  };
  // Needed by the case on spelling: F1 earns 7 and the later f1 is the same control visited again,
  // so it earns 0.
  rules.SetControlPoint(QStringLiteral("F1"), 7.0f, false);
  for (const Case& c : cases)
    EXPECT_EQ(Points(rules, c.punches, c.startPunch), c.points) << c.what;
}

TEST_F(ScoreClassDataTest, WithoutAStartPunchTheRunnersStartCounts) {
  ScoreDataHarness h;
  // Bea's start time is left blank on purpose, to have a runner for whom no start is known.
  h.SetTables({"Class", "M21"}, {"Start Number,Class,Name,Start Time", "1,M21,Ann,10:00:00",
                                 "2,M21,Bea,"});
  h.SetScoreLines({"Code,M21", "31,10"});
  h.Load();
  const clsScoreClassData& m21 = *h.score.ScoreClassData(QStringLiteral("CLASS_M21"));
  const QList<std::pair<QString, double>> early{{QStringLiteral("31"), At(9, 30, 0)}};
  // The punch at 9:30:00 lies before Ann's start at 10:00:00 and earns nothing, though no start
  // punch was passed.
  EXPECT_EQ(Points(m21, early, kNoTime, &h.ScoreRunner(QStringLiteral("RUNNER_1"))),
            QList<float>{0});
  // A runner without a start time applies no start rule.
  EXPECT_EQ(Points(m21, early, kNoTime, &h.ScoreRunner(QStringLiteral("RUNNER_2"))),
            QList<float>{10});
  // No list, nothing to do.
  m21.RefreshScorePoint(nullptr, nullptr, kNoTime);
}

TEST_F(ScoreClassDataTest, FullPointsTextsAndFinishCodes) {
  rules.SetControlPoint(QStringLiteral("34"), -5.0f, false);
  rules.SetControlPoint(QStringLiteral("35"), 0.0f, false);
  // Has to follow the last SetControlPoint. The sum is 10 + 5 + 20 = 35: the -5 is left out, and a
  // control that scores on every visit counts once.
  rules.CalcFullPoint();
  EXPECT_EQ(rules.FullPoint(), 35.0f);
  // A name set twice is refused before any table changes.
  EXPECT_THROW(rules.SetControlPoint(QStringLiteral("31"), 1.0f, true), Platform::RuntimeError);
  EXPECT_EQ(rules.ControlPoint(QStringLiteral("31")), 10.0f);
  EXPECT_FALSE(rules.ControlPointMultiple(QStringLiteral("31")));
  // The three controls of the fixture plus 34 and 35; the refused call added no sixth.
  EXPECT_EQ(rules.ControlNameTable().Count(), 5);

  EXPECT_EQ(rules.StandardTimeToString(), QStringLiteral("-:--:--"));
  rules.setStandardTime(1.0 / 24.0);
  EXPECT_EQ(rules.StandardTimeToString(), QStringLiteral("1:00:00"));
  // No maximum time is set, so the second argument is returned instead of a formatted time.
  EXPECT_EQ(rules.MaximumTimeToString(QStringLiteral("h\\:nn\\:ss"), QStringLiteral("none")),
            QStringLiteral("none"));

  EXPECT_EQ(rules.PunchingFinishCodeToString(), QString());
  EXPECT_FALSE(rules.IsAnyUnitFinishCode());
  // 9999 is shown as F and 8888 as *, and the latter also makes IsAnyUnitFinishCode true. A code
  // added twice is kept twice.
  for (int code : {9999, 8888, 45, 45}) rules.AddPunchingFinishCode(code);
  EXPECT_EQ(rules.PunchingFinishCodeToString(), QStringLiteral("F/*/45/45"));
  EXPECT_TRUE(rules.IsAnyUnitFinishCode());
  EXPECT_TRUE(rules.IsFinishCode(45));
  // IsFinishCode asks for the code itself, so 46 is not one even though any unit is accepted.
  EXPECT_FALSE(rules.IsFinishCode(46));
}

// A running time taken as finish minus start lies a hair off its second for
// many starts; one equal to the maximum or standard time is not late.
TEST(ScoreClassDataLimitTest, ARunningTimeEqualToTheLimitIsNotLate) {
  clsScoreClassData rules;
  rules.setStandardTime(At(1, 0, 0));
  // With a step of 60 seconds and one point per step, even a tiny excess over the hour would cost
  // a whole point and be noticed.
  rules.SetStandardDeductionRate(60);
  rules.SetStandardDeductionPoint(1.0f);
  rules.setMaximumTime(At(1, 0, 0));
  QStringList late;
  // Tries starts from 9:00:00 up to 13:00:00. A step of 67 seconds shares no factor with 60, so
  // the starts fall on many different seconds of the minute.
  for (int second = 9 * 3600; second < 13 * 3600; second += 67) {
    const double start = At(0, 0, second);
    // The difference has to be computed from two times of day, because that subtraction produces
    // the rounding error; At(1, 0, 0) would not show it.
    const double record = At(0, 0, second + 3600) - start;
    if (rules.IsLate(record, At(0, 0, second + 3600)) || rules.LateDeduction(record) != 0.0f)
      late << QString::number(second);
  }
  // Failing starts are collected and printed together, as seconds since midnight.
  EXPECT_TRUE(late.isEmpty()) << late.join(QLatin1Char(' ')).toStdString();
  // One real second over the hour, from 9:00:00 to 10:00:01, must still count as late, so the
  // allowance for rounding stays below a second.
  const double overBySecond = At(0, 0, 9 * 3600 + 3601) - At(9, 0, 0);
  EXPECT_TRUE(rules.IsLate(overBySecond, kNoRecordTime));
  EXPECT_EQ(rules.LateDeduction(overBySecond), -1.0f);
}

}  // namespace
}  // namespace OrvikClient2::Testing
