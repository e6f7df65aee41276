/*
 * Runs clsSIChecker on small courses and cards and compares the number of missing controls, the
 * result text, the control each punch stands for and the corrected times. Tests describe courses
 * and cards as outlines, which MakeCourse and SICard turn into the objects passed to Check; the
 * findings are then read from the same checker. Punches and controls are numbered from one, and a
 * start record on the card takes punch 1, so the first control punch is then punch 2. Tables drive
 * the matching and time cases, and a random test compares the matching with a separate
 * calculation.
 */
#include <gtest/gtest.h>

#include <random>

#include "client/entities/clsRunnerData.h"
#include "client/entities/clsSIChecker.h"
#include "platform/RuntimeError.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestSeeds.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CourseCheckTest;
using TestSupport::RuntimeErrorCode;

// The start time goes in through the computed values, not the start list. It is the reference from
// which the checker works out the times of day.
std::shared_ptr<clsRunnerData> Runner(double startTime) {
  auto runner = std::make_shared<clsRunnerData>();
  runner->setStartNumber(1);
  RunnerComputedValues values;
  values.StartTime = startTime;
  runner->setComputedValues(values);
  return runner;
}

// Lists what each punch stands for, in card order: a positive number is a control, 0 is no
// control, -1 is the start punch and -2 the finish punch.
std::vector<int32_t> Indexes(const clsSIChecker& check) {
  std::vector<int32_t> indexes;
  for (int p = 1; p <= check.PunchCount(); ++p) indexes.push_back(check.PunchControlIndex(p));
  return indexes;
}

// One row of the matching table. The two flags go to Check as its last two arguments.
struct CheckCase {
  const char* name;
  CourseOutline course;
  SICardOutline card;
  bool useDnf = false;
  bool ignoreMiss = false;
  // The expected return value of Check. Missed controls are counted even when ignoreMiss turns the
  // result into "OK".
  int32_t missing = 0;
  QString result;
  // What each punch stands for, the start and finish records included.
  std::vector<int32_t> indexes;
};

// The first control accepts either 31 or 131, so a punch with either code fills it.
CourseOutline TwoCodesFirst() {
  CourseOutline outline = Controls({31, 32, 33});
  outline.controls[0].push_back(131);
  return outline;
}
// The card is taken by value, so removing a record changes only this copy.
SICardOutline WithoutFinish(SICardOutline card) {
  card.finish = kNone;
  return card;
}
SICardOutline WithoutStart(SICardOutline card) {
  card.start = kNone;
  return card;
}

// The rows fix how the result is chosen. "P1" and "P2" carry the number of missed controls. With
// useDnf, missing the last two controls gives "DNF", but missing only the last one is still "P1".
// A course with a finish code gives "DNF" when no finish punch is found, even without that flag.
const std::vector<CheckCase>& SICases() {
  // Matching keeps course order and misses as few controls as it can. For controls 31, 45, 32, 45
  // and punches 31, 45, 45, the punches take controls 1, 2 and 4, so only control 3 is missing. A
  // repeated punch is extra, and the earliest fitting one counts; for the finish unit it is the
  // last one. Start and finish records are 0 unless the course has a lift-up start or a finish
  // code that makes them count. In free order, punches 33, 31, 40 give controls 3 and 1 and one
  // extra.
  static const std::vector<CheckCase> cases = {
      {"CleanRun", Controls({31, 32, 33}), SIRun({31, 32, 33}), false, false, 0, "OK",
       {0, 1, 2, 3, 0}},
      {"MiddleControlMissing", Controls({31, 32, 33}), SIRun({31, 33}), false, false, 1, "P1",
       {0, 1, 3, 0}},
      {"OnlyTheLastControlMissing", Controls({31, 32, 33}), SIRun({31, 32}), false, false, 1, "P1",
       {0, 1, 2, 0}},
      {"OnlyTheLastControlMissingWithDnf", Controls({31, 32, 33}), SIRun({31, 32}), true, false, 1,
       "P1", {0, 1, 2, 0}},
      {"LastTwoMissingWithDnf", Controls({31, 32, 33}), SIRun({31}), true, false, 2, "DNF",
       {0, 1, 0}},
      {"LastTwoMissingWithoutDnf", Controls({31, 32, 33}), SIRun({31}), false, false, 2, "P2",
       {0, 1, 0}},
      {"RepeatedPunchIsExtra", Controls({31, 32, 33}), SIRun({31, 31, 32, 33}), false, false, 0,
       "OK", {0, 1, 0, 2, 3, 0}},
      {"ExtraPunchesAround", Controls({31, 32, 33}), SIRun({40, 31, 41, 32, 33, 42}), false, false,
       0, "OK", {0, 0, 1, 0, 2, 3, 0, 0}},
      {"EitherAcceptedCode", TwoCodesFirst(), SIRun({131, 32, 33}), false,
       false, 0, "OK", {0, 1, 2, 3, 0}},
      {"SharedCodeAllPunched", Controls({31, 45, 32, 45}), SIRun({31, 45, 32, 45}), false, false, 0,
       "OK", {0, 1, 2, 3, 4, 0}},
      {"SharedCodeMissesOnlyTheOther", Controls({31, 45, 32, 45}), SIRun({31, 45, 45}), false,
       false, 1, "P1", {0, 1, 2, 4, 0}},
      {"FinishRecordIsTheFinishPunch", WithFinish(Controls({31, 32, 33}), {9999}),
       SIRun({31, 32, 33}), false, false, 0, "OK", {0, 1, 2, 3, -2}},
      {"NoFinishPunchIsDnf", WithFinish(Controls({31, 32, 33}), {9999}),
       WithoutFinish(SIRun({31, 33})), false, false, 1, "DNF", {0, 1, 3}},
      {"FinishUnitCode", WithFinish(Controls({31, 32}), {90}), SIRun({31, 32, 90}), false, false,
       0, "OK", {0, 1, 2, -2, 0}},
      {"LastFinishPunchCounts", WithFinish(Controls({31, 32}), {90}), SIRun({31, 90, 32, 90}),
       false, false, 0, "OK", {0, 1, 0, 2, -2, 0}},
      {"IgnoredMissingControls", Controls({31, 32, 33}), SIRun({31}), false, true, 2, "OK",
       {0, 1, 0}},
      {"LiftUpStart", LiftUp(Controls({31, 32, 33})), SIRun({31, 32, 33}), false, false, 0, "OK",
       {-1, 1, 2, 3, 0}},
      {"LiftUpStartWithoutStartRecord", LiftUp(Controls({31, 32, 33})),
       WithoutStart(SIRun({31, 32, 33})), false, false, 0, "OK", {1, 2, 3, 0}},
      {"FreeOrder", FreeOrder(Controls({31, 32, 33})), SIRun({33, 31, 40}), false, false, 1, "P1",
       {0, 3, 1, 0, 0}},
      {"FreeOrderSharedCodeFillsTheFirstFreeControl", FreeOrder(Controls({31, 31})),
       SIRun({31, 31}), false, false, 0, "OK", {0, 1, 2, 0}},
      {"FinishOnlyCourse", WithFinish(CourseOutline{}, {9999}), SIRun({31}), false, false, 0, "OK",
       {0, 0, -2}},
  };
  // The table is static, so the returned reference stays valid after the call.
  return cases;
}

class SICheckerCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SICheckerCases, MatchesPunchesAndGivesTheResult) {
  const CheckCase& c = GetParam();
  clsSIChecker check;
  const int32_t missing = check.Check(SICard(c.card), nullptr, MakeCourse(c.course), nullptr,
                                      false, c.useDnf, c.ignoreMiss);
  EXPECT_EQ(missing, c.missing);
  EXPECT_EQ(check.Result(), c.result);
  EXPECT_EQ(Indexes(check), c.indexes);

  // Along the card the controls rise, each on one punch, and a control has a
  // time exactly when a punch stands for it.
  if (!c.course.freePoint) {
    // Has one more entry than there are controls, because controls count from one; 0 marks a
    // control without a punch.
    std::vector<int> punchOfControl(check.ControlCount() + 1, 0);
    int last = 0;
    for (int p = 1; p <= check.PunchCount(); ++p) {
      const int k = check.PunchControlIndex(p);
      // Leaves out extra punches and the negative start and finish marks, which have no place in
      // the control order.
      if (k <= 0) continue;
      // A strict rise also proves that no control is given to two punches.
      EXPECT_GT(k, last);
      last = k;
      punchOfControl[k] = p;
    }
    for (int k = 1; k <= check.ControlCount(); ++k) {
      EXPECT_EQ(check.ControlTime(k) != kNone, punchOfControl[k] != 0) << "control " << k;
      if (punchOfControl[k] != 0) {
        EXPECT_NEAR(check.ControlTime(k), check.ModifiedPunchTime(punchOfControl[k]), kTolerance);
      }
    }
  }
}

// The row name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SICheckerCases, ::testing::ValuesIn(SICases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing card or an unusable course comes back as a return code with a matching result text,
// not as a raised error.
TEST(SIChecker, RefusalsAreResults) {
  clsSIChecker check;
  EXPECT_EQ(check.Check(nullptr, nullptr, Course({31}), nullptr, false, false, false),
            clsSIChecker::kNoCard);
  EXPECT_EQ(check.Result(), QStringLiteral("READ PRIMARY CARD FIRST"));

  EXPECT_EQ(check.Check(SICard(SIRun({31})), nullptr, nullptr, nullptr, false, false, false),
            clsSIChecker::kSettingError);
  EXPECT_EQ(check.Result(), QStringLiteral("SETTING ERROR"));
  EXPECT_TRUE(check.DisqDetail().isEmpty());
  EXPECT_TRUE(check.CheckDetail().empty());

  // A course with neither controls nor a finish code is refused. A finish code alone is enough, as
  // the FinishOnlyCourse row shows.
  EXPECT_EQ(check.Check(SICard(SIRun({31})), nullptr, MakeCourse(CourseOutline{}), nullptr, false,
                        false, false),
            clsSIChecker::kSettingError);

  // A card with no records returns 0 although both controls are unpunched. The return value alone
  // therefore does not mean a complete run; the result text "DISQ" tells the two apart.
  SICardOutline empty;
  EXPECT_EQ(check.Check(SICard(empty), nullptr, Course({31, 32}), nullptr, false, false, false),
            0);
  EXPECT_EQ(check.Result(), QStringLiteral("DISQ"));
  EXPECT_EQ(check.PunchControlIndex(1), 0);
  EXPECT_EQ(check.ControlTime(2), kNone);
  // Subscript 1 can be read even for the empty card, but 2 is out of range. Controls are bounded
  // by the course, so 2 is readable and 3 is not.
  EXPECT_EQ(RuntimeErrorCode([&] { check.PunchControlIndex(2); }),
            Platform::ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { check.ControlTime(3); }),
            Platform::ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(check.ModifiedPunchTime(1), 0.0);
}

TEST(SIChecker, TimesComeFromTheEarliestFittingPunches) {
  SICardOutline card = SIRun({31, 32, 33});
  // The outline's punches count from zero, so this is the second punch, which fills control 2.
  card.punches[1].milliSec = 450;
  clsSIChecker check;
  check.Check(SICard(card), nullptr, MakeCourse(WithFinish(Controls({31, 32, 33}), {9999})),
              nullptr, false, false, false);
  EXPECT_NEAR(check.ControlTime(1), Hms(10, 5, 0), kTolerance);
  EXPECT_NEAR(check.ControlTime(2), Hms(10, 10, 0), kTolerance);
  EXPECT_EQ(check.ControlMilliSec(2), 450);
  EXPECT_NEAR(check.FinishPunchTime(), Hms(11, 0, 0), kTolerance);
  EXPECT_NEAR(check.ModifiedStartUnitTime(), Hms(10, 0, 0), kTolerance);
  EXPECT_NEAR(check.ModifiedFinishUnitTime(), Hms(11, 0, 0), kTolerance);
  // The start record has a corrected time, yet there is no start punch time, because this course
  // has no lift-up start. The second check uses one and gets 10:00.
  EXPECT_EQ(check.StartPunchTime(), kNone);

  clsSIChecker liftUp;
  liftUp.Check(SICard(card), nullptr, MakeCourse(LiftUp(Controls({31, 32, 33}))), nullptr, false,
               false, false);
  EXPECT_NEAR(liftUp.StartPunchTime(), Hms(10, 0, 0), kTolerance);
}

// Time fixing: what the card stores, the runner's start, and the times of day
// the check makes of the punches.
struct TimeCase {
  const char* name;
  int cardNumber;
  double runnerStart;  // 10.0: no runner start
  double cardStart;
  std::vector<double> stored;
  // Allows a punch to fall on the next day.
  bool overnight;
  // Times are fractions of a day counted from the first day, so ten past midnight on the next day
  // is 1.0 + Hms(0, 10, 0).
  std::vector<double> fixed;
};

TEST(SIChecker, TimeFixing) {
  // Card 400001 stores twelve-hour times. With a runner start of 14:10, a stored 2:20 becomes
  // 14:20; after 11:50, a stored 0:05 becomes 12:05. A drop of less than an hour is left alone, so
  // 10:00 after 10:30 does not become 22:00. The card's own start serves when there is no runner
  // start, and without either the times stay as stored. Card 600001 needs no such shift, but gains
  // a day past midnight when overnight is set.
  const std::vector<TimeCase> cases = {
      {"TwelveHourCardFromRunnerStart", 400001, Hms(14, 10, 0), kNone,
       {Hms(2, 20, 0), Hms(3, 5, 0)}, false, {Hms(14, 20, 0), Hms(15, 5, 0)}},
      {"TwelveHourCardPassingNoon", 400001, Hms(10, 0, 0), kNone,
       {Hms(10, 30, 0), Hms(11, 50, 0), Hms(0, 5, 0)}, false,
       {Hms(10, 30, 0), Hms(11, 50, 0), Hms(12, 5, 0)}},
      {"TwelveHourCardDropBelowAnHourStays", 400001, Hms(10, 0, 0), kNone,
       {Hms(10, 30, 0), Hms(10, 0, 0)}, false, {Hms(10, 30, 0), Hms(10, 0, 0)}},
      {"TwelveHourCardFromItsOwnStart", 400001, 10.0, Hms(1, 0, 0), {Hms(1, 10, 0)}, false,
       {Hms(13, 10, 0)}},
      {"TwelveHourCardWithoutReference", 400001, 10.0, kNone, {Hms(2, 20, 0), Hms(3, 5, 0)},
       false, {Hms(2, 20, 0), Hms(3, 5, 0)}},
      {"OvernightAddsADay", 600001, 10.0, kNone, {Hms(23, 50, 0), Hms(0, 10, 0)}, true,
       {Hms(23, 50, 0), 1.0 + Hms(0, 10, 0)}},
      {"WithoutOvernightTheTimeStays", 600001, 10.0, kNone, {Hms(23, 50, 0), Hms(0, 10, 0)},
       false, {Hms(23, 50, 0), Hms(0, 10, 0)}},
      {"OvernightFromTheRunnerStart", 600001, Hms(23, 30, 0), kNone, {Hms(0, 10, 0)}, true,
       {1.0 + Hms(0, 10, 0)}},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SICardOutline card;
    card.number = c.cardNumber;
    card.start = c.cardStart;
    std::vector<int> codes;
    for (size_t i = 0; i < c.stored.size(); ++i) {
      // Codes rise from 31 with the punches, and the course uses the same codes, so punch i always
      // fills control i and both times can be compared with the same value.
      card.punches.push_back(Punch{static_cast<int>(31 + i), c.stored[i]});
      codes.push_back(static_cast<int>(31 + i));
    }
    auto runner = c.runnerStart == 10.0 ? nullptr : Runner(c.runnerStart);
    clsSIChecker check;
    CourseOutline course;
    for (int code : codes) course.controls.push_back({code});
    check.Check(SICard(card), nullptr, MakeCourse(course), runner, c.overnight, false, false);
    // A start record takes punch 1 and moves the other punches up by one. Control numbers do not
    // move, so the offset applies only to the punch times.
    const int offset = c.cardStart == kNone ? 0 : 1;
    for (size_t i = 0; i < c.fixed.size(); ++i) {
      EXPECT_NEAR(check.ModifiedPunchTime(static_cast<int>(i) + 1 + offset), c.fixed[i],
                  kTolerance)
          << "punch " << i + 1;
      EXPECT_NEAR(check.ControlTime(static_cast<int>(i) + 1), c.fixed[i], kTolerance);
    }
  }
}

TEST(SIChecker, TwelveHourCheckTimeLiesNearTheReference) {
  SICardOutline card;
  card.number = 400001;
  card.punches = {Punch{31, Hms(2, 20, 0)}};
  card.check = Hms(1, 50, 0);
  clsSIChecker check;
  // The reference is 14:10, so the stored 1:50 is read as 13:50, twenty minutes before the start.
  check.Check(SICard(card), nullptr, Course({31}), Runner(Hms(14, 10, 0)), false, false, false);
  EXPECT_NEAR(check.CheckTime(), Hms(13, 50, 0), kTolerance);

  // Never more than an hour after the reference.
  card.check = Hms(4, 0, 0);
  // Here 4:00 lies two hours after the 2:00 reference, so half a day is taken off. The result is
  // negative, meaning 16:00 on the day before.
  check.Check(SICard(card), nullptr, Course({31}), Runner(Hms(2, 0, 0)), false, false, false);
  EXPECT_NEAR(check.CheckTime(), Hms(4, 0, 0) - 0.5, kTolerance);
}

TEST(SIChecker, BackupCardsCompleteACopyOfTheCard) {
  // The primary card lacks control 32. Its two punches are at 10:05 and 10:10, so the backup's
  // 10:07 has to be merged between them for the course order to hold.
  auto primary = SICard(SIRun({31, 33}));
  SICardOutline backupOutline;
  backupOutline.punches = {Punch{32, Hms(10, 7, 0)}};
  auto backup = std::make_shared<clsPhysicalCardData>();
  backup->SetSICardData(SICard(backupOutline));
  // The null entry checks that a gap in the list of backups is passed over.
  const PhysicalCardList backups = {backup, nullptr};

  clsSIChecker check;
  EXPECT_EQ(check.Check(primary, &backups, Course({31, 32, 33}), nullptr, false, false, false), 0);
  EXPECT_EQ(check.Result(), QStringLiteral("OK"));
  // The checker works on a merged copy with five records: start, finish and three punches. The
  // primary card must keep its four, since the caller still holds it.
  EXPECT_NE(check.SICardData(), primary);
  EXPECT_EQ(check.SICardData()->PunchCount(), 5);
  EXPECT_EQ(primary->PunchCount(), 4);
}

// Large merged cards and the longest course are checked with tables sized
// to them.
TEST(SIChecker, CardsAndCoursesBeyondTheOldTablesAreChecked) {
  CourseOutline longest;
  for (int k = 0; k < clsCourseData::kMaxControls; ++k) longest.controls.push_back({31 + k});
  SICardOutline card;
  card.start = Hms(8, 0, 0);
  // The codes repeat after 250 punches, and the last punch falls at 10:13, before the finish at
  // 11:00. With the start and finish records the card has 402 punches.
  for (int i = 0; i < 400; ++i)
    card.punches.push_back(Punch{31 + i % 250, Hms(8, 0, 0) + i * Hms(0, 0, 20)});
  card.finish = Hms(11, 0, 0);
  ASSERT_GT(SICard(card)->PunchCount(), 255);

  clsSIChecker check;
  EXPECT_EQ(check.Check(SICard(card), nullptr, MakeCourse(longest), nullptr, false, false, false),
            0);
  EXPECT_EQ(check.Result(), QStringLiteral("OK"));
  // The start record is punch 1.
  EXPECT_EQ(check.PunchControlIndex(200), 199);
  EXPECT_EQ(check.CheckDetail().size(), 199u);
}

// Reference: the fewest controls an in-order matching leaves out (a longest
// common subsequence of controls and punch codes).
int FewestMissing(const std::vector<std::vector<int>>& controls, const std::vector<int>& codes) {
  const size_t n = controls.size();
  // best[k][i] is the largest number of controls matched using the first k controls and the first
  // i punches. The extra row and column of zeros stand for no controls and no punches, which keeps
  // k - 1 and i - 1 in range.
  std::vector<std::vector<int>> best(n + 1, std::vector<int>(codes.size() + 1, 0));
  for (size_t k = 1; k <= n; ++k)
    for (size_t i = 1; i <= codes.size(); ++i) {
      const auto& accepted = controls[k - 1];
      const bool match = std::find(accepted.begin(), accepted.end(), codes[i - 1]) != accepted.end();
      // Either control k is left out, or punch i is, or the two are paired. For controls 31, 32,
      // 33 and punches 31, 33 the best is 2, so one control is missing.
      best[k][i] = std::max({best[k - 1][i], best[k][i - 1], match ? best[k - 1][i - 1] + 1 : 0});
    }
  return static_cast<int>(n) - best[n][codes.size()];
}

TEST(SIChecker, AlignmentLeavesOutTheFewestControls) {
  TestSupport::ForEachSeed({20240512}, [](std::uint32_t seed) {
    // The seed is fixed, so a failing round can be repeated.
    std::mt19937 random(seed);
    for (int round = 0; round < 400; ++round) {
      // Only eight codes are in play, so repeated punches and controls sharing a code come up
      // often; these are the cases where a greedy matching would miss too many.
      std::uniform_int_distribution<int> code(31, 38);
      std::uniform_int_distribution<int> length(0, 14);
      CourseOutline course;
      // Gives 1 to 10 controls, never an empty course, which Check would refuse.
      const int n = 1 + length(random) % 10;
      for (int k = 0; k < n; ++k) {
        course.controls.push_back({code(random)});
        // About one control in five accepts a second code, which may equal its first.
        if (random() % 5 == 0) course.controls.back().push_back(code(random));
      }
      // The list may be empty. The card still has start and finish records, so all n controls must
      // be reported missing, unlike the 0 returned for a card with no records.
      std::vector<int> codes(length(random));
      for (int& c : codes) c = code(random);
      clsSIChecker check;
      const int32_t missing = check.Check(SICard(SIRun(codes)), nullptr, MakeCourse(course), nullptr,
                                          false, false, false);
      ASSERT_EQ(missing, FewestMissing(course.controls, codes)) << "round " << round;
      int punched = 0;
      // Counts the controls that have a time, so the matching itself must agree with the returned
      // number.
      for (int k = 1; k <= n; ++k) punched += check.ControlTime(k) != kNone;
      EXPECT_EQ(punched, n - missing) << "round " << round;
    }
  });
}

}  // namespace
}  // namespace OrvikClient2
