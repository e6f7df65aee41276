/*
 * Wraps one event view in a top-level window that deletes itself on close, passes the client
 * system on to that view, and keeps a margin around it whenever the window is resized.
 */
#include "controls/shell/frmEventInfo.h"

#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlEventView.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

frmEventInfo::frmEventInfo(QWidget* parent)
    : QWidget(parent, Qt::Window), view_(new ctlEventView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  view_->HideTitle();
  setWindowTitle(view_->Caption());
  resize(ToPixels(6015), ToPixels(3735));
  connect(view_, &ctlEventView::Hidden, this, &QWidget::close);
}

void frmEventInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  view_->setClientSystemObject(clientSystem);
}

void frmEventInfo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // From 300 twips up, taking off the 120 below still leaves the view a positive height.
  if (isMinimized() || height() < ToPixels(300)) return;
  view_->setGeometry(ToPixels(60), ToPixels(60), width() - ToPixels(120), height() - ToPixels(120));
}

ORVIK_REGISTER_CONTROL(frmEventInfo)

}  // namespace OrvikClientCtrl2
