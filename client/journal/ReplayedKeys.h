#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace OrvikClient2 {

// The keys of the journal lines replayed since the last initial replay,
// compared exactly. An initial replay adds hundreds of thousands of keys, so
// their characters stand one after another in one text, in the order they
// came, with no text of its own per key, and the index is a table of slots
// that hold part of each key's hash beside its place: a new key costs one
// read of the table and an append, and a key's text is read only when the
// hashes agree.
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
    // The key's place in the order they came, or -1 for a free slot.
    int32_t place = -1;
  };
  // The slot of the key, or the free slot where it would go.
  size_t SlotOf(QStringView key, size_t hash) const;
  void Resize(size_t slotCount);
  qsizetype Count() const { return static_cast<qsizetype>(keyEnds_.size()); }
  QStringView KeyAt(qsizetype place) const;

  // Every key's characters, one after another, and where each key ends.
  QString keyText_;
  std::vector<qsizetype> keyEnds_;
  // A power of two in size, at most half full.
  std::vector<Slot> slots_;
};

}  // namespace OrvikClient2
