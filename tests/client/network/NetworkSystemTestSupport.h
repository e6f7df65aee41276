/*
 * Takes the place of the network system's real windows in tests: each request to show one is noted
 * as text in shown, in order of arrival, and returns at once without a user. Tests set
 * cloudOptionAnswer before connecting and read the other fields afterwards.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "client/network/NetworkSystemWindows.h"

namespace OrvikClient2::NetworkSystemTest {

// Records the windows the network system opens and answers the cloud option
// window with a set text; installs itself while it lives.
class RecordingNetworkWindows : public NetworkSystemWindows {
 public:
  RecordingNetworkWindows() { SetCurrent(this); }
  // Clears the current windows whichever object is installed, so two recorders must not overlap:
  // the end of one would uninstall the other.
  ~RecordingNetworkWindows() override { SetCurrent(nullptr); }

  bool IsConnectDialogOpen() const override { return connectDialogOpen; }
  void ShowConnectDialog(clsNetworkSystem&, const ConnectDialogSettings& settings) override {
    // Nothing in this class sets it back, so later calls to IsConnectDialogOpen report an open
    // dialog until a test clears the field.
    connectDialogOpen = true;
    dialogSettings.append(settings);
    shown.append(QStringLiteral("connect dialog"));
  }
  void ShowConnectingWindow(clsNetworkSystem&) override {
    shown.append(QStringLiteral("connecting window"));
  }
  void ShowDisconnectNotice(clsNetworkSystem&) override {
    shown.append(QStringLiteral("disconnect notice"));
  }
  void ShowPasswordWindow(clsNetworkSystem&, const QString& hostIP, qint32 portNum) override {
    shown.append(QStringLiteral("password ") + hostIP + u':' + QString::number(portNum));
  }
  void ShowCloudPasswordWindow(clsNetworkSystem&, const QString& hostIP,
                               qint32 portNum) override {
    shown.append(QStringLiteral("cloud password ") + hostIP + u':' + QString::number(portNum));
  }
  QString AskCloudOption(clsNetworkSystem&, const QString& folder, bool) override {
    shown.append(QStringLiteral("cloud option ") + folder);
    return cloudOptionAnswer;
  }

  bool connectDialogOpen = false;
  QList<ConnectDialogSettings> dialogSettings;
  QStringList shown;
  QString cloudOptionAnswer;
};

}  // namespace OrvikClient2::NetworkSystemTest
