#pragma once

#include <cstdint>

namespace Common {

// What a line of a sorted list carries.
enum class SortItemKind : std::uint8_t { Number, Text, Object };

// A line's place in a sorted list: its key, its payload (or where to find it)
// and its rank in 16 bytes, as few as a key and a number take, because
// building a long list is bound by the memory it writes. Plain data, so that
// room for entries is not written before it is filled.
struct SortLineEntry {
  union {
    double number;          // a number key
    std::uint32_t keyText;  // a text key: its index among the list's key texts
  };
  // A number payload itself; for a text or an object, its index among the
  // list's text and object payloads.
  std::int32_t item;
  std::uint32_t rank : 29;
  std::uint32_t keyIsText : 1;
  std::uint32_t itemKind : 2;  // a SortItemKind

  SortItemKind Kind() const { return static_cast<SortItemKind>(itemKind); }
};
static_assert(sizeof(SortLineEntry) == 16);

}  // namespace Common
