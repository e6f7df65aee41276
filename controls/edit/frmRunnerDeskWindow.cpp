#include "controls/edit/frmRunnerDeskWindow.h"

#include <QPushButton>
#include <algorithm>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/ctlLockedEditPanel.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/ctlRunnerTextBox.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Twips: the margin around and between the window's parts, the operation
// log's height and the width of its columns, and the Close button.
constexpr int kDeskWindowMargin = 120;
constexpr int kDeskWindowLogHeight = 3000;
constexpr int kDeskWindowLogWidth = 10500;
constexpr int kDeskWindowCloseWidth = 1215;
constexpr int kDeskWindowCloseHeight = 375;

}  // namespace

// The handler names carry the class of the window.
QString frmRunnerDeskWindow::Routine(const char* handler) const {
  return QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1) +
         QLatin1Char('.') + QLatin1String(handler);
}

frmRunnerDeskWindow::frmRunnerDeskWindow(
    QWidget* parent, const char* captionKey,
    const std::function<ctlLockedEditPanel*(QWidget*)>& makePanel)
    : QWidget(parent),
      txtRunner_(new ctlRunnerTextBox(this)),
      pnlEdit_(makePanel(this)),
      viewOperation_(new ctlOperationView(this)),
      cmdClose_(new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText(captionKey));
  txtRunner_->setObjectName(QStringLiteral("txtRunner"));
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  viewOperation_->setObjectName(QStringLiteral("viewOperation"));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  Common::basCommonFunction::ApplyControlFont(cmdClose_, 1, false, false);

  const int margin = ToPixels(kDeskWindowMargin);
  txtRunner_->move(margin, margin);
  pnlEdit_->move(margin, txtRunner_->geometry().bottom() + 1 + margin);
  const int width =
      std::max({txtRunner_->width(), pnlEdit_->width(), ToPixels(kDeskWindowLogWidth)});
  viewOperation_->setGeometry(margin, pnlEdit_->geometry().bottom() + 1 + margin, width,
                              ToPixels(kDeskWindowLogHeight));
  cmdClose_->resize(ToPixels(kDeskWindowCloseWidth), ToPixels(kDeskWindowCloseHeight));
  Common::ContentWidth::FitText(cmdClose_);
  cmdClose_->move(margin + width - cmdClose_->width(),
                  viewOperation_->geometry().bottom() + 1 + margin);
  setFixedSize(width + 2 * margin, cmdClose_->geometry().bottom() + 1 + margin);
  pnlEdit_->hide();
  // Tab goes on from the log to the window's other controls, not from cell to cell.
  viewOperation_->Grid()->setTabKeyNavigation(false);

  connect(txtRunner_, &ctlRunnerTextBox::Selected, this, &frmRunnerDeskWindow::OnRunnerSelected);
  connect(txtRunner_, &ctlRunnerTextBox::Change, this, &frmRunnerDeskWindow::OnRunnerChange);
  connect(pnlEdit_, &ctlLockedEditPanel::Hidden, this, &frmRunnerDeskWindow::OnPanelHidden);
  connect(pnlEdit_, &ctlLockedEditPanel::ClickOk, this, [this] {
    Common::RunEventHandler(Routine("pnlEdit_ClickOk"), [this] { txtRunner_->Clear(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

// The panel goes with the window and gives back a lock it still holds; what
// it reports on its way out is no longer the window's concern.
frmRunnerDeskWindow::~frmRunnerDeskWindow() {
  pnlEdit_->disconnect(this);
  txtRunner_->disconnect(this);
}

void frmRunnerDeskWindow::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  txtRunner_->setClientSystemObject(clientSystem);
  // The filter first: the view fills itself as it gets the client system.
  if (clientSystem_)
    viewOperation_->SelectComputer(
        clientSystem_->NetworkSystemObject()->NetworkDataObject()->ThisComputerName());
  viewOperation_->setClientSystemObject(clientSystem);
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
}

void frmRunnerDeskWindow::OnRunnerSelected(const QString& objectId) {
  Common::RunEventHandler(Routine("txtRunner_Selected"), [&] {
    if (!pnlEdit_->isHidden()) return;
    pnlEdit_->DataSet(clientSystem_, objectId);
    pnlEdit_->show();
    cmdClose_->setEnabled(false);
    Common::basCommonFunction::SafeSetFocus(pnlEdit_);
  });
}

void frmRunnerDeskWindow::OnRunnerChange() {
  Common::RunEventHandler(Routine("txtRunner_Change"), [this] {
    if (pnlEdit_->isHidden()) return;
    pnlEdit_->hide();
    cmdClose_->setEnabled(true);
    pnlEdit_->Hide();
  });
}

void frmRunnerDeskWindow::OnPanelHidden() {
  pnlEdit_->hide();
  cmdClose_->setEnabled(true);
  Common::basCommonFunction::SafeSetFocus(txtRunner_);
}

}  // namespace OrvikClientCtrl2
