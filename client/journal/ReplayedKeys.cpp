/*
 * Keeps a set of keys in a hash table with linear probing. Insert and Contains both go through
 * SlotOf, which walks from the slot the hash names to the key or the first free slot. Keys are
 * never removed singly, so a free slot proves a key absent; at least half the slots stay free, so
 * each walk ends.
 */
#include "client/journal/ReplayedKeys.h"

#include <QHash>
#include <algorithm>
#include <bit>

namespace OrvikClient2 {

namespace {
constexpr size_t kFirstSlotCount = 16;

uint32_t HashTag(size_t hash) { return static_cast<uint32_t>(hash >> 32) ^ static_cast<uint32_t>(hash); }
}  // namespace

void ReplayedKeys::Clear(qsizetype expectedCount) {
  keyText_.clear();
  keyEnds_.clear();
  keyEnds_.reserve(expectedCount);
  slots_.clear();
  // A power of two, as the masks need: 100 expected keys give 256 slots, none gives 16.
  Resize(std::bit_ceil(std::max<size_t>(kFirstSlotCount, 2 * static_cast<size_t>(expectedCount))));
}

bool ReplayedKeys::Insert(const QString& key) {
  // Grows before the slot is looked up, since Resize moves every slot: with 16 slots, the ninth
  // key makes it 32.
  if (2 * (static_cast<size_t>(Count()) + 1) > slots_.size())
    Resize(std::max(kFirstSlotCount, 2 * slots_.size()));
  const size_t hash = qHash(key, QHashSeed::globalSeed());
  Slot& slot = slots_[SlotOf(key, hash)];
  if (slot.place >= 0) return false;
  keyText_.append(key);
  keyEnds_.push_back(keyText_.size());
  slot = Slot{HashTag(hash), static_cast<int32_t>(Count() - 1)};
  return true;
}

bool ReplayedKeys::Contains(const QString& key) const {
  if (slots_.empty()) return false;
  return slots_[SlotOf(key, qHash(key, QHashSeed::globalSeed()))].place >= 0;
}

QStringView ReplayedKeys::KeyAt(qsizetype place) const {
  const qsizetype start = place == 0 ? 0 : keyEnds_[place - 1];
  return QStringView(keyText_).sliced(start, keyEnds_[place] - start);
}

size_t ReplayedKeys::SlotOf(QStringView key, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  const uint32_t tag = HashTag(hash);
  size_t i = hash & mask;
  for (; slots_[i].place >= 0; i = (i + 1) & mask)
    if (slots_[i].hashTag == tag && KeyAt(slots_[i].place) == key) break;
  return i;
}

void ReplayedKeys::Resize(size_t slotCount) {
  slots_.assign(slotCount, Slot{});
  const size_t mask = slotCount - 1;
  for (qsizetype place = 0; place < Count(); ++place) {
    // Hashed afresh from the text, because a slot keeps only the folded tag.
    const size_t hash = qHash(KeyAt(place), QHashSeed::globalSeed());
    size_t i = hash & mask;
    while (slots_[i].place >= 0) i = (i + 1) & mask;
    slots_[i] = Slot{HashTag(hash), static_cast<int32_t>(place)};
  }
}

}  // namespace OrvikClient2
