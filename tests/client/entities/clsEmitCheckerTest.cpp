/*
 * Checks how clsEmitChecker matches the punches of an Emit card to a course, which result it gives
 * and which times it reports. A table of short course and card outlines runs through one
 * parameterised test: each outline becomes a card and a course, Check is called, and its return
 * value, result text, punch indexes and read time are compared. Separate tests cover control
 * times, refusals, a card without punches, and backup cards that are merged before matching.
 * Results are read from the checker after Check and belong to the latest call.
 */
#include <gtest/gtest.h>

#include "client/entities/clsEmitChecker.h"
#include "platform/RuntimeError.h"
#include "support/RuntimeErrorCode.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CourseCheckTest;
using TestSupport::RuntimeErrorCode;

double AtMinute(int minutes) { return Hms(0, minutes, 0); }

EmitCardOutline Card(const std::vector<std::pair<int, int>>& codeAndMinute) {
  return EmitRun(codeAndMinute);
}

// Punches count from 1 and include the start record and the race end. A positive index is the
// control's place in the course, 0 a punch that counts for no control, -1 a lift-up start, -2 a
// finish unit and -3 the race end.
std::vector<int32_t> Indexes(const clsEmitChecker& check) {
  std::vector<int32_t> indexes;
  for (int p = 1; p <= check.PunchCount(); ++p) indexes.push_back(check.PunchControlIndex(p));
  return indexes;
}

struct EmitCase {
  const char* name;
  CourseOutline course;
  EmitCardOutline card;
  bool useDnf = false;
  bool ignoreMiss = false;
  // The number of missing controls, or 99 for a card with punches out of order. Zero alone does
  // not mean "OK": a finish unit that was not punched returns 0 with the text "DNF".
  int32_t returned = 0;
  QString result;
  // Start record first, race end last.
  std::vector<int32_t> indexes;
};

// Without the start record the first control punch becomes punch 1. Free-order matching skips
// punch 1, so code 31 there gets index 0 and its control counts as missing.
EmitCardOutline WithoutStartRecord(EmitCardOutline card) {
  card.startRecord = false;
  return card;
}

const std::vector<EmitCase>& Cases() {
  // The P number counts missing controls and is not a position: codes 31 and 33 on the course 31,
  // 32, 33 match controls 1 and 3, so control 2 is missing and the text is "P1". With only 31
  // punched, Check returns 2 either way, but useDnf turns the text into "DNF" and ignoreMiss into
  // "OK".
  static const std::vector<EmitCase> cases = {
      {"CleanRun", Controls({31, 32, 33}), Card({{31, 10}, {32, 20}, {33, 30}}), false, false, 0,
       "OK", {0, 1, 2, 3, -3}},
      {"MiddleControlMissing", Controls({31, 32, 33}), Card({{31, 10}, {33, 30}}), false, false, 1,
       "P1", {0, 1, 3, -3}},
      {"LastTwoMissingWithDnf", Controls({31, 32, 33}), Card({{31, 10}}), true, false, 2, "DNF",
       {0, 1, -3}},
      {"IgnoredMissingControls", Controls({31, 32, 33}), Card({{31, 10}}), false, true, 2, "OK",
       {0, 1, -3}},
      {"FinishUnitPunched", WithFinish(Controls({31, 32}), {90}),
       Card({{31, 10}, {32, 20}, {90, 25}}), false, false, 0, "OK", {0, 1, 2, -2, -3}},
      {"FinishUnitNotPunched", WithFinish(Controls({31, 32}), {90}),
       Card({{31, 10}, {32, 20}}), false, false, 0, "DNF", {0, 1, 2, -3}},
      {"LiftUpStart", LiftUp(Controls({31, 32, 33})),
       Card({{31, 10}, {32, 20}, {33, 30}}), false, false, 0, "OK", {-1, 1, 2, 3, -3}},
      {"FreeOrder", FreeOrder(Controls({31, 32, 33})), Card({{33, 10}, {31, 20}}), false,
       false, 1, "P1", {0, 3, 1, -3}},
      {"FreeOrderNeverTakesPunchOne", FreeOrder(Controls({31, 32, 33})),
       WithoutStartRecord(Card({{31, 10}, {32, 20}, {33, 30}})), false, false, 1, "P1",
       {0, 2, 3, -3}},
      {"PunchesOutOfOrderAreNotActivated", Controls({31, 32, 33}),
       Card({{31, 10}, {32, 5}, {33, 30}}), false, false, 99, "NO ACTIVATE", {0, 1, 2, 3, -3}},
      {"WeakBatteryMarkDoesNotStopTheTest", Controls({31, 32}),
       Card({{31, 10}, {99, 2}, {32, 20}}), false, false, 0, "OK", {0, 1, 0, 2, -3}},
  };
  return cases;
}

class EmitCheckerCases : public ::testing::TestWithParam<EmitCase> {};

TEST_P(EmitCheckerCases, MatchesPunchesAndGivesTheResult) {
  const EmitCase& c = GetParam();
  auto card = EmitCard(c.card);
  // A card that failed to decode would make the comparisons below meaningless, so the case stops
  // here and prints the decoding error.
  ASSERT_TRUE(card->IsValid()) << card->FillError().toStdString();
  clsEmitChecker check;
  EXPECT_EQ(check.Check(card, nullptr, MakeCourse(c.course), c.useDnf, c.ignoreMiss), c.returned);
  EXPECT_EQ(check.Result(), c.result);
  EXPECT_EQ(Indexes(check), c.indexes);
  EXPECT_NEAR(check.ReadTime(), c.card.raceEnd, kTolerance);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EmitCheckerCases, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmitChecker, ControlTimesAreCardTimes) {
  clsEmitChecker check;
  // The last punch is at minute 33 and the outline's race end falls five minutes later, which
  // gives the read time of 38. Control 0 is accepted and has no time, while control 4 lies beyond
  // the three controls and raises an error; punch indexes start at 1, so 0 raises one too.
  check.Check(EmitCard(Card({{31, 10}, {32, 20}, {33, 30}, {90, 33}})), nullptr,
              MakeCourse(WithFinish(Controls({31, 32, 33}), {90})), false, false);
  EXPECT_NEAR(check.ControlTime(1), AtMinute(10), kTolerance);
  EXPECT_NEAR(check.ControlTime(3), AtMinute(30), kTolerance);
  EXPECT_EQ(check.ControlTime(0), kNone);
  EXPECT_NEAR(check.FinishTime(), AtMinute(33), kTolerance);
  EXPECT_NEAR(check.ReadTime(), AtMinute(38), kTolerance);
  EXPECT_EQ(RuntimeErrorCode([&] { check.ControlTime(4); }),
            Platform::ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { check.PunchControlIndex(0); }),
            Platform::ErrorCode::SubscriptOutOfRange);
}

TEST(EmitChecker, RefusalsAreResults) {
  clsEmitChecker check;
  // Refusals come back as a return code and a text, not as an error. The second call reuses the
  // same checker and must replace the first text.
  EXPECT_EQ(check.Check(nullptr, nullptr, Course({31}), false, false), clsEmitChecker::kNoCard);
  EXPECT_EQ(check.Result(), QStringLiteral("READ PRIMARY CARD FIRST"));
  EXPECT_EQ(check.Check(EmitCard(Card({{31, 10}})), nullptr, nullptr, false, false),
            clsEmitChecker::kSettingError);
  EXPECT_EQ(check.Result(), QStringLiteral("SETTING ERROR"));
  EXPECT_TRUE(check.DisqDetail().isEmpty());
}

// A card without punches is never decoded; checked, it punched nothing.
TEST(EmitChecker, ACardWithoutPunchesIsCheckedAsPunchingNothing) {
  clsEmitChecker check;
  EXPECT_EQ(check.Check(std::make_shared<clsEmitCardData>(), nullptr, Course({31, 32}), false,
                        false),
            2);
  EXPECT_EQ(check.Result(), QStringLiteral("P2"));
  EXPECT_EQ(check.PunchCount(), 0);
  // One detail entry for each course control, even though nothing was punched.
  EXPECT_EQ(check.CheckDetail(0.5, 0.5).size(), 2u);
}

TEST(EmitChecker, BackupCardsCompleteACopyOfTheCard) {
  // Control 32 is only on the backup card. Merging must go into a new card: the primary keeps its
  // four punches, which are the start record, 31, 33 and the race end.
  auto primary = EmitCard(Card({{31, 10}, {33, 30}}));
  EmitCardOutline backupOutline = Card({{32, 20}});
  backupOutline.raceEnd = AtMinute(35);  // the same clock: activated at the same moment
  auto backup = std::make_shared<clsPhysicalCardData>();
  backup->SetEmitCardData(EmitCard(backupOutline));
  const PhysicalCardList backups = {backup};
  clsEmitChecker check;
  EXPECT_EQ(check.Check(primary, &backups, Course({31, 32, 33}), false, false), 0);
  EXPECT_EQ(check.Result(), QStringLiteral("OK"));
  EXPECT_NE(check.EmitCardData(), primary);
  EXPECT_EQ(primary->PunchCount(), 4);
}

// Merged backup cards give more punches than a card holds; the check's
// tables follow them.
TEST(EmitChecker, MergedCardsBeyondTheOldTablesAreChecked) {
  CourseOutline course;
  std::vector<std::pair<int, int>> first;
  std::vector<std::pair<int, int>> second;
  for (int i = 0; i < 150; ++i) {
    course.controls.push_back({31 + i % 200});
    first.push_back({31 + i % 200, 1 + 2 * i});
  }
  // The second card punches at even minutes and the first at odd ones, so the 300 punches
  // interleave without two at the same time.
  for (int i = 0; i < 150; ++i) second.push_back({100 + i % 100, 2 + 2 * i});
  EmitCardOutline primaryOutline = Card(first);
  EmitCardOutline backupOutline = Card(second);
  // By default the second race end would lie a minute later, since its last punch does; equal race
  // ends keep both cards on one clock.
  backupOutline.raceEnd = primaryOutline.raceEnd;
  auto backup = std::make_shared<clsPhysicalCardData>();
  backup->SetEmitCardData(EmitCard(backupOutline));
  const PhysicalCardList backups = {backup};
  clsEmitChecker check;
  EXPECT_EQ(check.Check(EmitCard(primaryOutline), &backups, MakeCourse(course), false, false), 0);
  EXPECT_GT(check.PunchCount(), 255);
  EXPECT_EQ(check.Result(), QStringLiteral("OK"));
}

}  // namespace
}  // namespace OrvikClient2
