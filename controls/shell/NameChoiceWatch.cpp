/*
 * Collects changes of three name settings in one flag and acts on them only at the personal data's
 * next refresh, so several changes between two refreshes cost one refill. Follow ties the three
 * signals to this object and can be called again to switch the source.
 */
#include "controls/shell/NameChoiceWatch.h"

#include "client/data/clsDataSystem.h"
#include "client/entities/clsPersonalData.h"
#include "client/network/SignalConnections.h"
#include "common/EventHandlerGuard.h"

namespace OrvikClientCtrl2 {

NameChoiceWatch::NameChoiceWatch(QString routine, std::function<void()> refill, QObject* parent)
    : QObject(parent), routine_(std::move(routine)), refill_(std::move(refill)) {}

// Disconnects while routine_ and refill_ still exist; the QObject base would do so only after they
// are destroyed.
NameChoiceWatch::~NameChoiceWatch() {
  OrvikClient2::DisconnectAll(connections_);
}

// The old connections go first, so following again never doubles a signal, and a change noted for
// the former source is dropped with them.
void NameChoiceWatch::Follow(OrvikClient2::clsDataSystem* dataSystem) {
  OrvikClient2::DisconnectAll(connections_);
  namesChanged_ = false;
  auto* personal = dataSystem != nullptr
                       ? dynamic_cast<OrvikClient2::clsPersonalData*>(
                             dataSystem->DataObject(OrvikClient2::DataObjectRole::Personal))
                       : nullptr;
  if (personal == nullptr) return;
  connections_ = {
      connect(personal, &OrvikClient2::PersonalDataLink::Changed, this,
              &NameChoiceWatch::OnChanged),
      connect(personal, &OrvikClient2::clsPersonalData::Refreshed, this,
              &NameChoiceWatch::OnRefreshed),
      connect(personal, &OrvikClient2::clsPersonalData::Initialized, this,
              [this] { namesChanged_ = false; }),
  };
}

void NameChoiceWatch::OnChanged(const QString& itemName) {
  if (itemName == QLatin1String("RUNNER_NAME_DEFAULT") ||
      itemName == QLatin1String("CLUB_NAME_DEFAULT") ||
      itemName == QLatin1String("COUNTRY_NAME_DEFAULT"))
    namesChanged_ = true;
}

void NameChoiceWatch::OnRefreshed() {
  Common::RunEventHandler(routine_, [this] {
    if (!namesChanged_) return;
    // Cleared before the refill, so a change reported while it runs is kept for the next refresh.
    namesChanged_ = false;
    refill_();
  });
}

}  // namespace OrvikClientCtrl2
