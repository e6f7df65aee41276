/*
 * Checks what a class works out from its runners: the time limit taken as a percentage of the
 * winner's time, the record time up to which places are final, and the clock time at which a place
 * becomes final. The fixture builds one class on one course in fake main data. Tests add or refile
 * runners with prepared results and then either call the limit step directly or refresh everything
 * for a chosen base time. Expected values are written in seconds and converted to fractions of a
 * day. The last test covers texts, lookups and a course that has been dropped.
 */
#include <gtest/gtest.h>

#include "FakeMainData.h"

namespace OrvikClient2::Testing {
namespace {

class ClassDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    course = data.AddCourse(QStringLiteral("A"));
    classData = data.AddClass(QStringLiteral("M21"), course);
  }

  FakeMainData data;
  std::shared_ptr<clsCourseData> course;
  std::shared_ptr<clsClassData> classData;
};

struct PercentLimitCase {
  const char* name;
  double winnerSeconds;
  OrvikRoundType roundType;
  double unitSeconds;
  double expectedSeconds;
};

TEST_F(ClassDataTest, PercentLimitFollowsWorkedExamples) {
  // 31:07 is 1867 seconds, and 150 % of it is 2800.5, or 46.675 minutes: up and off give 47, down
  // gives 46. The halfway case is 1860 * 1.5 / 60 = 46.5 and must give 47, not the even 46. For
  // 1800 the quotient is exactly 45, and inexact day fractions must not push it to 46 or 44.
  const std::vector<PercentLimitCase> cases = {
      {"31:07 at 150 %, round up", 1867, ortRoundUp, 60, 47 * 60},
      {"31:07 at 150 %, round off", 1867, ortRoundOff, 60, 47 * 60},
      {"31:07 at 150 %, round down", 1867, ortRoundDown, 60, 46 * 60},
      {"31:07 at 150 %, no rounding", 1867, ortNone, 60, 2800.5},
      {"31:07 at 150 %, unit 0", 1867, ortRoundUp, 0, 2800.5},
      {"halfway quotient rounds off upward", 1860, ortRoundOff, 60, 47 * 60},
      {"exact multiple stays under round up", 1800, ortRoundUp, 60, 45 * 60},
      {"exact multiple stays under round down", 1800, ortRoundDown, 60, 45 * 60},
      {"exact multiple stays under round off", 1800, ortRoundOff, 60, 45 * 60},
  };
  classData->setLimitPercent(150);
  // The time of 0 is only a start value; each case refiles this runner with its own winning time
  // before calculating.
  auto winner = data.AddRunner(1, classData, Finished(kTenOClock, 0));
  for (const PercentLimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    classData->setLimitRoundType(c.roundType);
    classData->setLimitRoundUnit(Seconds(c.unitSeconds));
    data.Refile(*winner, Finished(kTenOClock, c.winnerSeconds));
    classData->CalculateLimitPercentTime();
    EXPECT_EQ(classData->FirstPlaceRecordTime(), Seconds(c.winnerSeconds));
    EXPECT_NEAR(classData->LimitPercentTime() * 86400, c.expectedSeconds, 1e-6);
    if (c.unitSeconds != 0 && c.roundType != ortNone) {
      // Compared exactly, unlike the line above: a rounded limit has to be a whole number of units
      // times the unit, with no remainder from the day fraction.
      EXPECT_EQ(classData->LimitPercentTime(),
                (c.expectedSeconds / c.unitSeconds) * Seconds(c.unitSeconds));
    }
  }
  EXPECT_EQ(classData->LimitPercentToString(), QStringLiteral("150%"));
  EXPECT_EQ(classData->LimitPercentTimeToString(), QStringLiteral("0:45:00"));
}

TEST_F(ClassDataTest, WithoutWinnerThereIsNoPercentLimit) {
  classData->setLimitPercent(150);
  RunnerComputedValues disqualified = Finished(kTenOClock, 1800);
  disqualified.DisqualifyFlag = true;
  // Without a ranking place the runner cannot be the winner, although a record time of 1800
  // seconds is present.
  disqualified.RankingPlaceFlag = false;
  disqualified.BasicResult = QStringLiteral("DISQ");
  data.AddRunner(1, classData, disqualified);
  classData->CalculateLimitPercentTime();
  EXPECT_EQ(classData->FirstPlaceRecordTime(), kNoRecordTime);
  EXPECT_EQ(classData->LimitPercentTime(), kNoTime);
  EXPECT_EQ(classData->LimitPercentTimeToString(), QStringLiteral("-:--:--"));
  EXPECT_FALSE(classData->LimitPercentTimeFixed());

  // With a percentage set, the limit stays open until there is a winner. With 0 there is nothing
  // to wait for, so it counts as final even though nobody has won.
  classData->setLimitPercent(0);
  classData->CalculateLimitPercentTime();
  EXPECT_TRUE(classData->LimitPercentTimeFixed());
  EXPECT_EQ(classData->LimitPercentToString(), QStringLiteral("-"));
}

TEST_F(ClassDataTest, ResultListUnchangedSkipsTheLimitStep) {
  classData->setLimitPercent(150);
  data.AddRunner(1, classData, Finished(kTenOClock, 1800));
  // With the flag off the step returns without looking for a winner, so the first place time keeps
  // its initial value despite the finisher.
  classData->setResultListRefreshedFlag(false);
  classData->CalculateLimitPercentTime();
  EXPECT_EQ(classData->FirstPlaceRecordTime(), kNoRecordTime);
}

TEST_F(ClassDataTest, RankFixRecordTimeAndPercentLimitFixed) {
  classData->setLimitPercent(150);
  data.AddRunner(1, classData, Finished(kTenOClock, 1800));
  data.Refresh(Seconds(kTenOClock + 3600));
  // Nobody is out any more, so there is no time bound on the places, and the type reads "all".
  EXPECT_EQ(classData->RankFixRecordTime(), kNoTime);
  EXPECT_EQ(classData->RankFixRecordTimeTypeToString(), QStringLiteral("all"));
  EXPECT_TRUE(classData->LimitPercentTimeFixed());

  // This runner starts 30 minutes after ten. At the base time of eleven he has been out for 1800
  // seconds, so anyone with a faster time can no longer be overtaken.
  auto out = data.AddRunner(2, classData, StillOut(kTenOClock + 1800));
  data.Refresh(Seconds(kTenOClock + 3600));
  EXPECT_NEAR(classData->RankFixRecordTime() * 86400, 1800, 1e-6);
  EXPECT_EQ(classData->RankFixRecordTimeTypeToString(), QStringLiteral("normal"));
  // Now he has been out for 3500 - 1800 = 1700 seconds, less than the winner's 1800.
  data.Refresh(Seconds(kTenOClock + 3500));
  EXPECT_FALSE(classData->LimitPercentTimeFixed());  // the runner out may still beat the winner

  data.Refresh(Seconds(kTenOClock + 1000));  // base time before the last start
  EXPECT_EQ(classData->RankFixRecordTime(), kNoRecordTime);
  EXPECT_EQ(classData->RankFixRecordTimeTypeToString(), QStringLiteral("none"));

  out->setNotCompeteFlag(true);
  data.Refresh(Seconds(kTenOClock + 3600));
  EXPECT_EQ(classData->RankFixRecordTime(),
            kNoTime);  // only runners outside the competition are out

  out->setNotCompeteFlag(false);
  course->setControlCount(1);
  // One control makes two legs, the first of them untimed. Time on such a leg does not count, so
  // the time since the start says nothing about the record time, and no bound is given.
  course->SetNoTimingLeg({true, false});
  data.Refresh(Seconds(kTenOClock + 3600));
  EXPECT_EQ(classData->RankFixRecordTime(), kNoRecordTime);
}

TEST_F(ClassDataTest, SettlementTimes) {
  // The negative results are codes, not times. Here -1 is the winner's answer for a class without
  // runners; below, -2 means that no time can be given yet and -3 that the place is already
  // settled.
  EXPECT_EQ(classData->WinnerSettlementTime(), -1.0);
  EXPECT_EQ(classData->RankSettlementTime(1), -3.0);
  auto out = data.AddRunner(9, classData, StillOut(kTenOClock + 600));
  data.Refresh(Seconds(kTenOClock + 600));
  EXPECT_EQ(classData->WinnerSettlementTime(), -2.0);

  std::vector<std::shared_ptr<clsRunnerData>> finishers;
  for (int i = 0; i < 4; ++i)
    finishers.push_back(data.AddRunner(1 + i, classData, Finished(kTenOClock, 1800 + 60 * i)));
  data.Refresh(Seconds(kTenOClock + 1900));  // rank fix 1300 s: nobody settled yet
  // A place is settled once the last starter has been out as long as that place's time: start at
  // 600 plus 1800 gives 2400 seconds after ten for the winner, and 600 plus 1860 gives 2460 for
  // second place.
  EXPECT_NEAR(classData->WinnerSettlementTime() * 86400, kTenOClock + 600 + 1800, 1e-6);
  EXPECT_NEAR(classData->RankSettlementTime(2) * 86400, kTenOClock + 600 + 1860, 1e-6);
  EXPECT_EQ(classData->RankSettlementTime(5), -2.0);

  // The runner has been out for 1830 seconds, which is past 1800 but short of 1860.
  data.Refresh(Seconds(kTenOClock + 600 + 1830));  // the winner is settled, second place not
  EXPECT_EQ(classData->WinnerSettlementTime(), -3.0);
  EXPECT_EQ(classData->RankSettlementTime(1), -3.0);
  EXPECT_GT(classData->RankSettlementTime(2), 0.0);

  RunnerComputedValues noStart = StillOut(0);
  // Without a start time there is no telling how long this runner has been out, so no settlement
  // time can be worked out for second place.
  noStart.StartTime = kNoTime;
  data.Refile(*out, noStart);
  data.Refresh(Seconds(kTenOClock + 1900));
  EXPECT_EQ(classData->RankSettlementTime(2), -2.0);

  // With the last runner in, nothing can change any more, and even fifth place is settled.
  data.Refile(*out, Finished(kTenOClock, 2400));
  data.Refresh(Seconds(kTenOClock + 2400));
  EXPECT_EQ(classData->WinnerSettlementTime(), -3.0);
  EXPECT_EQ(classData->RankSettlementTime(5), -3.0);
}

TEST_F(ClassDataTest, TextsAndIntermediateListLookups) {
  EXPECT_EQ(classData->QualifyCountToString(), QStringLiteral("-"));
  classData->setQualifyCount(3);
  EXPECT_EQ(classData->QualifyCountToString(), QStringLiteral("3"));
  EXPECT_EQ(classData->LimitTimeToString(), QStringLiteral("-:--:--"));
  // A day and a half prints as 36 hours: the hours run on past 24 and do not wrap.
  classData->setLimitTime(1.5);
  EXPECT_EQ(classData->LimitTimeToString(), QStringLiteral("36:00:00"));
  EXPECT_EQ(classData->WinningTimeToString(), QStringLiteral("-:--:--"));
  classData->setWinningTime(Seconds(3723));
  EXPECT_EQ(classData->WinningTimeToString(), QStringLiteral("1:02:03"));
  EXPECT_EQ(classData->CourseName(), QStringLiteral("A"));
  EXPECT_EQ(classData->LimitRoundType(), ortRoundUp);
  EXPECT_EQ(classData->LimitRoundUnit(), kOneMinute);
  EXPECT_EQ(classData->IntermediateTimeList(QStringLiteral("POINT_X")), nullptr);
  EXPECT_EQ(classData->IntermediateTimeList(1), nullptr);
  EXPECT_EQ(classData->OptionValue(QStringLiteral("Region")), QString());

  auto point = data.AddPoint(QStringLiteral("X"), 100);
  classData->AddInterPoint(1, point);
  // The point is found by its id in any case, or by its number, and both ways lead to the same
  // list.
  EXPECT_EQ(classData->IntermediateTimeList(QStringLiteral("point_x")),
            classData->IntermediateTimeList(1));
  // Adding the same point under another number raises an error and leaves the table with its
  // single entry.
  EXPECT_THROW(classData->AddInterPoint(2, point), Platform::RuntimeError);
  EXPECT_EQ(classData->IntermediateTimeListTable().Count(), 1);

  // Both the fixture's pointer and the table entry must go, because either one would keep the
  // course alive. The class itself does not.
  course.reset();
  data.courses.Clear();
  EXPECT_EQ(classData->CourseData(), nullptr);  // a dropped course reads as none, never dangling
  EXPECT_EQ(classData->CourseName(), QString());
}

}  // namespace
}  // namespace OrvikClient2::Testing
