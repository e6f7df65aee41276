#pragma once

#include <QPointer>

#include "client/services/SystemCheckCardLink.h"

namespace OrvikClient2 {

class ClientSystemHost;

// The read-card registry of the client system as the system check reads it.
// The registry is looked up at every reading, so a reload of the event's
// data objects never leaves the check with a stale one.
class CardRegistrySystemCheckLink : public SystemCheckCardLink {
 public:
  explicit CardRegistrySystemCheckLink(ClientSystemHost& clientSystem);

  // True while there is no registry: nothing waits for a confirmation.
  bool BatteryShortCodeConfirmed() const override;
  QList<double> UnattendedCardReadDates() const override;

 private:
  QPointer<ClientSystemHost> clientSystem_;
};

}  // namespace OrvikClient2
