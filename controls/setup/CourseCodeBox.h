#pragma once

#include <QString>
#include <optional>

namespace OrvikClientCtrl2 {

// The text of one code box of the course windows: an optional "*" (the leg
// into the control is not timed), the control's codes joined by "/", and an
// optional "#" with the name of the leg into the control. The finish box
// reads the same, for the finish and the leg into it, and takes "F" (the
// finish unit) as a code.
class CourseCodeBox {
 public:
  // The course data keeps no more codes than this at a control or the finish.
  static constexpr int kMaxCodes = 5;

  struct Parts {
    bool noTiming = false;
    // The text before the first "#", without the leading "*", as typed.
    QString codeText;
    QString legName;
    // The box held a "#", whether or not a name follows it.
    bool hasLegMark = false;
  };

  // Splits a box as OK reads it: nothing is checked or rewritten.
  static Parts Split(const QString& text);
  // The box as its check leaves it: spaces between codes become "/", a "#"
  // without a name goes; nullopt (a beep) when the codes are not plain
  // digits, hold an empty code or more codes than the course keeps, or hold
  // "F" outside the finish box.
  static std::optional<QString> Checked(const QString& text, bool finishBox);
  // The panel's OK reads a box cut before its "#" that holds nothing or a
  // lone "*" as empty.
  static bool HoldsNoControl(const QString& text);
  // The text of a box for a leg's mark, codes and name.
  static QString Compose(bool noTiming, const QString& codeText, const QString& legName);

  // A control's box and the finish box as a course (the live one or an
  // editable copy) holds them.
  template <typename Course>
  static QString ControlText(const Course& course, int control) {
    return Compose(course.NoTimingLeg(control), course.UnitCodeToString(control),
                   course.LegName(control));
  }
  template <typename Course>
  static QString FinishText(const Course& course) {
    const int finishLeg = course.ControlCount() + 1;
    return Compose(course.NoTimingLeg(finishLeg),
                   course.IsPunchingFinish() ? course.FinishUnitCodeToString() : QString(),
                   course.LegName(finishLeg));
  }
};

}  // namespace OrvikClientCtrl2
