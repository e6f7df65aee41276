/*
 * Prepares a replacement of unit codes once and then applies it to any number of course copies.
 * Make normalises and checks the two texts and decides between two ways of comparing: by number,
 * code by code, or by text, whole list against whole list. ApplyTo follows that decision and
 * changes only the copy it is given, so one object can serve many courses.
 */
#include "controls/setup/CourseCodeReplace.h"

#include <QLatin1Char>

#include "client/data/clsManagerCourse.h"
#include "controls/setup/CourseCodeBox.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

std::optional<int> ReplaceWholeNumber(const QString& text) {
  const std::optional<double> number = Platform::NumberText::ToNumber(text);
  if (!number) return std::nullopt;
  return Platform::Rounding::ToLongHalfEven(*number);
}

}  // namespace

std::optional<CourseCodeReplace> CourseCodeReplace::Make(const QString& oldText,
                                                         const QString& newText) {
  CourseCodeReplace replace;
  replace.oldText_ = Platform::TrimSpaces(oldText);
  // Spaces become "/" as in the checked new text, so that "31 32" can equal a course's list
  // "31/32". The old text gets no further check; one that no course holds simply matches nothing.
  replace.oldText_.replace(QLatin1Char(' '), QLatin1Char('/'));
  replace.newText_ = Platform::TrimSpaces(newText);
  if (replace.oldText_.isEmpty() || replace.newText_.isEmpty()) return std::nullopt;
  const std::optional<QString> checked = CourseCodeBox::Checked(replace.newText_, true);
  const CourseCodeBox::Parts parts = CourseCodeBox::Split(replace.newText_);
  // A replacement carries codes only. Split is asked as well because Checked accepts a "*" or a
  // leg name.
  if (!checked || parts.noTiming || parts.hasLegMark) return std::nullopt;
  replace.newText_ = *checked;
  // The new text has already passed as a finish box, so failing as a control's box can only come
  // from an "F" among its codes.
  replace.newIsFinishOnly_ = !CourseCodeBox::Checked(replace.newText_, false);
  const std::optional<int> oldNumber = ReplaceWholeNumber(replace.oldText_);
  const std::optional<int> newNumber = ReplaceWholeNumber(replace.newText_);
  // The numbers are stored as a pair or not at all; ApplyTo tests only the old one before it reads
  // both.
  if (oldNumber && newNumber) {
    replace.oldNumber_ = oldNumber;
    replace.newNumber_ = newNumber;
  }
  return replace;
}

bool CourseCodeReplace::ApplyTo(OrvikClient2::clsManagerCourse& copy) const {
  bool changed = false;
  const int controls = qMin(copy.ControlCount(), OrvikClient2::clsManagerCourse::kMaxControls);
  if (oldNumber_) {
    // Equal numbers would otherwise rewrite the same codes and report a change.
    if (*oldNumber_ == *newNumber_) return false;
    for (int control = 1; control <= controls; ++control)
      for (int kind = 1; kind <= copy.UnitCodeKind(control); ++kind)
        if (copy.UnitCode(control, kind) == *oldNumber_) {
          copy.setUnitCode(control, kind, *newNumber_);
          changed = true;
        }
    if (copy.IsPunchingFinish())
      for (int kind = 1; kind <= copy.FinishUnitCodeKind(); ++kind)
        if (copy.FinishUnitCode(kind) == *oldNumber_) {
          copy.setFinishUnitCode(kind, *newNumber_);
          changed = true;
        }
    return changed;
  }
  // Whole lists are compared from here on: with "31" to "F", a finish reading "31" changes, but
  // one reading "31/32" stays.
  if (oldText_ == newText_) return false;
  if (!newIsFinishOnly_)
    for (int control = 1; control <= controls; ++control)
      if (copy.UnitCodeToString(control) == oldText_) {
        copy.setUnitCodeToString(control, newText_);
        changed = true;
      }
  if (copy.IsPunchingFinish() && copy.FinishUnitCodeToString() == oldText_) {
    copy.setFinishUnitCodeToString(newText_);
    changed = true;
  }
  return changed;
}

}  // namespace OrvikClientCtrl2
