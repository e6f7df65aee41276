/*
 * Wraps the relay order editor in a dialog of the editor's own size and closes the dialog when the
 * editor hides or the client system disconnects. DataSet must be called once after construction to
 * give the editor its team.
 */
#include "controls/relayviews/frmRelayTeamOrderEdit.h"

#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/relayviews/ctlRelayOrderEdit.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmRelayTeamOrderEdit::frmRelayTeamOrderEdit(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmRelayTeamOrderEdit"));
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_RELAY_TEAM_ORDER_EDIT"));
  pnlEdit_ = new ctlRelayOrderEdit(this);
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  pnlEdit_->move(0, 0);
  setFixedSize(pnlEdit_->size());
  // Connected before DataSet starts the editor, so that a panel hiding itself at once also unloads
  // the window.
  connect(pnlEdit_, &ctlLockedEditPanel::Hidden, this,
          [this] { Common::basCommonFunction::SafeUnload(this); });
}

void frmRelayTeamOrderEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                    const QString& objectId) {
  clientSystem_ = clientSystem;
  // Without a client system the editor is never started and the dialog stays as built.
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
          [this] { Common::basCommonFunction::SafeUnload(this); });
  pnlEdit_->DataSet(clientSystem_, objectId, this);
}

ORVIK_REGISTER_CONTROL(frmRelayTeamOrderEdit)

}  // namespace OrvikClientCtrl2
