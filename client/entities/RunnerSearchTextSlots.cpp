#include "client/entities/RunnerSearchTextSlots.h"

#include <algorithm>

namespace OrvikClient2 {

namespace {

// Room behind each text: enough for a result time or a corrected name to be
// written in place, little enough to keep the scan short.
constexpr qsizetype kPadding = 8;

}  // namespace

void RunnerSearchTextSlots::Clear() {
  buffer_.clear();
  starts_.clear();
}

void RunnerSearchTextSlots::Append(QStringView text) {
  starts_.push_back(buffer_.size());
  buffer_.append(text);
  buffer_.resize(buffer_.size() + kPadding, separator_);
}

bool RunnerSearchTextSlots::Replace(int slot, QStringView text) {
  const qsizetype start = starts_[slot];
  const qsizetype end = slot + 1 < Count() ? starts_[slot + 1] : buffer_.size();
  // At least one separator stays behind the text.
  if (text.size() >= end - start) return false;
  QChar* data = buffer_.data();
  std::copy(text.begin(), text.end(), data + start);
  std::fill(data + start + text.size(), data + end, separator_);
  return true;
}

int RunnerSearchTextSlots::NextHolding(const QStringMatcher& matcher, int from) const {
  if (from >= Count()) return Count();
  const qsizetype found = matcher.indexIn(QStringView(buffer_), starts_[from]);
  if (found < 0) return Count();
  return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), found) -
                          starts_.begin()) -
         1;
}

}  // namespace OrvikClient2
