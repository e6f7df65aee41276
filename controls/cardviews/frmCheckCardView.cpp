/*
 * Wraps a ctlCheckCardView in a window that takes its title from the view and resizes the view
 * with itself.
 */
#include "controls/cardviews/frmCheckCardView.h"

#include "common/frmTwips.h"
#include "controls/cardviews/ctlCheckCardView.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

frmCheckCardView::frmCheckCardView(QWidget* parent)
    : QWidget(parent, Qt::Window), viewMain_(new ctlCheckCardView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmCheckCardView"));
  viewMain_->setObjectName(QStringLiteral("viewMain"));
  setWindowTitle(viewMain_->Caption());
  resize(ToPixels(5400), ToPixels(4800));
}

void frmCheckCardView::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  viewMain_->HideTitle();
  viewMain_->setClientSystemObject(clientSystem);
}

void frmCheckCardView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A tiny window leaves the view's geometry alone, which keeps the sizes below from going
  // negative.
  if (width() < ToPixels(600) || height() < ToPixels(600)) return;
  // The margin is 60 twips on each side: 5400 of width leave 5280 for the view.
  viewMain_->setGeometry(ToPixels(60), ToPixels(60), width() - ToPixels(120),
                         height() - ToPixels(120));
}

ORVIK_REGISTER_CONTROL(frmCheckCardView)

}  // namespace OrvikClientCtrl2
