/*
 * Checks the laps, punch texts and check results that clsLapData works out from a card, a course
 * and a runner's times. The fixture's fake source supplies runners, courses and card texts; a
 * clsLapData gets that source first, then a runner, a card item or a bare card, and its getters
 * are compared with expected values. Later tests cover the search for a fitting course, test runs
 * without a runner, and the check of the same card against another course, which must leave the
 * runner's own laps as they are.
 */
#include <gtest/gtest.h>

#include "client/entities/clsLapData.h"
#include "common/basCommonFunctionResources.h"
#include "support/InstalledTexts.h"
#include "tests/client/entities/CourseCheckTestSupport.h"
#include "tests/client/entities/LapDataTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CourseCheckTest;

// Scaling one minute allows values above 59, which a single time of day with a minute field is not
// meant for.
double Minutes(double minutes) { return minutes * Hms(0, 1, 0); }

// Laps as minutes, -1 and -2 as they stand and 0 for no lap.
std::vector<double> LapMinutes(const clsLapData& laps) {
  // Rounding to a thousandth of a minute removes floating-point noise, so whole vectors can be
  // compared with ==. Values that are not positive are markers and pass unrounded: -2 is a missing
  // control, shown as "X", -1 a lap entered by hand without a time, shown as "-", and 0 no lap.
  std::vector<double> values;
  for (int i = 1; i <= laps.LapCount(); ++i) {
    const double lap = laps.LapTime(i);
    values.push_back(lap > 0 ? std::round(lap / Minutes(1) * 1000) / 1000 : lap);
  }
  return values;
}

// Each helper stores the runner, the course and the raw card text in the source, so a test goes
// through decoding, checking and lap calculation in one call. Start, finish and record are the
// runner's own times and may differ from what the card holds; a finish or record of -1.0 means
// there is none.
class LapDataTest : public ::testing::Test {
 protected:
  std::unique_ptr<clsLapData> ForRunner(const std::shared_ptr<clsRunnerData>& runner,
                                        bool ignoreManualLap = false) {
    auto laps = std::make_unique<clsLapData>();
    // The source has to be set before the runner, because the runner's cards are looked up in it.
    laps->SetDataSystemObject(&source);
    laps->SetRunnerData(runner, ignoreManualLap);
    return laps;
  }
  std::shared_ptr<clsRunnerData> SIRunner(const CourseOutline& course, const SICardOutline& card,
                                         double start, double finish, double record = -1.0) {
    auto runner = source.AddRunner(1, source.AddCourse(MakeCourse(course)), start, finish, record);
    source.AddCard(QStringLiteral("CARD_S1"), ocdSI, card.number, SICardText(card), runner.get());
    return runner;
  }
  std::shared_ptr<clsRunnerData> EmitRunner(const CourseOutline& course, const EmitCardOutline& card,
                                           double start, double finish, double record = -1.0) {
    auto runner = source.AddRunner(1, source.AddCourse(MakeCourse(course)), start, finish, record);
    source.AddCard(QStringLiteral("CARD_E1"), ocdEmit, card.number, EmitCardText(card),
                   runner.get());
    return runner;
  }

  // Declared before the source, so it is built first and destroyed last.
  InstalledTexts texts;
  // Lap objects keep this member's address. Loops assign a fresh FakeLapSource to empty it in
  // place, which keeps the address valid; lap objects made earlier should not be used after that.
  FakeLapSource source;
};

// Getters must stay usable without a runner and give neutral values even for lap or punch 1, which
// does not exist. The unit code falls back to -1, which is printed as "S".
TEST_F(LapDataTest, NoRunnerGivesNoLaps) {
  const auto laps = ForRunner(nullptr);
  EXPECT_EQ(laps->LapCount(), 0);
  EXPECT_EQ(laps->LapTimeToString(1), QString());
  EXPECT_EQ(laps->LapTimeTypeToString(1), QStringLiteral("none"));
  EXPECT_EQ(laps->PunchCount(), 0);
  EXPECT_EQ(laps->PunchUnitCode(1), -1);
  EXPECT_EQ(laps->PunchUnitCodeToString(1), QStringLiteral("S"));
  EXPECT_EQ(laps->PunchControlIndexToString(1), QString());
  EXPECT_EQ(laps->PunchUnitHourToString(1), QString());
  EXPECT_EQ(laps->ReadDateToString(), QString());
  EXPECT_EQ(laps->CardNumber(), 0);
  EXPECT_FALSE(laps->CheckDetail().has_value());
  EXPECT_EQ(laps->CheckResult(), QString());
  EXPECT_EQ(laps->TestRunTimeToString(), QString());
}

// The laps list has one entry more than the course has controls; the last is the leg to the
// finish.
struct SILapCase {
  const char* name;
  CourseOutline course;
  SICardOutline card;
  double start;
  double finish;
  std::vector<double> laps;  // minutes
};

TEST_F(LapDataTest, SILaps) {
  const double start = Hms(10, 0, 0);
  const double finish = Hms(11, 0, 0);
  // Control 31 stays at 10:05 and 32 moves to 10:03. The second lap is then 0, yet the next one
  // still starts at 10:03, giving 57 minutes to the finish at 11:00.
  SICardOutline backwards = SIRun({31, 32});
  backwards.punches[1].time = Hms(10, 3, 0);
  // SIRun punches every five minutes from 10:05. With 33 left out, 34 is punched at 10:15 and its
  // lap runs from the last control found, 32 at 10:10: 5 minutes, after a -2 for control 3. The
  // last lap runs from 10:20 to 11:00, 40 minutes. A start of 10.0 stands for no start time, so
  // the first lap is 0.
  const std::vector<SILapCase> cases = {
      {"CleanRun", Controls({31, 32, 33, 34, 35}), SIRun({31, 32, 33, 34, 35}), start, finish,
       {5, 5, 5, 5, 5, 35}},
      {"MissingControlSpansTwoLegs", Controls({31, 32, 33, 34, 35}), SIRun({31, 32, 34, 35}),
       start, finish, {5, 5, -2, 5, 5, 40}},
      {"APunchNotLaterGivesNoLap", Controls({31, 32}), backwards, start, finish, {5, 0, 57}},
      {"NoStartTimeGivesNoFirstLap", Controls({31, 32}), SIRun({31, 32}), 10.0, finish,
       {0, 5, 50}},
      {"NoFinishTimeEndsAtTheFinishPunch", WithFinish(Controls({31, 32}), {9999}), SIRun({31, 32}),
       start, -1.0, {5, 5, 50}},
      {"NoFinishAtAllIsDisq", Controls({31, 32}), SIRun({31, 32}), start, -1.0, {5, 5, -2}},
      {"AFinishNotAfterTheLastControlGivesNoLap", Controls({31, 32}), SIRun({31, 32}, false),
       start, Hms(10, 9, 0), {5, 5, 0}},
  };
  for (const SILapCase& c : cases) {
    SCOPED_TRACE(c.name);
    source = FakeLapSource();
    const auto laps = ForRunner(SIRunner(c.course, c.card, c.start, c.finish));
    EXPECT_EQ(LapMinutes(*laps), c.laps);
  }
}

TEST_F(LapDataTest, LapTexts) {
  const auto laps =
      ForRunner(SIRunner(Controls({31, 32, 33}), SIRun({31, 33}), Hms(10, 0, 0), Hms(11, 10, 0)));
  // Texts are padded to the width of "1:00:00". A format without hours drops them, so one hour
  // reads 0'00, and a lap beyond the last gives the caller's substitute text.
  EXPECT_EQ(laps->LapTimeToString(1), QStringLiteral("   5:00"));
  EXPECT_EQ(laps->LapTimeToString(2), QStringLiteral("X"));
  EXPECT_EQ(laps->LapTimeToString(3), QStringLiteral("   5:00"));
  EXPECT_EQ(laps->LapTimeToString(4), QStringLiteral("1:00:00"));
  EXPECT_EQ(laps->LapTimeToString(4, QStringLiteral("n\\'ss")), QStringLiteral("0'00"));
  EXPECT_EQ(laps->LapTimeToString(5, QString(), QStringLiteral("--")), QStringLiteral("--"));
  EXPECT_EQ(laps->LapTimeTypeToString(1), QStringLiteral("normal"));
  EXPECT_EQ(laps->LapTimeTypeToString(2), QStringLiteral("disq"));
  EXPECT_EQ(laps->LapTime(0), 0.0);
  EXPECT_EQ(laps->CheckResult(), QStringLiteral("P1"));
  EXPECT_FALSE(laps->DisqDetail().isEmpty());
  ASSERT_TRUE(laps->CheckDetail().has_value());
  EXPECT_EQ(laps->CheckDetail()->size(), 3u);
  EXPECT_EQ(laps->CourseName(), QStringLiteral("A"));
}

// The record time is the runner's total, used when there is no start time to place the card on the
// clock.
struct EmitLapCase {
  const char* name;
  CourseOutline course;
  EmitCardOutline card;
  double start;
  double finish;
  double record;
  std::vector<double> laps;  // minutes
};

TEST_F(LapDataTest, EmitLaps) {
  // Read at 12:00 with the race end at card time 0:45: activated at 11:15.
  EmitCardOutline run = EmitRun({{31, 10}, {32, 20}});
  // The race end is set explicitly because the activation time is the read time minus the race
  // end; another value would shift every clock time below.
  run.raceEnd = Minutes(45);
  EmitCardOutline withFinish = EmitRun({{31, 10}, {32, 20}, {90, 25}});
  withFinish.raceEnd = Minutes(45);
  // With a start time, laps run on the clock: punch 0:10 is 11:25, so the first lap from 11:00 is
  // 25 minutes. If finish unit 90 was punched and the runner has a finish, that punch anchors the
  // clock instead: 0:25 is 11:35, activation becomes 11:10 and the first lap 20. Without a start
  // time (10.0), laps are differences of card times. The first is then known only for a lift-up
  // start, and the last needs a finish punch or a record time: 30 minus 20 gives 10.
  const std::vector<EmitLapCase> cases = {
      {"ClockModeFromTheActivation", Controls({31, 32}), run, Hms(11, 0, 0), Hms(11, 40, 0), -1.0,
       {25, 10, 5}},
      {"ClockModeWithoutFinishTimeIsDisqEvenWithAFinishPunch", WithFinish(Controls({31, 32}), {90}),
       withFinish, Hms(11, 0, 0), -1.0, -1.0, {25, 10, -2}},
      {"ClockModeFromTheRunnersFinish", WithFinish(Controls({31, 32}), {90}), withFinish,
       Hms(11, 0, 0), Hms(11, 35, 0), -1.0, {20, 10, 5}},
      {"CardTimeModeWithoutLiftUpStart", Controls({31, 32}), run, 10.0, -1.0, -1.0,
       {0, 10, -2}},
      {"CardTimeModeWithLiftUpStart", LiftUp(Controls({31, 32})), run, 10.0, -1.0, -1.0,
       {10, 10, -2}},
      {"CardTimeModeToTheRecordTime", Controls({31, 32}), run, 10.0, -1.0, Minutes(30),
       {0, 10, 10}},
      {"CardTimeModeNothingPunchedWithARecordTime", Controls({31, 32}), EmitRun({{40, 10}}), 10.0,
       -1.0, Minutes(30), {-2, -2, 0}},
      {"CardTimeModeWithAFinishTime", Controls({31, 32}), run, 10.0, Hms(11, 40, 0), -1.0,
       {0, 10, 0}},
      {"CardTimeModeToTheFinishPunch", WithFinish(Controls({31, 32}), {90}), withFinish, 10.0,
       -1.0, -1.0, {0, 10, 5}},
  };
  for (const EmitLapCase& c : cases) {
    SCOPED_TRACE(c.name);
    source = FakeLapSource();
    const auto laps = ForRunner(EmitRunner(c.course, c.card, c.start, c.finish, c.record));
    EXPECT_EQ(LapMinutes(*laps), c.laps);
    // Emit cards have no check punch, so there is no check time in either mode.
    EXPECT_EQ(laps->CheckTime(), kNone);
  }
}

TEST_F(LapDataTest, EmitCheckDetailUsesTheCardTimeBase) {
  EmitCardOutline run = EmitRun({{31, 10}, {32, 20}});
  run.raceEnd = Minutes(45);
  const auto laps = ForRunner(EmitRunner(Controls({31, 32}), run, Hms(11, 0, 0), Hms(11, 40, 0)));
  const auto detail = laps->CheckDetail();
  ASSERT_TRUE(detail.has_value());
  ASSERT_EQ(detail->size(), 2u);
  // Activation at 11:15 plus card time 0:10 is 11:25 on the clock. CheckTime counts from the
  // runner's start at 11:00, hence 25 minutes and not the 10 on the card.
  EXPECT_NEAR((*detail)[0].CheckHour, Hms(11, 25, 0), kTolerance);
  EXPECT_NEAR((*detail)[0].CheckTime, Minutes(25), kTolerance);
}

TEST_F(LapDataTest, FreeOrderCourseShowsOnlyMissingControls) {
  const auto laps =
      ForRunner(SIRunner(FreeOrder(Controls({31, 32, 33})), SIRun({33, 31}), Hms(10, 0, 0),
                         Hms(11, 0, 0)));
  EXPECT_TRUE(laps->FreePointFlag());
  // Legs have no fixed order here, so no times are given, not even to the finish. Punching 33 and
  // 31 leaves only control 2 marked as missing.
  EXPECT_EQ(LapMinutes(*laps), std::vector<double>({0, -2, 0, 0}));
  EXPECT_EQ(laps->LapTimeToString(1), QString());
  EXPECT_EQ(laps->LapTimeToString(2), QStringLiteral("X"));
  EXPECT_EQ(laps->LapTimeTypeToString(4), QStringLiteral("none"));
}

TEST_F(LapDataTest, LapsEnteredByHand) {
  auto runner = SIRunner(Controls({31, 32, 33, 34, 35}), SIRun({31, 32, 33, 34, 35}),
                         Hms(10, 0, 0), Hms(11, 0, 0));
  // Three entries for a course with six laps: the rest become 0 and are not filled from the card.
  // The flag that ignores laps entered by hand brings back the card's own laps.
  runner->setManualLapData(QList<double>{Minutes(3), -1.0, Minutes(4)});
  EXPECT_EQ(LapMinutes(*ForRunner(runner)), std::vector<double>({3, -1, 4, 0, 0, 0}));
  EXPECT_EQ(ForRunner(runner)->LapTimeToString(2), QStringLiteral("-"));
  EXPECT_EQ(LapMinutes(*ForRunner(runner, true)), std::vector<double>({5, 5, 5, 5, 5, 35}));
  // The check of the card stays.
  EXPECT_EQ(ForRunner(runner)->CheckResult(), QStringLiteral("OK"));
}

TEST_F(LapDataTest, CheckTimeIsTheSICardsCheckPunch) {
  SICardOutline card = SIRun({31});
  // The check punch lies before the start and takes no part in the laps.
  card.check = Hms(9, 50, 0);
  const auto laps = ForRunner(SIRunner(Controls({31}), card, Hms(10, 0, 0), Hms(11, 0, 0)));
  EXPECT_NEAR(laps->CheckTime(), Hms(9, 50, 0), kTolerance);
}

TEST_F(LapDataTest, SeveralCardsOfOneRunnerCompleteEachOther) {
  source.multiCard = true;
  auto runner = source.AddRunner(1, source.AddCourse(Course({31, 32, 33})), Hms(10, 0, 0),
                                 Hms(11, 0, 0));
  // 800001 is the runner's registered card. CARD_S2 is added to the source first on purpose, yet
  // CARD_S1 must be reported as the runner's card.
  runner->setCardNumberAt(1, 800001);
  SICardOutline main = SIRun({31, 33});
  SICardOutline second = SIRun({32});
  second.number = 800002;
  // Between 31 at 10:05 and 33 at 10:10, so the merged punches are in course order. The five are
  // the start, three controls and the finish.
  second.punches[0].time = Hms(10, 7, 0);
  source.AddCard(QStringLiteral("CARD_S2"), ocdSI, 800002, SICardText(second), runner.get());
  source.AddCard(QStringLiteral("CARD_S1"), ocdSI, 800001, SICardText(main), runner.get());
  const auto laps = ForRunner(runner);
  EXPECT_EQ(laps->CheckResult(), QStringLiteral("OK"));
  EXPECT_EQ(laps->CardItem()->ObjectId(), QStringLiteral("CARD_S1"));
  EXPECT_EQ(laps->PunchCount(), 5);  // the check's merged card

  // The first read is CARD_S2, which holds only 32, so 31 and 33 are missing and the result is
  // "P2".
  source.multiCard = false;  // only the first read counts
  EXPECT_EQ(ForRunner(runner)->CheckResult(), QStringLiteral("P2"));
}

TEST_F(LapDataTest, AnEmitReadThatDoesNotDecodeGivesNoLaps) {
  auto runner = source.AddRunner(1, source.AddCourse(Course({31})), Hms(10, 0, 0), Hms(11, 0, 0));
  // The runner has a course and both times, but a text that cannot be decoded must end in empty
  // results and not in laps marked as missing.
  source.AddCard(QStringLiteral("CARD_E1"), ocdEmit, 5, QStringLiteral("garbled"), runner.get());
  const auto laps = ForRunner(runner);
  EXPECT_EQ(laps->LapCount(), 0);
  EXPECT_EQ(laps->EmitCardData(), nullptr);
  EXPECT_EQ(laps->CheckResult(), QString());
}

// A bare card is matched against every course.
TEST_F(LapDataTest, CourseSearch) {
  struct SearchCase {
    const char* name;
    std::vector<CourseOutline> courses;
    QString chosen;  // empty: none
  };
  auto named = [](CourseOutline outline, const char* name) {
    outline.name = QString::fromLatin1(name);
    return outline;
  };
  // The card holds 31, 32 and 33. The search looks at missing controls first, where 31, 40 misses
  // one and 31, 33 none; then at the larger number of controls; then at the order in the source. A
  // course without controls is not considered, so the last case finds nothing.
  const std::vector<SearchCase> cases = {
      {"EqualResultsChooseMoreControls",
       {named(Controls({31, 32}), "A"), named(Controls({31, 32, 33}), "B")}, "B"},
      {"EqualResultsAndControlsChooseTheEarlier",
       {named(Controls({31, 32}), "A"), named(Controls({32, 33}), "B")}, "A"},
      {"FewestMissingWins", {named(Controls({31, 40}), "A"), named(Controls({31, 33}), "B")}, "B"},
      {"NoUsableCourse", {named(CourseOutline{}, "A")}, ""},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    source = FakeLapSource();
    for (const auto& course : c.courses) source.AddCourse(MakeCourse(course));
    clsLapData si;
    si.SetDataSystemObject(&source);
    si.SetSICardData(SICard(SIRun({31, 32, 33})));
    EXPECT_EQ(si.CourseName(), c.chosen);
    // CourseData is only touched when a course is expected, since without one there is nothing to
    // ask for a control count.
    EXPECT_EQ(si.LapCount(), c.chosen.isEmpty() ? 0 : si.CourseData()->ControlCount() + 1);
    EXPECT_EQ(si.CheckResult().isEmpty(), c.chosen.isEmpty());

    clsLapData emitLaps;
    emitLaps.SetDataSystemObject(&source);
    // An Emit card with the same codes must lead to the same choice as the SI card.
    emitLaps.SetEmitCardData(EmitCard(EmitRun({{31, 10}, {32, 20}, {33, 30}})));
    EXPECT_EQ(emitLaps.CourseName(), c.chosen);
  }
}

TEST_F(LapDataTest, ACardItemIsMatchedToItsUsersCourseOnlyWhenAsked) {
  // The user's course needs 40, which the card lacks, while the other course fits fully. The two
  // ways of matching therefore give different courses.
  auto own = source.AddCourse(MakeCourse([] {
    CourseOutline outline = Controls({31, 40});
    outline.name = QStringLiteral("Own");
    return outline;
  }()));
  source.AddCourse(Course({31, 32, 33}));
  auto runner = source.AddRunner(1, own, Hms(10, 0, 0), Hms(11, 0, 0));
  auto item = source.AddCard(QStringLiteral("CARD_S1"), ocdSI, 800001,
                             SICardText(SIRun({31, 32, 33})), runner.get());
  clsLapData users;
  users.SetDataSystemObject(&source);
  // With true, the runner who uses the card supplies the course, although a better one exists.
  // With false, the card is treated as bare: the course is searched for, and there is no runner
  // and no check detail.
  users.SetCardItem(item, true);
  EXPECT_EQ(users.CourseName(), QStringLiteral("Own"));
  EXPECT_EQ(users.RunnerData(), runner.get());
  EXPECT_EQ(users.CheckResult(), QStringLiteral("P1"));

  clsLapData searched;
  searched.SetDataSystemObject(&source);
  searched.SetCardItem(item, false);
  EXPECT_EQ(searched.CourseName(), QStringLiteral("A"));
  EXPECT_EQ(searched.RunnerData(), nullptr);
  EXPECT_FALSE(searched.CheckDetail().has_value());
  EXPECT_EQ(searched.CardNumber(), 800001);
  EXPECT_EQ(searched.CardNumberToString(), QStringLiteral("<800001>"));
}

TEST_F(LapDataTest, AGivenCourseAndTimes) {
  clsPhysicalCardData card;
  card.SetSICardData(SICard(SIRun({31, 32})));
  clsLapData laps;
  laps.SetDataSystemObject(&source);
  // The finish passed in counts, not the card's finish punch at 11:00: from 32 at 10:10 to 10:40
  // is 30 minutes.
  laps.SetPhysicalCardData(card, Course({31, 32}), Hms(10, 0, 0), Hms(10, 40, 0), Minutes(40));
  // Without a runner an SPORTident card's laps start at its start punch.
  EXPECT_EQ(LapMinutes(laps), std::vector<double>({0, 5, 30}));
  EXPECT_EQ(laps.RunnerData(), nullptr);
}

// ---- Punches, card texts and test runs -------------------------------------

TEST_F(LapDataTest, SIPunches) {
  SICardOutline card = SIRun({31, 32, 40});
  // 450 milliseconds read ".45" and 5 read ".00", while a punch without milliseconds gives an
  // empty text.
  card.punches[0].milliSec = 450;
  card.punches[1].milliSec = 5;
  const auto laps = ForRunner(SIRunner(WithFinish(LiftUp(Controls({31, 32})), {9999}), card,
                                       Hms(10, 0, 0), Hms(11, 0, 0)));
  ASSERT_EQ(laps->PunchCount(), 5);
  const QStringList codes = {laps->PunchUnitCodeToString(1), laps->PunchUnitCodeToString(2),
                             laps->PunchUnitCodeToString(5)};
  EXPECT_EQ(codes, QStringList({"S", "31", "F"}));
  QStringList indexes;
  for (int p = 1; p <= 5; ++p) indexes << laps->PunchControlIndexToString(p);
  // Start and finish get their letters because the course has a lift-up start and a finish unit.
  // Code 40 is not on the course, so its index text is empty.
  EXPECT_EQ(indexes, QStringList({"S", "1", "2", "", "F"}));
  EXPECT_EQ(laps->PunchUnitHourMilliSecToString(2), QStringLiteral(".45"));
  EXPECT_EQ(laps->PunchUnitHourMilliSecToString(3), QStringLiteral(".00"));
  EXPECT_EQ(laps->PunchUnitHourMilliSecToString(4), QString());
  EXPECT_NEAR(laps->PunchUnitTime(2), Minutes(5), kTolerance);
  EXPECT_EQ(laps->PunchUnitTimeToString(2), QStringLiteral("0:05:00"));
  EXPECT_NEAR(laps->PunchUnitHour(2), Hms(10, 5, 0), kTolerance);
  EXPECT_EQ(laps->PunchUnitHourToString(2), QStringLiteral("10:05:00"));
  EXPECT_EQ(laps->ReadDateToString(), QStringLiteral("--:--:--"));

  // Without a start punch there is no time since the start.
  source = FakeLapSource();
  card.start = kNone;
  const auto noStart = ForRunner(SIRunner(Controls({31, 32}), card, Hms(10, 0, 0), Hms(11, 0, 0)));
  EXPECT_EQ(noStart->PunchUnitTime(1), kNone);
  EXPECT_EQ(noStart->PunchUnitTimeToString(1), QString());
}

TEST_F(LapDataTest, EmitPunches) {
  EmitCardOutline card = EmitRun({{31, 10}, {32, 20}});
  card.raceEnd = Minutes(45);
  const auto laps =
      ForRunner(EmitRunner(Controls({31, 32}), card, Hms(11, 0, 0), Hms(11, 40, 0)));
  ASSERT_EQ(laps->PunchCount(), 4);
  QStringList indexes;
  for (int p = 1; p <= 4; ++p) indexes << laps->PunchControlIndexToString(p);
  // On this course neither the start record nor the race end takes part in the check, so both
  // texts are empty.
  EXPECT_EQ(indexes, QStringList({"", "1", "2", ""}));
  EXPECT_EQ(laps->PunchUnitCodeToString(4), QStringLiteral("250"));
  EXPECT_EQ(laps->PunchUnitTimeToString(2), QStringLiteral("0:10:00"));
  EXPECT_EQ(laps->PunchUnitHourToString(2), QStringLiteral("11:25:00"));
  EXPECT_EQ(laps->PunchUnitHourMilliSecToString(2), QString());
  EXPECT_EQ(laps->ReadDateToString(), QStringLiteral("12:00:00"));
}

TEST_F(LapDataTest, TestRunOfACardWithoutFinishPunch) {
  // The only course in the source, so the search must pick it for both cards. It has finish unit
  // 90, which the first card did not punch.
  source.AddCourse(MakeCourse(WithFinish(Controls({31, 32}), {90})));
  const QString info =
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_TIME_IS_LAST_CONTROL"));
  clsLapData laps;
  laps.SetDataSystemObject(&source);
  laps.SetEmitCardData(EmitCard(EmitRun({{31, 10}, {32, 20}})));
  // Without a finish punch the time of the last control, 0:20, stands in for the total. The second
  // argument adds a note that says so; with 90 punched at 0:24, the note and the detail both
  // disappear.
  EXPECT_EQ(laps.TestRunTimeToString(), QStringLiteral("0:20:00"));
  EXPECT_EQ(laps.TestRunTimeToString(QStringLiteral("h\\:nn\\:ss"), true),
            QStringLiteral("0:20:00 (") + info + u')');
  EXPECT_EQ(laps.TestRunDetail(),
            u'(' + info + QStringLiteral(")   ") + laps.TestRunDisqDetail());
  EXPECT_FALSE(laps.TestRunDisqDetail().isEmpty());

  clsLapData finished;
  finished.SetDataSystemObject(&source);
  finished.SetEmitCardData(EmitCard(EmitRun({{31, 10}, {32, 20}, {90, 24}})));
  EXPECT_EQ(finished.TestRunTimeToString(QStringLiteral("h\\:nn\\:ss"), true),
            QStringLiteral("0:24:00"));
  EXPECT_EQ(finished.TestRunDetail(), QString());
}

// ---- Another course ---------------------------------------------------------

TEST_F(LapDataTest, TheSameOtherCourseTwiceChangesNothing) {
  const auto laps =
      ForRunner(SIRunner(Controls({31, 32}), SIRun({31, 32}), Hms(10, 0, 0), Hms(11, 0, 0)));
  // A null course is ignored, so no checker for another course exists afterwards.
  laps->CheckAnotherCourse(nullptr, true);
  EXPECT_EQ(laps->AnotherSIChecker(), nullptr);
  auto other = Course({32, 33});
  laps->CheckAnotherCourse(other, false);
  EXPECT_EQ(laps->AnotherCheckResult(), QStringLiteral("P1"));
  EXPECT_EQ(laps->AnotherLapCount(), 0);
  // The same course object again is skipped even though laps are now asked for, so the count stays
  // 0. Laps must be requested the first time a course is given.
  laps->CheckAnotherCourse(other, true);
  EXPECT_EQ(laps->AnotherLapCount(), 0);
  // Punch 3 is code 32 after the start and 31; it is control 2 of the runner's course but control
  // 1 of the other.
  EXPECT_EQ(laps->PunchAnotherControlIndexToString(3), QStringLiteral("1"));
  EXPECT_FALSE(laps->AnotherDisqDetail().isEmpty());

  // A new object with equal controls is not the same course and is checked afresh. Its first lap
  // runs from 10:00 to 32 at 10:10, and 33 is missing.
  laps->CheckAnotherCourse(Course({32, 33}), true);
  EXPECT_EQ(LapMinutes(*laps), std::vector<double>({5, 5, 50}));
  EXPECT_EQ(laps->AnotherLapCount(), 3);
  EXPECT_NEAR(laps->AnotherLapTime(1), Minutes(10), kTolerance);
  EXPECT_EQ(laps->AnotherLapTimeToString(2), QStringLiteral("X"));
}

TEST_F(LapDataTest, AnOtherFreeOrderCourseShowsOnlyMissingControls) {
  const auto laps =
      ForRunner(SIRunner(Controls({31, 32}), SIRun({31, 32}), Hms(10, 0, 0), Hms(11, 0, 0)));
  laps->CheckAnotherCourse(MakeCourse(FreeOrder(Controls({32, 33, 31}))), true);
  EXPECT_EQ(laps->AnotherLapTime(1), 0.0);
  EXPECT_EQ(laps->AnotherLapTime(2), -2.0);
  EXPECT_EQ(laps->AnotherLapTime(3), 0.0);
  // The flag describes the runner's own course, not the other one.
  EXPECT_FALSE(laps->FreePointFlag());
}

TEST_F(LapDataTest, AnOtherLiftUpCourseWithPunchingFinishRunsFromPunchToPunch) {
  // The runner's own start and finish differ from the card's punches.
  const auto laps = ForRunner(
      SIRunner(Controls({31, 32, 33}), SIRun({31, 32, 33}), Hms(9, 58, 0), Hms(11, 2, 0)));
  // From 9:58 to 10:05 is 7 minutes, and from 10:15 to 11:02 is 47.
  EXPECT_EQ(LapMinutes(*laps), std::vector<double>({7, 5, 5, 47}));
  laps->CheckAnotherCourse(MakeCourse(WithFinish(LiftUp(Controls({31, 32, 33})), {9999})), true);
  std::vector<double> other;
  for (int i = 1; i <= laps->AnotherLapCount(); ++i)
    other.push_back(std::round(laps->AnotherLapTime(i) / Minutes(1) * 1000) / 1000);
  // The other course takes its start and finish from the card, at 10:00 and 11:00, so the outer
  // laps become 5 and 45 while the legs between controls stay equal.
  EXPECT_EQ(other, std::vector<double>({5, 5, 5, 45}));
  EXPECT_EQ(laps->PunchAnotherControlIndexToString(1), QStringLiteral("S"));
}

}  // namespace
}  // namespace OrvikClient2
