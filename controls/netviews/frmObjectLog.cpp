/*
 * Puts one ctlOperationView in a fixed-size dialog that deletes itself when closed, and lets
 * DataSet point the view at one object.
 */
#include "controls/netviews/frmObjectLog.h"

#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

frmObjectLog::frmObjectLog(QWidget* parent)
    : QDialog(parent), viewLog_(new ctlOperationView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Common::basCommonFunction::GetResourceText(
      QStringLiteral("RES_CLIENT_CONTROL_OPERATION_VIEW")));
  setFixedSize(ToPixels(8790), ToPixels(4035));
  viewLog_->setGeometry(ToPixels(60), ToPixels(60), ToPixels(8655), ToPixels(3915));
}

void frmObjectLog::DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
  viewLog_->HideTitle();
  // The object id goes in before the client system, so the view already knows its object when the
  // system arrives.
  viewLog_->SelectObject(objectId);
  viewLog_->setClientSystemObject(clientSystem);
}

ORVIK_REGISTER_CONTROL(frmObjectLog)

}  // namespace OrvikClientCtrl2
