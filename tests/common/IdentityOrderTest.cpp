#include <gtest/gtest.h>

#include "common/IdentityOrder.h"

namespace {

using Common::IdentityBelow;

// The shorter identity first, so that numbered ones stand in number order;
// then unit by unit, as the text compares them: a unit of a pair beyond the
// basic plane stands below the last units of the plane.
TEST(IdentityOrderTest, TheShorterFirstThenUnitByUnit) {
  const struct {
    QString below;
    QString above;
  } cases[] = {
      {"RUNNER_9", "RUNNER_10"},
      {"RUNNER_12", "RUNNER_13"},
      {"RUNNER_1234", "RELAY_TEAM_3"},
      {"RELAY_TEAM_3", "RUNNER_12345"},
      {"A_b", "a_B"},
      {"", "A"},
      {QString::fromUcs4(U"\U00010000"), QString(QChar(0xFFFF)) + QChar(0xFFFF)},
      {QString::fromUcs4(U"X\U00010000"), QString("X") + QChar(0xFFFF) + QChar(0xFFFF)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(IdentityBelow(c.below, c.above)) << c.below.toStdString();
    EXPECT_FALSE(IdentityBelow(c.above, c.below)) << c.above.toStdString();
  }
  EXPECT_FALSE(IdentityBelow(QStringLiteral("RUNNER_1"), QStringLiteral("RUNNER_1")));
}

}  // namespace
