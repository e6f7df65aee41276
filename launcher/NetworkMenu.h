#pragma once

class QAction;
class QMenuBar;

namespace OrvikMenu2 {

// The menu "Network(&N)" of the launcher's windows that join the event
// network, with "Connect(&C)" and "Disconnect(&D)"; the connection events
// enable and disable the two. What the entries do is the window's own.
class NetworkMenu {
 public:
  // Adds the menu to `menuBar`, in the state of a disconnected link.
  // `disconnectWhileConnecting`: Disconnect is offered as soon as a
  // connection starts, not only once it is made.
  NetworkMenu(QMenuBar* menuBar, bool disconnectWhileConnecting);

  QAction* MenuAction() const { return mnuNetwork_; }
  QAction* ConnectAction() const { return mnuNetworkConnect_; }
  QAction* DisconnectAction() const { return mnuNetworkDisconnect_; }

  // The captions of the language texts.
  void SetTexts();
  void ShowConnecting();
  void ShowConnected();
  // After a disconnection or a connection that failed.
  void ShowDisconnected();

 private:
  bool disconnectWhileConnecting_;
  QAction* mnuNetwork_;
  QAction* mnuNetworkConnect_;
  QAction* mnuNetworkDisconnect_;
};

}  // namespace OrvikMenu2
