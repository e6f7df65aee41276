/*
 * Holds a view at a fixed inset within a window of its own. HostView registers the view, DataSet
 * passes it the client system through BindView, and a resize or a change of window state places it
 * again. LayoutWindow uses view_ unchecked, so callers ask CanLayout first.
 */
#include "controls/liveviews/ViewWindow.h"

#include <QEvent>
#include <algorithm>

#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "controls/shell/ctlPaneView.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

ViewWindow::ViewWindow(const QString& className, const Placement& placement, QWidget* parent)
    : QWidget(parent, Qt::Window), placement_(placement) {
  // Closing deletes the object, so it must come from new, and pointers to it end with the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(className);
}

void ViewWindow::HostView(ctlPaneView* view) {
  view_ = view;
  setWindowTitle(view->Caption());
  // Run from ViewWindowOf's constructor, this call cannot reach a LayoutWindow override in a class
  // derived from that one; such an override first runs at a later layout.
  if (CanLayout()) LayoutWindow();
}

OrvikClient2::clsClientSystem* ViewWindow::ClientSystem() const {
  return clientSystem_;
}

void ViewWindow::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  BindView(clientSystem);
}

bool ViewWindow::CanLayout() const {
  if (view_ == nullptr) return false;
  if (placement_.skipWhenMinimised && isMinimized()) return false;
  const QSize size = placement_.outerLimits ? frameGeometry().size() : this->size();
  return size.width() >= ToPixels(placement_.minimumWidth) &&
         size.height() >= ToPixels(placement_.minimumHeight);
}

void ViewWindow::LayoutWindow() {
  view_->setGeometry(ToPixels(placement_.left), ToPixels(placement_.top),
                     std::max(0, width() - ToPixels(placement_.widthLess)),
                     std::max(0, height() - ToPixels(placement_.heightLess)));
}

void ViewWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (CanLayout()) LayoutWindow();
}

// A window restored from minimised lays itself out again.
void ViewWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && CanLayout()) LayoutWindow();
}

}  // namespace OrvikClientCtrl2
