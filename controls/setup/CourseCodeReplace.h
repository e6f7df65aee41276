#pragma once

#include <QString>
#include <optional>

namespace OrvikClient2 {
class clsManagerCourse;
}

namespace OrvikClientCtrl2 {

// One unit code put in place of another in course copies, as the course
// settings window does for every course at once: numbers replace each code
// equal to the old one; other texts replace a control's (or the punching
// finish's) whole code list when it reads exactly as the old text.
class CourseCodeReplace {
 public:
  // Nullopt when the new text is no code list the course keeps (plain
  // digits, at most five codes, "F" for the finish unit).
  static std::optional<CourseCodeReplace> Make(const QString& oldText, const QString& newText);

  // Whether anything of the copy changed.
  bool ApplyTo(OrvikClient2::clsManagerCourse& copy) const;

  const QString& OldText() const { return oldText_; }
  const QString& NewText() const { return newText_; }

 private:
  CourseCodeReplace() = default;

  QString oldText_;
  QString newText_;
  // Both set when both texts are numbers.
  std::optional<int> oldNumber_;
  std::optional<int> newNumber_;
  // The finish unit cannot stand at a control.
  bool newIsFinishOnly_ = false;
};

}  // namespace OrvikClientCtrl2
