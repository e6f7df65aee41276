#include <gtest/gtest.h>

#include <QString>
#include <optional>

#include "client/data/clsManagerCourse.h"
#include "controls/setup/CourseCodeBox.h"
#include "controls/setup/CourseCodeReplace.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsManagerCourse;

// What leaving a code box (or the finish box) makes of a typed text: the
// rewritten box, or a refusal (a beep in the windows).
TEST(CourseCodeBox, CheckRewritesOrRefusesTheTypedBox) {
  const struct {
    const char* typed;
    bool finishBox;
    std::optional<QString> shown;
  } rows[] = {
      {"31 32", false, "31/32"},
      {"*31 32#Hill", false, "*31/32#Hill"},
      {"31#", false, "31"},
      {"31/32/33/34/35", false, "31/32/33/34/35"},
      {"#Hill", false, "#Hill"},
      {"*", false, "*"},
      {"*#", false, "*#"},
      {"", false, ""},
      {"31#Hill#2", false, "31#Hill#2"},
      // Letters, hyphens and the number forms a locale reads are no codes.
      {"3a", false, std::nullopt},
      {"31-32", false, std::nullopt},
      {"-31", false, std::nullopt},
      {"+31", false, std::nullopt},
      {"3.1", false, std::nullopt},
      {"3,1", false, std::nullopt},
      {"1e2", false, std::nullopt},
      // A code left empty would be stored as the code 0.
      {"31//32", false, std::nullopt},
      {"31 ", false, std::nullopt},
      {"/31", false, std::nullopt},
      // The course keeps five codes at a control and five at the finish.
      {"31/32/33/34/35/36", false, std::nullopt},
      {"100/101/102/103/104/105", true, std::nullopt},
      {"1234567890", false, std::nullopt},
      {"F", false, std::nullopt},
      {"F", true, "F"},
      {"*F#Run-in", true, "*F#Run-in"},
      {"100 F", true, "100/F"},
      {"100", true, "100"},
      {"G", true, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.typed) + (row.finishBox ? " (finish)" : ""));
    EXPECT_EQ(CourseCodeBox::Checked(QString::fromUtf8(row.typed), row.finishBox), row.shown);
  }
}

// How OK reads a box, and which boxes the course panel counts as empty.
TEST(CourseCodeBox, SplitReadsTheMarksAsTyped) {
  const struct {
    const char* text;
    bool noTiming;
    const char* codes;
    const char* legName;
    bool legMark;
    bool holdsNoControl;
  } rows[] = {
      {"31/32", false, "31/32", "", false, false},
      {"*31#Hill", true, "31", "Hill", true, false},
      {"*", true, "", "", false, true},
      {"#Hill", false, "", "Hill", true, true},
      {"31#", false, "31", "", true, false},
      {"**31", true, "*31", "", false, false},
      {"", false, "", "", false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const CourseCodeBox::Parts parts = CourseCodeBox::Split(QString::fromUtf8(row.text));
    EXPECT_EQ(parts.noTiming, row.noTiming);
    EXPECT_EQ(parts.codeText, QString::fromUtf8(row.codes));
    EXPECT_EQ(parts.legName, QString::fromUtf8(row.legName));
    EXPECT_EQ(parts.hasLegMark, row.legMark);
    EXPECT_EQ(CourseCodeBox::HoldsNoControl(QString::fromUtf8(row.text)), row.holdsNoControl);
  }
}

// A copy with the given control codes and finish codes (empty for no
// punching finish).
clsManagerCourse CourseCopy(const QStringList& controls, const QString& finish) {
  clsManagerCourse copy;
  copy.setCourseName(QStringLiteral("A"));
  copy.setControlCount(static_cast<int32_t>(controls.size()));
  for (int index = 0; index < controls.size(); ++index)
    copy.setUnitCodeToString(index + 1, controls[index]);
  copy.setFinishUnitCodeToString(finish);
  return copy;
}

QString Setting(const clsManagerCourse& copy) {
  return copy.ControlSettingToString(true);
}

// One code replaced by another in a copy: numbers replace single codes
// among alternatives, other texts replace a whole code list only, the
// finish unit "F" only where it stands alone.
TEST(CourseCodeReplace, ReplacesNumbersAndWholeTexts) {
  const struct {
    const char* name;
    QStringList controls;
    const char* finish;
    const char* oldText;
    const char* newText;
    bool changed;
    const char* setting;
  } rows[] = {
      {"a number among alternatives", {"31/32", "45"}, "31", "31", "45", true, "-45/32-45-45"},
      {"a number with a leading zero", {"31"}, "F", "031", "33", true, "-33-F"},
      {"no such code", {"31/32", "45"}, "F", "50", "51", false, "-31/32-45-F"},
      {"the same code", {"31"}, "F", "31", "31", false, "-31-F"},
      {"a code list matches whole", {"31/32", "31", "32/31"}, "F", "31 32", "33", true,
       "-33-31-32/31-F"},
      {"the finish unit alone", {"31"}, "F", "F", "100", true, "-31-100"},
      {"the finish unit among others", {"31"}, "100/F", "F", "100", false, "-31-100/F"},
      {"a finish without punching keeps its codes", {"31"}, "", "31", "45", true, "-45-"},
      {"the finish unit as the new code", {"100"}, "100", "100", "F", true, "-100-F"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<CourseCodeReplace> replace =
        CourseCodeReplace::Make(QString::fromUtf8(row.oldText), QString::fromUtf8(row.newText));
    ASSERT_TRUE(replace.has_value());
    clsManagerCourse copy = CourseCopy(row.controls, QString::fromUtf8(row.finish));
    EXPECT_EQ(replace->ApplyTo(copy), row.changed);
    EXPECT_EQ(Setting(copy), QString::fromUtf8(row.setting));
  }
}

// A new code the course could not keep is refused before anything changes.
TEST(CourseCodeReplace, RefusesANewCodeTheCourseCannotKeep) {
  for (const char* newText : {"4a", "-5", "1.5", "1/2/3/4/5/6", "*45", "45#Hill", " "}) {
    SCOPED_TRACE(newText);
    EXPECT_FALSE(CourseCodeReplace::Make(QStringLiteral("31"), QString::fromUtf8(newText)));
  }
  EXPECT_FALSE(CourseCodeReplace::Make(QString(), QStringLiteral("31")));
}

// The whole course is replaced in, beyond the boxes of any window.
TEST(CourseCodeReplace, ReachesEveryControlOfALongCourse) {
  QStringList controls;
  for (int control = 1; control <= clsManagerCourse::kMaxControls; ++control)
    controls << (control % 2 ? QStringLiteral("31") : QStringLiteral("32"));
  clsManagerCourse copy = CourseCopy(controls, QStringLiteral("F"));
  ASSERT_TRUE(CourseCodeReplace::Make(QStringLiteral("31"), QStringLiteral("41"))->ApplyTo(copy));
  EXPECT_EQ(copy.UnitCode(clsManagerCourse::kMaxControls, 1), 41);
  EXPECT_EQ(copy.UnitCode(clsManagerCourse::kMaxControls - 1, 1), 32);
}

}  // namespace
}  // namespace OrvikClientCtrl2
