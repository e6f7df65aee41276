/*
 * Reads are tolerant and writes strict: the segment search may read past the last control, while a
 * write must name an existing slot.
 */
#include "lapanalysis/model/clsCourseData.h"

#include <QString>

#include "platform/RuntimeError.h"

namespace Telvane2 {

namespace {

[[noreturn]] void ThrowCourseSubscript() {
  throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                               QStringLiteral("Subscript out of range"));
}

}  // namespace

int clsCourseData::ControlNum(int index) const {
  if (index < 0) ThrowCourseSubscript();
  if (index == 0) return kStartNumber;
  // With three controls, index 4 reads 9999, so a course ends at ControlCount + 1.
  if (index > controlCount_ || index > 50) return kFinishNumber;
  return controls_[static_cast<size_t>(index)];
}

void clsCourseData::SetControlNum(int index, int value) {
  if (index < 0 || index > 50) ThrowCourseSubscript();
  controls_[static_cast<size_t>(index)] = value;
}

}  // namespace Telvane2
