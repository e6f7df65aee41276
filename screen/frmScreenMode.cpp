/*
 * Wraps the mode editor in a dialog with a Close button; DataSet hands the client system and the
 * screen node on to the editor and ties the dialog's life to the connection.
 */
#include "screen/frmScreenMode.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "screen/ctlScreenMode.h"

namespace OrvikScreen2 {

frmScreenMode::frmScreenMode(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      pnlMode(new ctlScreenMode(this)),
      cmdClose(new QPushButton(Common::basCommonFunction::GetResourceText("RES_BUTTON_CLOSE"), this)) {
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_WINDOW_TITLE_SCREEN_MODE"));
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pnlMode);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // In a dialog, Enter presses an auto-default button; without this, Enter in the editor could
  // close the dialog.
  cmdClose->setAutoDefault(false);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

frmScreenMode::~frmScreenMode() { disconnect(disconnectedConnection_); }

void frmScreenMode::DataSet(OrvikClient2::clsClientSystem* aClientSystemObject,
                            clsScreenReply* aScreenReplyObject) {
  // The earlier connection is dropped first, so that after a second call only the new client
  // system can close the dialog. With a null client system no new connection is made.
  disconnect(disconnectedConnection_);
  clientSystem_ = aClientSystemObject;
  if (aClientSystemObject != nullptr)
    disconnectedConnection_ = connect(aClientSystemObject, &OrvikClient2::clsClientSystem::Disconnected,
                                      this, &QDialog::close);
  pnlMode->setClientSystemObject(aClientSystemObject);
  pnlMode->setScreenReplyObject(aScreenReplyObject);
}

}  // namespace OrvikScreen2
