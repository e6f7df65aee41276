/*
 * Stores the lines of a sorted list and answers lookups by position or key, without choosing the
 * order itself. Making a line puts its text key, payload and label into side stores and returns a
 * small entry holding indexes into them; the line counts as placed only once that entry is put
 * into the order. Reading goes the other way, from entry back to stores. The stores only grow
 * until everything is cleared together, so indexes held by entries stay valid.
 */
#include "common/SortLineSet.h"

#include <utility>

#include "platform/RuntimeError.h"

namespace Common {

namespace {
[[noreturn]] void ThrowInvalidArgument() {
  throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                               QStringLiteral("Invalid procedure call or argument"));
}
}  // namespace

const SortLineEntry& SortLineSet::EntryAt(int position) const {
  if (position < 1 || position > Count()) ThrowInvalidArgument();
  return order_[position - 1];
}

CclsSortLine SortLineSet::Item(const QString& key) const {
  const auto found = key.isEmpty() ? index_.cend() : index_.constFind(Fold(key));
  if (found == index_.cend()) ThrowInvalidArgument();
  // Empty means out of date: a found key implies at least one stored payload, so a built table is
  // never empty. One pass fills it, and later lookups reuse it until the order changes.
  if (positionOfOther_.empty()) {
    positionOfOther_.assign(others_.size(), -1);
    for (int position = 0; position < Count(); ++position) {
      const SortLineEntry& entry = order_[position];
      // A number line's item is the payload itself, not an index, so it must not be used as one
      // here.
      if (entry.Kind() != SortItemKind::Number) positionOfOther_[entry.item] = position;
    }
  }
  // A line made since is not placed yet.
  const int other = found.value();
  const int position =
      other < static_cast<int>(positionOfOther_.size()) ? positionOfOther_[other] : -1;
  if (position < 0) ThrowInvalidArgument();
  return LineOf(order_[position]);
}

bool SortLineSet::HasKey(const QString& key) const {
  return !key.isEmpty() && index_.contains(Fold(key));
}

SortLineEntry SortLineSet::NewTextLine(const SortKey& sortKey, const QString& item) {
  return NewOtherLine(sortKey, SortItemKind::Text, OtherItem{item, ObjectRef{}}, item);
}

SortLineEntry SortLineSet::NewObjectLine(const SortKey& sortKey, const ObjectRef& item,
                                         const QString& key, const QVariant& label) {
  const SortLineEntry entry =
      NewOtherLine(sortKey, SortItemKind::Object, OtherItem{QString(), item}, key);
  if (label.isValid()) {
    // The new line's payload is the last one, so its label goes last, and earlier lines without
    // one get invalid variants. If the fourth payload is the first labelled, the size goes from 0
    // to 4.
    labels_.resize(others_.size());
    labels_.back() = label;
  }
  return entry;
}

SortLineEntry SortLineSet::NewOtherLine(const SortKey& sortKey, SortItemKind kind, OtherItem item,
                                        const QString& key) {
  const QString folded = key.isEmpty() ? QString() : Fold(key);
  // Tested before NewEntry, which may already store a key text.
  if (!key.isEmpty() && index_.contains(folded))
    throw Platform::RuntimeError(Platform::ErrorCode::DuplicateKey,
                                 QStringLiteral("Key is already associated with an element"));
  SortLineEntry entry = NewEntry(sortKey, kind);
  entry.item = static_cast<std::int32_t>(others_.size());
  others_.push_back(std::move(item));
  if (!key.isEmpty()) index_.insert(folded, entry.item);
  return entry;
}

void SortLineSet::SetTextKey(SortLineEntry& entry, const QString& text) {
  entry.keyIsText = 1;
  entry.keyText = static_cast<std::uint32_t>(keyTexts_.size());
  keyTexts_.push_back(text);
}

SortKey SortLineSet::KeyOf(const SortLineEntry& entry) const {
  if (entry.keyIsText) return SortKey(keyTexts_[entry.keyText]);
  return SortKey(entry.number);
}

QVariant SortLineSet::ItemOf(const SortLineEntry& entry) const {
  switch (entry.Kind()) {
    case SortItemKind::Number:
      return QVariant(entry.item);
    case SortItemKind::Text:
      return QVariant(TextOf(entry));
    case SortItemKind::Object:
      break;
  }
  return QVariant::fromValue(ObjectOf(entry));
}

CclsSortLine SortLineSet::LineOf(const SortLineEntry& entry) const {
  // Payloads after the last labelled one lie beyond the end of labels_.
  const bool labelled = entry.Kind() != SortItemKind::Number &&
                        entry.item < static_cast<std::int32_t>(labels_.size());
  return CclsSortLine{KeyOf(entry), static_cast<int>(entry.rank), ItemOf(entry),
                      labelled ? labels_[entry.item] : QVariant()};
}

void SortLineSet::Place(int position, const SortLineEntry& entry) {
  if (position < 1 || position > Count() + 1) ThrowInvalidArgument();
  order_.Insert(position - 1, entry);
  positionOfOther_.clear();
}

void SortLineSet::Arrange(SortEntryBlocks& order) {
  order_.Swap(order);
  // After the swap this holds the former order, which is dropped.
  order.Clear();
  positionOfOther_.clear();
}

void SortLineSet::Clear() {
  order_.Clear();
  keyTexts_.clear();
  others_.clear();
  labels_.clear();
  index_.clear();
  positionOfOther_.clear();
}

}  // namespace Common
