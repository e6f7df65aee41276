/*
 * Runs one edit after another in a single window. Selecting a competitor in txtRunner_ starts the
 * edit in pnlEdit_, changing the box abandons it, and OK clears the box for the next competitor.
 * Whether the panel is hidden serves as the state: hidden means no edit is running and Close is
 * enabled. However the edit ends, OnPanelHidden puts the focus back into the box.
 */
#include "controls/edit/frmRunnerDeskWindow.h"

#include <QPushButton>
#include <algorithm>

#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/DeskLog.h"
#include "controls/edit/ctlLockedEditPanel.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ctlRunnerTextBox.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Twips: the margin around and between the window's inputs.
constexpr int kDeskWindowMargin = 120;

}  // namespace

// The handler names carry the class of the window.
QString frmRunnerDeskWindow::Routine(const char* handler) const {
  // metaObject() is virtual, so a derived window reports its own name:
  // "OrvikClientCtrl2::frmRunnerChangeNumber" is cut to its last part and gives
  // "frmRunnerChangeNumber.txtRunner_Selected". This needs Q_OBJECT in the derived class.
  return QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1) +
         QLatin1Char('.') + QLatin1String(handler);
}

frmRunnerDeskWindow::frmRunnerDeskWindow(
    QWidget* parent, const char* captionKey,
    const std::function<ctlLockedEditPanel*(QWidget*)>& makePanel)
    : frmRunnerDeskWindow(parent, captionKey, makePanel,
                          [](QWidget* window) { return new ctlRunnerTextBox(window); }) {}

frmRunnerDeskWindow::frmRunnerDeskWindow(
    QWidget* parent, const char* captionKey,
    const std::function<ctlLockedEditPanel*(QWidget*)>& makePanel,
    const std::function<ctlRunnerTextBox*(QWidget*)>& makeBox)
    : QWidget(parent),
      txtRunner_(makeBox(this)),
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
  // QRect::bottom() is the last row inside the rectangle, hence the + 1: a box at top 8 with
  // height 22 has bottom 29, and the free space starts at 30.
  pnlEdit_->move(margin, txtRunner_->geometry().bottom() + 1 + margin);
  DeskLog::Place(*this, *viewOperation_, *cmdClose_, pnlEdit_->geometry().bottom() + 1,
                 std::max(txtRunner_->width(), pnlEdit_->width()));
  // Has to start hidden, or OnRunnerSelected would take an edit to be running and ignore the first
  // selection.
  pnlEdit_->hide();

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
  // Child widgets are deleted in the QWidget destructor, after this class's own part is gone, so a
  // signal from them must no longer reach its handlers.
  pnlEdit_->disconnect(this);
  txtRunner_->disconnect(this);
}

void frmRunnerDeskWindow::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // Keeps a former client system from closing the window once another one is set. Null is
  // accepted: the box and the log receive it too, and no new connection is made.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  txtRunner_->setClientSystemObject(clientSystem);
  DeskLog::Bind(*viewOperation_, clientSystem);
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
}

void frmRunnerDeskWindow::OnRunnerSelected(const QString& objectId) {
  Common::RunEventHandler(Routine("txtRunner_Selected"), [&] {
    // A selection during a running edit is ignored, so the panel is not given a second object
    // while it may hold the lock of the first.
    if (!pnlEdit_->isHidden()) return;
    StartEdit(objectId);
    pnlEdit_->show();
    // Close stays disabled during the edit; OnRunnerChange and OnPanelHidden enable it again.
    cmdClose_->setEnabled(false);
    Common::basCommonFunction::SafeSetFocus(pnlEdit_);
  });
}

OrvikClient2::clsClientSystem* frmRunnerDeskWindow::ClientSystem() const {
  return clientSystem_;
}

void frmRunnerDeskWindow::StartEdit(const QString& objectId) {
  pnlEdit_->DataSet(clientSystem_, objectId);
}

void frmRunnerDeskWindow::OnRunnerChange() {
  Common::RunEventHandler(Routine("txtRunner_Change"), [this] {
    if (pnlEdit_->isHidden()) return;
    // Two different calls: hide() is QWidget's and takes the panel off the screen, Hide() is the
    // panel's own. With hide() first, a further Change finds the panel hidden and returns at the
    // check above.
    pnlEdit_->hide();
    cmdClose_->setEnabled(true);
    pnlEdit_->Hide();
  });
}

// May follow OnRunnerChange, which has already done the first two steps; repeating them changes
// nothing.
void frmRunnerDeskWindow::OnPanelHidden() {
  pnlEdit_->hide();
  cmdClose_->setEnabled(true);
  Common::basCommonFunction::SafeSetFocus(txtRunner_);
}

}  // namespace OrvikClientCtrl2
