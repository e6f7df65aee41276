#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "support/DemoEventCopy.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::ConsoleProcess;

// The built console, started as `tools/run FOLDER` starts it, opens an event
// folder whatever characters its path holds: the name the event manager gives
// a new event ("date - name"), a " /" and " -" inside the path, quotes and
// Japanese.
TEST(ConsoleProgramTest, OpensAFolderNamedAsTheEventManagerNamesIt) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folders[] = {
      events.path() + QStringLiteral("/20270516 - Newcomer Sprint 2027"),
      events.path() + QStringLiteral("/Day 1 /\"Open\" -x \u5927\u4f1a /20270517 - Day 2"),
  };
  std::vector<std::unique_ptr<ConsoleProcess>> consoles;
  std::vector<qint32> ports;
  for (const QString& folder : folders) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
    ports.push_back(LauncherTest::FreePort());
    consoles.push_back(std::make_unique<ConsoleProcess>(
        home.path(), QStringLiteral("rootpc"), ports.back(),
        QStringList{QStringLiteral("/a:") + folder}));
  }
  for (std::size_t i = 0; i < consoles.size(); ++i) {
    ConsoleProcess& console = *consoles[i];
    SCOPED_TRACE(folders[i].toStdString());
    EXPECT_TRUE(console.WaitForLast(QStringLiteral("Event folder opened"),
                                    QRegularExpression::escape(folders[i]) + u'$'))
        << console.Output().toStdString();
    EXPECT_TRUE(console.WaitForLast(QStringLiteral("Listening"),
                                    QStringLiteral(" %1$").arg(ports[i])))
        << console.Output().toStdString();
  }
}

// Consoles the tests start side by side open each its node port on the port
// claimed for it, not on one they would share with each other and with any
// other program of this computer.
TEST(ConsoleProgramTest, ConsolesSideBySideOpenEachTheNodePortClaimedForIt) {
  QTemporaryDir home;
  QTemporaryDir events;
  std::vector<std::unique_ptr<ConsoleProcess>> consoles;
  for (const QString& name : {QStringLiteral("Day1"), QStringLiteral("Day2")}) {
    const QString folder = events.path() + u'/' + name;
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
    consoles.push_back(std::make_unique<ConsoleProcess>(home.path(), QStringLiteral("rootpc"),
                                                        LauncherTest::FreePort(),
                                                        QStringList{QStringLiteral("/a:") + folder}));
  }
  for (const auto& console : consoles) {
    ASSERT_TRUE(console->WaitForLast(QStringLiteral("Listening for clients"), QStringLiteral(" \\d+$")))
        << console->Output().toStdString();
    QTcpSocket monitor;
    monitor.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(console->nodePort));
    EXPECT_TRUE(monitor.waitForConnected(10000))
        << "node port " << console->nodePort << ": " << monitor.errorString().toStdString() << "\n"
        << console->Output().toStdString();
  }
}

// A port another program holds at the start, as `tools/run` meets it: the
// console opens its folder and tells which port it cannot listen on and why,
// for its listener as for its node port, where it was silent before.
TEST(ConsoleProgramTest, APortAnotherProgramHoldsIsToldWithTheReason) {
  const struct {
    const char* port;
    bool listenerHeld;
    QString line;
  } cases[] = {
      {"listener", true, QStringLiteral("Listening for clients")},
      {"node port", false, QStringLiteral("Listening for remote node monitors")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    QTemporaryDir home;
    QTemporaryDir events;
    const QString folder = events.path() + QStringLiteral("/DemoEvent");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    QTcpServer probe;
    ASSERT_FALSE(probe.listen(QHostAddress::Any, holder.serverPort()));
    const qint32 held = holder.serverPort();
    ConsoleProcess console(home.path(), QStringLiteral("rootpc"),
                           c.listenerHeld ? held : LauncherTest::FreePort(),
                           {QStringLiteral("/a:") + folder}, QStringLiteral("/pgmd:server"),
                           c.listenerHeld ? LauncherTest::FreePort() : held);
    ASSERT_TRUE(console.WaitForLast(QStringLiteral("Event folder opened"),
                                    QRegularExpression::escape(folder) + u'$'))
        << console.Output().toStdString();
    const QString told =
        c.line + QStringLiteral(" on port %1 failed: ").arg(held) + probe.errorString();
    EXPECT_TRUE(console.WaitForLast(c.line, u'^' + QRegularExpression::escape(told) + u'$'))
        << console.Output().toStdString();
  }
}

// A folder that cannot be opened is named on the terminal with what failed,
// and the console, ended, gives the failure as its exit status.
TEST(ConsoleProgramTest, AFolderThatCannotBeOpenedIsToldAndEndsWithStatusOne) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString missing = events.path() + QStringLiteral("/20270516 - Not There");
  ConsoleProcess console(home.path(), QStringLiteral("rootpc"), LauncherTest::FreePort(),
                         {QStringLiteral("/a:") + missing});
  ASSERT_TRUE(console.WaitForLast(QStringLiteral("Connecting failed"),
                                  QStringLiteral("Path not found: ") +
                                      QRegularExpression::escape(missing) + u'$'))
      << console.Output().toStdString();
  console.process_.terminate();
  ASSERT_TRUE(console.process_.waitForFinished(20000)) << console.Output().toStdString();
  EXPECT_EQ(console.process_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(console.process_.exitCode(), 1) << console.Output().toStdString();
}

}  // namespace
}  // namespace OrvikMenu2
