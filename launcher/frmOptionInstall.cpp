#include "launcher/frmOptionInstall.h"

#include <QLabel>

#include "client/network/MessagePanel.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "launcher/OptionPackageInstaller.h"

namespace OrvikMenu2 {

frmOptionInstall::frmOptionInstall(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Common::frmTwips::ToPixels(4800), Common::frmTwips::ToPixels(900));
  auto* panel = new OrvikClient2::MessagePanel(
      this, Common::basCommonFunction::GetResourceText("RES_MESSAGE_WAIT_FOR_INSTALL"));
  panel->MessageLabel()->setObjectName(QStringLiteral("Label1"));
  panel->MessageLabel()->setAlignment(Qt::AlignCenter);
  panel->MessageLabel()->setGeometry(panel->rect());
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_TITLE_INSTALL_OPTION_INSTALL") +
                 QStringLiteral(" - Orvik 2"));
}

void frmOptionInstall::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject) {
  if (ClientSystemObject != nullptr) {
    clientSystem_ = ClientSystemObject;
    return;
  }
  // Its own, a child of this window: it goes when the window closes.
  clientSystem_ = new OrvikClient2::clsClientSystem(this);
  clientSystem_->Init(this, QStringLiteral("Install"), false, false, false, false, false, false,
                      false, false);
  clientSystem_->CheckVersionUp();
}

OrvikClient2::clsClientSystem* frmOptionInstall::ClientSystemObject() const {
  return clientSystem_;
}

void frmOptionInstall::CheckFile(const QString& ModuleFileName) {
  const bool installed =
      clientSystem_ != nullptr &&
      OptionPackageInstaller(*clientSystem_, windowTitle()).CheckFile(ModuleFileName);
  emit Ended(installed ? 0 : 1);
  close();
}

ORVIK_REGISTER_CONTROL(frmOptionInstall)

}  // namespace OrvikMenu2
