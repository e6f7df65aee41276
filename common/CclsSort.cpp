#include "common/CclsSort.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/RuntimeError.h"

namespace Common {

CclsSort::CclsSort() {
  for (int k = 0; k < kStepCount; ++k) steps_[k] = 1 << k;
  Clear();
}

void CclsSort::AddString(const Common::SortKey& sortKey, const QString& item) {
  AddLine(sortKey, QVariant(item), QVariant(), item);
}

void CclsSort::AddLong(const Common::SortKey& sortKey, int item) {
  AddLine(sortKey, QVariant(item), QVariant(), QString());
}

void CclsSort::AddLine(const Common::SortKey& sortKey, QVariant item, QVariant itemLabel,
                       const QString& key) {
  // A duplicate key raises DuplicateKey from Keep and leaves the list as it was.
  CclsSortLine* line =
      lines_.Keep(CclsSortLine{sortKey, 0, std::move(item), std::move(itemLabel)}, key);
  pending_.push_back(line);
  if (!sortKey.IsText() && std::isnan(sortKey.Number())) unorderedKey_ = true;
}

SortLineSet& CclsSort::Placed() const {
  if (pending_.empty()) return lines_;
  // One insertion moves about Count() / 512 + 256 pointers; a merge touches
  // every line once, so it pays off from about Count() / 512 added lines.
  constexpr int kMergeShare = 512;
  if (unorderedKey_ || static_cast<int>(pending_.size()) * kMergeShare < lines_.Count()) {
    for (CclsSortLine* line : pending_) lines_.Place(InsertPosition(line->SortKey), line);
  } else {
    MergePending();
  }
  pending_.clear();
  return lines_;
}

namespace {

// A stable sort that spares the common cases of lines added in key order or
// in reverse key order: the first needs nothing, the second (without equal
// keys, whose order a reversal would swap) only a reversal.
template <class T, class Less>
void SortStably(std::vector<T>& items, Less less) {
  if (std::is_sorted(items.begin(), items.end(), less)) return;
  const auto notAbove = [&](const T& a, const T& b) { return !less(b, a); };
  if (std::adjacent_find(items.begin(), items.end(), notAbove) == items.end())
    std::reverse(items.begin(), items.end());
  else
    std::stable_sort(items.begin(), items.end(), less);
}

}  // namespace

// The same order as inserting one by one: keys ascending, and among equal keys
// the line added last first (the added lines are sorted stably from the
// latest, and the merge puts them before the placed lines of an equal key).
void CclsSort::MergePending() const {
  const auto byKey = [](const CclsSortLine* a, const CclsSortLine* b) {
    return a->SortKey < b->SortKey;
  };
  std::vector<CclsSortLine*> added(pending_.rbegin(), pending_.rend());
  const bool allNumbers = std::none_of(added.begin(), added.end(), [](const CclsSortLine* line) {
    return line->SortKey.IsText();
  });
  if (allNumbers) {
    // Sorting the numbers beside the lines keeps the comparisons in the cache.
    std::vector<std::pair<double, CclsSortLine*>> keyed;
    keyed.reserve(added.size());
    for (CclsSortLine* line : added) keyed.emplace_back(line->SortKey.Number(), line);
    SortStably(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) added[i] = keyed[i].second;
  } else {
    SortStably(added, byKey);
  }
  if (lines_.IsEmpty()) {
    lines_.Arrange(added);
    return;
  }
  const std::vector<CclsSortLine*> placed = lines_.Ordered();
  std::vector<CclsSortLine*> order;
  order.reserve(placed.size() + added.size());
  std::merge(added.begin(), added.end(), placed.begin(), placed.end(), std::back_inserter(order),
             byKey);
  lines_.Arrange(order);
}

// A galloping search: forward and backward runs with steps of decreasing
// powers of two, starting near a quarter to half of the list length. It stops
// before the first line whose key is not below the new one, so a new line goes
// before every line of an equal key.
int CclsSort::InsertPosition(const Common::SortKey& sortKey) const {
  const int count = lines_.Count();
  if (stepLevel_ + 2 < kStepCount && steps_[stepLevel_ + 2] == count) ++stepLevel_;
  if (count == 0) return 1;

  int position = 1;
  int stepIndex = stepLevel_ + 1;
  bool forward = true;
  for (;;) {
    stepIndex = std::max(stepIndex - 1, 0);
    const int step = steps_[stepIndex];
    if (forward) {
      for (;;) {
        position = std::min(position, count);
        if (lines_.Item(position).SortKey.Compare(sortKey) >= 0) break;
        if (position == count) return count + 1;
        position += step;
      }
      if (stepIndex == 0) return position;
      forward = false;
    } else {
      for (;;) {
        position = std::max(position, 1);
        if (lines_.Item(position).SortKey.Compare(sortKey) < 0) break;
        if (position == 1) return 1;
        position -= step;
      }
      forward = true;
    }
  }
}

int CclsSort::RankOrder(const QString& key) const {
  return lines_.Item(key).RankOrder;
}

QString CclsSort::StringItem(int rankIndex) const {
  const QVariant& item = Placed().Item(rankIndex).Item;
  if (ObjectRef::Holds(item) || !item.canConvert<QString>()) ThrowTypeMismatch();
  return item.toString();
}

int CclsSort::LongItem(int rankIndex) const {
  const QVariant& item = Placed().Item(rankIndex).Item;
  bool ok = false;
  const int value = ObjectRef::Holds(item) ? 0 : item.toInt(&ok);
  if (!ok) ThrowTypeMismatch();
  return value;
}

Common::SortKey CclsSort::SortKey(int rankIndex) const {
  return Placed().Item(rankIndex).SortKey;
}

void CclsSort::CalcRankOrder() {
  Placed();
  int rank = 0;
  const Common::SortKey* groupKey = nullptr;
  for (int position = 1; position <= lines_.Count(); ++position) {
    CclsSortLine& line = lines_.Item(position);
    if (groupKey == nullptr || !(line.SortKey == *groupKey)) {
      rank = position;
      groupKey = &line.SortKey;
    }
    line.RankOrder = rank;
  }
}

void CclsSort::Clear() {
  lines_.Clear();
  pending_.clear();
  unorderedKey_ = false;
  stepLevel_ = 0;
}

void CclsSort::ThrowTypeMismatch() {
  throw Platform::RuntimeError(Platform::ErrorCode::TypeMismatch, QStringLiteral("Type mismatch"));
}

}  // namespace Common
