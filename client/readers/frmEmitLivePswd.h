#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;

namespace OrvikClient2 {

class ClientSystemHost;

// Asks for the password a punch server wants and connects the slot again
// with it. The password is offered from, and remembered in, the user's
// secret store only; the window says that the link does not encrypt it.
// Deletes itself when closed.
class frmEmitLivePswd : public QDialog {
  Q_OBJECT

 public:
  explicit frmEmitLivePswd(QWidget* parent = nullptr);

  // Closes with the client system's network link.
  void DataSet(ClientSystemHost* clientSystem, int index, const QString& hostName);
  QLineEdit* PasswordBox() const { return txtPassword_; }
  // OK as the button does it: an empty password keeps the window open.
  void Confirm();

 private:
  QPointer<ClientSystemHost> clientSystem_;
  int index_ = 0;
  QString hostName_;
  QLineEdit* txtPassword_;
};

}  // namespace OrvikClient2
