#pragma once

#include <QObject>
#include <QString>

#include "client/network/OrvikNetworkStatus.h"

namespace OrvikClient2 {

// What a synchronised data channel needs of the node's link: its state, the
// road of changes up to the root, and the notices of a connection. The root
// applies every change and relays it back down to every node, the sender
// included, so a channel never changes its own data.
class SyncDataLink : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual OrvikNetworkStatus NetworkStatus() const = 0;
  // Hands an addition or a renewal of the channel `dataName` to the root.
  virtual void SendAddSyncData(const QString& dataName, const QString& value) = 0;
  virtual void SendRenewSyncData(const QString& dataName, const QString& value) = 0;

 signals:
  // Every channel holds its initial lines.
  void GotInitData();
  void Connected();
  void Disconnected();
  // The root refused a change of the channel `dataName` that this node sent;
  // nothing of it was stored or relayed. `again`: the root could not store
  // it, and takes it when it is sent again.
  void SyncDataRefused(const QString& dataName, const QString& description, bool again);
};

}  // namespace OrvikClient2
