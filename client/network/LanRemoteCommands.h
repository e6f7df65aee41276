#pragma once

#include <QString>

namespace OrvikClient2 {

class frmWinsock;

// The client side of the LAN protocol: opens the handshake when the link to
// the parent is up, loads the initial data, obeys the parent's sleep and
// wake, applies and passes down the root's changes and routes requests. It
// trusts its parent: every message is handled whatever the link's state.
class LanRemoteCommands {
 public:
  explicit LanRemoteCommands(frmWinsock& form) : form_(form) {}

  // Sends the opening messages and asks for a node address.
  void LinkOpened();
  void CommandArrivalFromRemote(const QString& command, const QString& option, const QString& data);
  // After the parent's wake: the handshake again, always with the password.
  void Wake();

 private:
  void Dispatch(const QString& command, const QString& option, const QString& data);
  bool HandleHandshake(const QString& command, const QString& option, const QString& data);
  bool HandleInitialData(const QString& command, const QString& option, const QString& data);
  // True for the listener's notice that it ends the handshake; the link then
  // closes with the notice's text as the failure.
  bool HandleRefusal(const QString& command, const QString& data);
  void SendClientInfo();
  void TakeRemoteInfo(const QString& item, const QString& value);
  void TakeConnectFolderName(const QString& name);
  void RegisterOptionalData(const QString& list);
  void CompleteInitialData();
  void Send(const QString& command, const QString& option = QString(),
            const QString& data = QString());

  frmWinsock& form_;
};

}  // namespace OrvikClient2
