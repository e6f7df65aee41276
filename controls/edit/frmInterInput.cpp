#include "controls/edit/frmInterInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/DeskLog.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlAllInterPointCombo.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Format.h"
#include "platform/SoundPlayer.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Twips: the margin between the window's inputs.
constexpr int kInterInputMargin = 120;

void InterInputBeep() {
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
}

}  // namespace

frmInterInput::frmInterInput(QWidget* parent)
    : QWidget(parent),
      picMain_(new QWidget(this)),
      lblPointName_(new QLabel(GetResourceText("RES_ONLINE_POINT_NAME"), picMain_)),
      cboPoint_(new ctlAllInterPointCombo(picMain_)),
      lblCheckTimeCaption_(new QLabel(GetResourceText("RES_WINDOW_CHECK_TIME"), picMain_)),
      txtCheckTime_(new QLineEdit(picMain_)),
      chkAutoTime_(new QCheckBox(GetResourceText("RES_WINDOW_AUTO_TIME"), picMain_)),
      timClock_(new Platform::Timer(this)),
      txtRunnerNumber_(new ctlRunnerTextBox(picMain_)),
      viewOperation_(new ctlOperationView(picMain_)),
      cmdClose_(new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), picMain_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_INTERMEDIATE_INPUT"));
  picMain_->setObjectName(QStringLiteral("picMain"));
  lblPointName_->setObjectName(QStringLiteral("lblPointName"));
  cboPoint_->setObjectName(QStringLiteral("cboPoint"));
  lblCheckTimeCaption_->setObjectName(QStringLiteral("lblCheckTimeCaption"));
  txtCheckTime_->setObjectName(QStringLiteral("txtCheckTime"));
  chkAutoTime_->setObjectName(QStringLiteral("chkAutoTime"));
  txtRunnerNumber_->setObjectName(QStringLiteral("txtRunnerNumber"));
  viewOperation_->setObjectName(QStringLiteral("viewOperation"));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  Common::basCommonFunction::ApplyFontToControls(this);
  SelectTextOnFocus(txtCheckTime_);
  Common::basCommonFunction::SetImeMode(txtCheckTime_, Common::basCommonFunction::kImeModeDisable);
  picMain_->setAutoFillBackground(true);
  chkAutoTime_->setAutoFillBackground(true);

  const int margin = ToPixels(kInterInputMargin);
  PlaceFitted(lblPointName_, 120, 165, 1500, 255);
  PlaceFitted(lblCheckTimeCaption_, 120, 645, 1500, 255);
  // The boxes stand right of the wider caption.
  const int boxLeft =
      std::max({ToPixels(1680), lblPointName_->geometry().right() + 1 + margin / 2,
                lblCheckTimeCaption_->geometry().right() + 1 + margin / 2});
  cboPoint_->move(boxLeft, ToPixels(120));
  Placed(txtCheckTime_, 1680, 600, 1500, 330);
  txtCheckTime_->move(boxLeft, txtCheckTime_->y());
  PlaceFitted(chkAutoTime_, 3300, 630, 1800, 270);
  chkAutoTime_->move(std::max(chkAutoTime_->x(), txtCheckTime_->geometry().right() + 1 + margin),
                     chkAutoTime_->y());
  txtRunnerNumber_->move(margin, txtCheckTime_->geometry().bottom() + 1 + margin);
  const int inputsRight = std::max({txtRunnerNumber_->geometry().right(),
                                    chkAutoTime_->geometry().right(),
                                    cboPoint_->geometry().right()}) + 1;
  DeskLog::Place(*this, *viewOperation_, *cmdClose_, txtRunnerNumber_->geometry().bottom() + 1,
                 inputsRight - margin);
  picMain_->setGeometry(rect());
  ShowConnected(false);

  timClock_->setInterval(kClockIntervalMs);
  txtCheckTime_->installEventFilter(this);
  connect(chkAutoTime_, &QCheckBox::clicked, this, &frmInterInput::OnAutoTimeClicked);
  connect(timClock_, &Platform::Timer::timeout, this, &frmInterInput::OnClockTimer);
  connect(txtRunnerNumber_, &ctlRunnerTextBox::Selected, this, &frmInterInput::OnRunnerSelected);
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  timClock_->start();
}

void frmInterInput::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  mainData_ = clientSystem_ && clientSystem_->DataSystemObject()
                  ? clientSystem_->DataSystemObject()->MainDataObject()
                  : nullptr;
  txtRunnerNumber_->setClientSystemObject(clientSystem);
  cboPoint_->setClientSystemObject(clientSystem);
  DeskLog::Bind(*viewOperation_, clientSystem);
  ShowConnected(clientSystem_ &&
                clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect);
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this,
          [this] { ShowConnected(true); });
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
          [this] { ShowConnected(false); });
}

void frmInterInput::ShowConnected(bool connected) {
  const QColor color(connected ? kConnectedBackColor : kDisconnectedBackColor);
  SetWidgetColor(picMain_, QPalette::Window, color);
  SetWidgetColor(chkAutoTime_, chkAutoTime_->backgroundRole(), color);
  txtRunnerNumber_->setBackColor(color);
}

void frmInterInput::OnAutoTimeClicked() {
  Common::RunEventHandler(QStringLiteral("frmInterInput.chkAutoTime_Click"), [this] {
    const bool autoTime = chkAutoTime_->isChecked();
    if (autoTime)
      timClock_->start();
    else
      timClock_->stop();
    txtCheckTime_->setEnabled(!autoTime);
  });
}

void frmInterInput::OnClockTimer() {
  Common::RunEventHandler(QStringLiteral("frmInterInput.timClock_Timer"), [this] {
    if (!chkAutoTime_->isChecked()) return;
    txtCheckTime_->setText(Platform::Format::Value(Platform::Clock::Current().Now(),
                                                   Common::CbasGeneral::kTimePatternH));
  });
}

void frmInterInput::NormaliseCheckTime() {
  if (Platform::DateText::IsDate(txtCheckTime_->text())) return;
  txtCheckTime_->setText(Common::CbasGeneral::FormatTimeText(txtCheckTime_->text(), true));
}

void frmInterInput::OnRunnerSelected(const QString& objectId) {
  Common::RunEventHandler(QStringLiteral("frmInterInput.txtRunnerNumber_Selected"),
                          [&] { Record(objectId); });
}

// Each refusal beeps and leaves the focus on what the operator must correct.
void frmInterInput::Record(const QString& runnerObjectId) {
  const OrvikClient2::clsRunnerData* runner =
      mainData_ ? mainData_->RunnerData(runnerObjectId) : nullptr;
  NormaliseCheckTime();
  const double checkTime = Common::CbasGeneral::TextToDate(txtCheckTime_->text(), 0);
  if (runner == nullptr) {
    InterInputBeep();
    txtRunnerNumber_->Clear();
    Common::basCommonFunction::SafeSetFocus(txtRunnerNumber_);
    return;
  }
  const QString pointObjectId = cboPoint_->InterPointObjectId();
  if (pointObjectId.isEmpty()) {
    InterInputBeep();
    Common::basCommonFunction::SafeSetFocus(cboPoint_->ComboBox());
    return;
  }
  if (checkTime <= 0) {
    InterInputBeep();
    Common::basCommonFunction::SafeSetFocus(txtCheckTime_);
    return;
  }
  const OrvikClient2::clsInterPointData* point = mainData_->IntermediatePointData(pointObjectId);
  if (point == nullptr || !clientSystem_) {
    InterInputBeep();
    Common::basCommonFunction::SafeSetFocus(cboPoint_->ComboBox());
    return;
  }
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  OrvikClient2::clsChangesData& journal = *clientSystem_->DataSystemObject()->ChangesDataObject();
  log.AddOnlineControlIntermediateTimeLog(*runner, *point, checkTime);
  journal.AddGotIntermediateTime(runner->ObjectId(), point->ObjectId(), checkTime);
  journal.FlashStock();
  log.FlashStock();
  txtCheckTime_->clear();
  txtRunnerNumber_->Clear();
  Common::basCommonFunction::SafeSetFocus(
      chkAutoTime_->isChecked() ? static_cast<QWidget*>(txtRunnerNumber_) : txtCheckTime_);
}

// Enter in the time shows it in its normal form and moves on to the number;
// it presses nothing of the window.
bool frmInterInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtCheckTime_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Common::RunEventHandler(QStringLiteral("frmInterInput.txtCheckTime_KeyPress"), [this] {
        NormaliseCheckTime();
        Common::basCommonFunction::SafeSetFocus(txtRunnerNumber_);
      });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmInterInput)

}  // namespace OrvikClientCtrl2
