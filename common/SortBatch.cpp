#include "common/SortBatch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace Common {

void SortBatch::Order(SortEntryBlocks& added, const SortLineSet& lines) {
  // Lines are often added in key order or in reverse order: the first needs
  // nothing, the second (equal keys included, whose latest must come first)
  // only a reversal.
  const auto rising = [&](const SortLineEntry& a, const SortLineEntry& b) {
    return lines.CompareKeys(a, b) < 0;
  };
  if (added.AllNeighbours(rising)) return;
  const auto notRising = [&](const SortLineEntry& a, const SortLineEntry& b) {
    return lines.CompareKeys(a, b) >= 0;
  };
  if (added.AllNeighbours(notRising)) {
    added.Reverse();
    return;
  }
  if (lines.HasTextKeys())
    SortByComparison(added, lines);
  else
    SortNumbers(added);
}

namespace {

// The bits of a number key as an unsigned number in the same order; both zeros
// give the bits of +0, as they compare equal.
std::uint64_t OrderedBits(double number) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(number == 0.0 ? 0.0 : number);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

}  // namespace

// A least-significant-digit radix sort, a byte a pass, skipping the bytes all
// keys share. It is stable and its first pass takes the lines from the last
// added, so among equal keys the latest comes first. It moves each entry once
// a pass instead of comparing keys n log n times.
void SortBatch::SortNumbers(SortEntryBlocks& added) {
  constexpr int kBytes = 8;
  constexpr int kBuckets = 256;
  const int count = added.Size();
  std::array<std::array<int, kBuckets>, kBytes> counts{};
  added.ForEach([&](const SortLineEntry& entry) {
    const std::uint64_t bits = OrderedBits(entry.number);
    for (int byte = 0; byte < kBytes; ++byte) ++counts[byte][(bits >> (8 * byte)) & 0xFF];
  });
  std::vector<int> passes;
  const std::uint64_t firstBits = OrderedBits(added[0].number);
  for (int byte = 0; byte < kBytes; ++byte)
    if (counts[byte][(firstBits >> (8 * byte)) & 0xFF] != count) passes.push_back(byte);

  // The passes go back and forth between the blocks and one buffer and must
  // end in the blocks: for an odd number of passes the lines are first copied
  // to the buffer, in reverse.
  const auto buffer = std::make_unique_for_overwrite<SortLineEntry[]>(count);
  bool inBuffer = passes.size() % 2 == 1;
  if (inBuffer) {
    for (int i = 0; i < count; ++i) buffer[count - 1 - i] = added[i];
  }
  bool first = true;
  for (const int byte : passes) {
    std::array<int, kBuckets> next{};
    for (int bucket = 1; bucket < kBuckets; ++bucket)
      next[bucket] = next[bucket - 1] + counts[byte][bucket - 1];
    const auto bucketOf = [byte](const SortLineEntry& entry) {
      return (OrderedBits(entry.number) >> (8 * byte)) & 0xFF;
    };
    if (inBuffer) {
      for (int i = 0; i < count; ++i) added[next[bucketOf(buffer[i])]++] = buffer[i];
    } else if (first) {
      for (int i = count - 1; i >= 0; --i) buffer[next[bucketOf(added[i])]++] = added[i];
    } else {
      added.ForEach([&](const SortLineEntry& entry) { buffer[next[bucketOf(entry)]++] = entry; });
    }
    inBuffer = !inBuffer;
    first = false;
  }
}

void SortBatch::SortByComparison(SortEntryBlocks& added, const SortLineSet& lines) {
  std::vector<SortLineEntry> sorted;
  sorted.reserve(added.Size());
  added.ForEach([&](const SortLineEntry& entry) { sorted.push_back(entry); });
  // Sorting stably from the last added puts the latest of equal keys first.
  std::reverse(sorted.begin(), sorted.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const auto& a, const auto& b) { return lines.CompareKeys(a, b) < 0; });
  for (int i = 0; i < added.Size(); ++i) added[i] = sorted[i];
}

SortEntryBlocks SortBatch::Merge(const SortEntryBlocks& added, const SortLineSet& lines) {
  const SortEntryBlocks& placed = lines.Order();
  SortEntryBlocks merged;
  int a = 0;
  int p = 0;
  while (a < added.Size() && p < placed.Size()) {
    if (lines.CompareKeys(placed[p], added[a]) < 0)
      merged.PushBack(placed[p++]);
    else
      merged.PushBack(added[a++]);
  }
  for (; a < added.Size(); ++a) merged.PushBack(added[a]);
  for (; p < placed.Size(); ++p) merged.PushBack(placed[p]);
  return merged;
}

}  // namespace Common
