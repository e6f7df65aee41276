/*
 * Checks the client's record of a course: control and finish codes read from typed text, the
 * course written out as one setting text, index bounds, leg flags and names, clearing, cloning and
 * copying from a live course. Codes go in through the text setters, are inspected slot by slot
 * with two small helpers, and are written back to show that the normalised text reads to the same
 * codes. Controls, code slots and legs are numbered from 1, and a course with n controls has n + 1
 * legs, the last one leading to the finish. Several cases depend on the stored count of codes
 * being separate from the codes themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/data/clsManagerCourse.h"
#include "client/entities/clsCourseData.h"
#include "support/RuntimeErrorCode.h"

namespace {

using OrvikClient2::clsManagerCourse;
using Platform::ErrorCode;
using TestSupport::RuntimeErrorCode;

// Reads all the code slots, not just the counted ones, so that a code left behind by an earlier,
// longer list shows up in the comparison.
std::vector<int32_t> Codes(const clsManagerCourse& course, int control) {
  std::vector<int32_t> codes;
  for (int kind = 1; kind <= clsManagerCourse::kMaxCodeKinds; ++kind)
    codes.push_back(course.UnitCode(control, kind));
  return codes;
}

std::vector<int32_t> FinishCodes(const clsManagerCourse& course) {
  std::vector<int32_t> codes;
  for (int kind = 1; kind <= clsManagerCourse::kMaxCodeKinds; ++kind)
    codes.push_back(course.FinishUnitCode(kind));
  return codes;
}

// Three controls (31, 32 or 33, 34), leg 2 untimed, finish unit, lift-up start.
void FillSample(clsManagerCourse& course) {
  course.setControlCount(3);
  course.setIsLiftUpStart(true);
  course.setUnitCodeToString(1, "31");
  course.setUnitCodeToString(2, "32/33");
  course.setUnitCodeToString(3, "34");
  course.setFinishUnitCodeToString("F");
  // Three controls make four legs, so four flags are needed. The second one covers the leg from
  // control 1 to control 2.
  course.SetNoTimingLeg({false, true, false, false});
}

// A typed code list, the count and codes it gives, and how they are written back.
struct CodeTextCase {
  const char* text;
  int32_t kinds;
  std::vector<int32_t> codes;
  const char* writtenBack;
};

TEST(clsManagerCourseTest, UnitCodesReadFromText) {
  // Space, hyphen, comma and slash all separate codes, and the slash is used for writing. An empty
  // part still takes a slot with code 0, as in "31//32". Halves round to the even neighbour: 32.5
  // gives 32 and 33.5 gives 34. "F" has no meaning for an ordinary control and reads as 0.
  const std::vector<CodeTextCase> cases{
      {"31/32", 2, {31, 32, 0, 0, 0}, "31/32"},
      {"31 32", 2, {31, 32, 0, 0, 0}, "31/32"},
      {"31-32", 2, {31, 32, 0, 0, 0}, "31/32"},
      {"31,32", 2, {31, 32, 0, 0, 0}, "31/32"},
      {"31//32", 3, {31, 0, 32, 0, 0}, "31/0/32"},
      {"/31", 2, {0, 31, 0, 0, 0}, "0/31"},
      {"", 0, {0, 0, 0, 0, 0}, ""},
      {"F", 1, {0, 0, 0, 0, 0}, "0"},
      {"32.5/33.5", 2, {32, 34, 0, 0, 0}, "32/34"},
      {"1/2/3/4/5", 5, {1, 2, 3, 4, 5}, "1/2/3/4/5"},
  };
  for (const CodeTextCase& c : cases) {
    clsManagerCourse course;
    // Four codes are stored first, so a shorter list passes only if the setter also zeroes the
    // slots it does not fill.
    course.setUnitCodeToString(5, "9/9/9/9");
    course.setUnitCodeToString(5, c.text);
    EXPECT_EQ(course.UnitCodeKind(5), c.kinds) << c.text;
    EXPECT_EQ(Codes(course, 5), c.codes) << c.text;
    EXPECT_EQ(course.UnitCodeToString(5), c.writtenBack) << c.text;
    // What was written reads back unchanged.
    course.setUnitCodeToString(6, course.UnitCodeToString(5));
    EXPECT_EQ(Codes(course, 6), c.codes) << c.text;
  }
}

TEST(clsManagerCourseTest, FinishCodesReadFromText) {
  // At the finish "F" stands for code 9999 and is written back for it, whichever way it was
  // entered. Only the capital letter counts: "f" is read as a number and gives 0.
  const std::vector<CodeTextCase> cases{
      {"F", 1, {9999, 0, 0, 0, 0}, "F"}, {"F/100", 2, {9999, 100, 0, 0, 0}, "F/100"},
      {"f", 1, {0, 0, 0, 0, 0}, "0"},    {"9999", 1, {9999, 0, 0, 0, 0}, "F"},
      {"", 0, {0, 0, 0, 0, 0}, ""},
  };
  for (const CodeTextCase& c : cases) {
    clsManagerCourse course;
    course.setFinishUnitCodeToString(c.text);
    EXPECT_EQ(course.FinishUnitCodeKind(), c.kinds) << c.text;
    EXPECT_EQ(FinishCodes(course), c.codes) << c.text;
    EXPECT_EQ(course.FinishUnitCodeToString(), c.writtenBack) << c.text;
    // The count decides this, not the code: "f" stores one code of value 0 and still makes a
    // punching finish.
    EXPECT_EQ(course.IsPunchingFinish(), c.kinds != 0) << c.text;
  }
}

TEST(clsManagerCourseTest, DelimiterOnlyShapesTheWrittenText) {
  clsManagerCourse course;
  course.setUnitCodeToString(1, "31-32");
  EXPECT_EQ(course.UnitCodeToString(1, " "), "31 32");
  course.setFinishUnitCodeToString("F 100");
  EXPECT_EQ(course.FinishUnitCodeToString(","), "F,100");
}

TEST(clsManagerCourseTest, ASixthCodeFailsAfterTheFirstFive) {
  clsManagerCourse course;
  course.setUnitCodeToString(1, "7");
  // The codes are stored one by one and the sixth has no slot. By then the five new codes have
  // replaced the 7, but the count is written only after the loop would have ended, so it keeps the
  // 1 from the earlier text.
  EXPECT_EQ(RuntimeErrorCode([&] { course.setUnitCodeToString(1, "1/2/3/4/5/6"); }),
            ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(Codes(course, 1), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(course.UnitCodeKind(1), 1) << "the count is not updated";
  EXPECT_EQ(RuntimeErrorCode([&] { course.setFinishUnitCodeToString("F/1/2/3/4/5"); }),
            ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(course.FinishUnitCodeKind(), 0);
}

TEST(clsManagerCourseTest, ControlSettingTexts) {
  clsManagerCourse course;
  // With no start mark, no controls and no finish codes, only the hyphen between start and finish
  // is left.
  EXPECT_EQ(course.ControlSettingToString(), "-");
  FillSample(course);
  EXPECT_EQ(course.ControlSettingToString(), "0-31-32/33-34-F");
  // The argument turns on the marking of untimed legs: the separator in front of control 2 becomes
  // "__" because leg 2 is untimed.
  EXPECT_EQ(course.ControlSettingToString(true), "0-31__32/33-34-F");
  course.setIsLiftUpStart(false);
  // A count of 0 is enough to empty the finish part of the text, and without lift-up start the
  // leading "0" goes too. The separators stay.
  course.setFinishUnitCodeKind(0);
  EXPECT_EQ(course.ControlSettingToString(), "-31-32/33-34-");
  // The count itself is accepted here. The error comes when the text is built and control 200 is
  // read, one past the last slot at 199.
  course.setControlCount(200);
  EXPECT_EQ(RuntimeErrorCode([&] { course.ControlSettingToString(); }),
            ErrorCode::SubscriptOutOfRange);
}

TEST(clsManagerCourseTest, ControlSettingRoundTrips) {
  struct Case {
    bool liftUp;
    QStringList controls;
    const char* finish;
    const char* setting;
  };
  const std::vector<Case> cases{
      {false, {}, "", "-"},
      {true, {}, "F", "0-F"},
      {false, {"31"}, "", "-31-"},
      {true, {"31 131 231", "32", "33-133"}, "F 100", "0-31/131/231-32-33/133-F/100"},
      {false, {"101", "1/2/3/4/5"}, "9999", "-101-1/2/3/4/5-F"},
  };
  for (const Case& c : cases) {
    clsManagerCourse course;
    course.setIsLiftUpStart(c.liftUp);
    course.setControlCount(static_cast<int32_t>(c.controls.size()));
    // The list counts from 0, the controls from 1.
    for (int i = 0; i < c.controls.size(); ++i) course.setUnitCodeToString(i + 1, c.controls[i]);
    course.setFinishUnitCodeToString(c.finish);
    EXPECT_EQ(course.ControlSettingToString(), c.setting);
    // Every control and the finish read back from their own written texts.
    clsManagerCourse reread;
    reread.setIsLiftUpStart(c.liftUp);
    reread.setControlCount(course.ControlCount());
    for (int control = 1; control <= course.ControlCount(); ++control)
      reread.setUnitCodeToString(control, course.UnitCodeToString(control));
    reread.setFinishUnitCodeToString(course.FinishUnitCodeToString());
    EXPECT_EQ(reread.ControlSettingToString(), c.setting);
  }
}

TEST(clsManagerCourseTest, IndexesAreCheckedAgainstTheFixedBounds) {
  clsManagerCourse course;
  // The limits are those of the fixed arrays: controls 1 to 199, code slots 1 to 5, legs 1 to 200.
  // The control count plays no part, since this course has none and control 199 is still accepted
  // below.
  const std::vector<std::function<void()>> outside{
      [&] { course.UnitCode(0, 1); },
      [&] { course.UnitCode(200, 1); },
      [&] { course.setUnitCode(1, 6, 1); },
      [&] { course.UnitCodeKind(200); },
      [&] { course.FinishUnitCode(6); },
      [&] { course.NoTimingLeg(201); },
      [&] { course.LegName(0); },
      [&] { course.UnitCodeToString(0); },
      [&] { course.setUnitCodeToString(200, "1"); },
  };
  for (size_t i = 0; i < outside.size(); ++i)
    EXPECT_EQ(RuntimeErrorCode(outside[i]), ErrorCode::SubscriptOutOfRange) << "case " << i;
  course.setUnitCode(199, 5, 77);
  EXPECT_EQ(course.UnitCode(199, 5), 77);
  EXPECT_EQ(course.UnitCodeKind(199), 0) << "element lets change no count";
}

TEST(clsManagerCourseTest, NoTimingLegsAndLegNames) {
  clsManagerCourse course;
  course.setControlCount(2);
  course.SetNoTimingLeg({false, true, false});
  EXPECT_TRUE(course.AllowNoTimingLeg());
  // This flag is worked out afresh from each list, so a list without an untimed leg turns it off.
  // The one for leg names, further down, only ever turns on here until the setting is cleared.
  course.SetNoTimingLeg({false, false, false});
  EXPECT_FALSE(course.AllowNoTimingLeg());
  course.SetLegName({"", "Road", ""});
  EXPECT_TRUE(course.UseLegName());
  course.SetLegName({"", "", ""});
  EXPECT_TRUE(course.UseLegName()) << "only clearing the setting resets it";
  EXPECT_EQ(RuntimeErrorCode([&] {
              // Two controls need three names. Legs 1 and 2 are copied before the third is found
              // missing, so the failed call leaves "a" and "b" in place.
              course.SetLegName({"a", "b"});
            }),
            ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(course.LegName(2), "b") << "legs before the missing one are copied";
  course.ClearControlSetting();
  EXPECT_FALSE(course.UseLegName());
  EXPECT_EQ(course.LegName(2), "");
}

TEST(clsManagerCourseTest, ClearingKeepsNamesAndType) {
  clsManagerCourse course;
  course.setCourseName("Long");
  course.setIsFreePoint(true);
  course.setStartIsNotDefined(true);
  FillSample(course);
  course.ClearControlSetting();
  EXPECT_EQ(course.ControlCount(), 0);
  EXPECT_FALSE(course.IsLiftUpStart());
  // This slot held 33, the second code of control 2, so clearing must empty the codes and not just
  // set the control count to 0.
  EXPECT_EQ(course.UnitCode(2, 2), 0);
  EXPECT_FALSE(course.AllowNoTimingLeg());
  EXPECT_EQ(course.CourseName(), "Long");
  EXPECT_EQ(course.CourseTypeToAlphabetString(), "Free-Point-O");
  EXPECT_TRUE(course.StartIsNotDefined());
}

TEST(clsManagerCourseTest, LengthAndClimbTexts) {
  clsManagerCourse course;
  EXPECT_EQ(course.CourseLengthToString(), "");
  // Zero and negative lengths both count as not given and yield the replacement text, which is
  // empty by default.
  course.setCourseLength(-5);
  EXPECT_EQ(course.CourseLengthToString("0", "n/a"), "n/a");
  course.setCourseLength(5200);
  EXPECT_EQ(course.CourseLengthToString(), "5,200m");
  course.setCourseClimb(85);
  EXPECT_EQ(course.CourseClimbToString(), "85m");
  EXPECT_EQ(course.CourseTypeToString("P", "FP"), "P");
}

TEST(clsManagerCourseTest, CloneCopiesTheSettingAndSharesOptions) {
  clsManagerCourse course;
  course.setCourseName("Long");
  course.setCourseShortName("L");
  course.setFileName("long");
  course.setFinishIsNotDefined(true);
  FillSample(course);
  course.SetLegName({"", "Road", "", ""});
  course.setOptionValueTable(std::make_shared<clsManagerCourse::OptionTable>());
  const auto copy = course.Clone();
  EXPECT_EQ(copy->ControlSettingToString(true), "0-31__32/33-34-F");
  EXPECT_EQ(copy->CourseShortName(), "L");
  EXPECT_EQ(copy->FileName(), "long");
  EXPECT_TRUE(copy->FinishIsNotDefined());
  EXPECT_EQ(copy->LegName(2), "Road");
  EXPECT_TRUE(copy->UseLegName());
  // Added to the original after cloning, yet visible through the copy, because both hold the same
  // option table.
  course.OptionValueTable()->Add("blue", "Colour");
  EXPECT_EQ(copy->OptionValue("Colour"), "blue");

  // A flag left over from a leg beyond the course does not survive the copy.
  course.SetNoTimingLeg({false, false, false, true});
  // The flag sits on leg 4, while two controls have legs 1 to 3 only. Lowering the count does not
  // work out the original's flag again, so it stays true there. The clone takes only the legs in
  // use and ends up with false.
  course.setControlCount(2);
  const auto shorter = course.Clone();
  EXPECT_TRUE(course.AllowNoTimingLeg());
  EXPECT_FALSE(shorter->AllowNoTimingLeg());
}

TEST(clsManagerCourseTest, CopiesALiveCourse) {
  OrvikClient2::clsCourseData live;
  live.setCourseName("A-Long");
  // "/ov2ec/" stands for a comma inside a stored text. The copy turns it back, so this reads
  // "Long, hard" in the record, and the third leg name is treated the same way.
  live.setGivenShortName("Long/ov2ec/ hard");
  live.setCourseLength(4300);
  live.setIsFreePoint(true);
  live.setControlCount(2);
  live.setIsLiftUpStart(true);
  live.setUnitCodeKind(1, 2);
  live.setUnitCode(1, 1, 31);
  live.setUnitCode(1, 2, 131);
  live.setUnitCodeKind(2, 1);
  live.setUnitCode(2, 1, 32);
  live.setFinishUnitCodeKind(1);
  live.setFinishUnitCode(1, 9999);
  // The third flag belongs to the leg from control 2 to the finish, which gives "32__F" in the
  // marked text.
  live.SetNoTimingLeg({false, false, true});
  live.SetLegName({"Hill, north", "", "Run/ov2ec/ in"});
  live.OptionValueTable().Add("x", "Map");

  clsManagerCourse course;
  course.setStartIsNotDefined(true);
  course.setCourseData(live);
  EXPECT_EQ(course.CourseName(), "A-Long");
  EXPECT_EQ(course.CourseShortName(), "Long, hard");
  EXPECT_EQ(course.CourseLength(), 4300);
  EXPECT_TRUE(course.IsFreePoint());
  EXPECT_EQ(course.ControlSettingToString(true), "0-31/131-32__F");
  EXPECT_TRUE(course.AllowNoTimingLeg());
  EXPECT_TRUE(course.UseLegName());
  EXPECT_EQ(course.LegName(1), "Hill, north");
  EXPECT_EQ(course.LegName(3), "Run, in");
  EXPECT_TRUE(course.StartIsNotDefined()) << "editing flags stay";
  EXPECT_EQ(course.OptionValue("map"), "x");
  EXPECT_EQ(course.ControlSettingToString(), live.ControlSettingToString());
}

}  // namespace
