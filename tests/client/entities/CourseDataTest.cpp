/*
 * clsCourseData must store a course's controls, codes, legs and names and turn them into the right
 * text. Fill() loads one table row into a course, and the table test reuses a single course for
 * all rows, so each fill also proves that the previous row's codes are gone. The later tests each
 * set up their own course and cover derived names, leg flags and names, and the refusal of indexes
 * outside the tables, which is reported as Platform::RuntimeError.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "client/entities/clsCourseData.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {
namespace {

// In the expected text a hyphen leads to the next control, a slash joins the codes of one control,
// F is finish code 9999, a double underscore replaces the hyphen of a no-timing leg, and a leading
// 0 marks a lift-up start.
struct ControlSettingCase {
  const char* name;
  bool liftUpStart;
  QList<QList<int>> controls;  // the codes of each control
  QList<int> finishCodes;
  QList<bool> noTimingLegs;  // legs 1..controls + 1; empty for none
  bool showNoTiming;
  QString expected;
};

void Fill(clsCourseData& course, const ControlSettingCase& c) {
  // The same object is filled again for each row, so the old setting is cleared before the new
  // counts and codes go in.
  course.ClearControlSetting();
  course.setControlCount(static_cast<int>(c.controls.size()));
  course.setIsLiftUpStart(c.liftUpStart);
  for (int control = 1; control <= c.controls.size(); ++control) {
    const QList<int>& codes = c.controls[control - 1];
    course.setUnitCodeKind(control, static_cast<int>(codes.size()));
    for (int kind = 1; kind <= codes.size(); ++kind)
      course.setUnitCode(control, kind, codes[kind - 1]);
  }
  course.setFinishUnitCodeKind(static_cast<int>(c.finishCodes.size()));
  for (int kind = 1; kind <= c.finishCodes.size(); ++kind)
    course.setFinishUnitCode(kind, c.finishCodes[kind - 1]);
  // The control count must be set by now, because a list too short for it makes SetNoTimingLeg
  // throw. An empty list skips the call.
  if (!c.noTimingLegs.isEmpty()) course.SetNoTimingLeg(c.noTimingLegs);
}

TEST(CourseDataTest, ControlSettingTextFromTable) {
  const QList<QList<int>> threeControls = {{31}, {32, 132}, {33}};
  // Three controls have four legs, the last one leading to the finish. The flags {false, true,
  // false, false} mark leg 2, from 31 to 32/132, and give -31__32/132-33-F; marking leg 4 gives
  // 33__F. Without finish codes the text ends in a bare hyphen.
  const std::vector<ControlSettingCase> cases = {
      {"plain", false, threeControls, {9999}, {}, false, QStringLiteral("-31-32/132-33-F")},
      {"lift-up start", true, threeControls, {9999}, {}, false, QStringLiteral("0-31-32/132-33-F")},
      {"no-timing leg shown",
       false,
       threeControls,
       {9999},
       {false, true, false, false},
       true,
       QStringLiteral("-31__32/132-33-F")},
      {"no-timing leg hidden",
       false,
       threeControls,
       {9999},
       {false, true, false, true},
       false,
       QStringLiteral("-31-32/132-33-F")},
      {"no-timing last leg shown",
       false,
       threeControls,
       {9999},
       {false, false, false, true},
       true,
       QStringLiteral("-31-32/132-33__F")},
      {"finish not punched", false, threeControls, {}, {}, false, QStringLiteral("-31-32/132-33-")},
      {"no controls", false, {}, {9999}, {}, false, QStringLiteral("-F")},
      {"numbered finish unit", false, {{31}, {33}}, {100}, {}, false, QStringLiteral("-31-33-100")},
      {"two finish units", false, {{31}}, {9999, 200}, {}, false, QStringLiteral("-31-F/200")},
  };
  clsCourseData course;
  for (const ControlSettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(course, c);
    EXPECT_EQ(course.ControlSettingToString(c.showNoTiming), c.expected);
    // Checked for each row, including those that expect the underscores when no-timing legs are
    // shown.
    EXPECT_FALSE(course.ControlSettingToString(false).contains(QStringLiteral("__")));
    EXPECT_EQ(course.IsPunchingFinish(), !c.finishCodes.isEmpty());
  }
  // The course still holds the last row: control 31 and finish codes 9999 and 200. Earlier rows
  // gave control 2 the codes 32 and 132, so its empty text shows that clearing removed them.
  EXPECT_EQ(course.UnitCodeToString(1), QStringLiteral("31"));
  EXPECT_EQ(course.FinishUnitCodeToString(), QStringLiteral("F/200"));
  EXPECT_EQ(course.UnitCodeToString(2), QString());
}

TEST(CourseDataTest, ShortNamesLengthsAndTypes) {
  clsCourseData course;
  // The short name is what follows the first hyphen, without the space around it, so A - B - C
  // gives B - C. A name with no hyphen is kept whole.
  const std::vector<std::pair<QString, QString>> shortNames = {
      {QStringLiteral("M21-A"), QStringLiteral("A")},
      {QStringLiteral("A - B - C"), QStringLiteral("B - C")},
      {QStringLiteral("Long"), QStringLiteral("Long")},
  };
  for (const auto& [name, shortName] : shortNames) {
    course.setCourseName(name);
    EXPECT_EQ(course.CourseShortName(), shortName) << name.toStdString();
    EXPECT_EQ(course.ObjectId(), QStringLiteral("COURSE_") + name);
  }
  // A given short name wins over the derived one, which would be X for Other-X.
  course.setGivenShortName(QStringLiteral("L"));
  course.setCourseName(QStringLiteral("Other-X"));
  EXPECT_EQ(course.CourseShortName(), QStringLiteral("L"));

  // Until a length is set the text is empty, or the second argument if one is passed.
  EXPECT_EQ(course.CourseLengthToString(), QString());
  EXPECT_EQ(course.CourseLengthToString(QStringLiteral("#,0\\m"), QStringLiteral("?")),
            QStringLiteral("?"));
  course.setCourseLength(5200);
  course.setCourseClimb(180);
  EXPECT_EQ(course.CourseLengthToString(), QStringLiteral("5,200m"));
  EXPECT_EQ(course.CourseClimbToString(), QStringLiteral("180m"));

  EXPECT_EQ(course.CourseTypeToAlphabetString(), QStringLiteral("Point-O"));
  course.setIsFreePoint(true);
  EXPECT_EQ(course.CourseTypeToAlphabetString(), QStringLiteral("Free-Point-O"));
  EXPECT_EQ(course.CourseTypeToString(QStringLiteral("p"), QStringLiteral("f")),
            QStringLiteral("f"));
}

TEST(CourseDataTest, NoTimingLegsAndLegNames) {
  clsCourseData course;
  course.setControlCount(2);
  // Two controls make three legs, so these lists have three entries.
  course.SetNoTimingLeg({false, true, false});
  EXPECT_TRUE(course.AllowNoTimingLeg());
  EXPECT_TRUE(course.NoTimingLeg(2));
  // All flags false switches AllowNoTimingLeg off again, whereas UseLegName below stays on after a
  // list of empty names.
  course.SetNoTimingLeg({false, false, false});
  EXPECT_FALSE(course.AllowNoTimingLeg());

  course.SetLegName({QStringLiteral("Road"), QString(), QString()});
  EXPECT_TRUE(course.UseLegName());
  EXPECT_EQ(course.LegName(1), QStringLiteral("Road"));
  course.SetLegName({QString(), QString(), QString()});
  EXPECT_TRUE(course.UseLegName());  // only clearing the controls resets it
  course.ClearControlSetting();
  EXPECT_FALSE(course.UseLegName());
  EXPECT_EQ(course.ControlCount(), 0);

  // A list too short fails after copying the legs it holds.
  course.setControlCount(2);
  EXPECT_THROW(course.SetNoTimingLeg({true}), Platform::RuntimeError);
  // The flag copied before the error stays, so a caller that catches it must not expect the old
  // legs to be intact.
  EXPECT_TRUE(course.NoTimingLeg(1));
}

TEST(CourseDataTest, IndexesOutsideTheTablesAreRefused) {
  clsCourseData course;
  // True only for a RuntimeError with the subscript code. No error or another code gives false,
  // and an exception of another type escapes and fails the test.
  const auto subscriptError = [](auto call) {
    try {
      call();
    } catch (const Platform::RuntimeError& error) {
      return error.code() == Platform::ErrorCode::SubscriptOutOfRange;
    }
    return false;
  };
  EXPECT_TRUE(subscriptError([&] { course.UnitCode(200, 1); }));
  EXPECT_TRUE(subscriptError([&] { course.UnitCode(1, 6); }));
  EXPECT_TRUE(subscriptError([&] { course.setUnitCode(0, 1, 31); }));
  EXPECT_TRUE(subscriptError([&] { course.FinishUnitCode(6); }));
  EXPECT_TRUE(subscriptError([&] { course.LegName(201); }));
  EXPECT_TRUE(subscriptError([&] { course.setControlCount(200); }));
  EXPECT_TRUE(subscriptError([&] { course.setUnitCodeKind(1, 6); }));
  // The refused setters must leave both counts at their initial 0, so a bad value may not be
  // stored before the error is raised.
  EXPECT_EQ(course.ControlCount(), 0);
  EXPECT_EQ(course.UnitCodeKind(1), 0);
}

}  // namespace
}  // namespace OrvikClient2
