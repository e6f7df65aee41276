/*
 * Checks how a runner record answers for its identity, names, course and class links, groups,
 * categories, times and flags, using a fake event in place of real data. A fixture builds a small
 * event with one runner who is still out, and each test then changes that runner through its
 * setters and reads the result back. Settings, courses, classes and the clock live in the fake
 * event, so a test that changes them there alters what the runner reports. Misuse of an index is
 * expected to surface as a coded runtime error, which a small helper turns into a boolean.
 */
#include <gtest/gtest.h>

#include "FakeMainData.h"
#include "client/entities/RunnerSearchTexts.h"
#include "common/basCommonFunctionResources.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::Testing {
namespace {

// Gives true only if the call throws the platform error with the subscript code. A call that
// returns normally, or throws that error with another code, gives false, while an exception of
// another type escapes and fails the test.
bool SubscriptError(const std::function<void()>& call) {
  try {
    call();
  } catch (const Platform::RuntimeError& error) {
    return error.code() == Platform::ErrorCode::SubscriptOutOfRange;
  }
  return false;
}

// Googletest builds a new fixture for every test, so changes to the runner or the event never
// reach the next one. The class is created with its course and the runner with its class, which
// fixes the order in the setup.
class RunnerDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.AddPoint(QStringLiteral("P1"), 101);
    data.AddPoint(QStringLiteral("P2"), 102);
    course = data.AddCourse(QStringLiteral("A"));
    classData = data.AddClass(QStringLiteral("M21"), course);
    runner = data.AddRunner(123, classData, StillOut(kTenOClock));
  }

  // Declared first and so destroyed last: the pointers below let go of their records before the
  // event goes away.
  FakeMainData data;
  std::shared_ptr<clsCourseData> course;
  std::shared_ptr<clsClassData> classData;
  std::shared_ptr<clsRunnerData> runner;
};

TEST_F(RunnerDataTest, IdentityFollowsTheStartNumber) {
  EXPECT_EQ(runner->ObjectId(), QStringLiteral("RUNNER_123"));
  runner->setStartNumber(124);
  EXPECT_EQ(runner->ObjectId(), QStringLiteral("RUNNER_124"));
  runner->setStartNumber(-5);
  // A negative number keeps its sign in the id.
  EXPECT_EQ(runner->ObjectId(), QStringLiteral("RUNNER_-5"));
  runner->setStartNumber(12);
  EXPECT_EQ(runner->StartNumberToString(), QStringLiteral("12"));
  // The zeros in the format set the least number of digits and the brackets are copied, so 12
  // becomes (012).
  EXPECT_EQ(runner->StartNumberToString(QStringLiteral("(000)")), QStringLiteral("(012)"));
  // An age that was never set prints as empty text. Comparing with QString() accepts both null and
  // empty strings, so it does not tell them apart.
  EXPECT_EQ(runner->AgeToString(), QString());
  runner->setAge(35);
  EXPECT_EQ(runner->AgeToString(QStringLiteral("000")), QStringLiteral("035"));
}

TEST_F(RunnerDataTest, NameFormsFollowTheEventDefaults) {
  runner->setRunnerName1(QStringLiteral("Aino"));
  runner->setRunnerName2(QStringLiteral("AINO"));
  runner->setClubName1(QStringLiteral("OK"));
  runner->setClubName2(QStringLiteral("Orienteering Klubb"));
  runner->setCountryName1(QStringLiteral("FIN"));
  runner->setCountryName2(QStringLiteral("Finland"));
  // Only setting 2 picks the second form; 0 and 1 both give the first.
  for (int setting : {0, 1, 2}) {
    data.runnerNameDefault = data.clubNameDefault = data.countryNameDefault = setting;
    const bool second = setting == 2;
    EXPECT_EQ(runner->RunnerName(), second ? runner->RunnerName2() : runner->RunnerName1());
    EXPECT_EQ(runner->ClubName(), second ? runner->ClubName2() : runner->ClubName1());
    EXPECT_EQ(runner->CountryName(), second ? runner->CountryName2() : runner->CountryName1());
  }
}

// A name set again to the text it holds keeps the search texts made of it;
// a new one is taken and searched anew, an empty text over none too.
TEST_F(RunnerDataTest, ANameSetToWhatItHoldsKeepsTheSearchTexts) {
  runner->setClubName1(QStringLiteral("OK"));
  const quint64 made = runner->SearchTexts().Serial();
  runner->setClubName1(QStringLiteral("OK"));
  EXPECT_EQ(runner->SearchTexts().Serial(), made);
  runner->setClubName1(QStringLiteral("IK"));
  EXPECT_NE(runner->SearchTexts().Serial(), made);
  EXPECT_EQ(runner->ClubName1(), QStringLiteral("IK"));
  runner->setCountryName2(QString());
  // Null and empty strings compare equal in Qt, so a setter that skipped equal texts by == alone
  // would leave the null in place. Hence the isNull check.
  runner->setCountryName2(QStringLiteral(""));
  EXPECT_FALSE(runner->CountryName2().isNull());
  runner->setPhoneNumber(QStringLiteral("+47 1"));
  runner->setPhoneNumber(QStringLiteral("+47 2"));
  EXPECT_EQ(runner->PhoneNumber(), QStringLiteral("+47 2"));
}

TEST_F(RunnerDataTest, EffectiveCourseAndLinksThatWereDropped) {
  EXPECT_EQ(runner->CourseData(), course.get());
  EXPECT_EQ(runner->ClassName(), QStringLiteral("M21"));
  auto own = data.AddCourse(QStringLiteral("B-Short"));
  // Until now the course came through the class; a course of the runner's own takes precedence
  // over it.
  runner->setSpecificCourseData(own);
  EXPECT_EQ(runner->CourseName(), QStringLiteral("B-Short"));
  EXPECT_EQ(runner->CourseShortName(), QStringLiteral("Short"));

  // With no class or course linked, the getters must still answer with null, empty text or false.
  clsRunnerData loose;
  EXPECT_EQ(loose.CourseData(), nullptr);
  EXPECT_EQ(loose.CourseName(), QString());
  EXPECT_EQ(loose.ClassName(), QString());
  EXPECT_FALSE(loose.TimeOverFlag());
  EXPECT_FALSE(loose.RankFixFlag());

  // A reload drops the old records: links read as none instead of dangling.
  own.reset();
  // Both the local pointer and the list entry have to go, as either one would keep the course
  // alive. The runner then falls back to the course of its class.
  data.courses.Remove(QStringLiteral("COURSE_B-Short"));
  EXPECT_EQ(runner->SpecificCourseData(), nullptr);
  EXPECT_EQ(runner->CourseData(), course.get());
}

TEST_F(RunnerDataTest, GroupMembersAndCategories) {
  // The separator is read from the resources, so the expected texts hold whatever its wording is.
  const QString separator =
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_TOTEN"));
  runner->setRunnerName1(QStringLiteral("Lead"));
  EXPECT_EQ(runner->GroupMemberAllName(), QString());
  EXPECT_EQ(runner->RunnerNameWithGroupMemberAllName(), QStringLiteral("Lead"));
  runner->setGroupMemberName(1, QStringLiteral("A"));
  runner->setGroupMemberName(2, QStringLiteral("B"));
  EXPECT_EQ(runner->GroupMemberAllName(), QStringLiteral("A") + separator + QStringLiteral("B"));
  EXPECT_EQ(
      runner->RunnerNameWithGroupMemberAllName(),
      QStringLiteral("Lead") + separator + QStringLiteral("A") + separator + QStringLiteral("B"));
  // Setting member 5 stretches the count from 2 to 5 and leaves 3 and 4 empty. Reading index 0 or
  // one past the count gives empty text, and only a negative index throws.
  runner->setGroupMemberName(5, QStringLiteral("E"));
  EXPECT_EQ(runner->GroupMemberCount(), 5);
  EXPECT_EQ(runner->GroupMemberName(3), QString());
  EXPECT_EQ(runner->GroupMemberName(0), QString());
  EXPECT_EQ(runner->GroupMemberName(9), QString());
  EXPECT_TRUE(SubscriptError([&] { runner->GroupMemberName(-1); }));
  runner->setGroupMemberCount(1);
  EXPECT_EQ(runner->GroupMemberAllName(), QStringLiteral("A"));

  auto first = data.AddCategory(QStringLiteral("Veteran"));
  auto second = data.AddCategory(QStringLiteral("Local"));
  // Index 0 and index 1 reach the same category, so filling 0 and 2 makes a count of 2.
  runner->setCategoryData(0, first);
  runner->setCategoryData(2, second);
  EXPECT_EQ(runner->CategoryDataCount(), 2);
  EXPECT_EQ(runner->CategoryName(0), runner->CategoryName(1));
  EXPECT_EQ(runner->CategoryName(2), QStringLiteral("Local"));
  EXPECT_EQ(runner->CategoryData(3), nullptr);
  EXPECT_EQ(runner->RankInCategory(3), 0);
  runner->setRankInCategory(2, 4);
  EXPECT_EQ(runner->RankInCategory(2), 4);
  // Reading a rank past the count gives 0, but writing one throws, and so does writing a gross
  // rank at index 0.
  EXPECT_TRUE(SubscriptError([&] { runner->setRankInCategory(3, 1); }));
  EXPECT_TRUE(SubscriptError([&] { runner->setRankInCategoryGross(0, 1); }));
  // Shrinking the count drops the second category's rank of 4, which then reads as 0.
  runner->setCategoryDataCount(1);
  EXPECT_EQ(runner->RankInCategory(2), 0);
}

TEST_F(RunnerDataTest, MultiDayEntryIdAndPenalty) {
  // Blanks and leading zeros go when the rest is a number, so " 007 " becomes 7; A07 is not a
  // number and stays as typed.
  runner->setMultiDayEntryId(QStringLiteral(" 007 "));
  EXPECT_EQ(runner->MultiDayEntryId(), QStringLiteral("7"));
  runner->setMultiDayEntryId(QStringLiteral("A07"));
  EXPECT_EQ(runner->MultiDayEntryId(), QStringLiteral("A07"));

  struct PenaltyCase {
    double startListStart;
    double penalty;
    double expected;
  };
  // Times are fractions of a day, so six hours is 0.25. In the first row 0.30 is above that and
  // 0.01 after the start of 0.29, so the difference is the penalty. In the last row the gap is
  // 0.29, again above 0.25, so 0.30 stands as it is.
  const PenaltyCase cases[] = {
      {0.29, 0.30, 0.01},     // typed as a clock time after the start
      {0.29, 0.20, 0.20},     // six hours or less: a duration
      {kNoTime, 0.30, 0.30},  // no start-list start
      {0.01, 0.30, 0.30},     // more than six hours after the start: a duration
  };
  for (const PenaltyCase& c : cases) {
    // The runner is shared by all rows, so the start is set again before each penalty that is
    // judged against it.
    runner->SetStartListStartTime(c.startListStart, 0);
    runner->SetPenaltyTime(c.penalty, 250);
    // 0.30 minus 0.29 is not exact in binary floating point, hence the tolerance.
    EXPECT_NEAR(runner->PenaltyTime(), c.expected, 1e-12);
    EXPECT_EQ(runner->PenaltyMilliSec(), 250);
  }
}

TEST_F(RunnerDataTest, TimingSourcesAreStoredUnchanged) {
  // The arguments are result, record time and its milliseconds, then finish time and its
  // milliseconds. Here 37800 s is 10:30, which is 1800 s after ten o'clock.
  runner->SetPrimaryTime(QStringLiteral("OK"), Seconds(1800), 10, Seconds(37800), 20);
  runner->SetSecondaryTime(QStringLiteral("?"), Seconds(1801), 11, Seconds(37801), 21);
  runner->SetBackupTime(QStringLiteral("DNF"), -1.0, 0, -1.0, 0);
  runner->SetCompulsoryTime(QStringLiteral("DNS"), -1.0, 0, -1.0, 0);
  runner->SetPrimaryExclusionTime(Seconds(60));
  EXPECT_EQ(runner->PrimaryResult(), QStringLiteral("OK"));
  EXPECT_EQ(runner->PrimaryRecordMilliSec(), 10);
  EXPECT_EQ(runner->PrimaryFinishTime(), Seconds(37800));
  EXPECT_EQ(runner->SecondaryFinishMilliSec(), 21);
  EXPECT_EQ(runner->BackupResult(), QStringLiteral("DNF"));
  EXPECT_EQ(runner->CompulsoryRecordTime(), -1.0);
  EXPECT_EQ(runner->PrimaryExclusionTime(), Seconds(60));
  EXPECT_EQ(runner->SecondaryExclusionTime(), 0.0);
  EXPECT_EQ(data.statusChecks, 0);  // storing alone never recomputes
}

TEST_F(RunnerDataTest, IntermediateTimesRefileAndTrackTheFurthestPoint) {
  EXPECT_EQ(runner->IntermediateTime(0), 0.0);
  EXPECT_EQ(runner->IntermediateRank(0), 0);
  // The event has two points, so 3 is out of range. Index 0 can be read as zero but not written.
  EXPECT_TRUE(SubscriptError([&] { runner->IntermediateTime(3); }));
  EXPECT_TRUE(SubscriptError([&] { runner->setIntermediateTime(0, 0.5); }));

  clsInterTimeList& first = *classData->IntermediateTimeList(1);
  clsInterTimeList& second = *classData->IntermediateTimeList(2);
  runner->setIntermediateTime(1, Seconds(kTenOClock + 600));
  runner->setIntermediateTime(2, Seconds(kTenOClock + 1200));
  EXPECT_EQ(runner->IntermediateCheckCount(), 2);
  EXPECT_EQ(first.Count(), 1);
  EXPECT_EQ(second.Count(), 1);

  runner->setIntermediateTime(2, 0.0);  // deleting the furthest point
  // The check count is the number of the furthest point with a time, so it falls back to 1 once
  // point 2 is cleared.
  EXPECT_EQ(runner->IntermediateCheckCount(), 1);
  EXPECT_EQ(second.Count(), 0);
  runner->setIntermediateTime(1, 0.0);
  EXPECT_EQ(runner->IntermediateCheckCount(), 0);
  EXPECT_EQ(first.Count(), 0);

  // A time before the start has no record time at the point.
  runner->setIntermediateTime(1, Seconds(kTenOClock - 60));
  EXPECT_EQ(runner->IntermediateRecordTime(1), kNoRecordTime);
  EXPECT_EQ(runner->IntermediateRecordTimeToString(1), QString());

  // A class change takes the runner out of its lists and files it again.
  runner->setIntermediateTime(2, Seconds(kTenOClock + 1200));
  // Removal comes before the class change, while the runner still belongs to the class whose lists
  // hold it. It resets the check count but keeps the times, which is why filing under the new
  // class brings the count back to 2 without setting them again.
  runner->RemoveFromIntermediateTimeLists();
  EXPECT_EQ(runner->IntermediateCheckCount(), 0);
  EXPECT_EQ(first.Count() + second.Count(), 0);
  auto other = data.AddClass(QStringLiteral("M35"), course);
  runner->setClassData(other);
  runner->AddToIntermediateTimeLists();
  EXPECT_EQ(runner->IntermediateCheckCount(), 2);
  EXPECT_EQ(other->IntermediateTimeList(1)->Count() + other->IntermediateTimeList(2)->Count(), 2);
  EXPECT_TRUE(other->IntermediateTimeListRefreshedFlag());
}

TEST_F(RunnerDataTest, TimeOverAndRankFixFlags) {
  data.Refile(*runner, Finished(kTenOClock, 3600, 0));
  EXPECT_FALSE(runner->TimeOverFlag());
  classData->setLimitTime(Seconds(3600));
  EXPECT_FALSE(runner->TimeOverFlag());  // equal without milliseconds is within the limit
  // One millisecond over the limit of 3600 s is enough to be over time.
  data.Refile(*runner, Finished(kTenOClock, 3600, 1));
  EXPECT_TRUE(runner->TimeOverFlag());

  // The net time of 3000 s is within the limit and the gross time of 3700 s is not, so the flag
  // depends on whether the event checks gross times.
  RunnerComputedValues gross = Finished(kTenOClock, 3000);
  gross.GrossRecordTime = Seconds(3700);
  data.Refile(*runner, gross);
  EXPECT_FALSE(runner->TimeOverFlag());
  data.checkGrossTimeOver = true;
  EXPECT_TRUE(runner->TimeOverFlag());
  data.checkGrossTimeOver = false;

  classData->setFinishTimeLimit(Seconds(kTenOClock + 2900));
  EXPECT_TRUE(runner->TimeOverFlag());  // finished after the class's finish limit

  classData->setFinishTimeLimit(kNoTime);
  // This runner started 100 s after ten, so at 3200 s past ten it has been out for 3100 s. That is
  // more than the 3000 s of the finished runner, whose rank it can no longer beat.
  auto out = data.AddRunner(2, classData, StillOut(kTenOClock + 100));
  data.Refresh(Seconds(kTenOClock + 3200));  // rank fix at 3100 s
  EXPECT_TRUE(runner->RankFixFlag());
  // Moving the clock back lifts the flag, so it follows the latest refresh. At 3000 s out the
  // other runner could still tie.
  data.Refresh(Seconds(kTenOClock + 3100));  // rank fix at exactly the record time
  EXPECT_FALSE(runner->RankFixFlag());
  EXPECT_FALSE(out->RankFixFlag());
}

}  // namespace
}  // namespace OrvikClient2::Testing
