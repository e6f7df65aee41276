/*
 * Checks the client's plain record of a class: the values a new record starts with, how limits and
 * winning times turn into text, and what is taken over from a live class. Times are fractions of a
 * day, so texts are compared with values such as 0.0625 for an hour and a half. The text cases
 * pair a setter with its formatter in a small function and run each one on its own record. The
 * last test fills a live class, copies it in one call and then changes the live side to show which
 * parts stay connected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/data/clsManagerClass.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRunnerData.h"
#include "platform/DateSerial.h"
#include "support/RuntimeErrorCode.h"

namespace {

using OrvikClient2::clsManagerClass;
using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

TEST(clsManagerClassTest, NewRecordHasNoLimits) {
  const clsManagerClass record;
  EXPECT_EQ(record.LimitTimeToString(), "-:--:--");
  EXPECT_EQ(record.FinishTimeLimitToString(), "-:--:--");
  EXPECT_EQ(record.LimitPercentToString(), "-");
  EXPECT_EQ(record.WinningTimeToString(), "-:--:--");
  EXPECT_EQ(record.LimitRoundType(), OrvikClient2::ortRoundUp);
  // One minute as a fraction of a day: 60 of 86400 seconds.
  EXPECT_DOUBLE_EQ(record.LimitRoundUnit(), 60.0 / 86400.0);
  EXPECT_EQ(record.StartSlotInterval(), -1.0);
  EXPECT_EQ(record.IntermediateCount(), 0);
  EXPECT_EQ(record.OptionValueTable(), nullptr);
  EXPECT_EQ(record.OptionValue("Fee"), "");
  EXPECT_EQ(record.EntryCount(), 0);
}

TEST(clsManagerClassTest, LimitTexts) {
  struct Case {
    const char* what;
    std::function<QString(clsManagerClass&)> form;
    const char* expected;
  };
  // 1:30 is 90 of 1440 minutes, so this is 0.0625 of a day.
  const double hourAndHalf = Platform::DateSerial::FromTime(1, 30, 0);
  const std::vector<Case> cases{
      {"percentage",
       [](clsManagerClass& c) {
         c.setLimitPercent(120);
         return c.LimitPercentToString();
       },
       "120%"},
      {"limit time",
       [=](clsManagerClass& c) {
         c.setLimitTime(hourAndHalf);
         return c.LimitTimeToString();
       },
       "1:30:00"},
      {"limit 10.0 is none",
       [](clsManagerClass& c) {
         // The value 10.0 itself already counts as no limit, so the second argument is returned
         // and the format is not applied.
         c.setLimitTime(10.0);
         return c.LimitTimeToString("h\\:nn", "none");
       },
       "none"},
      {"limit 9.99 is a time",
       [](clsManagerClass& c) {
         // Just below that bound the value is formatted as a time of day, and whole days drop out:
         // 0.99 * 86400 = 85536 seconds, which is 23:45:36.
         c.setLimitTime(9.99);
         return c.LimitTimeToString();
       },
       "23:45:36"},
      {"finish limit",
       [=](clsManagerClass& c) {
         c.setFinishTimeLimit(0.5 + hourAndHalf);
         return c.FinishTimeLimitToString();
       },
       "13:30:00"},
      {"winning time 0",
       [](clsManagerClass& c) {
         c.setWinningTime(0.0);
         return c.WinningTimeToString("h\\:nn\\:ss", "?");
       },
       "?"},
      {"negative winning time",
       [=](clsManagerClass& c) {
         // The sign is lost in the text: -0.0625 prints like 0.0625. Only the value 0 in the case
         // above gives the replacement text.
         c.setWinningTime(-hourAndHalf);
         return c.WinningTimeToString();
       },
       "1:30:00"},
  };
  for (const Case& c : cases) {
    // A new record for each case keeps a limit set by one case from reaching the next.
    clsManagerClass record;
    EXPECT_EQ(c.form(record), c.expected) << c.what;
  }
}

TEST(clsManagerClassTest, RunnerListsAreKeptAsGiven) {
  clsManagerClass record;
  auto runner = std::make_shared<OrvikClient2::clsManagerRunner>();
  runner->setStartNumber(5);
  record.StartTimeSettledRunnerList().Add(runner, "5");
  auto own = std::make_shared<clsManagerClass::RunnerList>();
  record.setStartTimeNoneRunnerList(own);
  // The runner is added after the list was handed over, so the count of 1 below proves that the
  // record holds this very list and not a snapshot of it.
  own->Add(runner, "5");
  EXPECT_EQ(record.StartTimeNoneRunnerList().Count(), 1);
  EXPECT_EQ(record.StartTimeSettledRunnerList().Item("5")->ObjectId(), "RUNNER_5");
}

TEST(clsManagerClassTest, CopiesALiveClass) {
  auto course = std::make_shared<OrvikClient2::clsCourseData>();
  course->setCourseName("Long");
  auto north = std::make_shared<OrvikClient2::clsInterPointData>();
  north->setPointName("North");
  auto radio = std::make_shared<OrvikClient2::clsInterPointData>();
  radio->setPointName("Radio 2");
  OrvikClient2::clsRunnerData first, second;

  OrvikClient2::clsClassData live;
  live.setClassName("M21");
  live.setCourseData(course);
  live.setGivenFileName("m21");
  live.setQualifyCount(3);
  live.setPrizeCount(6);
  live.setLimitTime(0.1);
  live.setLimitPercent(150);
  live.setLimitRoundType(OrvikClient2::ortRoundDown);
  live.setLimitRoundUnit(1.0 / 86400.0);
  live.setFinishTimeLimit(0.75);
  live.setWinningTime(0.04);
  live.OptionValueTable().Add("20", "Fee");
  live.AddInterPoint(1, north);
  live.AddInterPoint(2, radio);
  live.RunnerTable().Add(&first, "RUNNER_1");
  live.RunnerTable().Add(&second, "RUNNER_2");

  clsManagerClass record;
  // Set before the copy, so that a copy which touched the start plan would overwrite the 2.0 and
  // be noticed at the end.
  record.setStartSlotInterval(2.0);
  record.setClassData(live);
  EXPECT_EQ(record.ClassName(), "M21");
  EXPECT_EQ(record.CourseName(), "Long");
  EXPECT_EQ(record.FileName(), "m21");
  EXPECT_EQ(record.QualifyCount(), 3);
  EXPECT_EQ(record.PrizeCount(), 6);
  EXPECT_EQ(record.LimitTime(), 0.1);
  EXPECT_EQ(record.LimitPercent(), 150);
  EXPECT_EQ(record.LimitRoundType(), OrvikClient2::ortRoundDown);
  EXPECT_EQ(record.FinishTimeLimit(), 0.75);
  EXPECT_EQ(record.WinningTime(), 0.04);
  // Option names are found regardless of case: the entry was stored under "Fee".
  EXPECT_EQ(record.OptionValue("fee"), "20");
  EXPECT_EQ(record.IntermediateCount(), 2);
  EXPECT_EQ(record.IntermediatePointName(2), "Radio 2");
  // A number past the last point gives an empty text, while 0 raises an error, because numbering
  // starts at 1.
  EXPECT_EQ(record.IntermediatePointName(3), "");
  EXPECT_EQ(RuntimeErrorCode([&] { record.IntermediatePointName(0); }),
            ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(record.EntryCount(), 2);
  EXPECT_EQ(record.StartSlotInterval(), 2.0) << "the start plan is not copied";

  live.OptionValueTable().Add("red", "Colour");
  EXPECT_EQ(record.OptionValue("Colour"), "red") << "the live table is shared, not copied";
}

}  // namespace
