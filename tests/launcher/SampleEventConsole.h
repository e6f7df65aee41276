#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "launcher/ConsoleProcess.h"
#include "support/DemoEventCopy.h"
#include "support/EventLoopWait.h"

namespace OrvikMenu2::LauncherTest {

// The console as tools/run starts it: the root of an event network on a
// fresh copy of the sample event, under the computer name "rootpc", listening
// on a port claimed for this process.
class SampleEventConsole {
 public:
  explicit SampleEventConsole(const QString& home)
      : folder_(events_.path() + QStringLiteral("/DemoEvent")),
        copied_(QDir().mkpath(folder_) && !TestSupport::CopyDemoEvent(folder_).isEmpty()),
        console(home, QStringLiteral("rootpc"), port, {QStringLiteral("/a:") + folder_}) {}

  // True once the console serves the copy and listens on its port.
  bool WaitForListening() {
    return copied_ && console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port));
  }
  // The option that joins a client program to it.
  QString JoinOption() const { return QStringLiteral("/a:localhost:%1").arg(port); }

 private:
  QTemporaryDir events_;
  QString folder_;
  bool copied_;

 public:
  const qint32 port = TestSupport::FreeLoopbackPort();
  ConsoleProcess console;
};

}  // namespace OrvikMenu2::LauncherTest
