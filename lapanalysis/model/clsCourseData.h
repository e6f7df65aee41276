#pragma once

#include <array>

namespace Telvane2 {

// One course: its number and the control numbers at positions 1 to
// ControlCount. Position 0 reads as the start (0), positions past the last
// control as the finish (9999).
class clsCourseData {
 public:
  static constexpr int kStartNumber = 0;
  static constexpr int kFinishNumber = 9999;

  int CourseIndex() const { return courseIndex_; }
  void SetCourseIndex(int courseIndex) { courseIndex_ = courseIndex; }
  int ControlCount() const { return controlCount_; }
  void SetControlCount(int controlCount) { controlCount_ = controlCount; }
  // A negative index raises Platform::RuntimeError(SubscriptOutOfRange).
  int ControlNum(int index) const;
  // Index outside 0 to 50 raises Platform::RuntimeError(SubscriptOutOfRange).
  void SetControlNum(int index, int value);

 private:
  int courseIndex_ = 0;
  int controlCount_ = 0;
  std::array<int, 51> controls_{};
};

}  // namespace Telvane2
