#pragma once

#include <cstdint>
#include <optional>

namespace Platform::Rounding {

// Whole number nearest to x, halves to the even number (the runtime's CLng);
// empty when outside the 32-bit range.
std::optional<int32_t> ToLongHalfEven(double x);
// Largest whole number not above x (the runtime's Int).
double Floor(double x);
// Whole part towards zero (the runtime's Fix).
double Truncate(double x);

}  // namespace Platform::Rounding
