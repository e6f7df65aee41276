/*
 * Checks that an exception thrown in an event handler stays inside the guard and is logged, and
 * that a refused input is also shown to the operator. The fixture supplies a temporary home and a
 * set clock, and the tests read the log file back from there. Handlers put off until later run
 * only when a test delivers the posted events itself.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <memory>

#include "common/EventHandlerGuard.h"
#include "common/InputRefusal.h"
#include "platform/RuntimeError.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace Common {
namespace {

class EventHandlerGuardTest : public ::testing::Test {
 protected:
  // The file name carries the test clock's day, so the two must change together. A file that can't
  // be opened reads as empty, which fails the checks for a log line.
  QByteArray Log() {
    QFile file(home_.Documents() + "/Orvik2/Debug/20260517.log");
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
  }

  TemporaryHome home_;
  // Declared before the object that installs it, so the clock is still alive when that one is
  // destroyed.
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
  // Added after the call above, so the order of the steps shows that the handler did not run at
  // once.
  steps << QStringLiteral("returned");
  EXPECT_EQ(steps, QStringList{QStringLiteral("returned")});
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(steps, (QStringList{QStringLiteral("returned"), QStringLiteral("later")}));
  EXPECT_TRUE(Log().contains("[Error] Window.Step boom"));
}

// A refused input ends its handler like any error, and the operator is told
// why: nothing the operator did ends in the debug log alone.
TEST_F(EventHandlerGuardTest, ARefusedInputIsShownAndAnyOtherErrorOnlyLogged) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scoped(prompt);
  // False tells the caller that the handler threw.
  EXPECT_FALSE(RunEventHandler(QStringLiteral("Window.Ok"), [] {
    throw InputRefusal(QStringLiteral("A text of 300 characters is too long."));
  }));
  EXPECT_FALSE(RunEventHandler(QStringLiteral("Window.Other"), [] {
    throw Platform::RuntimeError(Platform::ErrorCode::FileError, QStringLiteral("disk"));
  }));
  // Exactly one message after two failures: the file error reached the log alone.
  EXPECT_EQ(prompt.MessageTexts(), QStringList{"A text of 300 characters is too long."});
  EXPECT_EQ(prompt.Records().first().message.icon, Platform::Prompt::Icon::Exclamation);
  EXPECT_TRUE(Log().contains("[Error] Window.Ok A text of 300 characters is too long."));
  EXPECT_TRUE(Log().contains("[Error] Window.Other disk"));
}

TEST_F(EventHandlerGuardTest, ALaterHandlerOfAContextGoneMeanwhileNeverRuns) {
  // Held by pointer so that it can be destroyed between the request and the delivery of events.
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
