/*
 * Lets the user pick an option package and hands it to a new frmOptionInstall window. The
 * constructor builds the controls, sets their texts and starts a client system of its own.
 * OptionFromLocal passes that system to each installer window it opens and leaves the installation
 * itself to a later event, so the call returns before it has run.
 */
#include "launcher/frmInstall.h"

#include <QLabel>
#include <QPushButton>

#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "launcher/frmOptionInstall.h"

namespace OrvikMenu2 {

frmInstall::frmInstall(QWidget* parent)
    : QWidget(parent, Qt::Window),
      lblOption_(new QLabel(this)),
      cmdOptionFromLocal_(new QPushButton(this)),
      cmdClose_(new QPushButton(this)),
      clientSystem_(new OrvikClient2::clsClientSystem(this)) {
  using Common::basCommonFunction::GetResourceText;
  using Common::frmTwips::ToPixels;
  // Closing deletes the window, so it must be created with new. The client system and any
  // installer windows are its children and go with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(5400), ToPixels(1980));
  lblOption_->setObjectName(QStringLiteral("lblOption"));
  lblOption_->setGeometry(ToPixels(120), ToPixels(120), ToPixels(5160), ToPixels(300));
  cmdOptionFromLocal_->setObjectName(QStringLiteral("cmdOptionFromLocal"));
  cmdOptionFromLocal_->setGeometry(ToPixels(360), ToPixels(600), ToPixels(3000), ToPixels(420));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->setGeometry(ToPixels(3960), ToPixels(1440), ToPixels(1320), ToPixels(420));
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_TITLE_INSTALL") + QStringLiteral(" - Orvik 2"));
  lblOption_->setText(GetResourceText("RES_CAPTION_OPTION_INSTALL"));
  cmdOptionFromLocal_->setText(GetResourceText("RES_BUTTON_USE_LOCAL_FILE"));
  cmdClose_->setText(GetResourceText("RES_BUTTON_CLOSE"));
  // Needs the final font and texts, as the widths depend on them.
  Common::ContentWidth::FitTexts(this);

  clientSystem_->Init(this, QStringLiteral("Install"), false, false, false, false, false, false,
                      false, false);
  // Runs on the client system that Init has just set up, so the two calls must keep this order.
  clientSystem_->CheckVersionUp();
  connect(cmdOptionFromLocal_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmInstall.cmdOptionFromLocal_Click"),
                            [this] { OptionFromLocal(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

frmOptionInstall* frmInstall::OptionFromLocal() {
  const QString path = clientSystem_->ShowOpenDialog(
      lblOption_->text(), Common::basCommonFunction::GetResourceText("RES_FILTER_OOM"));
  if (path.isEmpty()) return nullptr;
  auto* installer = new frmOptionInstall(this);
  installer->DataSet(clientSystem_);
  installer->show();
  // The installation runs once the wait window is up; the window goes with it.
  Common::RunEventHandlerLater(installer, QStringLiteral("frmOptionInstall.CheckFile"),
                               [installer, path] { installer->CheckFile(path); });
  // CheckFile has not run yet at this point, which is why the queued call holds its own copy of
  // the path. The pointer is good only until the installation ends and the window goes.
  return installer;
}

ORVIK_REGISTER_CONTROL(frmInstall)

}  // namespace OrvikMenu2
