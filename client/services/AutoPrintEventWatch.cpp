/*
 * Emits EventChanged when a connection comes up with another event id than the one remembered.
 * While connected, refreshes keep that id current; from Connecting until Connected they are held
 * back by compared_, so the comparison still sees the old id.
 */
#include "client/services/AutoPrintEventWatch.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/network/ClientSystemHost.h"
#include "common/EventHandlerGuard.h"

namespace OrvikClient2 {

AutoPrintEventWatch::AutoPrintEventWatch(QObject* parent) : QObject(parent) {}

void AutoPrintEventWatch::SetClientSystemObject(ClientSystemHost* clientSystem) {
  // Both earlier senders are released first, since setting the same host twice would otherwise run
  // each handler twice.
  if (clientSystem_) disconnect(clientSystem_, nullptr, this, nullptr);
  if (eventData_) disconnect(eventData_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  const clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  eventData_ = dataSystem ? dataSystem->EventDataObject() : nullptr;
  if (clientSystem) {
    connect(clientSystem, &ClientSystemHost::Connected, this, [this] {
      Common::RunEventHandler(QStringLiteral("AutoPrint.mClientSystem_Connected"),
                              [this] { OnConnected(); });
    });
    connect(clientSystem, &ClientSystemHost::Connecting, this, [this] { compared_ = false; });
  }
  if (eventData_)
    connect(eventData_, &clsEventData::Refreshed, this, &AutoPrintEventWatch::OnRefreshed);
}

void AutoPrintEventWatch::Take() {
  if (!eventData_ || !clientSystem_ ||
      clientSystem_->NetworkStatus() != OrvikNetworkStatus::onsConnect)
    return;
  lastEventId_ = eventData_->EventId();
  compared_ = true;
}

void AutoPrintEventWatch::OnRefreshed() {
  // Taking the id during a reconnect would overwrite the old one, and OnConnected would then find
  // no difference.
  if (compared_) Take();
}

void AutoPrintEventWatch::OnConnected() {
  compared_ = true;
  const QString eventId = eventData_ ? eventData_->EventId() : QString();
  if (eventId == lastEventId_) return;
  lastEventId_ = eventId;
  emit EventChanged();
}

}  // namespace OrvikClient2
