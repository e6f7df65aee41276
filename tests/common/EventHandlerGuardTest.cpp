#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <memory>

#include "common/EventHandlerGuard.h"
#include "platform/RuntimeError.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace Common {
namespace {

class EventHandlerGuardTest : public ::testing::Test {
 protected:
  QByteArray Log() {
    QFile file(home_.Documents() + "/Orvik2/Debug/20260517.log");
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
  }

  TemporaryHome home_;
  Platform::TestClock clock_{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
  Platform::ScopedClock installed_{clock_};
};

TEST_F(EventHandlerGuardTest, ALaterHandlerRunsOnceTheEventReturnedAndItsErrorIsOnlyLogged) {
  QObject context;
  QStringList steps;
  RunEventHandlerLater(&context, QStringLiteral("Window.Step"), [&] {
    steps << QStringLiteral("later");
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, QStringLiteral("boom"));
  });
  steps << QStringLiteral("returned");
  EXPECT_EQ(steps, QStringList{QStringLiteral("returned")});
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(steps, (QStringList{QStringLiteral("returned"), QStringLiteral("later")}));
  EXPECT_TRUE(Log().contains("[Error] Window.Step boom"));
}

TEST_F(EventHandlerGuardTest, ALaterHandlerOfAContextGoneMeanwhileNeverRuns) {
  auto context = std::make_unique<QObject>();
  bool ran = false;
  RunEventHandlerLater(context.get(), QStringLiteral("Window.Step"), [&] { ran = true; });
  context.reset();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Common
