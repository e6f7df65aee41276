/*
 * Keeps one process-wide pointer to the windows in use and answers with a silent fallback while it
 * is null, so callers of Current need no null check.
 */
#include "client/network/NetworkSystemWindows.h"

namespace OrvikClient2 {

namespace {

// A process without windows (a console, a service) shows nothing and answers
// every question as cancelled.
class NoWindows : public NetworkSystemWindows {
 public:
  bool IsConnectDialogOpen() const override { return false; }
  void ShowConnectDialog(clsNetworkSystem&, const ConnectDialogSettings&) override {}
  void ShowConnectingWindow(clsNetworkSystem&) override {}
  void ShowDisconnectNotice(clsNetworkSystem&) override {}
  void ShowPasswordWindow(clsNetworkSystem&, const QString&, qint32) override {}
  void ShowCloudPasswordWindow(clsNetworkSystem&, const QString&, qint32) override {}
  QString AskCloudOption(clsNetworkSystem&, const QString&, bool) override { return QString(); }
};

// Returns a reference to the pointer, so SetCurrent writes the same static that Current and
// IsInstalled read.
NetworkSystemWindows*& Installed() {
  static NetworkSystemWindows* windows = nullptr;
  return windows;
}

}  // namespace

NetworkSystemWindows& NetworkSystemWindows::Current() {
  static NoWindows none;
  return Installed() != nullptr ? *Installed() : none;
}

// Stores the pointer without taking ownership: the object must stay alive while installed, and
// null brings the fallback back.
void NetworkSystemWindows::SetCurrent(NetworkSystemWindows* windows) { Installed() = windows; }

bool NetworkSystemWindows::IsInstalled() { return Installed() != nullptr; }

}  // namespace OrvikClient2
