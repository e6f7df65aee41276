/*
 * Pins down three ways of turning a double into a whole number: to the nearest with halves going
 * to the even neighbour, down, and towards zero. The first gives an empty optional when the result
 * doesn't fit 32 bits; the other two return doubles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Rounding.h"

using namespace Platform::Rounding;

namespace {

struct LongCase {
  double input;
  std::optional<int32_t> expected;
};

class ToLongHalfEvenTest : public testing::TestWithParam<LongCase> {};

TEST_P(ToLongHalfEvenTest, RoundsHalvesToEvenWithinInt32) {
  EXPECT_EQ(ToLongHalfEven(GetParam().input), GetParam().expected) << GetParam().input;
}

// The range is checked on the rounded value: 2147483647.5 goes to the even 2147483648 and is
// refused, while -2147483648.5 goes to the even -2147483648 and fits. 0.49999999999999994 catches
// rounding done by adding 0.5 first, since that sum becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToLongHalfEvenTest,
    testing::Values(LongCase{0.5, 0}, LongCase{1.5, 2}, LongCase{2.5, 2}, LongCase{3.5, 4},
                    LongCase{-0.5, 0}, LongCase{-1.5, -2}, LongCase{-2.5, -2},
                    LongCase{0.49999999999999994, 0}, LongCase{2.6, 3}, LongCase{-2.6, -3},
                    LongCase{2.4, 2}, LongCase{-2.4, -2}, LongCase{0.0, 0},
                    LongCase{2147483647.0, 2147483647}, LongCase{2147483647.4, 2147483647},
                    LongCase{2147483647.5, std::nullopt}, LongCase{2147483646.5, 2147483646},
                    LongCase{-2147483648.0, -2147483647 - 1},
                    LongCase{-2147483648.5, -2147483647 - 1}, LongCase{-2147483648.6, std::nullopt},
                    LongCase{1e20, std::nullopt},
                    LongCase{std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                    LongCase{std::numeric_limits<double>::infinity(), std::nullopt}));

}  // namespace

TEST(Rounding, FloorGoesDownAndTruncateTowardsZero) {
  const struct {
    // The two differ only for negative fractions: -1.5 gives -2 and -1.
    double input, floor, truncate;
  } cases[] = {{1.5, 1, 1}, {-1.5, -2, -1}, {-0.1, -1, 0},
               {2.0, 2, 2}, {-2.0, -2, -2}, {45658.999, 45658, 45658}};
  for (const auto& c : cases) {
    EXPECT_EQ(Floor(c.input), c.floor) << c.input;
    EXPECT_EQ(Truncate(c.input), c.truncate) << c.input;
  }
}
