#pragma once

namespace OrvikClient2 {

// How a data file is encoded: ANSI text without byte-order mark, or UTF-16LE
// with the mark FF FE.
enum class OrvikEncodeType { oecAnsi = 0, oecUnicode = 1 };

}  // namespace OrvikClient2
