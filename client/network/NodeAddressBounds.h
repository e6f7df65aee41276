#pragma once

#include <QtGlobal>

// What the node tree can hold, and so how long a node address can be: every
// node has twenty client slots, a computer name or description a node gives
// is a line at most, and a tree is a few levels deep. An address is the
// root's computer name, then for every level "(", the slot, ")" and a
// computer name.
namespace OrvikClient2::NodeAddressBounds {

// Client slots of a listening node: the children it can hold.
inline constexpr int kMaxChildren = 20;
// Longest computer name or node description a node accepts.
inline constexpr qsizetype kMaxNodeTextLength = 255;
// Levels below the root an address may name.
inline constexpr qsizetype kMaxTreeDepth = 32;
// The nodes one client of the root may list below and with itself: the
// client, its clients and theirs, each with its twenty slots filled.
inline constexpr int kMaxBranchNodes = 1 + kMaxChildren + kMaxChildren * kMaxChildren;
// "(", two digits and ")" in front of every computer name below the root.
inline constexpr qsizetype kMaxAddressLength =
    (kMaxTreeDepth + 1) * kMaxNodeTextLength + kMaxTreeDepth * 4;

}  // namespace OrvikClient2::NodeAddressBounds
