/*
 * Checks how ComputeValues turns a runner's raw times, class limits and event settings into a
 * status, a result text, flags and mutually consistent start, finish and record times. The raw
 * times are set on the runner first, then the computation returns its values without the tests
 * having to store them. Where a later step reads stored values, as the next leg of a relay does,
 * the test hands them over with setComputedValues. Times are fractions of a day with the
 * milliseconds beside them, so times are compared within a tolerance and milliseconds exactly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FakeMainData.h"
#include "client/entities/basRunnerStatus.h"

namespace OrvikClient2::Testing {
namespace {

using basRunnerStatus::ComputeValues;
using basRunnerStatus::RunnerCheckInputs;
using basRunnerStatus::RunnerStatusSettings;

// Time of day or duration in days; a day time 1e-9 apart is well below a millisecond.
constexpr double kDayTolerance = 1e-9;

class RunnerStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    classData = data.AddClass(QStringLiteral("M21"), data.AddCourse(QStringLiteral("A")));
    runner = std::make_shared<clsRunnerData>();
    runner->setStartNumber(7);
    runner->setClassData(classData);
  }

  // The three inputs are, in order, a number that raises suspicion when it is above zero in these
  // tests, the operator's confirmation of a late start, and the removal flag. The settings are
  // read at the call, so a test may change them up to that point.
  RunnerComputedValues Compute(const RunnerCheckInputs& inputs = {}) const {
    return ComputeValues(*runner, settings, inputs);
  }

  FakeMainData data;
  std::shared_ptr<clsClassData> classData;
  std::shared_ptr<clsRunnerData> runner;
  RunnerStatusSettings settings;
};

// The table fills this by position. The five flags at the end are all bool, so two swapped values
// would still compile; keep the order of the fields and of the rows together.
struct StatusCase {
  const char* name;
  std::function<void(clsRunnerData&, clsClassData&, RunnerStatusSettings&)> arrange;
  OrvikRunnerStatus status;
  QString basicResult;
  bool disqualify;
  bool rankingPlace;
  bool indefinite;
  bool irregular;
  bool latePossibility;
};

const QString kOk = QStringLiteral("OK");

TEST_F(RunnerStatusTest, StatusFlagsAndResultTextFollowTheInputs) {
  using S = OrvikRunnerStatus;
  auto listStart = [](clsRunnerData& r) { r.SetStartListStartTime(At(10, 0), 0); };
  // Gives a record and no finish, so the finish has to be derived from the start.
  auto primaryRecord = [](clsRunnerData& r, double record, int ms) {
    r.SetPrimaryTime(QStringLiteral("OK"), record, ms, kNoRecordTime, 0);
  };
  const std::vector<StatusCase> cases = {
      {"running time shown to the second",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings&) {
         listStart(r);
         primaryRecord(r, At(0, 45, 30), 250);
       },
       S::orsFinish, QStringLiteral("0:45:30"), false, true, false, false, false},
      {"rounded up when milliseconds remain",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings& s) {
         listStart(r);
         primaryRecord(r, At(0, 45, 30), 250);
         // 0:45:30.250 has milliseconds left over, so it goes up to 0:45:31; without this setting
         // they are cut.
         s.RoundedUpFlag = true;
       },
       S::orsFinish, QStringLiteral("0:45:31"), false, true, false, false, false},
      {"finish without any start is indefinite",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings&) {
         // There is a finish but nothing to measure it from, so no running time exists: the text
         // is a question mark and the result counts as both indefinite and irregular.
         r.SetPrimaryTime(kOk, kNoRecordTime, 0, At(10, 45), 0);
       },
       S::orsFinish, QStringLiteral("?"), false, false, true, true, false},
      {"nothing yet is still out",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings&) { listStart(r); },
       S::orsNotFinish, QString(), false, false, false, false, false},
      {"did not start",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings&) {
         listStart(r);
         // DNS alone leads to the not-started status and does not set the disqualify flag, unlike
         // DISQ in the next case.
         r.SetCompulsoryTime(QStringLiteral("DNS"), kNoRecordTime, 0, kNoRecordTime, 0);
       },
       S::orsNotStart, QStringLiteral("DNS"), false, false, false, false, false},
      {"compulsory failure text beats a primary OK",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings&) {
         listStart(r);
         primaryRecord(r, At(0, 45), 0);
         r.SetCompulsoryTime(QStringLiteral("DISQ"), kNoRecordTime, 0, kNoRecordTime, 0);
       },
       S::orsFinish, QStringLiteral("DISQ"), true, false, false, false, false},
      {"record of exactly zero is indefinite",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings&) {
         listStart(r);
         // Zero is a real value and not the same as kNoRecordTime, yet it is no valid running
         // time. A record has to be above zero to count.
         primaryRecord(r, 0.0, 0);
       },
       S::orsFinish, QStringLiteral("?"), false, false, true, true, false},
      {"record equal to the time limit keeps the place",
       [&](clsRunnerData& r, clsClassData& c, RunnerStatusSettings&) {
         listStart(r);
         primaryRecord(r, At(1, 30), 0);
         // The limit itself is still allowed; only a record above it loses the place.
         c.setLimitTime(At(1, 30));
       },
       S::orsFinish, QStringLiteral("1:30:00"), false, true, false, false, false},
      {"one millisecond over the time limit loses the place",
       [&](clsRunnerData& r, clsClassData& c, RunnerStatusSettings&) {
         listStart(r);
         // The text reads 1:30:00 just as in the case before, so the limit must be checked against
         // the milliseconds and not against the shown time.
         primaryRecord(r, At(1, 30), 1);
         c.setLimitTime(At(1, 30));
       },
       S::orsFinish, QStringLiteral("1:30:00"), false, false, false, false, false},
      {"finish equal to the finish limit keeps the place",
       [&](clsRunnerData& r, clsClassData& c, RunnerStatusSettings&) {
         listStart(r);
         primaryRecord(r, At(1, 30), 0);
         // The finish is derived: 10:00 plus 1:30 is exactly 11:30, which is still within the
         // limit.
         c.setFinishTimeLimit(At(11, 30));
       },
       S::orsFinish, QStringLiteral("1:30:00"), false, true, false, false, false},
      {"one millisecond past the finish limit loses the place",
       [&](clsRunnerData& r, clsClassData& c, RunnerStatusSettings&) {
         listStart(r);
         primaryRecord(r, At(1, 30), 1);
         c.setFinishTimeLimit(At(11, 30));
       },
       S::orsFinish, QStringLiteral("1:30:00"), false, false, false, false, false},
      {"gross time over the limit when the event checks it",
       [&](clsRunnerData& r, clsClassData& c, RunnerStatusSettings& s) {
         listStart(r);
         // The record of 1:25 is within the limit, but it runs from the gate start. The finish is
         // 10:10 + 1:25 = 11:35, and from the start-list start at 10:00 that makes a gross time of
         // 1:35, above 1:30. The 15-minute alert keeps the ten-minute delay from being flagged as
         // well.
         r.SetStartGateStartTime(At(10, 10), 0);
         primaryRecord(r, At(1, 25), 0);
         c.setLimitTime(At(1, 30));
         s.CheckGrossTimeOverFlag = true;
         s.LateStartAlert = At(0, 15);
       },
       S::orsFinish, QStringLiteral("1:25:00"), false, false, false, false, false},
      {"not competing has no place",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings&) {
         listStart(r);
         primaryRecord(r, At(0, 40), 0);
         r.setNotCompeteFlag(true);
       },
       S::orsFinish, QStringLiteral("0:40:00"), false, false, false, false, false},
      {"card not activated is irregular",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings&) {
         listStart(r);
         // The text itself decides: the record of 0:40 is present but is not shown, and the runner
         // is flagged as disqualified and irregular.
         r.SetPrimaryTime(QStringLiteral("NO ACTIVATE"), At(0, 40), 0, kNoRecordTime, 0);
       },
       S::orsFinish, QStringLiteral("NO ACTIVATE"), true, false, false, true, false},
      {"late start beyond the alert",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings& s) {
         listStart(r);
         r.SetStartGateStartTime(At(10, 2), 0);
         primaryRecord(r, At(0, 40), 0);
         // Two minutes late against an alert of one. The flag calls for a check by an operator and
         // does not cost the runner the place.
         s.LateStartAlert = At(0, 1);
       },
       S::orsFinish, QStringLiteral("0:40:00"), false, true, false, true, true},
      {"late start ignored by the event",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings& s) {
         listStart(r);
         r.SetStartGateStartTime(At(10, 2), 0);
         primaryRecord(r, At(0, 40), 0);
         s.LateStartAlert = At(0, 1);
         // Ignoring late starts removes only the irregular flag. The late possibility itself is
         // still reported.
         s.IgnoreLatePossibilityFlag = true;
       },
       S::orsFinish, QStringLiteral("0:40:00"), false, true, false, false, true},
      {"late start equal to the alert passes",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings& s) {
         listStart(r);
         r.SetStartGateStartTime(At(10, 2), 0);
         primaryRecord(r, At(0, 40), 0);
         // A delay has to be greater than the alert to be flagged, so two minutes against two
         // passes.
         s.LateStartAlert = At(0, 2);
       },
       S::orsFinish, QStringLiteral("0:40:00"), false, true, false, false, false},
      {"early start beyond the early alert",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings& s) {
         listStart(r);
         r.SetStartGateStartTime(At(9, 58), 0);
         primaryRecord(r, At(0, 40), 0);
         // Two minutes early exceeds the early alert of one minute. Early and late starts have
         // separate alerts but share the one flag.
         s.EarlyStartAlert = At(0, 1);
         s.LateStartAlert = At(0, 5);
       },
       S::orsFinish, QStringLiteral("0:40:00"), false, true, false, true, true},
      {"a penalty rules out the late-start check",
       [&](clsRunnerData& r, clsClassData&, RunnerStatusSettings& s) {
         listStart(r);
         r.SetStartGateStartTime(At(10, 2), 0);
         primaryRecord(r, At(0, 40), 0);
         // The two minutes go onto the record, 0:40 becoming 0:42, and the same delay is then not
         // flagged a second time.
         r.SetPenaltyTime(At(0, 2), 0);
         s.LateStartAlert = At(0, 1);
       },
       S::orsFinish, QStringLiteral("0:42:00"), false, true, false, false, false},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Runner, class and settings are new for each case, because limits stay on the class and
    // settings would carry over. The class has no course, which these rules do not need.
    auto fresh = std::make_shared<clsRunnerData>();
    auto freshClass = data.AddClass(QString::fromLatin1(c.name), nullptr);
    fresh->setClassData(freshClass);
    RunnerStatusSettings caseSettings;
    c.arrange(*fresh, *freshClass, caseSettings);
    const RunnerComputedValues v = ComputeValues(*fresh, caseSettings, {});
    EXPECT_EQ(v.Status, c.status);
    EXPECT_EQ(v.BasicResult, c.basicResult);
    EXPECT_EQ(v.DisqualifyFlag, c.disqualify);
    EXPECT_EQ(v.RankingPlaceFlag, c.rankingPlace);
    EXPECT_EQ(v.IndefiniteResultFlag, c.indefinite);
    EXPECT_EQ(v.IrregularResultFlag, c.irregular);
    EXPECT_EQ(v.LatePossibilityFlag, c.latePossibility);
  }
}

TEST_F(RunnerStatusTest, LateStartConfirmedByAnOperatorIsNotIrregular) {
  runner->SetStartListStartTime(At(10, 0), 0);
  runner->SetStartGateStartTime(At(10, 2), 0);
  runner->SetPrimaryTime(kOk, At(0, 40), 0, kNoRecordTime, 0);
  settings.LateStartAlert = At(0, 1);
  // The second input is the confirmation. It clears the irregular flag but keeps the late
  // possibility and its two minutes, so the delay can still be shown.
  const RunnerComputedValues v = Compute({0, true, false});
  EXPECT_TRUE(v.LatePossibilityFlag);
  EXPECT_FALSE(v.IrregularResultFlag);
  EXPECT_NEAR(v.LatePossibilityTime, At(0, 2), kDayTolerance);
}

TEST_F(RunnerStatusTest, RecordAndFinishFollowEachOther) {
  runner->SetStartListStartTime(At(10, 0), 0);
  runner->SetPrimaryTime(kOk, At(0, 45, 30), 250, kNoRecordTime, 0);
  RunnerComputedValues v = Compute();
  EXPECT_NEAR(v.FinishTime, At(10, 45, 30), kDayTolerance);
  EXPECT_EQ(v.FinishMilliSec, 250);
  EXPECT_NEAR(v.GrossRecordTime, At(0, 45, 30), kDayTolerance);

  // The other way round: only a finish is given, and the record is the finish less the start.
  runner->SetPrimaryTime(kOk, kNoRecordTime, 0, At(10, 45, 30), 250);
  v = Compute();
  EXPECT_NEAR(v.RecordTime, At(0, 45, 30), kDayTolerance);
  EXPECT_EQ(v.RecordMilliSec, 250);
  EXPECT_EQ(v.BasicResult, QStringLiteral("0:45:30"));

  // A record and a finish but no start: the start is placed before the finish.
  runner->SetStartListStartTime(kNoTime, 0);
  runner->SetPrimaryTime(kOk, At(0, 45), 0, At(10, 50), 0);
  v = Compute();
  // 10:50 less the record of 0:45 is 10:05.
  EXPECT_NEAR(v.StartTime, At(10, 5), kDayTolerance);
  EXPECT_EQ(v.Status, OrvikRunnerStatus::orsFinish);
}

TEST_F(RunnerStatusTest, ExclusionShortensOnlyTheRecord) {
  runner->SetStartListStartTime(At(10, 0), 0);
  runner->SetPrimaryTime(kOk, At(0, 50), 0, kNoRecordTime, 0);
  // The excluded time comes off the record, 0:50 - 0:05 = 0:45, while the finish is still the
  // start plus the full 0:50, because the runner did cross the line at that time.
  runner->SetPrimaryExclusionTime(At(0, 5));
  const RunnerComputedValues v = Compute();
  EXPECT_NEAR(v.RecordTime, At(0, 45), kDayTolerance);
  EXPECT_NEAR(v.FinishTime, At(10, 50), kDayTolerance);
}

TEST_F(RunnerStatusTest, PenaltyMovesFinishOrPunchedStart) {
  runner->SetStartListStartTime(At(10, 0), 0);
  runner->SetPrimaryTime(kOk, At(0, 40), 0, kNoRecordTime, 0);
  // With the record given, the penalty moves the finish: 10:40 becomes 10:42, and the unmoved time
  // is kept beside it.
  runner->SetPenaltyTime(At(0, 2), 0);
  RunnerComputedValues v = Compute();
  EXPECT_NEAR(v.RecordTime, At(0, 42), kDayTolerance);
  EXPECT_NEAR(v.FinishTime, At(10, 42), kDayTolerance);
  EXPECT_NEAR(v.FinishTimeBeforePenalty, At(10, 40), kDayTolerance);

  // Record measured from a punched start: the start moves back, the finish stays.
  runner->SetStartGateStartTime(At(10, 1), 0);
  runner->SetPrimaryTime(kOk, kNoRecordTime, 0, At(10, 41), 0);
  v = Compute();
  // The measured time is 10:41 - 10:01 = 0:40, or 0:42 with the penalty. The finish was punched
  // and stays, so the start goes back to 9:59 to keep finish less start equal to the record.
  EXPECT_NEAR(v.RecordTime, At(0, 42), kDayTolerance);
  EXPECT_NEAR(v.StartTime, At(9, 59), kDayTolerance);
  EXPECT_NEAR(v.FinishTime, At(10, 41), kDayTolerance);
  EXPECT_NEAR(v.StartTimeBeforePenalty, At(10, 1), kDayTolerance);
}

TEST_F(RunnerStatusTest, MillisecondsStayWithinASecond) {
  // 900 + 200 = 1100 ms, so one second is carried into the finish and 100 ms remain.
  runner->SetStartListStartTime(At(10, 0), 900);
  runner->SetPrimaryTime(kOk, At(0, 40), 200, kNoRecordTime, 0);
  RunnerComputedValues v = Compute();
  EXPECT_NEAR(v.FinishTime, At(10, 40, 1), kDayTolerance);
  EXPECT_EQ(v.FinishMilliSec, 100);

  // Start, record and penalty each at 999 ms sum to 2,997 ms in the finish.
  runner->SetStartListStartTime(At(10, 0), 999);
  runner->SetPrimaryTime(kOk, At(0, 40), 999, kNoRecordTime, 0);
  runner->SetPenaltyTime(At(0, 1), 999);
  // The finish carries two seconds, 2997 ms being 2 s and 997 ms. The record holds only two of the
  // three parts, 1998 ms, and carries one second; so does the finish before the penalty.
  v = Compute();
  EXPECT_NEAR(v.FinishTime, At(10, 41, 2), kDayTolerance);
  EXPECT_EQ(v.FinishMilliSec, 997);
  EXPECT_NEAR(v.RecordTime, At(0, 41, 1), kDayTolerance);
  EXPECT_EQ(v.RecordMilliSec, 998);
  EXPECT_NEAR(v.FinishTimeBeforePenalty, At(10, 40, 1), kDayTolerance);
  EXPECT_EQ(v.FinishMilliSecBeforePenalty, 998);
}

TEST(RunnerStatusMilliSec, NormaliseCarriesWholeSeconds) {
  struct Case {
    int milliSec;
    int carriedSeconds;
    int rest;
  };
  // The rest stays within 0 to 999 even for negative input, where C++ division and % would round
  // towards zero. For -1998 the carry is -2 and the rest 2, since -2000 + 2 = -1998.
  for (const Case& c : {Case{0, 0, 0}, Case{999, 0, 999}, Case{1000, 1, 0}, Case{2997, 2, 997},
                        Case{-1, -1, 999}, Case{-1000, -1, 0}, Case{-1998, -2, 2}}) {
    SCOPED_TRACE(c.milliSec);
    double time = At(10, 0);
    int milliSec = c.milliSec;
    // Both arguments are changed in place: the time takes the whole seconds and the milliseconds
    // keep the rest.
    basRunnerStatus::NormaliseMilliSec(time, milliSec);
    EXPECT_NEAR(time, At(10, 0, c.carriedSeconds), kDayTolerance);
    EXPECT_EQ(milliSec, c.rest);
  }
}

TEST_F(RunnerStatusTest, NextLegStartsAtThePreviousFinish) {
  auto previous = std::make_shared<clsRunnerData>();
  RunnerComputedValues previousValues;
  previousValues.FinishTime = At(10, 30);
  previousValues.FinishMilliSec = 400;
  // The next leg reads the previous runner's stored values, so the previous leg has to be computed
  // and stored before this one.
  previous->setComputedValues(previousValues);
  runner->setBeforeRunnerData(previous);
  runner->SetPrimaryTime(kOk, kNoRecordTime, 0, At(11, 0), 500);
  RunnerComputedValues v = Compute();
  EXPECT_NEAR(v.StartTime, At(10, 30), kDayTolerance);
  EXPECT_EQ(v.StartMilliSec, 400);
  // 11:00:00.500 less 10:30:00.400 is 0:30:00.100.
  EXPECT_NEAR(v.RecordTime, At(0, 30), kDayTolerance);
  EXPECT_EQ(v.RecordMilliSec, 100);

  // Without the previous finish there is no start and so no running time.
  previous->setComputedValues(RunnerComputedValues{});
  v = Compute();
  EXPECT_EQ(v.StartTime, kNoTime);
  EXPECT_EQ(v.BasicResult, QStringLiteral("?"));
}

TEST_F(RunnerStatusTest, SecondComputationOnTheStoredValuesChangesNothing) {
  runner->SetStartListStartTime(At(10, 0), 999);
  runner->SetPrimaryTime(kOk, At(0, 40), 999, kNoRecordTime, 0);
  runner->SetPenaltyTime(At(0, 1), 999);
  const RunnerComputedValues first = Compute({1, false, false});
  // If the computation took its own stored finish as input, the penalty would be added again on
  // each pass and the finish would drift. The times are therefore compared for exact equality,
  // without the tolerance.
  runner->setComputedValues(first);
  const RunnerComputedValues second = Compute({1, false, false});
  EXPECT_EQ(second.StartTime, first.StartTime);
  EXPECT_EQ(second.FinishTime, first.FinishTime);
  EXPECT_EQ(second.FinishMilliSec, first.FinishMilliSec);
  EXPECT_EQ(second.RecordTime, first.RecordTime);
  EXPECT_EQ(second.BasicResult, first.BasicResult);
  EXPECT_EQ(second.Status, first.Status);
  EXPECT_EQ(second.SuspiciousFlag, first.SuspiciousFlag);
  EXPECT_TRUE(first.SuspiciousFlag);
}

TEST_F(RunnerStatusTest, RemovalLeavesNoStatusAndNoSuspicion) {
  runner->SetStartListStartTime(At(10, 0), 0);
  runner->SetPrimaryTime(kOk, At(0, 40), 0, kNoRecordTime, 0);
  // The third input marks a removal. It overrules both the status and the suspicion that the first
  // input of 2 would raise, but the result text is still worked out.
  const RunnerComputedValues v = Compute({2, false, true});
  EXPECT_EQ(v.Status, OrvikRunnerStatus::orsNone);
  EXPECT_FALSE(v.SuspiciousFlag);
  EXPECT_EQ(v.BasicResult, QStringLiteral("0:40:00"));
}

}  // namespace
}  // namespace OrvikClient2::Testing
