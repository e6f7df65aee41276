/*
 * Hosts a test card view in its own window, passes the client system on to it and sizes it by
 * hand, as no layout is used.
 */
#include "controls/cardviews/frmTestCardList.h"

#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlTestCardView.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

frmTestCardList::frmTestCardList(QWidget* parent)
    : QWidget(parent, Qt::Window), view_(new ctlTestCardView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmTestCardList"));
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_WINDOW_TEST_RUN_LIST"));
  resize(ToPixels(9600), ToPixels(5400));
}

void frmTestCardList::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // The window has its own title, so the view's is hidden.
  view_->HideTitle();
  view_->setClientSystemObject(clientSystem);
}

void frmTestCardList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // In a very low window the view keeps its last geometry, so the height less 120 twips cannot
  // turn negative.
  if (height() < ToPixels(600)) return;
  view_->setGeometry(ToPixels(60), ToPixels(60), width() - ToPixels(120), height() - ToPixels(120));
}

ORVIK_REGISTER_CONTROL(frmTestCardList)

}  // namespace OrvikClientCtrl2
