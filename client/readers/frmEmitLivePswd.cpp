/*
 * Asks for a password and connects one reader slot again with it. The constructor builds the
 * widgets, DataSet supplies the client system, slot index and host name and prefills the
 * remembered password, and Confirm stores the typed text and hands it to the reading service.
 * DataSet has to come before Confirm, because without a client system Confirm merely closes the
 * window.
 */
#include "client/readers/frmEmitLivePswd.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "client/network/ClientSystemHost.h"
#include "client/network/SavedNodePassword.h"
#include "client/readers/clsEmitLiveService.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

using Common::basCommonFunction::GetResourceText;

namespace {

// Where the password rests: the user's secret store under this setting's
// name; a plain value an older settings file holds moves there.
SavedNodePassword RememberedPassword(ClientSystemHost& clientSystem) {
  return SavedNodePassword(clientSystem.ConfigDataObject(), QStringLiteral("EMIT_LIVE"),
                           QStringLiteral("PASSWORD"));
}

}  // namespace

frmEmitLivePswd::frmEmitLivePswd(QWidget* parent)
    : QDialog(parent), txtPassword_(new QLineEdit(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText(QStringLiteral("RES_PASSWORD_REQUIRED")));
  auto* layout = new QVBoxLayout(this);
  auto* message = new QLabel(GetResourceText(QStringLiteral("RES_PASSWORD_INPUT")), this);
  message->setWordWrap(true);
  layout->addWidget(message);
  txtPassword_->setEchoMode(QLineEdit::Password);
  layout->addWidget(txtPassword_);
  auto* notice = new QLabel(GetResourceText(QStringLiteral("RES_EMIT_LIVE_NOT_ENCRYPTED")), this);
  notice->setObjectName(QStringLiteral("lblNotEncrypted"));
  notice->setWordWrap(true);
  layout->addWidget(notice);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(GetResourceText(QStringLiteral("RES_OK")), QDialogButtonBox::AcceptRole);
  buttons->addButton(GetResourceText(QStringLiteral("RES_CANCEL")), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &frmEmitLivePswd::Confirm);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Common::basCommonFunction::ApplyFontToControls(this);
}

void frmEmitLivePswd::DataSet(ClientSystemHost* clientSystem, int index, const QString& hostName) {
  clientSystem_ = clientSystem;
  index_ = index;
  hostName_ = hostName;
  if (!clientSystem) return;
  txtPassword_->setText(RememberedPassword(*clientSystem).Value());
  // Losing the network link closes the dialog as a cancel, which stores nothing and starts no
  // connection.
  connect(clientSystem, &ClientSystemHost::Disconnected, this, &QDialog::reject);
}

void frmEmitLivePswd::Confirm() {
  // Blanks at both ends are dropped: "  " counts as empty and leaves the dialog open, while " abc
  // " is stored and sent as "abc".
  const QString password = txtPassword_->text().trimmed();
  if (password.isEmpty()) return;
  if (clientSystem_) {
    // Stored before the connection attempt, so whether the server accepts the password plays no
    // part in remembering it.
    RememberedPassword(*clientSystem_).setValue(password);
    // The tag in front marks the text as a password; a chosen point goes through the same Connect
    // parameter.
    if (clsEmitLiveService* live = clientSystem_->EmitLiveServiceObject())
      live->Connect(
          index_, hostName_, clsEmitLiveService::kPasswordTag + password);
  }
  accept();
}

}  // namespace OrvikClient2
