#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include "support/EventLoopWait.h"

namespace OrvikMenu2::LauncherTest {

// A real launcher process in its server console mode (or the mode of
// `modeSwitch`), in a home of its own, offscreen (or as `extra` says), with
// the lines it writes to its terminal. Its node port is one claimed for this
// process unless one is given, so that consoles side by side, and a computer
// where the default node port is in use, let it open.
class ConsoleProcess {
 public:
  ConsoleProcess(const QString& home, const QString& computerName, qint32 listenerPort,
                 const QStringList& arguments,
                 const QString& modeSwitch = QStringLiteral("/pgmd:server"),
                 qint32 nodePort = TestSupport::FreeLoopbackPort(),
                 const QProcessEnvironment& extra = QProcessEnvironment())
      : nodePort(nodePort) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVIK_COMPUTER_NAME"), computerName);
    environment.insert(QStringLiteral("ORVIK_LISTENER_PORT"), QString::number(listenerPort));
    environment.insert(QStringLiteral("ORVIK_NODE_PORT"), QString::number(nodePort));
    environment.insert(extra);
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
                   QStringList{modeSwitch} + arguments);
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
    return TestSupport::WaitFor([&] { return LastLineMatches(prefix, expression); }, timeoutMs);
  }
  QString Output() const {
    return lines.join(u'\n') + QStringLiteral("\n--- errors:\n") + errors();
  }
  QString errors() const {
    return QString::fromLocal8Bit(const_cast<QProcess&>(process_).readAllStandardError());
  }

  const qint32 nodePort;
  QProcess process_;
  QStringList lines;

 private:
  QString buffer_;
};

}  // namespace OrvikMenu2::LauncherTest
