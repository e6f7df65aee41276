#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace OrvikClient2 {

class clsCourseData;

// The codes a course accepts, read once for a check: the codes of each
// control and the finish codes, with the controls of each code in course
// order so that a check finds the next control a punch may stand for without
// walking the course.
class CourseControlCodes {
 public:
  explicit CourseControlCodes(const clsCourseData& course);

  int ControlCount() const { return controlCount_; }
  bool Accepts(int controlIndex, int32_t code) const;
  // The codes of control 1..ControlCount().
  std::span<const int32_t> CodesOf(int controlIndex) const;
  // The first control from `fromControl` to the last that accepts the code;
  // 0 when none does.
  int FirstAccepting(int32_t code, int fromControl) const;
  bool IsFinishCode(int32_t code) const;
  // The finish codes in the course's order.
  const std::vector<int32_t>& FinishCodes() const { return finishCodes_; }

 private:
  int controlCount_ = 0;
  // Codes of control k at [codeStart_[k - 1], codeStart_[k]).
  std::vector<int32_t> codes_;
  std::vector<int> codeStart_;
  // (code, control) sorted, for the controls of one code in course order.
  std::vector<std::pair<int32_t, int>> controlsByCode_;
  std::vector<int32_t> finishCodes_;
};

}  // namespace OrvikClient2
