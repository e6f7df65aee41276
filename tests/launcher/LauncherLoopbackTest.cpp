/*
 * Runs two launcher consoles as real processes on this computer, one opening a copied event folder
 * and the other joining it over loopback. The test sees them through the lines they print, the
 * lock file in the event folder and their exit states. The order matters: the root has to be
 * listening before the client starts, and the client has to be gone before the root's views are
 * checked for its absence.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "common/CbasGeneralFiles.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "support/DemoEventCopy.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::ConsoleProcess;
using LauncherTest::WaitFor;

TEST(LauncherLoopbackTest, AJoiningLauncherShowsInBothConsolesAndLeavesWhenKilled) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  const qint32 rootPort = LauncherTest::FreePort();
  const qint32 clientPort = LauncherTest::FreePort();

  ConsoleProcess root(home.path(), QStringLiteral("rootpc"), rootPort,
                      {QStringLiteral("/a:") + folder});
  // The client joins this port next, so going on without the listening line would only fail later
  // and less clearly.
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();
  EXPECT_TRUE(root.lines.contains(
      QStringLiteral("Event folder opened as the root of the event network: ") + folder));
  EXPECT_TRUE(Common::CbasGeneral::FileExists(folder + QStringLiteral("/lock.tmp")));

  auto client = std::make_unique<ConsoleProcess>(
      home.path(), QStringLiteral("clientpc"), clientPort,
      QStringList{QStringLiteral("/a:localhost:%1").arg(rootPort)});
  // Both trees list both nodes; the root's node view lists the client on its first socket.
  const QString bothNodes =
      QStringLiteral(R"(^Nodes: \[rootpc:%1\] Manager.* \|   \[clientpc:%2\] Manager)")
          .arg(rootPort)
          .arg(clientPort);
  // With ports 5000 and 5001 the pattern wants [rootpc:5000] first, then, after the bar, the
  // indented [clientpc:5001].
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), bothNodes)) << root.Output().toStdString();
  ASSERT_TRUE(client->WaitForLast(QStringLiteral("Nodes:"), bothNodes))
      << client->Output().toStdString();
  ASSERT_TRUE(
      root.WaitForLast(QStringLiteral("Clients:"),
                       QStringLiteral(R"(^Clients: C01 \S*127\.0\.0\.1 clientpc Manager$)")))
      << root.Output().toStdString();
  EXPECT_TRUE(client->lines.contains(QStringLiteral("Joined rootpc:%1 as a client").arg(rootPort)));

  // Killed without a word: the root's views drop it.
  client->process_.kill();
  ASSERT_TRUE(client->process_.waitForFinished(10000));
  // No bar may follow the root's entry, so a line that still lists a second node does not match.
  ASSERT_TRUE(
      root.WaitForLast(QStringLiteral("Nodes:"),
                       QStringLiteral(R"(^Nodes: \[rootpc:%1\] Manager[^|]*$)").arg(rootPort)))
      << root.Output().toStdString();
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Clients:"), QStringLiteral("^Clients: $")))
      << root.Output().toStdString();

  // A polite end takes the window's closing path: a normal disconnect that
  // releases the folder.
  root.process_.terminate();
  ASSERT_TRUE(root.process_.waitForFinished(15000));
  // Checked beside the exit code, which means something only when the process did not crash.
  EXPECT_EQ(root.process_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(root.process_.exitCode(), 0) << root.Output().toStdString();
  EXPECT_EQ(root.lines.last(), QStringLiteral("Disconnected"));
  EXPECT_FALSE(Common::CbasGeneral::FileExists(folder + QStringLiteral("/lock.tmp")));
}

}  // namespace
}  // namespace OrvikMenu2
