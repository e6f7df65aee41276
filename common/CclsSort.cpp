#include "common/CclsSort.h"

#include <algorithm>

#include "common/SortBatch.h"
#include "platform/RuntimeError.h"

namespace Common {

CclsSort::CclsSort() {
  for (int k = 0; k < kStepCount; ++k) steps_[k] = 1 << k;
  Clear();
}

void CclsSort::AddString(const Common::SortKey& sortKey, const QString& item) {
  CheckRoom();
  // A duplicate key raises DuplicateKey from NewTextLine and leaves the list as it was.
  Add(lines_.NewTextLine(sortKey, item));
}

void CclsSort::CheckRoom() const {
  // A rank takes 29 bits of a line's entry.
  constexpr int kMaxLines = (1 << 29) - 1;
  if (Count() >= kMaxLines)
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("Overflow"));
}

SortLineSet& CclsSort::Placed() const {
  if (pending_.IsEmpty()) return lines_;
  // One insertion moves about Count() / 512 + 256 entries; a merge touches
  // every line once, so it pays off from about Count() / 512 added lines.
  constexpr int kMergeShare = 512;
  if (unorderedKey_ || pending_.Size() * kMergeShare < lines_.Count()) {
    pending_.ForEach(
        [this](const SortLineEntry& entry) { lines_.Place(InsertPosition(entry), entry); });
    pending_.Clear();
    return lines_;
  }
  SortBatch::Order(pending_, lines_);
  if (lines_.IsEmpty()) {
    lines_.Arrange(pending_);
  } else {
    SortEntryBlocks merged = SortBatch::Merge(pending_, lines_);
    pending_.Clear();
    lines_.Arrange(merged);
  }
  return lines_;
}

// A galloping search: forward and backward runs with steps of decreasing
// powers of two, starting near a quarter to half of the list length. It stops
// before the first line whose key is not below the new one, so a new line goes
// before every line of an equal key.
int CclsSort::InsertPosition(const SortLineEntry& entry) const {
  const int count = lines_.Count();
  // The level rises by one as single additions find 4, 8, 16 ... lines, and
  // catches up at once with lines merged in.
  while (stepLevel_ + 2 < kStepCount && steps_[stepLevel_ + 2] <= count) ++stepLevel_;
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
        if (lines_.CompareKeys(lines_.EntryAt(position), entry) >= 0) break;
        if (position == count) return count + 1;
        position += step;
      }
      if (stepIndex == 0) return position;
      forward = false;
    } else {
      for (;;) {
        position = std::max(position, 1);
        if (lines_.CompareKeys(lines_.EntryAt(position), entry) < 0) break;
        if (position == 1) return 1;
        position -= step;
      }
      forward = true;
    }
  }
}

int CclsSort::RankOrder(const QString& key) const {
  return Placed().Item(key).RankOrder;
}

QString CclsSort::StringItem(int rankIndex) const {
  const SortLineSet& lines = Placed();
  const SortLineEntry& entry = lines.EntryAt(rankIndex);
  switch (entry.Kind()) {
    case SortItemKind::Number:
      return QString::number(entry.item);
    case SortItemKind::Text:
      return lines.TextOf(entry);
    case SortItemKind::Object:
      break;
  }
  ThrowTypeMismatch();
}

int CclsSort::LongItem(int rankIndex) const {
  const SortLineSet& lines = Placed();
  const SortLineEntry& entry = lines.EntryAt(rankIndex);
  switch (entry.Kind()) {
    case SortItemKind::Number:
      return entry.item;
    case SortItemKind::Text: {
      // A text reads as a number where it converts as a variant would.
      bool ok = false;
      const int value = QVariant(lines.TextOf(entry)).toInt(&ok);
      if (ok) return value;
      break;
    }
    case SortItemKind::Object:
      break;
  }
  ThrowTypeMismatch();
}

Common::SortKey CclsSort::SortKey(int rankIndex) const {
  const SortLineSet& lines = Placed();
  return lines.KeyOf(lines.EntryAt(rankIndex));
}

void CclsSort::CalcRankOrder() {
  Placed();
  int position = 0;
  int rank = 0;
  const SortLineEntry* groupEntry = nullptr;
  lines_.ForEachEntry([&](SortLineEntry& entry) {
    ++position;
    if (groupEntry == nullptr || lines_.CompareKeys(entry, *groupEntry) != 0) {
      rank = position;
      groupEntry = &entry;
    }
    entry.rank = static_cast<std::uint32_t>(rank);
  });
}

void CclsSort::Clear() {
  lines_.Clear();
  pending_.Clear();
  unorderedKey_ = false;
  stepLevel_ = 0;
}

void CclsSort::ThrowTypeMismatch() {
  throw Platform::RuntimeError(Platform::ErrorCode::TypeMismatch, QStringLiteral("Type mismatch"));
}

}  // namespace Common
