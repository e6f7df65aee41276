#pragma once

#include <QFile>
#include <QMetaObject>
#include <QStringEncoder>

#include "client/network/NetworkSystemWindows.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/ClientSystemWindows.h"
#include "support/EventLoopWait.h"

namespace OrvikMenu2::LauncherTest {

using TestSupport::WaitFor;
inline qint32 FreePort() {
  return TestSupport::FreeLoopbackPort();
}

// Writes a settings file of the event folder as the system does: UTF-16LE
// with its byte-order mark and CR LF.
inline bool WriteDataFile(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  file.write(encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  return true;
}

// Counts the connect dialogs the network system asks for and keeps what the
// last one was handed; installs itself while it lives. With an answer set,
// each dialog is confirmed with it once the event at hand has returned, as
// the user of the modeless dialog would.
class RecordingNetworkWindows : public OrvikClient2::NetworkSystemWindows {
 public:
  RecordingNetworkWindows() { SetCurrent(this); }
  ~RecordingNetworkWindows() override { SetCurrent(nullptr); }

  bool IsConnectDialogOpen() const override { return false; }
  void ShowConnectDialog(OrvikClient2::clsNetworkSystem& networkSystem,
                         const OrvikClient2::ConnectDialogSettings& settings) override {
    ++connectDialogs;
    lastDialog = settings;
    if (answerExpression.isEmpty()) return;
    QMetaObject::invokeMethod(
        &networkSystem,
        [&networkSystem, settings, expression = answerExpression, port = answerListenerPort] {
          networkSystem.OnConnectDialogSelected(expression, settings.IsLoadListener, port,
                                                settings.IsStartBackup, settings.ReadOnlyMode);
        },
        Qt::QueuedConnection);
  }
  void ShowConnectingWindow(OrvikClient2::clsNetworkSystem&) override {}
  void ShowDisconnectNotice(OrvikClient2::clsNetworkSystem&) override {}
  void ShowPasswordWindow(OrvikClient2::clsNetworkSystem&, const QString&, qint32) override {}
  void ShowCloudPasswordWindow(OrvikClient2::clsNetworkSystem&, const QString&, qint32) override {}
  QString AskCloudOption(OrvikClient2::clsNetworkSystem&, const QString&, bool) override {
    return QString();
  }

  int connectDialogs = 0;
  OrvikClient2::ConnectDialogSettings lastDialog;
  // A folder or host the dialog is confirmed with, the listener and backup
  // as it offered them, on this port; empty: the dialog stays open.
  QString answerExpression;
  qint32 answerListenerPort = 0;
};

// Records the first-run set-ups the client system and the program start ask for;
// installs itself while it lives.
class RecordingClientWindows : public OrvikClient2::ClientSystemWindows {
 public:
  RecordingClientWindows() { SetCurrent(this); }
  ~RecordingClientWindows() override { SetCurrent(nullptr); }

  void ShowSetupWindow(QWidget*, const QString&) override { ++setupWindows; }
  void RunSetupWindow(const QString&) override { ++setupWindows; }

  int setupWindows = 0;
};

}  // namespace OrvikMenu2::LauncherTest
