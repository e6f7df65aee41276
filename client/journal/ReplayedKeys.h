#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace OrvikClient2 {

// The keys of the journal lines replayed since the last initial replay,
// compared exactly. An initial replay adds hundreds of thousands of keys, so
// the keys stand in a list in the order they came, and the index is a table
// of slots that hold part of each key's hash beside its place in that list:
// a new key costs one read of the table, and a key's text is read only when
// the hashes agree.
class ReplayedKeys {
 public:
  // Empties the set, sized for the number of keys about to come.
  void Clear(qsizetype expectedCount);
  // False when the key was there already.
  bool Insert(const QString& key);
  bool Contains(const QString& key) const;

 private:
  struct Slot {
    uint32_t hashTag = 0;
    // The key's place in keys_, or -1 for a free slot.
    int32_t place = -1;
  };
  // The slot of the key, or the free slot where it would go.
  size_t SlotOf(const QString& key, size_t hash) const;
  void Resize(size_t slotCount);

  QList<QString> keys_;
  // A power of two in size, at most half full.
  std::vector<Slot> slots_;
};

}  // namespace OrvikClient2
