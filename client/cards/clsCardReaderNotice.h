#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"

namespace OrvikClient2 {

// One notice that a card was read at a desk of the network, this node's own
// desks included: which computer read it, the registered read, what the card
// manager made of it and the runner or runners it found. Every node keeps the
// same notices, so a monitoring desk can sound and show what the reading desk did.
struct clsCardReaderNotice {
  QString ClientComputerName;
  std::shared_ptr<clsCardItem> CardItem;
  std::shared_ptr<clsPhysicalCardData> PhysicalCardItem;
  QString ManagedResult;
  // The one runner found; empty when none or several were.
  QString RunnerId;
  // The runners found when there were several; empty otherwise.
  QStringList RunnerIdList;
};

}  // namespace OrvikClient2
