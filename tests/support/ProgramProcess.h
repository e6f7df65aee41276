#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace TestSupport {

// A built program of the launcher's folder, started as the other-programs
// list starts it, offscreen (or as `extra` says: a display, a port), in a
// home and runtime folder of its own and under a computer name; killed at
// the end of the test when still running.
class ProgramProcess {
 public:
  ProgramProcess(const QString& program, const QString& home, const QString& computerName,
                 const QStringList& arguments,
                 const QProcessEnvironment& extra = QProcessEnvironment()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      environment.remove(QString::fromLatin1(variable));
    const QString runtime = home + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVIK_COMPUTER_NAME"), computerName);
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher/") + program,
                  arguments);
  }
  ~ProgramProcess() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  QProcess process;
};

}  // namespace TestSupport
