/*
 * Turns the link state of a client system into a lamp colour, a blink and a status text. Bind
 * joins the link signals and the journal's wait-list signal to Refresh, which asks StateOf for the
 * present state and acts only when it differs from shownState_. The step from the old state to the
 * new one decides whether the lamp blinks and whether the text is rewritten. The connections are
 * kept in a list, so that binding again or destroying the LED drops them together.
 */
#include "controls/shell/StatusLed.h"

#include <QLabel>
#include <QWidget>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/SignalConnections.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/LedLamp.h"

namespace OrvikClientCtrl2 {

QColor StatusLed::ColorOf(int state) {
  switch (state) {
    case kConnecting:
      return {224, 160, 32};
    case kOnline:
      return {64, 192, 96};
    case kChangesWaiting:
      return {160, 160, 64};
    default:
      return {224, 0, 0};
  }
}

int StatusLed::StateOf(const OrvikClient2::clsClientSystem* clientSystem) {
  const auto* networkSystem = clientSystem ? clientSystem->NetworkSystemObject() : nullptr;
  // A missing client system and a missing network system both count as offline, so callers need no
  // test of their own.
  if (networkSystem == nullptr) return kOffline;
  switch (networkSystem->NetworkDataObject()->NetworkStatus()) {
    case OrvikClient2::OrvikNetworkStatus::onsConnecting:
      return kConnecting;
    case OrvikClient2::OrvikNetworkStatus::onsConnect: {
      const auto* dataSystem = clientSystem->DataSystemObject();
      // One waiting record is enough: a count of 0 gives kOnline, 1 or more gives kChangesWaiting.
      const bool waiting =
          dataSystem != nullptr && dataSystem->ChangesDataObject()->NetworkWaitList().Count() > 0;
      return waiting ? kChangesWaiting : kOnline;
    }
    default:
      return kOffline;
  }
}

StatusLed::StatusLed(QWidget* led, QLabel* statusLabel)
    : QObject(led), led_(led), statusLabel_(statusLabel), lamp_(new LedLamp(led)) {}

StatusLed::~StatusLed() {
  OrvikClient2::DisconnectAll(connections_);
}

void StatusLed::Bind(OrvikClient2::clsClientSystem* clientSystem) {
  using OrvikClient2::clsClientSystem;
  // Dropped before the null test, so that a former client system stops driving the LED even when
  // nothing new is bound.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  if (clientSystem == nullptr) return;
  // The list deduces one pointer type for its elements, so a signal added here needs the same
  // signature as the others.
  for (auto signal : {&clsClientSystem::Connecting, &clsClientSystem::Connected,
                      &clsClientSystem::Disconnected, &clsClientSystem::ConnectFailed})
    connections_ << connect(clientSystem, signal, this, &StatusLed::Refresh);
  if (auto* dataSystem = clientSystem->DataSystemObject())
    connections_ << connect(dataSystem->ChangesDataObject(),
                            &OrvikClient2::clsChangesData::RefreshNetworkWaitList, this,
                            &StatusLed::Refresh);
  // kNone differs from whatever StateOf returns, so the Refresh below gets past its equality test
  // and draws.
  shownState_ = kNone;
  Refresh();
}

void StatusLed::Refresh() {
  using Common::basCommonFunction::GetResourceText;
  const OrvikClient2::clsClientSystem* clientSystem = clientSystem_;
  if (clientSystem == nullptr) return;
  QLabel* statusLabel = statusLabel_;
  const int state = StateOf(clientSystem);
  if (state == shownState_) return;
  const bool online = state == kOnline || state == kChangesWaiting;
  const bool wasOnline = shownState_ == kOnline || shownState_ == kChangesWaiting;
  // Going from kOnline to kChangesWaiting lands in the else branch: the colour changes, the lamp
  // does not blink and the text stays. Going from kConnecting to kOffline starts the blink.
  if (state == kConnecting || (online && !wasOnline)) {
    lamp_->Show(ColorOf(state));
  } else {
    lamp_->SetColor(ColorOf(state));
    if (!online && shownState_ != kNone) lamp_->StartBlink();
  }
  if (state == kConnecting) {
    statusLabel->setText(GetResourceText("RES_NETWORK_CONTROL_CONNECTING"));
  } else if (online && !wasOnline) {
    QString text = GetResourceText("RES_NETWORK_CONTROL_ONLINE");
    if (namesComputer_) {
      const auto* link = clientSystem->NetworkSystemObject()->NetworkDataObject();
      text += QStringLiteral(" (") +
              (link->IsRootNode() ? link->ThisComputerName() : link->RemoteComputerName()) +
              QLatin1Char(')');
    }
    statusLabel->setText(text);
  } else if (!online) {
    const auto* networkSystem = clientSystem->NetworkSystemObject();
    const bool asleep = networkSystem && networkSystem->NetworkDataObject()->IsLinkSleep();
    statusLabel->setText(GetResourceText(asleep ? "RES_NETWORK_CONTROL_SLEEP_MODE"
                                                : "RES_NETWORK_CONTROL_OFFLINE"));
  }
  statusLabel->setToolTip(statusLabel->text());
  Common::ContentWidth::Refit(statusLabel);
  // Set only after the comparisons above, which need the previous state.
  shownState_ = state;
  // repaint draws at once instead of waiting for the event loop, so the new state is visible even
  // if the caller keeps the thread busy.
  led_->repaint();
  statusLabel->repaint();
}

QColor StatusLed::Color() const {
  return lamp_->Color();
}

bool StatusLed::IsShown() const {
  return lamp_->IsShown();
}

bool StatusLed::IsBlinking() const {
  return lamp_->IsBlinking();
}

}  // namespace OrvikClientCtrl2
