#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;

namespace OrvikClient2 {

class clsNetworkSystem;

// Asks for the cloud password when the cloud service refused a connection.
// OK saves the typed password (blanks trimmed) in the user's secret store and
// connects again with it; Cancel does neither. Deletes itself when closed.
class frmCloudPassword : public QDialog {
  Q_OBJECT

 public:
  explicit frmCloudPassword(QWidget* parent = nullptr);

  // The network system (not owned) and the host and port that refused the
  // connection. The text box starts with the saved password, masked.
  void DataSet(clsNetworkSystem* NetworkSystemObject, const QString& ConnectingHostIP,
               qint32 ConnectingPortNum);
  // The cloud user the relay knows this node by; empty lets the relay ask for it.
  void setCloudUserId(const QString& cloudUserId) { cloudUserId_ = cloudUserId; }

 private:
  void OnOk();

  QLineEdit* txtPassword_;
  QPointer<clsNetworkSystem> networkSystem_;
  QString connectingHostIP_;
  qint32 connectingPortNum_ = 0;
  QString cloudUserId_;
};

}  // namespace OrvikClient2
