/*
 * Spares a search over many courses needless checks: CardPunchCodes gives a lower bound for the
 * missing controls, and CourseChoiceMemo keeps earlier choices. Follow has to run before Find, or
 * a choice made for changed courses could be returned.
 */
#include "client/entities/CourseSearch.h"

#include <algorithm>

#include "client/entities/CourseControlCodes.h"
#include "client/entities/LapDataSource.h"
#include "client/entities/clsCourseData.h"

namespace OrvikClient2 {

// The count is taken before repeats are removed and relies on sorted_ being declared ahead of
// punchCount_.
CardPunchCodes::CardPunchCodes(std::vector<int32_t> codes)
    : sorted_(std::move(codes)), punchCount_(static_cast<int>(sorted_.size())) {
  std::sort(sorted_.begin(), sorted_.end());
  sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
}

int CardPunchCodes::LeastMissing(const CourseControlCodes& course) const {
  const int n = course.ControlCount();
  int neverPunched = 0;
  for (int k = 1; k <= n; ++k) {
    const std::span<const int32_t> codes = course.CodesOf(k);
    const bool punched = std::any_of(codes.begin(), codes.end(), [this](int32_t code) {
      return std::binary_search(sorted_.begin(), sorted_.end(), code);
    });
    if (!punched) ++neverPunched;
  }
  // Controls 31, 32, 31 with punches 31 and 32 have no code unpunched, yet two punches cannot fill
  // three controls, so the bound is 1.
  return std::max(neverPunched, n - punchCount_);
}

void CourseChoiceMemo::Follow(const LapDataSource& source) {
  const int count = source.CourseCount();
  bool same = static_cast<int>(revisions_.size()) == count;
  revisions_.resize(count);
  for (int position = 1; position <= count; ++position) {
    const auto course = source.CourseAt(position);
    const uint64_t revision = course ? course->CheckRevision() : 0;
    // The loop does not stop at the first difference, since each revision must be brought up to
    // date for the next call.
    if (revisions_[position - 1] == revision) continue;
    revisions_[position - 1] = revision;
    same = false;
  }
  if (!same) positions_.clear();
}

const int* CourseChoiceMemo::Find(const QString& cardKey) const {
  const auto found = positions_.constFind(cardKey);
  return found == positions_.cend() ? nullptr : &*found;
}

void CourseChoiceMemo::Keep(const QString& cardKey, int position) {
  if (positions_.size() >= kMaxCards) positions_.clear();
  positions_.insert(cardKey, position);
}

}  // namespace OrvikClient2
