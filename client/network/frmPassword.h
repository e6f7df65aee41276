#pragma once

#include <QDialog>

class QLineEdit;

namespace OrvikClient2 {

class clsConfigData;

// Asks for the node password of the host this client connects to. OK saves
// the typed password (blanks trimmed) in the user's secret store and asks
// for the connection; Cancel does neither. Deletes itself when closed.
class frmPassword : public QDialog {
  Q_OBJECT

 public:
  explicit frmPassword(QWidget* parent = nullptr);

  // The network settings (not owned; they must outlive the window) and the
  // host and port that asked for the password. The text box starts with the
  // saved password, masked.
  void DataSet(clsConfigData* networkSettings, const QString& ConnectingHostIP,
               qint32 ConnectingPortNum);

 signals:
  // The network data connects the host with this password (and no cloud user).
  void ConnectHostRequested(const QString& hostIP, qint32 portNum, const QString& password);

 private:
  void OnOk();

  QLineEdit* txtPassword_;
  clsConfigData* networkSettings_ = nullptr;
  QString connectingHostIP_;
  qint32 connectingPortNum_ = 0;
};

}  // namespace OrvikClient2
