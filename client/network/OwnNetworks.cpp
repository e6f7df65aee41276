/*
 * Decides whether an address lies on one of this computer's own networks, first by its address
 * class and then against a cached list of IPv6 interface prefixes that is refreshed on demand.
 */
#include "client/network/OwnNetworks.h"

#include <QNetworkAddressEntry>
#include <QNetworkInterface>

#include "platform/Clock.h"

namespace OrvikClient2 {

namespace {

constexpr qint64 kRereadMs = 60000;

}  // namespace

bool OwnNetworks::Holds(const QHostAddress& address) {
  if (address.isLoopback() || address.isLinkLocal() || address.isUniqueLocalUnicast()) return true;
  if (!fixed_) ReadInterfaces();
  for (const Prefix& prefix : prefixes_)
    if (address.isInSubnet(prefix.first, prefix.second)) return true;
  return false;
}

void OwnNetworks::ReadInterfaces() {
  const qint64 now = Platform::Clock::Current().TickCount();
  // An empty readTick_ forces the first read; after a read at tick 5000 the list stands until tick
  // 65000.
  if (readTick_ && now - *readTick_ < kRereadMs) return;
  readTick_ = now;
  prefixes_.clear();
  for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces())
    for (const QNetworkAddressEntry& entry : networkInterface.addressEntries())
      if (entry.ip().protocol() == QAbstractSocket::IPv6Protocol && entry.prefixLength() > 0)
        prefixes_.append({entry.ip(), entry.prefixLength()});
}

}  // namespace OrvikClient2
