/*
 * Shows the number WarningCount finds and colours the title by a small state: normal at a count of
 * 0, alert when the count grows, seen once the detail button has been clicked during an alert.
 * Signals of the main, card and warning data lead to RefreshCount, which compares the new count
 * with lastCount_ and hands the resulting state to SetAlertState for painting.
 */
#include "controls/shell/ctlSideSuspiciousInfo.h"

#include <QLabel>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/network/SignalConnections.h"
#include "client/services/clsWarningData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Clock.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::DataObjectRole;

QLabel* SuspiciousItemLabel(QWidget* body, const QString& text, int left) {
  auto* label = new QLabel(text, body);
  Placed(label, left, 360 - ctlSideItem::kBodyTopTwips, 900, 195);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  return label;
}

}  // namespace

ctlSideSuspiciousInfo::ctlSideSuspiciousInfo(QWidget* parent)
    : ctlSideItem(kOpenHeightTwips, parent) {
  setTitle(GetResourceText("RES_SIDE_PANEL_SUSPICIOUS"));
  QLabel* caption =
      SuspiciousItemLabel(Body(), GetResourceText("RES_SIDE_PANEL_SUSPICIOUS_COUNT"), 120);
  caption->adjustSize();
  lblCount_ = SuspiciousItemLabel(Body(), QStringLiteral("0"), 1560);
  lblCount_->setObjectName(QStringLiteral("lblCount"));
  lblCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Common::ContentWidth::FitText(lblCount_);
  cmdDetail_ = AddBodyButton("RES_WINDOW_DETAIL", 60, 660);
  cmdDetail_->setObjectName(QStringLiteral("cmdDetail"));
  cmdClose_ = AddBodyButton("RES_WINDOW_HIDE", 960, 660);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->hide();
  // Sets the look of cmdDetail_, so it has to come after that button is made.
  SetAlertState(kNormal);
  connect(cmdDetail_, &ctlFloatButton::Click, this, &ctlSideSuspiciousInfo::OnDetail);
  connect(cmdClose_, &ctlFloatButton::Click, this, &ctlSideSuspiciousInfo::Closed);
}

ctlSideSuspiciousInfo::~ctlSideSuspiciousInfo() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlSideSuspiciousInfo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  if (clientSystem == nullptr) return;
  // A new connection starts the alert afresh; the colours follow at the next count.
  connections_ << connect(clientSystem, &OrvikClient2::clsClientSystem::Connecting, this, [this] {
    alertState_ = kNormal;
    // From 0 the first non-zero count after connecting is a growth and raises the alert, even when
    // it equals the number shown before.
    lastCount_ = 0;
  });
  if (auto* dataSystem = clientSystem->DataSystemObject()) {
    connections_ << connect(dataSystem->MainDataObject(), &OrvikClient2::clsMainData::Refreshed,
                            this, &ctlSideSuspiciousInfo::RefreshCount);
    // A data object that is absent or of another type makes the cast null; its signals are left
    // out and the others are still connected.
    if (auto* cards = dynamic_cast<OrvikClient2::clsCardData*>(
            dataSystem->DataObject(DataObjectRole::Card))) {
      connections_ << connect(cards, &OrvikClient2::clsCardData::RefreshedBatteryShortUnit, this,
                              &ctlSideSuspiciousInfo::RefreshCount);
      connections_ << connect(cards, &OrvikClient2::clsCardData::RefreshedUnattendedCardTable,
                              this, &ctlSideSuspiciousInfo::RefreshCount);
    }
    if (auto* warnings = dynamic_cast<OrvikClient2::clsWarningData*>(
            dataSystem->DataObject(DataObjectRole::Warning)))
      connections_ << connect(warnings, &OrvikClient2::clsWarningData::Refreshed, this,
                              &ctlSideSuspiciousInfo::RefreshCount);
  }
  // Counts once right away, so the number and the hide button do not wait for the first signal.
  RefreshCount();
}

QString ctlSideSuspiciousInfo::CountText() const {
  return lblCount_->text();
}

void ctlSideSuspiciousInfo::RefreshCount() {
  if (clientSystem_ == nullptr) return;
  const int count = warningCount_.Count(clientSystem_->DataSystemObject(),
                                        Platform::Clock::Current().CurrentDateTime());
  lblCount_->setText(QString::number(count));
  Common::ContentWidth::Refit(lblCount_);
  // Counts of 0, 2, 2, 1, 2 with a detail click after the first 2 give normal, alert, seen, seen,
  // alert: an equal or smaller count keeps the state, and a rise alerts again even if it just
  // returns to an earlier number.
  int state = alertState_;
  if (count != 0) {
    if (count > lastCount_) state = kAlert;
  } else {
    state = kNormal;
  }
  // The item can be hidden only once nothing waits.
  cmdClose_->setVisible(count == 0);
  SetAlertState(state);
  // Stored last, since the comparison above needs the previous count.
  lastCount_ = count;
}

void ctlSideSuspiciousInfo::SetAlertState(int state) {
  alertState_ = state;
  static const QColor kSeenTitleColor(112, 96, 32);
  if (state == kNormal) setTitleColor(kTitleColor);
  if (state == kSeen) setTitleColor(kSeenTitleColor);
  if (state == kAlert) setTitleColor(kAlertTitleColor);
  // The detail button has two looks, so the seen state shares the normal one and differs in the
  // title colour alone.
  SetDetailButtonLook(cmdDetail_, state == kAlert);
}

// The alert has been seen: brown until the count grows again.
void ctlSideSuspiciousInfo::OnDetail() {
  // A click in the normal or seen state still asks for the window but leaves the colours as they
  // are.
  if (alertState_ == kAlert) SetAlertState(kSeen);
  if (clientSystem_)
    Common::RunEventHandler(QStringLiteral("ctlSideSuspiciousInfo.OnDetail"), [this] {
      basClientControl::ShowSuspiciousResultListWindow(clientSystem_);
    });
}

ORVIK_REGISTER_CONTROL(ctlSideSuspiciousInfo)

}  // namespace OrvikClientCtrl2
