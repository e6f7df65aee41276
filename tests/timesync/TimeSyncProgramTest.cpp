#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "support/ProgramProcess.h"
#include "support/DemoEventCopy.h"

namespace OrvikTimeSync2 {
namespace {

using OrvikMenu2::LauncherTest::ConsoleProcess;

// The built program, started as the network time window starts it: from the
// launcher's folder, with the base computer as its one argument, in a home
// and runtime folder of its own.
class TimeSyncProcess : public TestSupport::ProgramProcess {
 public:
  TimeSyncProcess(const QString& home, const QString& computerName, const QStringList& arguments)
      : ProgramProcess(QStringLiteral("OrvikTimeSync2"), home, computerName, arguments) {}
};

// The built program joins the root as a "TimeSync" node; a second start by
// the same user ends at once without a word while the first runs.
TEST(TimeSyncProgramTest, TheBuiltProgramJoinsTheRootAndASecondStartEndsSilently) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  const qint32 rootPort = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess root(home.path(), QStringLiteral("rootpc"), rootPort, {QStringLiteral("/a:") + folder});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();

  const QStringList baseComputer{QStringLiteral("localhost:%1").arg(rootPort)};
  TimeSyncProcess program(home.path(), QStringLiteral("sync1"), baseComputer);
  ASSERT_TRUE(
      root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\| +\[sync1[^\]]*\] TimeSync)")))
      << root.Output().toStdString() << program.process.readAllStandardError().toStdString();

  TimeSyncProcess second(home.path(), QStringLiteral("sync2"), baseComputer);
  ASSERT_TRUE(second.process.waitForFinished(30000));
  EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.process.exitCode(), 0);
  EXPECT_TRUE(second.process.readAllStandardOutput().isEmpty());
  EXPECT_EQ(program.process.state(), QProcess::Running);
}

}  // namespace
}  // namespace OrvikTimeSync2
