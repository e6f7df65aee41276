#include "controls/shell/StatusLed.h"

#include <QWidget>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Timer.h"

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
  if (networkSystem == nullptr) return kOffline;
  switch (networkSystem->NetworkDataObject()->NetworkStatus()) {
    case OrvikClient2::OrvikNetworkStatus::onsConnecting:
      return kConnecting;
    case OrvikClient2::OrvikNetworkStatus::onsConnect: {
      const auto* dataSystem = clientSystem->DataSystemObject();
      const bool waiting =
          dataSystem != nullptr && dataSystem->ChangesDataObject()->NetworkWaitList().Count() > 0;
      return waiting ? kChangesWaiting : kOnline;
    }
    default:
      return kOffline;
  }
}

QString StatusLed::LinkedComputerName(const OrvikClient2::clsClientSystem* clientSystem) {
  const auto* link = clientSystem->NetworkSystemObject()->NetworkDataObject();
  return link->IsRootNode() ? link->ThisComputerName() : link->RemoteComputerName();
}

StatusLed::StatusLed(QWidget* led) : QObject(led), led_(led), timBlink_(new Platform::Timer(this)) {
  led_->setAutoFillBackground(true);
  timBlink_->setInterval(kBlinkMs);
  connect(timBlink_, &Platform::Timer::timeout, this, [this] {
    led_->setVisible(led_->isHidden());
    led_->repaint();
  });
}

void StatusLed::Show(int state, int shownState) {
  SetWidgetColor(led_, QPalette::Window, ColorOf(state));
  const bool online = state == kOnline || state == kChangesWaiting;
  const bool wasOnline = shownState == kOnline || shownState == kChangesWaiting;
  if (state == kConnecting || (online && !wasOnline)) {
    led_->show();
    timBlink_->stop();
  } else if (!online && shownState != kNone) {
    timBlink_->start();
  }
}

QColor StatusLed::Color() const {
  return led_->palette().color(QPalette::Window);
}

bool StatusLed::IsShown() const {
  return !led_->isHidden();
}

bool StatusLed::IsBlinking() const {
  return timBlink_->isActive();
}

}  // namespace OrvikClientCtrl2
