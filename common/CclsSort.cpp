#include "common/CclsSort.h"

#include <algorithm>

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
  // A duplicate key must leave the list and its step level as they were.
  if (!key.isEmpty() && lines_.HasKey(key))
    throw Platform::RuntimeError(Platform::ErrorCode::DuplicateKey,
                                 QStringLiteral("Key is already associated with an element"));
  const int position = InsertPosition(sortKey);
  lines_.Insert(position, CclsSortLine{sortKey, 0, std::move(item), std::move(itemLabel)}, key);
}

// A galloping search: forward and backward runs with steps of decreasing
// powers of two, starting near a quarter to half of the list length. It stops
// before the first line whose key is not below the new one, so a new line goes
// before every line of an equal key.
int CclsSort::InsertPosition(const Common::SortKey& sortKey) {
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
  const QVariant& item = lines_.Item(rankIndex).Item;
  if (ObjectRef::Holds(item) || !item.canConvert<QString>()) ThrowTypeMismatch();
  return item.toString();
}

int CclsSort::LongItem(int rankIndex) const {
  const QVariant& item = lines_.Item(rankIndex).Item;
  bool ok = false;
  const int value = ObjectRef::Holds(item) ? 0 : item.toInt(&ok);
  if (!ok) ThrowTypeMismatch();
  return value;
}

Common::SortKey CclsSort::SortKey(int rankIndex) const {
  return lines_.Item(rankIndex).SortKey;
}

void CclsSort::CalcRankOrder() {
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
  stepLevel_ = 0;
}

void CclsSort::ThrowTypeMismatch() {
  throw Platform::RuntimeError(Platform::ErrorCode::TypeMismatch, QStringLiteral("Type mismatch"));
}

}  // namespace Common
