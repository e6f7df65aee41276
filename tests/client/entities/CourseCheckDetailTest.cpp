/*
 * Punch cards are checked against courses by clsSIChecker and clsEmitChecker, and the detail list
 * and fault text left by each check are compared. Describe() turns the items into short strings,
 * so a whole list is compared together with its order. A checker keeps the result of its last
 * Check call, so CheckDetail and DisqDetail are read after it, and one checker can take a second
 * card. The Emit tests hand clock times to CheckDetail, while the SI test gets its start from the
 * runner or the card.
 */
#include <gtest/gtest.h>

#include "client/entities/clsEmitChecker.h"
#include "client/entities/clsRunnerData.h"
#include "client/entities/clsSIChecker.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "support/InstalledTexts.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CourseCheckTest;
namespace Texts = Common::basCommonFunction;

// "c<index>:<code>" a punch item, "u:<code>" a useless punch, "m<index>" a
// missing control.
QStringList Describe(const std::vector<clsCheckDetailItem>& items) {
  QStringList lines;
  for (const auto& item : items) {
    // A missing control has no punch behind it, so its code and punch index must both be -1. These
    // expectations run inside the helper and so guard each list it describes.
    if (item.NoPunchFlag) {
      EXPECT_EQ(item.UnitCode, -1);
      EXPECT_EQ(item.PunchIndex, -1);
      lines << QStringLiteral("m%1").arg(item.ControlIndex);
    } else if (item.UselessPunchFlag) {
      // A useless punch belongs to no control, which the index 0 stands for.
      EXPECT_EQ(item.ControlIndex, 0);
      lines << QStringLiteral("u:%1").arg(item.UnitCode);
    } else {
      // Negative indexes are points that are not controls: -2 is the finish, as in c-2:90, and -3
      // the Emit race end, as in c-3:250.
      lines << QStringLiteral("c%1:%2").arg(item.ControlIndex).arg(item.UnitCode);
    }
  }
  return lines;
}

// Looked up at each call, while a test runs and the fixture exists, and not once during static
// initialisation.
QString Separator() { return Texts::GetResourceText(QStringLiteral("RES_CLIENT_TOTEN")); }

class CourseCheckDetailTest : public ::testing::Test {
 protected:
  InstalledTexts texts;
};

// The detail strings use the Describe() notation. With no faults the joined text is empty, so
// DisqDetail must be empty too.
struct DetailCase {
  const char* name;
  CourseOutline course;
  SICardOutline card;
  QStringList detail;
  QStringList faults;  // joined by the list separator
};


TEST_F(CourseCheckDetailTest, SIListAndFaultText) {
  const QString code2 = QStringLiteral("32");
  // SIRun adds a finish record with code 9999, which does not satisfy a course whose finish has
  // code 90. In the gap case, 34 fits control 4, so 40 and 41 are reported as wrong punches for
  // controls 1 and 2, and control 3, with no punch left for it, as not punched. The finish record
  // u:9999 stands before m2 but is not named as a wrong punch: both faults there are plain missing
  // controls.
  const std::vector<DetailCase> cases = {
      {"WrongPunchStandsBeforeTheMissingControl", Controls({31, 32, 33}), SIRun({31, 45, 33}),
       {"c1:31", "u:45", "m2", "c3:33"},
       {Texts::GetMissPunchMessage(2, code2, 45)}},
      {"MissingControl", Controls({31, 32, 33}), SIRun({31, 33}), {"c1:31", "m2", "c3:33"},
       {Texts::GetNoPunchMessage(2, code2)}},
      {"ExtraPunchAfterTheLastControlIsNotListed", Controls({31, 32, 33}), SIRun({31, 32, 33, 45}),
       {"c1:31", "c2:32", "c3:33"}, {}},
      {"MissingFinishPunch", WithFinish(Controls({31, 32}), {90}), SIRun({31, 32}),
       {"c1:31", "c2:32", "m-2"}, {Texts::GetNoFinishMessage()}},
      {"PunchedFinish", WithFinish(Controls({31, 32}), {90}), SIRun({31, 32, 90}),
       {"c1:31", "c2:32", "c-2:90"}, {}},
      {"FinishRecordStandsBeforeTheFirstMissingControl", Controls({31, 32, 33}), SIRun({31}),
       {"c1:31", "u:9999", "m2", "m3"},
       {Texts::GetNoPunchMessage(2, code2), Texts::GetNoPunchMessage(3, QStringLiteral("33"))}},
      {"ControlsAfterAGapAreFilledUp", Controls({31, 32, 33, 34}), SIRun({40, 41, 34}),
       {"u:40", "m1", "u:41", "m2", "m3", "c4:34"},
       {Texts::GetMissPunchMessage(1, QStringLiteral("31"), 40),
        Texts::GetMissPunchMessage(2, code2, 41), Texts::GetNoPunchMessage(3, QStringLiteral("33"))}},
      {"FreeOrderHasNoMissingItems", FreeOrder(Controls({31, 32, 33})), SIRun({33, 45, 31}),
       {"c3:33", "u:45", "c1:31"}, {Texts::GetNoPunchMessage(2, code2)}},
  };
  for (const DetailCase& c : cases) {
    SCOPED_TRACE(c.name);
    clsSIChecker check;
    check.Check(SICard(c.card), nullptr, MakeCourse(c.course), nullptr, false, false, false);
    EXPECT_EQ(Describe(check.CheckDetail()), c.detail);
    EXPECT_EQ(check.DisqDetail(), c.faults.join(Separator()));
    EXPECT_EQ(Describe(check.CheckDetail()), c.detail) << "a second call gives the same list";
  }
}

TEST_F(CourseCheckDetailTest, TextsNameTheControlByItsOrderAndCodes) {
  CourseOutline course = Controls({31, 32, 33});
  // The outer index is 0-based, so this gives control 2 a second accepted code, which the text
  // shows as 32/132.
  course.controls[1].push_back(132);
  clsSIChecker check;
  check.Check(SICard(SIRun({31, 45, 33})), nullptr, MakeCourse(course), nullptr, false, false,
              false);
  EXPECT_EQ(check.DisqDetail(),
            QStringLiteral("Wrong punch at the 2nd control (32/132, punched 45), control 2"));
}

TEST_F(CourseCheckDetailTest, SITimesAreSinceTheStart) {
  SICardOutline card;
  // The card starts at 10:01 and the runner at 10:00, so the result shows which start was used:
  // the punch at 10:25:30 gives 0:25:30 with the runner and 0:24:30 from the card alone.
  card.start = Hms(10, 1, 0);
  card.punches = {Punch{31, Hms(10, 25, 30)}};
  auto runner = std::make_shared<clsRunnerData>();
  RunnerComputedValues values;
  values.StartTime = Hms(10, 0, 0);
  runner->setComputedValues(values);

  clsSIChecker check;
  check.Check(SICard(card), nullptr, Course({31}), runner, false, false, false);
  auto items = check.CheckDetail();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0].CheckHour, Hms(10, 25, 30), kTolerance);
  EXPECT_NEAR(items[0].CheckTime, Hms(0, 25, 30), kTolerance);
  EXPECT_EQ(items[0].CardTime, kNone);
  // The card text puts the start record ahead of the punches, so the single punch is the second
  // entry.
  EXPECT_EQ(items[0].PunchIndex, 2);

  // Without a runner: from the card's start; without either, none.
  check.Check(SICard(card), nullptr, Course({31}), nullptr, false, false, false);
  EXPECT_NEAR(check.CheckDetail()[0].CheckTime, Hms(0, 24, 30), kTolerance);
  card.start = kNone;
  check.Check(SICard(card), nullptr, Course({31}), nullptr, false, false, false);
  EXPECT_EQ(check.CheckDetail()[0].CheckTime, kNone);
}

TEST_F(CourseCheckDetailTest, EmitTimesOfDayMustRiseBeforeMidnight) {
  EmitCardOutline card;
  // The codes follow the course, but the card times step back from 0:05 to 0:03.
  card.punches = {Punch{31, Hms(0, 2, 0)}, Punch{32, Hms(0, 5, 0)}, Punch{33, Hms(0, 3, 0)}};
  clsEmitChecker check;
  ASSERT_EQ(check.Check(EmitCard(card), nullptr, Course({31, 32, 33}), false, false),
            clsEmitChecker::kNoActivate);
  const auto items = check.CheckDetail(Hms(10, 0, 0), Hms(10, 1, 0));
  EXPECT_EQ(Describe(items), QStringList({"c1:31", "c2:32", "c3:33"}));
  // The first argument is the time of day at card time 0 and the second the start: 10:00 + 0:03 =
  // 10:03, and 10:03 - 10:01 = 0:02.
  EXPECT_NEAR(items[2].CheckHour, Hms(10, 3, 0), kTolerance);
  EXPECT_NEAR(items[2].CheckTime, Hms(0, 2, 0), kTolerance);
  EXPECT_NEAR(items[2].CardTime, Hms(0, 3, 0), kTolerance);
  // Item 1 would be at 10:05, later than the 10:03 that follows it. Item 0 would be at 10:02,
  // before 10:03, yet it must lose its times as well.
  for (int i : {0, 1}) {
    EXPECT_EQ(items[i].CheckHour, kNone) << i;
    EXPECT_EQ(items[i].CheckTime, kNone) << i;
  }

  // A punch whose time of day passes midnight loses its times.
  clsEmitChecker late;
  // With card time 0 at 23:58 the first punch falls exactly on midnight, 23:58 + 0:02 = 24:00, and
  // the second at 24:03, so neither keeps a time of day.
  card.punches = {Punch{31, Hms(0, 2, 0)}, Punch{32, Hms(0, 5, 0)}};
  late.Check(EmitCard(card), nullptr, Course({31, 32, 33}), false, false);
  const auto lateItems = late.CheckDetail(Hms(23, 58, 0), Hms(23, 50, 0));
  EXPECT_EQ(Describe(lateItems), QStringList({"c1:31", "c2:32", "m3"}));
  EXPECT_EQ(lateItems[1].CheckHour, kNone);
  EXPECT_EQ(lateItems[0].CheckHour, kNone);
}

TEST_F(CourseCheckDetailTest, EmitRaceEndIsListedOnlyOnAFreeOrderCourse) {
  EmitCardOutline card;
  card.punches = {Punch{32, Hms(0, 2, 0)}, Punch{31, Hms(0, 5, 0)}};
  // In free order both punches count although 32 comes before 31, and the race end closes the
  // list. The same card on the ordered course lists neither the later 31 nor the race end.
  CourseOutline free = FreeOrder(Controls({31, 32}));
  clsEmitChecker check;
  check.Check(EmitCard(card), nullptr, MakeCourse(free), false, false);
  EXPECT_EQ(Describe(check.CheckDetail(0.5, 0.5)), QStringList({"c2:32", "c1:31", "c-3:250"}));
  EXPECT_TRUE(check.DisqDetail().isEmpty());

  // In course order the first fitting path wins: 32 as the second control.
  check.Check(EmitCard(card), nullptr, Course({31, 32}), false, false);
  EXPECT_EQ(Describe(check.CheckDetail(0.5, 0.5)), QStringList({"m1", "c2:32"}));
}

}  // namespace
}  // namespace OrvikClient2
