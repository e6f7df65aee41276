/*
 * Wraps a single session view in a fixed-size window and keeps the window title in step with the
 * session it shows. DataSet stores the id and the program captions, fills the view and sets the
 * title; each later Connected signal hands the stored id to the view again and renews the title.
 */
#include "controls/cardviews/frmEmitRtrSessionView.h"

#include "client/readers/clsEmitRtrSession.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/ctlEmitRtrSessionView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/basClientControl.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kSessionWindowRoutine = QStringLiteral("frmEmitRtrSessionView");

}  // namespace

frmEmitRtrSessionView::frmEmitRtrSessionView(QWidget* parent)
    : QWidget(parent, Qt::Window), pnlSession_(new ctlEmitRtrSessionView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kSessionWindowRoutine);
  pnlSession_->setObjectName(QStringLiteral("pnlSession"));
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_RTR_SESSION"));
  setFixedSize(pnlSession_->size());
  OpenWindowList::PlaceCascaded(this, kSessionWindowRoutine);
}

void frmEmitRtrSessionView::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                    const QString& objectId) {
  if (clientSystem_) disconnect(clientSystem_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  objectId_ = objectId;
  programCaptions_ = basClientControl::GetRtrProgramCaptions();
  if (clientSystem_) {
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this, [this] {
      Common::RunEventHandler(kSessionWindowRoutine + QStringLiteral(".Connected"), [this] {
        // The id goes to the view before the title is made, because SetTitle reads the session
        // back from the view.
        pnlSession_->setObjectId(objectId_);
        SetTitle();
      });
    });
  }
  pnlSession_->DataSet(clientSystem, objectId);
  SetTitle();
}

// Starts from the plain caption each time, so repeated calls do not pile up names. Without a
// session the plain caption stays; a session type that has no entry in programCaptions_ adds just
// the session's name.
void frmEmitRtrSessionView::SetTitle() {
  QString title = Common::basCommonFunction::GetResourceText("RES_RTR_SESSION");
  const auto session = pnlSession_->Session();
  if (session != nullptr) {
    title += QLatin1Char(' ') + session->SessionName();
    if (programCaptions_.HasKey(session->SessionType()))
      title += QLatin1Char(' ') + programCaptions_.Item(session->SessionType());
  }
  setWindowTitle(title);
}

ORVIK_REGISTER_CONTROL(frmEmitRtrSessionView)

}  // namespace OrvikClientCtrl2
