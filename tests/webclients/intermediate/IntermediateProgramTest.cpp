#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/SampleEventConsole.h"
#include "support/CompanionProgram.h"
#include "support/DemoEventCopy.h"
#include "support/ProgramProcess.h"

namespace OrvikIntermediateClient2 {
namespace {

using OrvikMenu2::LauncherTest::ConsoleProcess;
using TestSupport::ProgramProcess;

// The built client, started from the launcher's folder with "/a:", joins the
// root as an "IntermediateClient" node; a second one joins beside it.
TEST(IntermediateProgramTest, TheBuiltClientJoinsTheRoot) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  const qint32 rootPort = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess root(home.path(), QStringLiteral("rootpc"), rootPort, {QStringLiteral("/a:") + folder});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();
  const QStringList joinRoot{QStringLiteral("/a:localhost:%1").arg(rootPort)};
  ProgramProcess first(QStringLiteral("OrvikIntermediateClient2"), home.path(), QStringLiteral("inter1"),
                       joinRoot);
  ProgramProcess second(QStringLiteral("OrvikIntermediateClient2"), home.path(), QStringLiteral("inter2"),
                        joinRoot);
  for (const char* computer : {"inter1", "inter2"})
    ASSERT_TRUE(root.WaitForLast(
        QStringLiteral("Nodes:"),
        QStringLiteral(R"(\[%1[^\]]*\] IntermediateClient)").arg(QLatin1String(computer))))
        << root.Output().toStdString() << first.process.readAllStandardError().toStdString();
}

// The client takes each argument as it received it: a companion program named
// with blanks and " - " starts under its whole name once the client joined.
TEST(IntermediateProgramTest, TheBuiltClientStartsACompanionUnderItsWholeName) {
  QTemporaryDir home;
  OrvikMenu2::LauncherTest::SampleEventConsole root(home.path());
  ASSERT_TRUE(root.WaitForListening()) << root.console.Output().toStdString();
  const TestSupport::CompanionProgram companion;
  ProgramProcess client(QStringLiteral("OrvikIntermediateClient2"), home.path(), QStringLiteral("inter1"),
                        {root.JoinOption(), companion.Option()});
  EXPECT_TRUE(companion.WaitForStart())
      << companion.Started().join(u'|').toStdString() << client.process.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace OrvikIntermediateClient2
