#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>

namespace OrvikClient2 {

// Drops connections made together, for an object that its owner can bind
// again to another source (or to none).
inline void DisconnectAll(QList<QMetaObject::Connection>& connections) {
  for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);
  connections.clear();
}

}  // namespace OrvikClient2
