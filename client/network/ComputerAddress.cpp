/*
 * Turns peer addresses into comparable text, so that a v4 address and its v6-mapped form give the
 * same Key.
 */
#include "client/network/ComputerAddress.h"

#include <algorithm>

namespace OrvikClient2::ComputerAddress {

QString Key(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  return isV4 ? QHostAddress(v4).toString() : address.toString();
}

QString NetworkKey(const QHostAddress& address) {
  Q_IPV6ADDR bytes = address.toIPv6Address();
  // Clears the lower half of the 16 bytes, so addresses that differ only there share one key.
  std::fill(bytes.c + 8, bytes.c + 16, quint8{0});
  QHostAddress network(bytes);
  network.setScopeId(address.scopeId());
  return network.toString() + QStringLiteral("/64");
}

bool IsV6(const QHostAddress& address) {
  bool isV4 = false;
  address.toIPv4Address(&isV4);
  return !isV4 && address.protocol() == QAbstractSocket::IPv6Protocol;
}

}  // namespace OrvikClient2::ComputerAddress
