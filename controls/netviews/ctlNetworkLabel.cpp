#include "controls/netviews/ctlNetworkLabel.h"

#include <QLabel>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/SignalConnections.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

}  // namespace

ctlNetworkLabel::ctlNetworkLabel(QWidget* parent)
    : QWidget(parent),
      shpLed_(new QWidget(this)),
      lblText_(new QLabel(QStringLiteral("Offline"), this)),
      led_(new StatusLed(shpLed_)) {
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, QColor(224, 224, 224));
  shpLed_->setObjectName(QStringLiteral("shpLed"));
  shpLed_->setGeometry(0, 0, ToPixels(135), ToPixels(300));
  shpLed_->hide();
  lblText_->setObjectName(QStringLiteral("lblText"));
  lblText_->setTextFormat(Qt::PlainText);
  lblText_->setGeometry(ToPixels(240), ToPixels(60), ToPixels(2295), ToPixels(195));
  Common::ContentWidth::FitText(lblText_);
  Common::basCommonFunction::ApplyControlFont(lblText_, 1, false, false);
  lblText_->hide();
  KeepSize();
}

ctlNetworkLabel::~ctlNetworkLabel() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlNetworkLabel::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  using OrvikClient2::clsClientSystem;
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  if (clientSystem == nullptr) return;
  for (auto signal : {&clsClientSystem::Connecting, &clsClientSystem::Connected,
                      &clsClientSystem::Disconnected, &clsClientSystem::ConnectFailed})
    connections_ << connect(clientSystem, signal, this, &ctlNetworkLabel::UpdateState);
  if (auto* dataSystem = clientSystem->DataSystemObject())
    connections_ << connect(dataSystem->ChangesDataObject(),
                            &OrvikClient2::clsChangesData::RefreshNetworkWaitList, this,
                            &ctlNetworkLabel::UpdateState);
  shownState_ = StatusLed::kNone;
  UpdateState();
  shpLed_->show();
  lblText_->show();
}

QColor ctlNetworkLabel::BackColor() const {
  return palette().color(QPalette::Window);
}

void ctlNetworkLabel::setBackColor(const QColor& color) {
  if (color != BackColor()) SetWidgetColor(this, QPalette::Window, color);
}

void ctlNetworkLabel::ShowRemoteHostName() {
  showHost_ = true;
  KeepSize();
}

QString ctlNetworkLabel::Text() const {
  return lblText_->text();
}
QColor ctlNetworkLabel::LedColor() const {
  return led_->Color();
}
bool ctlNetworkLabel::IsLedShown() const {
  return led_->IsShown();
}
bool ctlNetworkLabel::IsBlinking() const {
  return led_->IsBlinking();
}

void ctlNetworkLabel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  KeepSize();
}

void ctlNetworkLabel::KeepSize() {
  const QSize fixed(ToPixels(showHost_ ? 2400 : 1500), ToPixels(330));
  if (size() != fixed) resize(fixed);
}

QString ctlNetworkLabel::OnlineText() const {
  const QString online = GetResourceText(QStringLiteral("RES_NETWORK_CONTROL_ONLINE"));
  if (!showHost_) return online;
  return online + QStringLiteral(" (") + StatusLed::LinkedComputerName(clientSystem_) +
         QLatin1Char(')');
}

void ctlNetworkLabel::UpdateState() {
  if (clientSystem_ == nullptr) return;
  const int state = StatusLed::StateOf(clientSystem_);
  if (state == shownState_) return;
  led_->Show(state, shownState_);
  if (state == StatusLed::kConnecting) {
    lblText_->setText(GetResourceText(QStringLiteral("RES_NETWORK_CONTROL_CONNECTING")));
  } else if (state == StatusLed::kOnline || state == StatusLed::kChangesWaiting) {
    if (shownState_ != StatusLed::kOnline && shownState_ != StatusLed::kChangesWaiting)
      lblText_->setText(OnlineText());
  } else {
    const bool asleep = clientSystem_->NetworkSystemObject()->NetworkDataObject()->IsLinkSleep();
    lblText_->setText(GetResourceText(asleep ? QStringLiteral("RES_NETWORK_CONTROL_SLEEP_MODE")
                                             : QStringLiteral("RES_NETWORK_CONTROL_OFFLINE")));
  }
  lblText_->setToolTip(lblText_->text());
  Common::ContentWidth::Refit(lblText_);
  shownState_ = state;
  shpLed_->repaint();
  lblText_->repaint();
}

ORVIK_REGISTER_CONTROL(ctlNetworkLabel)

}  // namespace OrvikClientCtrl2
