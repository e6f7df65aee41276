/*
 * Fills a window with a ctlEmitRtrListView: DataSet hands the client system on to the view, and
 * resizeEvent keeps the view fitted inside a margin.
 */
#include "controls/cardreader/frmEmitRtrSessionList.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlEmitRtrListView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

frmEmitRtrSessionList::frmEmitRtrSessionList(QWidget* parent)
    : QWidget(parent, Qt::Window), viewMain_(new ctlEmitRtrListView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Has to be set before PlaceCascaded below, which is given this name.
  setObjectName(QStringLiteral("frmEmitRtrSessionList"));
  viewMain_->setObjectName(QStringLiteral("viewMain"));
  setWindowTitle(viewMain_->Caption());
  resize(ToPixels(9000), ToPixels(5400));
  OpenWindowList::PlaceCascaded(this, objectName());
}

void frmEmitRtrSessionList::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject) {
  clientSystem_ = ClientSystemObject;
  // The window's title bar already carries the view's caption, so the view's own title would
  // repeat it.
  viewMain_->HideTitle();
  viewMain_->setClientSystemObject(ClientSystemObject);
}

// A window too small for a margin leaves the view where it is.
void frmEmitRtrSessionList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize area = event->size();
  if (area.height() < ToPixels(kSmallestFittedTwips) || area.width() < ToPixels(kSmallestFittedTwips))
    return;
  const int margin = ToPixels(kMarginTwips);
  // The margin is taken off on both sides: with 4 pixels, an area of 400 by 300 gives the view 392
  // by 292 at (4, 4).
  viewMain_->setGeometry(margin, margin, area.width() - 2 * margin, area.height() - 2 * margin);
}

void frmEmitRtrSessionList::closeEvent(QCloseEvent* event) {
  clientSystem_ = nullptr;
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmEmitRtrSessionList)

}  // namespace OrvikClientCtrl2
