#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "common/CbasGeneralFiles.h"
#include "launcher/LauncherTestSupport.h"
#include "support/DemoEventCopy.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::WaitFor;

// A real launcher process in its server console mode, in a home of its own,
// with the lines it writes to its terminal.
class ConsoleProcess {
 public:
  ConsoleProcess(const QString& home, const QString& computerName, qint32 listenerPort,
                 const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVIK_COMPUTER_NAME"), computerName);
    environment.insert(QStringLiteral("ORVIK_LISTENER_PORT"), QString::number(listenerPort));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
      buffer_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
      qsizetype end;
      while ((end = buffer_.indexOf(QLatin1Char('\n'))) >= 0) {
        lines << buffer_.left(end);
        buffer_.remove(0, end + 1);
      }
    });
    process_.start(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher/OrvikMenu2"),
                   QStringList{QStringLiteral("/pgmd:server")} + arguments);
  }
  ~ConsoleProcess() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

  // True once the last line the console wrote of that kind matches.
  bool LastLineMatches(const QString& prefix, const QRegularExpression& pattern) const {
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
      if (lines[i].startsWith(prefix)) return pattern.match(lines[i]).hasMatch();
    return false;
  }
  bool WaitForLast(const QString& prefix, const QString& pattern, int timeoutMs = 30000) {
    const QRegularExpression expression(pattern);
    return WaitFor([&] { return LastLineMatches(prefix, expression); }, timeoutMs);
  }
  QString Output() const {
    return lines.join(u'\n') + QStringLiteral("\n--- errors:\n") + errors();
  }
  QString errors() const {
    return QString::fromLocal8Bit(const_cast<QProcess&>(process_).readAllStandardError());
  }

  QProcess process_;
  QStringList lines;

 private:
  QString buffer_;
};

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
  EXPECT_EQ(root.process_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(root.process_.exitCode(), 0) << root.Output().toStdString();
  EXPECT_EQ(root.lines.last(), QStringLiteral("Disconnected"));
  EXPECT_FALSE(Common::CbasGeneral::FileExists(folder + QStringLiteral("/lock.tmp")));
}

}  // namespace
}  // namespace OrvikMenu2
