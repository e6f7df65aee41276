/*
 * Stacks a reader panel on a session view in one fixed-size window and passes the session id
 * chosen above to the view below. The constructor does the layout and that link; DataSet then
 * gives both panels their client system and ties the window's life to it.
 */
#include "controls/cardviews/frmEmitRtrReader.h"

#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/ctlEmitRtrReader.h"
#include "controls/cardviews/ctlEmitRtrSessionView.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

frmEmitRtrReader::frmEmitRtrReader(QWidget* parent)
    : QWidget(parent, Qt::Window),
      pnlReader_(new ctlEmitRtrReader(this)),
      pnlSession_(new ctlEmitRtrSessionView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmEmitRtrReader"));
  pnlReader_->setObjectName(QStringLiteral("pnlReader"));
  pnlSession_->setObjectName(QStringLiteral("pnlSession"));
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_WINDOW_RTR2"));
  pnlReader_->move(0, 0);
  pnlSession_->move(0, pnlReader_->height());
  // The wider panel decides the window's width, and the reader panel is then stretched to it; its
  // height stays, since the session view's position was worked out from it.
  setFixedSize(qMax(pnlReader_->width(), pnlSession_->width()),
               pnlReader_->height() + pnlSession_->height());
  pnlReader_->resize(width(), pnlReader_->height());
  connect(pnlReader_, &ctlEmitRtrReader::SessionSelected, this, [this](const QString& objectId) {
    Common::RunEventHandler(QStringLiteral("frmEmitRtrReader.pnlReader_SessionSelected"),
                            [this, &objectId] { pnlSession_->setObjectId(objectId); });
  });
}

void frmEmitRtrReader::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  if (clientSystem_) disconnect(clientSystem_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  // The window goes with the client system; the panels let go of it first.
  if (clientSystem_)
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Terminating, this, &QWidget::close);
  // The session view is set first, with a blank id. Were the reader panel to announce a session
  // while it loads, the view would already have its client system, and the blank id could not
  // overwrite that choice.
  pnlSession_->DataSet(clientSystem, QString());
  pnlReader_->DataSet(clientSystem);
}

ORVIK_REGISTER_CONTROL(frmEmitRtrReader)

}  // namespace OrvikClientCtrl2
