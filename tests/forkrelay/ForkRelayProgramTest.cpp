#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "support/DemoEventCopy.h"
#include "support/ProgramProcess.h"

namespace OrvikForkRelay2 {
namespace {

using OrvikMenu2::LauncherTest::ConsoleProcess;

TestSupport::ProgramProcess* StartViewer(const QString& home, const QString& computerName, int port) {
  return new TestSupport::ProgramProcess(QStringLiteral("OrvikForkRelay2"), home, computerName,
                                         {QStringLiteral("/a:localhost:%1").arg(port)});
}

// The built viewer joins the console's network, serving the sample's forked
// relay, as a "ForkRelay" node; a second start by the same user ends at
// once without a word while the first runs.
TEST(ForkRelayProgramTest, TheBuiltViewerJoinsTheConsoleAndASecondStartEndsSilently) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_TRUE(TestSupport::CopyDemoEvent(folder).contains(QStringLiteral("ForkRelayTeam.dat")));
  const qint32 rootPort = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess root(home.path(), QStringLiteral("rootpc"), rootPort, {QStringLiteral("/a:") + folder});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();

  std::unique_ptr<TestSupport::ProgramProcess> viewer(StartViewer(home.path(), QStringLiteral("relay1"), rootPort));
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\| +\[relay1[^\]]*\] ForkRelay)")))
      << root.Output().toStdString() << viewer->process.readAllStandardError().toStdString();

  std::unique_ptr<TestSupport::ProgramProcess> second(StartViewer(home.path(), QStringLiteral("relay2"), rootPort));
  ASSERT_TRUE(second->process.waitForFinished(30000));
  EXPECT_EQ(second->process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->process.exitCode(), 0);
  EXPECT_TRUE(second->process.readAllStandardOutput().isEmpty());
  EXPECT_EQ(viewer->process.state(), QProcess::Running);
}

}  // namespace
}  // namespace OrvikForkRelay2
