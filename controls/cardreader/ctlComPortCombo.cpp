/*
 * Fills a drop-down from a scan of the computer's serial ports and keeps entryNumbers_ in step
 * with it, so that a row turns into a port number and back by position. Init has to run first:
 * SetComPort and ComPort work from the scan and the rows it leaves. Selections made in code run
 * with quiet_ raised, which holds back Click.
 */
#include "controls/cardreader/ctlComPortCombo.h"

#include <QComboBox>
#include <QResizeEvent>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "controls/cardreader/SerialPortInfoSource.h"
#include "controls/shell/ControlFactory.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

ctlComPortCombo::ctlComPortCombo(QWidget* parent) : QWidget(parent), cboList_(new QComboBox(this)) {
  cboList_->setObjectName(QStringLiteral("cboComPort"));
  cboList_->setEditable(false);
  Common::basCommonFunction::ApplyControlFont(cboList_, 1, false, false);
  cboList_->adjustSize();
  resize(cboList_->sizeHint().width(), cboList_->sizeHint().height());
  // The list widens to its widest entry like any combo box, and the control
  // with it: a host's width is a minimum.
  Common::FlowDown::GrowSideways(this);
  connect(cboList_, &QComboBox::currentIndexChanged, this,
          [this] { cboList_->setToolTip(cboList_->currentText()); });
  connect(cboList_, &QComboBox::activated, this, [this] {
    if (quiet_) return;
    Common::RunEventHandler(QStringLiteral("ctlComPortCombo.Click"), [this] { emit Click(); });
  });
}

void ctlComPortCombo::Init(bool aAddEmpty) {
  quiet_ = true;
  scan_ = ComPortScan::Scan(SerialPortInfoSource::Current());
  cboList_->clear();
  entryNumbers_.clear();
  // Text and port number are appended together; row n of the list belongs to element n of
  // entryNumbers_.
  for (const ComPortScan::Entry& entry : scan_.Entries(aAddEmpty)) {
    cboList_->addItem(entry.text);
    entryNumbers_.append(entry.portNumber);
  }
  Select(0);
  quiet_ = false;
}

void ctlComPortCombo::SetComPort(int aNewValue, bool aForce) {
  if (!ComPortScan::InRange(aNewValue))
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("No serial port COM%1 to choose").arg(aNewValue));
  // Without aForce, a port the last scan did not find leaves the present choice alone.
  if (!scan_.IsFound(aNewValue) && !aForce) return;
  quiet_ = true;
  // A port without a row gives -1 here and falls back to the first row.
  const qsizetype index = entryNumbers_.indexOf(aNewValue);
  Select(index >= 0 ? static_cast<int>(index) : 0);
  quiet_ = false;
}

int ctlComPortCombo::ComPort() const {
  const int index = cboList_->currentIndex();
  return index >= 0 && index < entryNumbers_.size() ? entryNumbers_.at(index)
                                                    : ComPortScan::kNoPort;
}

void ctlComPortCombo::Select(int index) {
  if (cboList_->count() == 0) return;
  cboList_->setCurrentIndex(index);
  // Choosing the row that is already current emits no currentIndexChanged, so the tool tip is also
  // set here.
  cboList_->setToolTip(cboList_->currentText());
}

// The control is as high as its list; a host sets only the width, which the
// list fills, and widens again where its entries need more.
void ctlComPortCombo::resizeEvent(QResizeEvent* event) {
  // The resize below calls this handler again; it ends there because the height then matches.
  QWidget::resizeEvent(event);
  const int listHeight = cboList_->sizeHint().height();
  if (height() != listHeight) resize(width(), listHeight);
  cboList_->setGeometry(0, 0, width(), listHeight);
  Common::ContentWidth::Refit(cboList_);
}

ORVIK_REGISTER_CONTROL(ctlComPortCombo)

}  // namespace OrvikClientCtrl2
