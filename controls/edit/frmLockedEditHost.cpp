/*
 * Ties the life of a dialog to the one panel it carries. Carry takes the panel and its size,
 * DataSet passes the object on to it, and both the panel's Hidden signal and the client system's
 * Disconnected signal lead to SafeUnload. Carry has to run before DataSet, which hands the object
 * straight to panel_.
 */
#include "controls/edit/frmLockedEditHost.h"

#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/edit/ctlLockedEditPanel.h"

namespace OrvikClientCtrl2 {

frmLockedEditHost::frmLockedEditHost(QWidget* parent, const char* captionKey) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Common::basCommonFunction::GetResourceText(captionKey));
}

void frmLockedEditHost::Carry(ctlLockedEditPanel* panel) {
  panel_ = panel;
  panel_->move(0, 0);
  setFixedSize(panel_->size());
  connect(panel_, &ctlLockedEditPanel::Hidden, this,
          [this] { Common::basCommonFunction::SafeUnload(this); });
}

void frmLockedEditHost::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                const QString& objectId) {
  // Without this, a second DataSet would leave the former client system able to unload the window.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  if (clientSystem_)
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
            [this] { Common::basCommonFunction::SafeUnload(this); });
  panel_->DataSet(clientSystem, objectId);
}

void frmLockedEditHost::done(int result) {
  // The connection goes first, so a disconnection that comes after closing does not unload the
  // window again.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = nullptr;
  QDialog::done(result);
}

}  // namespace OrvikClientCtrl2
