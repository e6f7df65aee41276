#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace OrvikMenu2::LauncherTest {

// The built result screen program, started as the other-programs list starts
// it, in a home of its own and under a computer name of its own.
class ScreenProcess {
 public:
  ScreenProcess(const QString& home, const QString& computerName, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVIK_COMPUTER_NAME"), computerName);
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

}  // namespace OrvikMenu2::LauncherTest
