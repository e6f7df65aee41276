#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "client/network/FolderLockFile.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "support/DemoEventCopy.h"
#include "support/ProgramProcess.h"

namespace OrvikScore2 {
namespace {

using OrvikMenu2::LauncherTest::ConsoleProcess;

// The built desk, started as the other-programs list starts it.
class DeskProcess : public TestSupport::ProgramProcess {
 public:
  DeskProcess(const QString& home, const QString& computerName, const QStringList& arguments)
      : ProgramProcess(QStringLiteral("OrvikScore2"), home, computerName, arguments) {}
};

// The built desk joins the console's network as a "Score" node; a second
// start by the same user ends at once without a word while the first runs,
// and a desk of another user (another home) starts beside it.
TEST(ScoreProgramTest, TheBuiltDeskJoinsTheConsoleAndASecondStartEndsSilently) {
  QTemporaryDir home;
  QTemporaryDir otherHome;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  const qint32 rootPort = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess root(home.path(), QStringLiteral("rootpc"), rootPort, {QStringLiteral("/a:") + folder});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();

  const QStringList joinRoot{QStringLiteral("/a:localhost:%1").arg(rootPort)};
  DeskProcess desk(home.path(), QStringLiteral("desk1"), joinRoot);
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\| +\[desk1[^\]]*\] Score)")))
      << root.Output().toStdString() << desk.process.readAllStandardError().toStdString();

  DeskProcess second(home.path(), QStringLiteral("desk2"), joinRoot);
  ASSERT_TRUE(second.process.waitForFinished(30000));
  EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.process.exitCode(), 0);
  EXPECT_TRUE(second.process.readAllStandardOutput().isEmpty());
  EXPECT_EQ(desk.process.state(), QProcess::Running);

  DeskProcess other(otherHome.path(), QStringLiteral("desk3"), joinRoot);
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\[desk3[^\]]*\] Score)")))
      << root.Output().toStdString() << other.process.readAllStandardError().toStdString();

  desk.process.kill();
  ASSERT_TRUE(desk.process.waitForFinished(10000));
  // The lock goes with the process, however it ended.
  DeskProcess after(home.path(), QStringLiteral("desk4"), joinRoot);
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\[desk4[^\]]*\] Score)")))
      << root.Output().toStdString() << after.process.readAllStandardError().toStdString();
}

// The desk takes each argument as it received it: started on an event folder
// named as the event manager names a new one, it opens that folder as the
// root of its event and holds its lock.
TEST(ScoreProgramTest, TheBuiltDeskOpensAFolderNamedAsTheEventManagerNamesIt) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/20270516 - Newcomer Sprint 2027");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  DeskProcess desk(home.path(), QStringLiteral("desk1"), {QStringLiteral("/a:") + folder});
  EXPECT_TRUE(TestSupport::WaitFor([&] { return OrvikClient2::FolderLockFile::IsLocked(folder); }, 30000))
      << desk.process.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace OrvikScore2
