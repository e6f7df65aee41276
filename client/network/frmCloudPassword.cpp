/*
 * Asks for the cloud password and connects again with it. DataSet supplies the network system and
 * the host and port to try, and fills the box with the saved password; OnOk saves what is typed
 * and passes it on together with the cloud user id, which therefore has to be set before OK. Both
 * buttons close the window, and closing it deletes it.
 */
#include "client/network/frmCloudPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/network/MessagePanel.h"
#include "client/network/SavedNodePassword.h"
#include "client/network/clsNetworkSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

frmCloudPassword::frmCloudPassword(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      txtPassword_(nullptr) {
  // This also applies to accept and reject, so the window must be created with new and not be used
  // once it has closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(5400), ToPixels(1800));
  auto* panel = new MessagePanel(this, GetResourceText(QStringLiteral("RES_LABEL_CLOUD_PASSWORD")));
  panel->MessageLabel()->setGeometry(ToPixels(240), ToPixels(180), ToPixels(1680), ToPixels(360));
  txtPassword_ = new QLineEdit(panel);
  txtPassword_->setObjectName(QStringLiteral("txtPassword"));
  // Masked, and the box refuses to copy or drag what it holds.
  txtPassword_->setEchoMode(QLineEdit::Password);
  txtPassword_->setGeometry(ToPixels(2040), ToPixels(180), width() - ToPixels(2280), ToPixels(360));
  auto* cmdOK = new QPushButton(GetResourceText(QStringLiteral("RES_OK")), panel);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(width() - ToPixels(240 + 1320 * 2 + 120), ToPixels(1080), ToPixels(1320),
                     ToPixels(390));
  auto* cmdCancel = new QPushButton(GetResourceText(QStringLiteral("RES_CANCEL")), panel);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setGeometry(width() - ToPixels(240 + 1320), ToPixels(1080), ToPixels(1320),
                         ToPixels(390));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmCloudPassword::OnOk);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText(QStringLiteral("RES_PASSWORD_REQUIRED")));
}

// A null network system is accepted: the box then stays empty and OK merely closes the window. The
// same happens at OK if the system was destroyed in the meantime, since the guarded pointer turns
// null.
void frmCloudPassword::DataSet(clsNetworkSystem* NetworkSystemObject,
                               const QString& ConnectingHostIP, qint32 ConnectingPortNum) {
  networkSystem_ = NetworkSystemObject;
  connectingHostIP_ = ConnectingHostIP;
  connectingPortNum_ = ConnectingPortNum;
  if (networkSystem_)
    txtPassword_->setText(SavedNodePassword(networkSystem_->ConfigDataObject()).Value());
}

void frmCloudPassword::OnOk() {
  const QString password = Platform::TrimSpaces(txtPassword_->text());
  if (networkSystem_) {
    // Saved before connecting, so the password is kept whatever becomes of the attempt.
    SavedNodePassword(networkSystem_->ConfigDataObject()).setValue(password);
    networkSystem_->NetworkDataObject()->ConnectHost(connectingHostIP_, connectingPortNum_,
                                                     password, cloudUserId_);
  }
  // The deletion comes later from the event loop; with the pointer cleared, a second OK until then
  // can't connect again.
  networkSystem_ = nullptr;
  accept();
}

}  // namespace OrvikClient2
