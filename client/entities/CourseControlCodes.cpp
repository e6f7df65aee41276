/*
 * Copies the codes of a course into flat, sorted tables so that lookups during a check need not go
 * back to the course. The tables are filled once in the constructor, so a later change to the
 * course does not show in them.
 */
#include "client/entities/CourseControlCodes.h"

#include <algorithm>

#include "client/entities/clsCourseData.h"

namespace OrvikClient2 {

CourseControlCodes::CourseControlCodes(const clsCourseData& course)
    : controlCount_(course.ControlCount()) {
  codeStart_.reserve(controlCount_ + 1);
  codeStart_.push_back(0);
  for (int k = 1; k <= controlCount_; ++k) {
    const int kinds = std::clamp(course.UnitCodeKind(k), 0, clsCourseData::kMaxCodeKinds);
    for (int j = 1; j <= kinds; ++j) {
      const int32_t code = course.UnitCode(k, j);
      codes_.push_back(code);
      controlsByCode_.emplace_back(code, k);
    }
    // Closes the range of control k. Codes 31 and 32 for control 1 and 33 for control 2 give the
    // starts 0, 2, 3; a control without codes gets an empty range.
    codeStart_.push_back(static_cast<int>(codes_.size()));
  }
  std::sort(controlsByCode_.begin(), controlsByCode_.end());
  // A control that lists one code twice is one entry.
  controlsByCode_.erase(std::unique(controlsByCode_.begin(), controlsByCode_.end()),
                        controlsByCode_.end());

  const int finishKinds = std::clamp(course.FinishUnitCodeKind(), 0, clsCourseData::kMaxCodeKinds);
  for (int j = 1; j <= finishKinds; ++j) finishCodes_.push_back(course.FinishUnitCode(j));
}

bool CourseControlCodes::Accepts(int controlIndex, int32_t code) const {
  if (controlIndex < 1 || controlIndex > controlCount_) return false;
  const auto first = codes_.begin() + codeStart_[controlIndex - 1];
  const auto last = codes_.begin() + codeStart_[controlIndex];
  return std::find(first, last, code) != last;
}

// Unlike Accepts, this does not check the index. The span points into this object and must not
// outlive it.
std::span<const int32_t> CourseControlCodes::CodesOf(int controlIndex) const {
  return std::span<const int32_t>(codes_).subspan(
      codeStart_[controlIndex - 1], codeStart_[controlIndex] - codeStart_[controlIndex - 1]);
}

// With code 31 at controls 1 and 4, a search from 2 lands on the pair (31, 4) and returns 4; from
// 5 it lands on another code or the end and returns 0.
int CourseControlCodes::FirstAccepting(int32_t code, int fromControl) const {
  const auto found = std::lower_bound(controlsByCode_.begin(), controlsByCode_.end(),
                                      std::make_pair(code, fromControl));
  if (found == controlsByCode_.end() || found->first != code) return 0;
  return found->second;
}

bool CourseControlCodes::IsFinishCode(int32_t code) const {
  return std::find(finishCodes_.begin(), finishCodes_.end(), code) != finishCodes_.end();
}

}  // namespace OrvikClient2
