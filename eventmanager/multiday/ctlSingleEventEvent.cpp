/*
 * Binds an editor to the event record of one stage and keeps page and editor the same size.
 * DataSet has to come before the document loads, because the record is fetched only when
 * DataLoaded arrives. From then on the editor's Changed signal sends the edits into the record and
 * asks the document to save. Sizes flow from the editor to the page: a resize of either one ends
 * in FitToEditor.
 */
#include "eventmanager/multiday/ctlSingleEventEvent.h"

#include <QResizeEvent>

#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "controls/setup/ctlEventEdit.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ControlFactory.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/RuntimeError.h"

namespace OrvikEventManager2 {

namespace {

const QColor kEventPageColor(224, 224, 224);

OrvikClientCtrl2::ctlEventEdit* NewEventEditor(QWidget* parent) {
  using OrvikClientCtrl2::ControlFactory;
  QString error;
  auto* editor = qobject_cast<OrvikClientCtrl2::ctlEventEdit*>(
      ControlFactory::Create(ControlFactory::ProgramName(QStringLiteral("ctlEventEdit")), parent, &error));
  // The cast gives null both when the factory makes nothing and when it makes another type.
  // Throwing here keeps pnlEdit_ from being null later, which the other methods rely on without a
  // test.
  if (editor == nullptr) throw Platform::RuntimeError(Platform::ErrorCode::CannotCreateObject, error);
  return editor;
}

}  // namespace

ctlSingleEventEvent::ctlSingleEventEvent(QWidget* parent)
    : QWidget(parent), pnlEdit_(NewEventEditor(this)) {
  setObjectName(QStringLiteral("ctlSingleEventEvent"));
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  pnlEdit_->move(0, 0);
  setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(this, QPalette::Window, kEventPageColor);
  connect(pnlEdit_, &OrvikClientCtrl2::ctlEventEdit::Changed, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSingleEventEvent.pnlEdit_Changed"),
                            [this] { pnlEdit_Changed(); });
  });
  Common::basCommonFunction::ApplyFontToControls(this);
  // The page follows the editor's size itself: the flow grows the editor
  // for its texts, and leaves the page out of it.
  Common::FlowDown::PlaceApart(pnlEdit_);
  // The filter sees only resizes from here on; the FitToEditor call after it catches up with any
  // size the editor took earlier.
  pnlEdit_->installEventFilter(this);
  FitToEditor();
}

void ctlSingleEventEvent::DataSet(clsSingleEventManager* aSingleEventManager) {
  // Without this a replaced document could still signal the page. A null argument only detaches.
  if (mSingleEventManager_) disconnect(mSingleEventManager_, nullptr, this, nullptr);
  mSingleEventManager_ = aSingleEventManager;
  if (!aSingleEventManager) return;
  connect(aSingleEventManager, &clsSingleEventManager::DataLoaded, this, [this](bool succeeded) {
    Common::RunEventHandler(QStringLiteral("ctlSingleEventEvent.DataLoaded"),
                            [this, succeeded] { mSingleEventManager_DataLoaded(succeeded); });
  });
}

void ctlSingleEventEvent::mSingleEventManager_DataLoaded(bool aSuccessFlag) {
  if (!aSuccessFlag || bound_ || !mSingleEventManager_) return;
  OrvikClient2::clsManagerEvent* event = mSingleEventManager_->ManagerEventData();
  if (event == nullptr) return;
  pnlEdit_->DataSet(event, false);
  // Set after the editor is filled, so that a Changed sent during the filling is ignored by
  // pnlEdit_Changed.
  bound_ = true;
}

void ctlSingleEventEvent::pnlEdit_Changed() {
  if (!bound_ || !mSingleEventManager_) return;
  pnlEdit_->ApplyToManagerEventData();
  mSingleEventManager_->RequireSaveEventData();
}

void ctlSingleEventEvent::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!resizing_ && event->size() != pnlEdit_->size()) FitToEditor();
}

bool ctlSingleEventEvent::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pnlEdit_ && event->type() == QEvent::Resize && size() != pnlEdit_->size()) {
    FitToEditor();
    // The host holds whole a page its texts grew past the host's bottom.
    if (QWidget* host = parentWidget()) Common::FlowDown::Reflow(host);
  }
  return QWidget::eventFilter(watched, event);
}

// Height first, then width; fixed, so that no layout of a host stretches
// the page either.
void ctlSingleEventEvent::FitToEditor() {
  // Between the two calls the page may have the new height but the old width: from 400 x 300 to
  // 420 x 340 it passes through 400 x 340. The flag stops resizeEvent from answering that with
  // another fit.
  resizing_ = true;
  setFixedHeight(pnlEdit_->height());
  setFixedWidth(pnlEdit_->width());
  resizing_ = false;
}

ORVIK_REGISTER_CONTROL(ctlSingleEventEvent)

}  // namespace OrvikEventManager2
