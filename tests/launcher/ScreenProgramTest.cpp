/*
 * Starts the console and the built screen program as processes of their own and checks that the
 * second joins the first. A test first waits until the console reports its listening port, then
 * starts the screen program with an option that names this port. The outcome is read from the
 * console's node line, or from the start of a companion program. The two processes of a test share
 * one temporary home and differ by computer name.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/SampleEventConsole.h"
#include "launcher/ScreenProcess.h"
#include "support/CompanionProgram.h"
#include "support/DemoEventCopy.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::ConsoleProcess;
using LauncherTest::ScreenProcess;

TEST(ScreenProgramTest, TheBuiltScreenJoinsTheNodeTreeOfTheConsole) {
  // Both folders are declared ahead of the processes and so are removed after the process objects
  // that use them.
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  const qint32 rootPort = LauncherTest::FreePort();
  ConsoleProcess root(home.path(), QStringLiteral("rootpc"), rootPort, {QStringLiteral("/a:") + folder});
  // The blank before the number and the `$` after it fix the whole port: 5000 is not found in a
  // line that ends in 15000 or 50001.
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();

  ScreenProcess screen(home.path(), QStringLiteral("screen1"), {QStringLiteral("/pgmd:screen"), QStringLiteral("/a:localhost:%1").arg(rootPort)});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\| +\[screen1[^\]]*\] Screen)")))
      << root.Output().toStdString() << screen.process.readAllStandardError().toStdString();
  // A killed screen cannot sign off, so the root has to notice the lost connection by itself.
  screen.process.kill();
  ASSERT_TRUE(screen.process.waitForFinished(10000));
  // `[^|]*$` lets no bar follow the root's entry. The screen's entry stood behind a bar above, so
  // this matches only once it is gone.
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(^Nodes: \[rootpc:%1\] Manager[^|]*$)").arg(rootPort)))
      << root.Output().toStdString();
}

// The README's form: the controller joins the console's event as a screen controller.
TEST(ScreenProgramTest, TheBuiltControllerJoinsTheNodeTreeOfTheConsole) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  const qint32 rootPort = LauncherTest::FreePort();
  ConsoleProcess root(home.path(), QStringLiteral("rootpc"), rootPort, {QStringLiteral("/a:") + folder});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();
  ScreenProcess controller(home.path(), QStringLiteral("control1"),
                           {QStringLiteral("/pgmd:control"), QStringLiteral("/a:localhost:%1").arg(rootPort)});
  // The whole word counts here: ` Screen` alone would match a screen's entry as well.
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\| +\[control1[^\]]*\] ScreenControl)")))
      << root.Output().toStdString() << controller.process.readAllStandardError().toStdString();
}

// The screen takes each argument as it received it: a companion program named
// with blanks and " - " starts under its whole name once the screen joined.
TEST(ScreenProgramTest, TheBuiltScreenStartsACompanionUnderItsWholeName) {
  QTemporaryDir home;
  LauncherTest::SampleEventConsole root(home.path());
  ASSERT_TRUE(root.WaitForListening()) << root.console.Output().toStdString();
  // Built before the screen, whose arguments need its option.
  const TestSupport::CompanionProgram companion;
  ScreenProcess screen(home.path(), QStringLiteral("screen1"),
                       {QStringLiteral("/pgmd:screen"), root.JoinOption(), companion.Option()});
  EXPECT_TRUE(companion.WaitForStart())
      << companion.Started().join(u'|').toStdString() << screen.process.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace OrvikMenu2
