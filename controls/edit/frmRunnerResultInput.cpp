/*
 * Takes results for one competitor after another in a single window. A selection in the number box
 * loads and shows the edit panel and disables Close; a change of the number or the panel's Hidden
 * signal hides it and enables Close again. Whether the panel is hidden is the state the handlers
 * test to know if an edit is open. ClickOk clears the box for the next number.
 */
#include "controls/edit/frmRunnerResultInput.h"

#include <QPushButton>
#include <algorithm>

#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/DeskLog.h"
#include "controls/edit/ctlRunnerResultEdit.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ctlRunnerTextBox.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Twips: the margin around and between the window's inputs.
constexpr int kResultInputMargin = 120;

}  // namespace

frmRunnerResultInput::frmRunnerResultInput(QWidget* parent)
    : QWidget(parent),
      txtRunner_(new ctlRunnerTextBox(this)),
      pnlEdit_(new ctlRunnerResultEdit(this)),
      viewOperation_(new ctlOperationView(this)),
      cmdClose_(new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), this)) {
  // Closing destroys the window, so a pointer to it must not be used after close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_CHANGE_RESULT"));
  txtRunner_->setObjectName(QStringLiteral("txtRunner"));
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  viewOperation_->setObjectName(QStringLiteral("viewOperation"));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  Common::basCommonFunction::ApplyControlFont(cmdClose_, 1, false, false);

  const int margin = ToPixels(kResultInputMargin);
  txtRunner_->move(margin, margin);
  // Qt's bottom() is top + height - 1, hence the + 1: a box at 10 with height 30 has bottom 39,
  // and with a margin of 10 the panel starts at 50.
  pnlEdit_->move(margin, txtRunner_->geometry().bottom() + 1 + margin);
  DeskLog::Place(*this, *viewOperation_, *cmdClose_, pnlEdit_->geometry().bottom() + 1,
                 std::max(txtRunner_->width(), pnlEdit_->width()));
  // An explicit hide keeps the panel from appearing along with the window when that is first
  // shown.
  pnlEdit_->hide();

  connect(txtRunner_, &ctlRunnerTextBox::Selected, this, &frmRunnerResultInput::OnRunnerSelected);
  connect(txtRunner_, &ctlRunnerTextBox::Change, this, &frmRunnerResultInput::OnRunnerChange);
  connect(pnlEdit_, &ctlLockedEditPanel::Hidden, this, &frmRunnerResultInput::OnPanelHidden);
  connect(pnlEdit_, &ctlLockedEditPanel::ClickOk, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmRunnerResultInput.pnlEdit_ClickOk"),
                            [this] { txtRunner_->Clear(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

// The panel goes with the window and gives back a lock it still holds; what
// it reports on its way out is no longer the window's concern.
frmRunnerResultInput::~frmRunnerResultInput() {
  // The child widgets are deleted by the base destructor, when this class's part is already gone,
  // so their signals must not reach its handlers any more.
  pnlEdit_->disconnect(this);
  txtRunner_->disconnect(this);
}

void frmRunnerResultInput::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // Without this, the previous system's disconnection would still close a window that now works
  // with another one.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  txtRunner_->setClientSystemObject(clientSystem);
  DeskLog::Bind(*viewOperation_, clientSystem);
  // Null is accepted: the box and the log are told of it, and nothing is connected.
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
}

void frmRunnerResultInput::OnRunnerSelected(const QString& objectId) {
  Common::RunEventHandler(QStringLiteral("frmRunnerResultInput.txtRunner_Selected"), [&] {
    if (!pnlEdit_->isHidden()) return;
    pnlEdit_->DataSet(clientSystem_, objectId);
    pnlEdit_->show();
    cmdClose_->setEnabled(false);
    Common::basCommonFunction::SafeSetFocus(pnlEdit_);
  });
}

void frmRunnerResultInput::OnRunnerChange() {
  Common::RunEventHandler(QStringLiteral("frmRunnerResultInput.txtRunner_Change"), [this] {
    if (pnlEdit_->isHidden()) return;
    // hide() is QWidget's and takes the panel off the screen; Hide() is the panel's own method. As
    // the panel is hidden first, a call that leads back into this handler ends at the test above.
    pnlEdit_->hide();
    cmdClose_->setEnabled(true);
    pnlEdit_->Hide();
  });
}

void frmRunnerResultInput::OnPanelHidden() {
  pnlEdit_->hide();
  cmdClose_->setEnabled(true);
  // Unlike a change of the number, which comes from the box itself, this path has to bring the
  // focus back to it.
  Common::basCommonFunction::SafeSetFocus(txtRunner_);
}

ORVIK_REGISTER_CONTROL(frmRunnerResultInput)

}  // namespace OrvikClientCtrl2
