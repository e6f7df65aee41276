#pragma once

#include <QPointer>

#include "client/network/NetworkSystemWindows.h"

class QDialog;

namespace OrvikClient2 {

// The network system's windows in a program with a widget main window: the
// connect dialog, the connecting window, the disconnect notice and the
// password and cloud option windows, each owned by the host window.
class QtNetworkSystemWindows : public NetworkSystemWindows {
 public:
  bool IsConnectDialogOpen() const override;
  void ShowConnectDialog(clsNetworkSystem& networkSystem,
                         const ConnectDialogSettings& settings) override;
  void ShowConnectingWindow(clsNetworkSystem& networkSystem) override;
  void ShowDisconnectNotice(clsNetworkSystem& networkSystem) override;
  void ShowPasswordWindow(clsNetworkSystem& networkSystem, const QString& hostIP,
                          qint32 portNum) override;
  void ShowCloudPasswordWindow(clsNetworkSystem& networkSystem, const QString& hostIP,
                               qint32 portNum) override;
  QString AskCloudOption(clsNetworkSystem& networkSystem, const QString& folder,
                         bool allowWinsockConnection) override;

 private:
  // The connect dialog while it is open (it deletes itself when closed).
  QPointer<QDialog> connectDialog_;
};

}  // namespace OrvikClient2
