#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace OrvikClient2 {

class ClientSystemHost;
class clsNetworkSystem;

// Tells the user that this node's link to its parent dropped, or was put to
// sleep, and offers to connect again. A new connection attempt closes it.
// Deletes itself when closed.
class frmDisconnect : public QDialog {
  Q_OBJECT

 public:
  explicit frmDisconnect(QWidget* parent = nullptr);

  // The client system (whose network system is observed) or the network
  // system itself; anything else leaves the notice empty.
  void SetSystemObject(QObject* systemObject);

 private:
  void OnConnect();

  QLabel* lblMessage_;
  QPushButton* cmdConnect_;
  QPushButton* cmdClose_;
  QPointer<clsNetworkSystem> networkSystem_;
  QPointer<ClientSystemHost> clientSystem_;
};

}  // namespace OrvikClient2
