/*
 * Hosts one chat view in a window of its own and keeps it inset as the window is resized. The
 * client system passes through to the view, and its Disconnected or Terminating signal closes the
 * window, which then deletes itself.
 */
#include "controls/netviews/frmChat.h"

#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlChatView.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

frmChat::frmChat(QWidget* parent) : QWidget(parent, Qt::Window), view_(new ctlChatView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(view_->Caption());
  resize(ToPixels(9000), ToPixels(5400));
}

void frmChat::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Drops the former client system's connections, so that its end no longer closes this window.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  if (clientSystem_) {
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
    connect(clientSystem_, &OrvikClient2::clsClientSystem::Terminating, this, &QWidget::close);
  }
  view_->setClientSystemObject(clientSystem);
  view_->HideTitle();
}

void frmChat::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // At 900 twips or less a side the view keeps its last geometry.
  if (isMinimized() || width() <= ToPixels(900) || height() <= ToPixels(900)) return;
  view_->setGeometry(ToPixels(60), ToPixels(60), width() - ToPixels(120), height() - ToPixels(120));
}

ORVIK_REGISTER_CONTROL(frmChat)

}  // namespace OrvikClientCtrl2
