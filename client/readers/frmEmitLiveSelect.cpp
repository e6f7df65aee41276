/*
 * Lets the operator pick one of the points a server offers and connects the reader slot again to
 * it. DataSet fills the list and keeps the slot index, host name and echoed password, which
 * Confirm later combines with the selected text into the connection request. DataSet therefore has
 * to run before Confirm.
 */
#include "client/readers/frmEmitLiveSelect.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "client/network/ClientSystemHost.h"
#include "client/readers/clsEmitLiveService.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

using Common::basCommonFunction::GetResourceText;

frmEmitLiveSelect::frmEmitLiveSelect(QWidget* parent)
    : QDialog(parent), lstPoint_(new QListWidget(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText(QStringLiteral("RES_EMIT_LIVE_SELECT_POINT")));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstPoint_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(GetResourceText(QStringLiteral("RES_OK")), QDialogButtonBox::AcceptRole);
  buttons->addButton(GetResourceText(QStringLiteral("RES_CANCEL")), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &frmEmitLiveSelect::Confirm);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Common::basCommonFunction::ApplyFontToControls(this);
}

void frmEmitLiveSelect::DataSet(ClientSystemHost* clientSystem, int index, const QString& hostName,
                                const QStringList& points, const QString& echoedPassword) {
  clientSystem_ = clientSystem;
  index_ = index;
  hostName_ = hostName;
  echoedPassword_ = echoedPassword;
  lstPoint_->clear();
  lstPoint_->addItems(points);
  // Starts with no current row, so OK does nothing until the operator has picked a point.
  lstPoint_->setCurrentRow(-1);
  // The notice appears just when a password will travel with the choice. It is added and not
  // replaced, so DataSet is meant to be called once per dialog.
  if (!echoedPassword.isEmpty()) {
    auto* notice =
        new QLabel(GetResourceText(QStringLiteral("RES_EMIT_LIVE_NOT_ENCRYPTED")), this);
    notice->setObjectName(QStringLiteral("lblNotEncrypted"));
    notice->setWordWrap(true);
    // Index 1 puts the notice between the list and the buttons. The cast relies on the constructor
    // having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, notice);
  }
}

void frmEmitLiveSelect::Confirm() {
  const QListWidgetItem* selected = lstPoint_->currentItem();
  // In Qt an item can be current, for instance through keyboard focus, without being selected, so
  // both are checked.
  if (!selected || !selected->isSelected()) return;
  if (clientSystem_)
    if (clsEmitLiveService* live = clientSystem_->EmitLiveServiceObject())
      live->Connect(
          index_, hostName_,
          clsEmitLiveService::ChoicePointText(echoedPassword_, selected->text()));
  accept();
}

}  // namespace OrvikClient2
