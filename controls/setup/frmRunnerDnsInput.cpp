/*
 * Takes one start number after another and hands each selected runner to the did-not-start
 * control. The number box is disabled while the control works on a runner, and ReadyForNext is the
 * way back to input, whether the control finished, failed or declined. The whole content is
 * visible only while the system is connected.
 */
#include "controls/setup/frmRunnerDnsInput.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "client/journal/OrvikOperationLogType.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/DeskLog.h"
#include "controls/edit/ctlDnsControl.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlRunnerTextBox.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kDnsInputRoutine = QStringLiteral("frmRunnerDnsInput");
// Twips: the margin around and between the window's inputs.
constexpr int kDnsInputMargin = 120;
// The control asks only about a result or a penalty, and refuses a
// competitor already not started.
constexpr int kDnsInputDialogLevel = 1;

}  // namespace

frmRunnerDnsInput::frmRunnerDnsInput(QWidget* parent)
    : QWidget(parent),
      picMain_(new QWidget(this)),
      txtRunner_(new ctlRunnerTextBox(picMain_)),
      pnlDns_(new ctlDnsControl(picMain_)),
      viewOperation_(new ctlOperationView(picMain_)),
      cmdClose_(new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), picMain_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_DNS_INPUT"));
  picMain_->setObjectName(QStringLiteral("picMain"));
  txtRunner_->setObjectName(QStringLiteral("txtRunner"));
  pnlDns_->setObjectName(QStringLiteral("pnlDns"));
  viewOperation_->setObjectName(QStringLiteral("viewOperation"));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  Common::basCommonFunction::ApplyControlFont(cmdClose_, 1, false, false);

  const int margin = Common::frmTwips::ToPixels(kDnsInputMargin);
  txtRunner_->move(margin, margin);
  pnlDns_->move(margin, txtRunner_->geometry().bottom() + 1 + margin);
  DeskLog::Place(*picMain_, *viewOperation_, *cmdClose_, pnlDns_->geometry().bottom() + 1,
                 std::max(txtRunner_->width(), pnlDns_->width()));
  // The window takes its size from picMain_, so this has to follow DeskLog::Place, which is given
  // picMain_ to lay out.
  setFixedSize(picMain_->size());
  // The content stays hidden until ShowNetworkStatus finds a connection, so nothing can be entered
  // before DataSet.
  picMain_->hide();

  connect(txtRunner_, &ctlRunnerTextBox::Selected, this, &frmRunnerDnsInput::OnRunnerSelected);
  // Finished empties the box for the next runner; Failed keeps the number, so the same runner can
  // be tried again without retyping.
  connect(pnlDns_, &ctlDnsControl::Finished, this,
          [this] { Common::RunEventHandler(kDnsInputRoutine, [this] { ReadyForNext(true); }); });
  connect(pnlDns_, &ctlDnsControl::Failed, this,
          [this] { Common::RunEventHandler(kDnsInputRoutine, [this] { ReadyForNext(false); }); });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

frmRunnerDnsInput::~frmRunnerDnsInput() {
  // The children outlive this class's part of the destruction, so their signals are cut before the
  // QWidget destructor deletes them.
  pnlDns_->disconnect(this);
  txtRunner_->disconnect(this);
}

void frmRunnerDnsInput::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // A replaced system must no longer switch the visibility of this window.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  txtRunner_->setClientSystemObject(clientSystem);
  pnlDns_->setClientSystemObject(clientSystem);
  viewOperation_->SelectType(OrvikClient2::ooltChangePerson);
  DeskLog::Bind(*viewOperation_, clientSystem);
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this,
          &frmRunnerDnsInput::ShowNetworkStatus);
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
          &frmRunnerDnsInput::ShowNetworkStatus);
  // Shows the content at once if the system is already connected, as no signal would come for
  // that.
  ShowNetworkStatus();
}

void frmRunnerDnsInput::ShowNetworkStatus() {
  // Losing the connection hides the content but leaves the window open and the box's text
  // untouched; it shows again on reconnection.
  picMain_->setVisible(clientSystem_ && clientSystem_->NetworkStatus() ==
                                            OrvikClient2::OrvikNetworkStatus::onsConnect);
}

void frmRunnerDnsInput::OnRunnerSelected(const QString& objectId) {
  Common::RunEventHandler(kDnsInputRoutine, [&] {
    // The box is disabled before SetDns, so that a Finished or Failed sent during the call has the
    // last word and leaves it enabled. A false result is treated as done: the box is emptied for
    // the next number.
    txtRunner_->setEnabled(false);
    if (!pnlDns_->SetDns(objectId, kDnsInputDialogLevel)) ReadyForNext(true);
  });
}

void frmRunnerDnsInput::ReadyForNext(bool clear) {
  // Enabling comes before the focus, which a disabled field cannot take. The focus goes to the
  // number field inside the box, ready for typing.
  txtRunner_->setEnabled(true);
  if (clear) txtRunner_->Clear();
  Common::basCommonFunction::SafeSetFocus(txtRunner_->NumberText());
}

ORVIK_REGISTER_CONTROL(frmRunnerDnsInput)

}  // namespace OrvikClientCtrl2
