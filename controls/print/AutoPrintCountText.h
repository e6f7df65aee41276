#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace OrvikClientCtrl2::AutoPrintCountText {

// The whole number a typed count, rank or sheet number stands for: the
// text turned to half-width, its leading number rounded half to even. None
// when the text reads as 0 (empty, letters, "0") or the number lies beyond
// 32 bits, so the service keeps the value it has.
std::optional<int32_t> TypedCount(const QString& text);

}  // namespace OrvikClientCtrl2::AutoPrintCountText
