/*
 * Asks for a password and passes it on with the host and port it belongs to. DataSet stores the
 * target and fills the box from the saved password; OnOk saves what the box holds, emits the
 * request and closes. The window makes no connection itself.
 */
#include "client/network/frmPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/network/MessagePanel.h"
#include "client/network/SavedNodePassword.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// left and top are pixels already, while the size is converted here from twips.
QPushButton* NewButton(QWidget* parent, const QString& name, const char* key, int left, int top) {
  auto* button = new QPushButton(GetResourceText(QString::fromLatin1(key)), parent);
  button->setObjectName(name);
  button->setGeometry(left, top, ToPixels(1320), ToPixels(390));
  return button;
}

}  // namespace

frmPassword::frmPassword(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      txtPassword_(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(5400), ToPixels(2100));
  auto* panel = new MessagePanel(this, GetResourceText(QStringLiteral("RES_PASSWORD_INPUT")));
  panel->MessageLabel()->setGeometry(ToPixels(240), ToPixels(180), width() - ToPixels(480),
                                     ToPixels(600));
  txtPassword_ = new QLineEdit(panel);
  txtPassword_->setObjectName(QStringLiteral("txtPassword"));
  // Masked, and the box refuses to copy or drag what it holds.
  txtPassword_->setEchoMode(QLineEdit::Password);
  txtPassword_->setGeometry(ToPixels(240), ToPixels(840), width() - ToPixels(480), ToPixels(360));
  // Placed from the right edge: of 5400 twips, OK starts at 2400 and ends at 3720, and Cancel
  // starts at 3840, which leaves a gap of 120.
  auto* cmdOK = NewButton(panel, QStringLiteral("cmdOK"), "RES_OK",
                          width() - ToPixels(240 + 1320 * 2 + 120), ToPixels(1500));
  auto* cmdCancel = NewButton(panel, QStringLiteral("cmdCancel"), "RES_CANCEL",
                              width() - ToPixels(240 + 1320), ToPixels(1500));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmPassword::OnOk);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText(QStringLiteral("RES_PASSWORD_REQUIRED")));
}

// Must run before OK can be pressed: until then the settings pointer is null, the host empty and
// the port 0.
void frmPassword::DataSet(clsConfigData* networkSettings, const QString& ConnectingHostIP,
                          qint32 ConnectingPortNum) {
  networkSettings_ = networkSettings;
  connectingHostIP_ = ConnectingHostIP;
  connectingPortNum_ = ConnectingPortNum;
  txtPassword_->setText(SavedNodePassword(networkSettings_).Value());
}

void frmPassword::OnOk() {
  const QString password = Platform::TrimSpaces(txtPassword_->text());
  // Saved before the signal, so a directly connected handler runs after the store was written. An
  // empty box is not refused here. accept comes last because it closes the window, which then
  // deletes itself.
  SavedNodePassword(networkSettings_).setValue(password);
  emit ConnectHostRequested(connectingHostIP_, connectingPortNum_, password);
  accept();
}

}  // namespace OrvikClient2
