#include <gtest/gtest.h>

#include <QFile>

#include "support/RealDisplay.h"

namespace TestSupport {
namespace {

// Test programs that start a display at the same moment may each find the
// same number free, before one of their servers has locked it. The one whose
// server cannot take the number goes on to the next, instead of taking the
// other's server for its own (and failing to start a second window manager
// there). The first server's lock removed stands for that moment.
TEST(RealDisplayTest, ANumberAnotherServerHoldsUnlockedIsPassedOver) {
  const RealDisplay first(DisplayLayout{});
  ASSERT_TRUE(first.IsUp()) << first.Error().toStdString();
  QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(first.Name().mid(1)));
  ASSERT_TRUE(lock.remove()) << lock.fileName().toStdString() << ": " << lock.errorString().toStdString();
  const RealDisplay second(DisplayLayout{});
  EXPECT_TRUE(second.IsUp()) << second.Error().toStdString();
  EXPECT_NE(second.Name(), first.Name());
}

}  // namespace
}  // namespace TestSupport
