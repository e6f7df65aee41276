#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <cmath>
#include <typeinfo>

#include "common/CclsSortLine.h"
#include "common/ObjectRef.h"
#include "common/SortEntryBlocks.h"
#include "common/SortKey.h"
#include "common/SortLineEntry.h"
#include "common/SortLineSet.h"

namespace Common {

// A list kept in ascending key order as lines are added, with competition
// ranks (1, 2, 2, 4) computed on demand. Among equal keys the line added last
// comes first. Added lines wait unplaced until the list is next read: a few
// are inserted one by one (O(log n) keys each), many are put in order among
// themselves and merged in (SortBatch).
//
// Errors (Platform::RuntimeError): a duplicate text key in AddString raises
// DuplicateKey; a position outside 1..Count() or an unknown key raises
// InvalidArgument; reading a payload as the wrong kind raises TypeMismatch;
// a line past 536,870,911 raises Overflow.
class CclsSort {
 public:
  CclsSort();
  CclsSort(const CclsSort&) = delete;
  CclsSort& operator=(const CclsSort&) = delete;

  // The payload is the text, which is also the line's key in the list.
  void AddString(const Common::SortKey& sortKey, const QString& item);
  // The payload is the object (not owned); the line has no key.
  template <class T>
  void AddObject(const Common::SortKey& sortKey, T* item) {
    CheckRoom();
    Add(lines_.NewObjectLine(sortKey, RefTo(item)));
  }
  // The payload is the number; the line has no key.
  void AddLong(const Common::SortKey& sortKey, int item) {
    CheckRoom();
    Add(lines_.NewNumberLine(sortKey, item));
  }
  // The sort key is also the line's key; a key already present adds nothing.
  // An itemLabel holding an ObjectRef is kept as that object reference.
  template <class T>
  void AddObjectByStringKey(const QString& sortKey, T* item, const QVariant& itemLabel) {
    if (lines_.HasKey(sortKey)) return;
    CheckRoom();
    Add(lines_.NewObjectLine(sortKey, RefTo(item), sortKey, itemLabel));
  }

  // The rank of the line with that key; 0 before CalcRankOrder.
  int RankOrder(const QString& key) const;
  QString StringItem(int rankIndex) const;
  int LongItem(int rankIndex) const;
  // The object payload at that position as T*; nullptr for a line added with a
  // null object. A line holding no object, or one added as another type,
  // raises TypeMismatch.
  template <class T>
  T* ObjectItem(int rankIndex) const {
    const SortLineSet& lines = Placed();
    const SortLineEntry& entry = lines.EntryAt(rankIndex);
    if (entry.Kind() != SortItemKind::Object) ThrowTypeMismatch();
    const ObjectRef& object = lines.ObjectOf(entry);
    if (object.pointer == nullptr) return nullptr;
    if (*object.type != typeid(T)) ThrowTypeMismatch();
    return static_cast<T*>(object.pointer);
  }
  Common::SortKey SortKey(int rankIndex) const;
  int Count() const { return lines_.Count() + pending_.Size(); }
  // A copy of the line at that position.
  CclsSortLine LineObject(int rankIndex) const { return Placed().Item(rankIndex); }
  const SortLineSet& LineSet() const { return Placed(); }

  void CalcRankOrder();
  void Clear();

 private:
  // The reference ObjectRef::Of puts in a variant.
  template <class T>
  static ObjectRef RefTo(T* item) {
    return ObjectRef{const_cast<void*>(static_cast<const void*>(item)), &typeid(T)};
  }
  void CheckRoom() const;
  void Add(const SortLineEntry& entry) {
    pending_.PushBack(entry);
    if (!entry.keyIsText && std::isnan(entry.number)) unorderedKey_ = true;
  }
  // The lines with every added line in its place.
  SortLineSet& Placed() const;
  // The 1-based position before which a new line goes.
  int InsertPosition(const SortLineEntry& entry) const;
  [[noreturn]] static void ThrowTypeMismatch();

  static constexpr int kStepCount = 31;
  std::array<int, kStepCount> steps_{};
  // Placing the added lines changes how the list is stored, not what it holds,
  // so reading places them.
  mutable int stepLevel_ = 0;
  mutable SortLineSet lines_;
  // Added but not placed yet, in the order they were added.
  mutable SortEntryBlocks pending_;
  // A key that is not a number (NaN) orders inconsistently; once one is
  // added, lines are placed one by one only, as the search places them.
  bool unorderedKey_ = false;
};

}  // namespace Common
