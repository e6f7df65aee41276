#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <optional>

namespace OrvikClient2 {

// The IPv6 networks a listener's computer is on: loopback, link-local and
// unique-local addresses, and the prefixes of this computer's own
// interfaces, read again once a minute (a laptop may join a network after
// the program started). A peer on one of them is a computer of the event's
// own network.
class OwnNetworks {
 public:
  using Prefix = QPair<QHostAddress, int>;

  // This computer's interfaces.
  OwnNetworks() = default;
  // The prefixes given instead of the interfaces'.
  explicit OwnNetworks(QList<Prefix> prefixes) : prefixes_(std::move(prefixes)), fixed_(true) {}

  bool Holds(const QHostAddress& address);

 private:
  void ReadInterfaces();

  QList<Prefix> prefixes_;
  bool fixed_ = false;
  std::optional<qint64> readTick_;
};

}  // namespace OrvikClient2
