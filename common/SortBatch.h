#pragma once

#include "common/SortEntryBlocks.h"
#include "common/SortLineSet.h"

namespace Common {

// Places many lines added to a sorted list at once: they are put in the
// list's order (keys ascending and, among equal keys, the line added last
// first) and merged with the placed lines, with the same outcome as inserting
// them one by one.
class SortBatch {
 public:
  // `added` holds the new lines in the order they were added; `lines` knows
  // their keys. None of the keys may be NaN, which orders inconsistently.
  static void Order(SortEntryBlocks& added, const SortLineSet& lines);
  // Both in the list's order; among equal keys the added lines go first.
  static SortEntryBlocks Merge(const SortEntryBlocks& added, const SortLineSet& lines);

 private:
  static void SortNumbers(SortEntryBlocks& added);
  static void SortByComparison(SortEntryBlocks& added, const SortLineSet& lines);
};

}  // namespace Common
