/*
 * Builds a fixed-size window in which two parts follow the same reader notices separately. The
 * form connects itself to GotReaderNotice and hands each notice to pnlMonitor_, while pnlLog_ is
 * given the client system and keeps its own list. DataSet makes both links and may be called again
 * for another system.
 */
#include "controls/cardviews/frmCardReaderMonitor.h"

#include <QCheckBox>

#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardMonitor.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/WindowMember.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kReaderMonitorRoutine = QStringLiteral("frmCardReaderMonitor");
const QString kReaderNoticeViewClass = QStringLiteral("ctlReaderNoticeView");
const QColor kReaderMonitorBack(224, 224, 224);

}  // namespace

frmCardReaderMonitor::frmCardReaderMonitor(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Closing destroys the window and its children, so whoever opened it cannot keep using a plain
  // pointer to it.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmCardReaderMonitor"));
  // Created first, so that the later siblings are stacked above this background panel.
  auto* shape = Placed(new QWidget(this), 60, 60, 14595, 5775);
  shape->setObjectName(QStringLiteral("Shape1"));
  shape->setAutoFillBackground(true);
  SetWidgetColor(shape, QPalette::Window, kReaderMonitorBack);
  chkSound_ = Placed(new QCheckBox(this), 300, 240, 2595, 315);
  chkSound_->setObjectName(QStringLiteral("chkSound"));
  chkSound_->setAutoFillBackground(true);
  SetWidgetColor(chkSound_, QPalette::Window, kReaderMonitorBack);
  // The hosted controls set their own fonts.
  Common::basCommonFunction::ApplyFontToControls(this);
  pnlMonitor_ = new ctlCardMonitor(this);
  pnlMonitor_->setObjectName(QStringLiteral("pnlMonitor"));
  pnlMonitor_->move(ToPixels(300), ToPixels(720));
  // Stays hidden until the first notice arrives, as there is nothing to show before.
  pnlMonitor_->hide();
  // The list is created by its class name and may be missing; the window then works with the
  // monitor alone.
  pnlLog_ = ControlFactory::Create(ControlFactory::ProgramName(kReaderNoticeViewClass), this);
  if (pnlLog_ != nullptr) {
    pnlLog_->setObjectName(QStringLiteral("pnlLog"));
    Placed(pnlLog_, 9240, 300, 5175, 5295);
  }
  setWindowTitle(GetResourceText("RES_TITLE_CARD_READER_MONITOR"));
  chkSound_->setText(GetResourceText("RES_CARD_MONITOR_SOUND"));
  // Comes after the text is set, because the width is fitted to it.
  Common::ContentWidth::FitText(chkSound_);
  setFixedSize(ToPixels(14715), ToPixels(5895));
}

void frmCardReaderMonitor::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // Without this, a repeated DataSet on the same card data would show and sound each notice twice.
  if (cardData_) disconnect(cardData_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  // The client system must not be null here. An object of another type gives null, and no notices
  // are connected.
  cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
      clientSystem->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  if (cardData_) {
    connect(cardData_, &OrvikClient2::clsCardData::GotReaderNotice, this,
            [this](std::shared_ptr<OrvikClient2::clsCardReaderNotice> notice) {
              Common::RunEventHandler(kReaderMonitorRoutine,
                                      [this, &notice] { OnGotReaderNotice(notice); });
            });
  }
  if (pnlLog_ != nullptr)
    WindowMember::Call(pnlLog_, kReaderNoticeViewClass, QStringLiteral("setClientSystemObject"),
                       {QVariant::fromValue(clientSystem)});
}

void frmCardReaderMonitor::OnGotReaderNotice(
    std::shared_ptr<OrvikClient2::clsCardReaderNotice> notice) {
  // The guarded pointer turns null if the client system is destroyed while the window stays open.
  if (!clientSystem_ || !notice) return;
  // Filled before it is shown, so that the panel does not first appear empty.
  pnlMonitor_->DataSet(clientSystem_, notice);
  pnlMonitor_->show();
  // Read at each notice, so a change of the check box counts from the next one on.
  if (chkSound_->isChecked())
    clientSystem_->ServiceSystemObject()->CardManagerObject()->BeepByCardReaderNotice(*notice);
}

ORVIK_REGISTER_CONTROL(frmCardReaderMonitor)

}  // namespace OrvikClientCtrl2
