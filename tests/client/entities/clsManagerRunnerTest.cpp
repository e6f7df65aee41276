/*
 * Checks clsManagerRunner as a record that turns its fields into display text, keeps lists of
 * group members and categories numbered from one, and can be filled from a live clsRunnerData. The
 * tests set fields directly and read them back through the text and list methods, or build a live
 * competitor with its class, courses and categories and copy it with setRunnerData. That copy
 * overwrites some fields, merges into the member list, replaces the category list and leaves the
 * object id as it was. Bad subscripts are caught through RuntimeErrorCode, which gives the error
 * code a call raised.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRunnerData.h"
#include "platform/DateSerial.h"
#include "support/RuntimeErrorCode.h"

namespace {

using OrvikClient2::clsManagerRunner;
using OrvikClient2::OrvikRunnerSex;
using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

TEST(clsManagerRunnerTest, NewRecordIsEmpty) {
  const clsManagerRunner runner;
  EXPECT_EQ(runner.ObjectId(), "");
  // A start time of 10.0 means no time. Times are fractions of a day, so no time of day reaches
  // it, and its text form is empty.
  EXPECT_EQ(runner.StartListStartTime(), 10.0);
  EXPECT_EQ(runner.StartListStartTimeToString(), "");
  EXPECT_EQ(runner.AllCardNumberToString(), "");
  EXPECT_EQ(runner.CardNumberToString(), "");
  EXPECT_EQ(runner.AgeToString(), "");
  // The third text is the answer for a sex that is neither male nor female, which includes a
  // record whose sex was never set.
  EXPECT_EQ(runner.SexToString("M", "F", "?"), "?");
  EXPECT_EQ(runner.OptionValue("Fee"), "");
  EXPECT_EQ(runner.GroupMemberCount(), 0);
  EXPECT_EQ(runner.CategoryDataCount(), 0);
}

// The object id stays empty until a start number is set, and zero counts as a number. The id takes
// the number unpadded, while the text form pads it to three digits, so 0 gives "RUNNER_0" but
// "(000)".
TEST(clsManagerRunnerTest, StartNumberSetsTheIdentity) {
  clsManagerRunner runner;
  runner.setStartNumber(0);
  EXPECT_EQ(runner.ObjectId(), "RUNNER_0");
  EXPECT_EQ(runner.StartNumberToString(), "(000)");
  runner.setStartNumber(57);
  EXPECT_EQ(runner.ObjectId(), "RUNNER_57");
}

TEST(clsManagerRunnerTest, TextForms) {
  struct Case {
    const char* what;
    std::function<QString(clsManagerRunner&)> form;
    const char* expected;
  };
  // Each row sets its fields on a fresh runner and returns the text to compare, so a row must set
  // everything it depends on.
  const std::vector<Case> cases{
      {"start number 7",
       [](clsManagerRunner& r) {
         r.setStartNumber(7);
         return r.StartNumberToString();
       },
       "(007)"},
      {"start number 1234",
       [](clsManagerRunner& r) {
         // Three digits are a minimum width: a longer number is shown in full, not cut.
         r.setStartNumber(1234);
         return r.StartNumberToString();
       },
       "(1234)"},
      {"card 12",
       [](clsManagerRunner& r) {
         r.setCardNumber(12);
         return r.CardNumberToString();
       },
       "<0012>"},
      {"card 123456",
       [](clsManagerRunner& r) {
         r.setCardNumber4(123456);
         return r.CardNumber4ToString();
       },
       "<123456>"},
      {"cards 1 and 22",
       [](clsManagerRunner& r) {
         // Slots two to four stay unset and must leave no gap, so the first and fifth cards are
         // joined by a single space.
         r.setCardNumber(1);
         r.setCardNumber5(22);
         return r.AllCardNumberToString();
       },
       "<0001> <0022>"},
      {"only card 3",
       [](clsManagerRunner& r) {
         r.setCardNumber3(5);
         return r.AllCardNumberToString();
       },
       "<0005>"},
      {"own card pattern",
       [](clsManagerRunner& r) {
         // The pattern replaces the default form entirely, brackets and padding included, while
         // the space between cards stays.
         r.setCardNumber2(5);
         r.setCardNumber3(6);
         return r.AllCardNumberToString("0");
       },
       "5 6"},
      {"age 35",
       [](clsManagerRunner& r) {
         r.setAge(35);
         return r.AgeToString();
       },
       "35"},
      {"half past ten",
       [](clsManagerRunner& r) {
         r.setStartListStartTime(Platform::DateSerial::FromTime(10, 30, 0));
         return r.StartListStartTimeToString();
       },
       "10:30:00"},
      {"almost no time",
       [](clsManagerRunner& r) {
         // 9.5 is close to the 10.0 that means no time but still counts as a time. Only the
         // fraction of the day is shown, so nine and a half days read as noon.
         r.setStartListStartTime(9.5);
         return r.StartListStartTimeToString();
       },
       "12:00:00"},
      {"male",
       [](clsManagerRunner& r) {
         r.setSex(OrvikRunnerSex::Male);
         return r.SexToString("M", "F");
       },
       "M"},
      {"female",
       [](clsManagerRunner& r) {
         r.setSex(OrvikRunnerSex::Female);
         return r.SexToString("M", "F");
       },
       "F"},
      {"other sex",
       [](clsManagerRunner& r) {
         r.setSex(static_cast<OrvikRunnerSex>(3));
         return r.SexToString("M", "F", "-");
       },
       "-"},
  };
  for (const Case& c : cases) {
    clsManagerRunner runner;
    EXPECT_EQ(c.form(runner), c.expected) << c.what;
  }
}

TEST(clsManagerRunnerTest, GroupMembersAndCategoriesGrowAndShrink) {
  clsManagerRunner runner;
  // Writing past the end grows the list to that subscript, so members 1 and 2 come into being with
  // empty names.
  runner.setGroupMemberName(3, "Cleo");
  EXPECT_EQ(runner.GroupMemberCount(), 3);
  EXPECT_EQ(runner.GroupMemberName(1), "");
  EXPECT_EQ(runner.GroupMemberName(3), "Cleo");
  runner.setGroupMemberName(2, "Bo");
  runner.setGroupMemberCount(1);
  EXPECT_EQ(runner.GroupMemberName(2), "");
  runner.setGroupMemberCount(2);
  EXPECT_EQ(runner.GroupMemberName(2), "") << "a dropped name does not come back";
  // Reading member 0 or -1 gives an empty name without an error, whereas writing to -1 raises one.
  EXPECT_EQ(runner.GroupMemberName(0), "");
  EXPECT_EQ(runner.GroupMemberName(-1), "");
  EXPECT_EQ(RuntimeErrorCode([&] { runner.setGroupMemberName(-1, "x"); }),
            ErrorCode::SubscriptOutOfRange);

  // Category subscript 0 acts as 1 for both writing and reading, so the list holds one entry and
  // not two.
  runner.setCategoryName(0, "Vets");
  EXPECT_EQ(runner.CategoryDataCount(), 1);
  EXPECT_EQ(runner.CategoryName(0), "Vets");
  EXPECT_EQ(runner.CategoryName(1), "Vets");
  EXPECT_EQ(runner.CategoryName(2), "");
  // Unlike group members, a negative category subscript is an error for reading as well.
  EXPECT_EQ(RuntimeErrorCode([&] { runner.CategoryName(-1); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { runner.setCategoryName(-1, "x"); }),
            ErrorCode::SubscriptOutOfRange);
}

TEST(clsManagerRunnerTest, CopiesALiveCompetitor) {
  auto course = std::make_shared<OrvikClient2::clsCourseData>();
  course->setCourseName("Long");
  auto own = std::make_shared<OrvikClient2::clsCourseData>();
  own->setCourseName("Special");
  auto classData = std::make_shared<OrvikClient2::clsClassData>();
  // The class brings the course "Long" while the competitor has its own course "Special". The copy
  // must prefer the competitor's own one.
  classData->setClassName("M21");
  classData->setCourseData(course);
  auto plain = std::make_shared<OrvikClient2::clsCategoryData>();
  plain->setCategoryName("Vets");
  // A name that came through a change record without being unescaped.
  auto escaped = std::make_shared<OrvikClient2::clsCategoryData>();
  escaped->setCategoryName("A/ov2ec/ B");

  OrvikClient2::clsRunnerData live;
  live.setStartNumber(42);
  live.setClassData(classData);
  live.setSpecificCourseData(own);
  live.setStartListStartTime(0.5);
  live.setRunnerName1("Ann, Lee");
  live.setClubName2("OK Nord");
  live.setSex(OrvikRunnerSex::Female);
  live.setAge(31);
  // The copy drops the leading zeros of this id, so "007" arrives as "7".
  live.setMultiDayEntryId("007");
  live.setOpenEntryFlag(true);
  live.setMassStartFlag(true);
  live.setGroupMemberName(2, "Bo");
  // Slot 2 gets no category, so the copy must cope with a gap and give it an empty name.
  live.setCategoryDataCount(3);
  live.setCategoryData(1, plain);
  live.setCategoryData(3, escaped);

  clsManagerRunner runner;
  // Both lists start longer than those of the live competitor, to show the difference: the four
  // members stay four, with only the live names written over, while the five categories shrink to
  // three.
  runner.setGroupMemberName(4, "kept");
  runner.setCategoryName(5, "dropped");
  runner.setRunnerData(live);
  EXPECT_EQ(runner.ObjectId(), "") << "the copy leaves the identity alone";
  EXPECT_EQ(runner.StartNumber(), 42);
  EXPECT_EQ(runner.ClassName(), "M21");
  EXPECT_EQ(runner.CourseName(), "Special");
  EXPECT_EQ(runner.SpecifiedCourseName(), "Special");
  EXPECT_EQ(runner.StartListStartTimeToString(), "12:00:00");
  EXPECT_EQ(runner.RunnerName1(), "Ann, Lee");
  EXPECT_EQ(runner.ClubName2(), "OK Nord");
  EXPECT_EQ(runner.Sex(), OrvikRunnerSex::Female);
  EXPECT_EQ(runner.Age(), 31);
  EXPECT_EQ(runner.MultiDayEntryId(), "7");
  EXPECT_TRUE(runner.OpenEntryFlag());
  EXPECT_TRUE(runner.MassStartFlag());
  EXPECT_EQ(runner.GroupMemberCount(), 4) << "the copy never shortens the member list";
  EXPECT_EQ(runner.GroupMemberName(2), "Bo");
  EXPECT_EQ(runner.GroupMemberName(4), "kept");
  EXPECT_EQ(runner.CategoryDataCount(), 3);
  EXPECT_EQ(runner.CategoryName(1), "Vets");
  EXPECT_EQ(runner.CategoryName(2), "");
  EXPECT_EQ(runner.CategoryName(3), "A, B");
}

// A competitor without its own course must not clear a specified course name set earlier.
TEST(clsManagerRunnerTest, CopyWithoutOwnCourseKeepsTheSpecifiedCourse) {
  OrvikClient2::clsRunnerData live;
  clsManagerRunner runner;
  runner.setSpecifiedCourseName("Earlier");
  runner.setRunnerData(live);
  EXPECT_EQ(runner.SpecifiedCourseName(), "Earlier");
}

TEST(clsManagerRunnerTest, OptionValuesByFieldName) {
  clsManagerRunner runner;
  // The value comes first and the field name second. Lookup ignores case, and an unknown field
  // gives an empty text.
  runner.OptionValueTable().Add("12.50", "Fee");
  EXPECT_EQ(runner.OptionValue("fee"), "12.50");
  EXPECT_EQ(runner.OptionValue("Other"), "");
}

}  // namespace
