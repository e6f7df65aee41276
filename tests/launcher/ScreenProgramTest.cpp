#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "support/DemoEventCopy.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::ConsoleProcess;

// The built result screen program, started as the other-programs list starts it.
class ScreenProcess {
 public:
  ScreenProcess(const QString& home, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVIK_COMPUTER_NAME"), QStringLiteral("screen1"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher/OrvikScreen2"), arguments);
  }
  ~ScreenProcess() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
  QProcess process;
};

TEST(ScreenProgramTest, TheBuiltScreenJoinsTheNodeTreeOfTheConsole) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  const qint32 rootPort = LauncherTest::FreePort();
  ConsoleProcess root(home.path(), QStringLiteral("rootpc"), rootPort, {QStringLiteral("/a:") + folder});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();

  ScreenProcess screen(home.path(), {QStringLiteral("/pgmd:screen"), QStringLiteral("/a:localhost:%1").arg(rootPort)});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\| +\[screen1[^\]]*\] Screen)")))
      << root.Output().toStdString() << screen.process.readAllStandardError().toStdString();
  screen.process.kill();
  ASSERT_TRUE(screen.process.waitForFinished(10000));
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(^Nodes: \[rootpc:%1\] Manager[^|]*$)").arg(rootPort)))
      << root.Output().toStdString();
}

TEST(ScreenProgramTest, TheControllerRoleEndsWithAMessage) {
  QTemporaryDir home;
  ScreenProcess controller(home.path(), {QStringLiteral("/pgmd:control"), QStringLiteral("/n")});
  ASSERT_TRUE(controller.process.waitForFinished(30000));
  EXPECT_NE(controller.process.exitCode(), 0);
  EXPECT_TRUE(QString::fromLocal8Bit(controller.process.readAllStandardError()).contains(QStringLiteral("screen controller")));
}

}  // namespace
}  // namespace OrvikMenu2
