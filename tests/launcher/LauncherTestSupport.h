#pragma once

#include <QFile>
#include <QStringEncoder>

#include "client/network/NetworkSystemWindows.h"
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

// Counts the connect dialogs the network system asks for; installs itself while it lives.
class RecordingNetworkWindows : public OrvikClient2::NetworkSystemWindows {
 public:
  RecordingNetworkWindows() { SetCurrent(this); }
  ~RecordingNetworkWindows() override { SetCurrent(nullptr); }

  bool IsConnectDialogOpen() const override { return false; }
  void ShowConnectDialog(OrvikClient2::clsNetworkSystem&,
                         const OrvikClient2::ConnectDialogSettings&) override {
    ++connectDialogs;
  }
  void ShowConnectingWindow(OrvikClient2::clsNetworkSystem&) override {}
  void ShowDisconnectNotice(OrvikClient2::clsNetworkSystem&) override {}
  void ShowPasswordWindow(OrvikClient2::clsNetworkSystem&, const QString&, qint32) override {}
  void ShowCloudPasswordWindow(OrvikClient2::clsNetworkSystem&, const QString&, qint32) override {}
  QString AskCloudOption(OrvikClient2::clsNetworkSystem&, const QString&, bool) override {
    return QString();
  }

  int connectDialogs = 0;
};

// Records the first-run set-ups the client system asks for; installs itself while it lives.
class RecordingClientWindows : public OrvikClient2::ClientSystemWindows {
 public:
  RecordingClientWindows() { SetCurrent(this); }
  ~RecordingClientWindows() override { SetCurrent(nullptr); }

  void ShowSetupWindow(QWidget*, OrvikClient2::clsClientSystem&, const QString&) override {
    ++setupWindows;
  }

  int setupWindows = 0;
};

}  // namespace OrvikMenu2::LauncherTest
