#include "platform/Rounding.h"

#include <cmath>

namespace Platform::Rounding {

std::optional<int32_t> ToLongHalfEven(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  // Decided by hand rather than by the floating-point environment's rounding mode,
  // which any library call may have changed.
  double whole = std::floor(x);
  const double rest = x - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  if (whole < -2147483648.0 || whole > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(whole);
}

double Floor(double x) {
  return std::floor(x);
}

double Truncate(double x) {
  return std::trunc(x);
}

}  // namespace Platform::Rounding
