#pragma once

#include <QHostAddress>
#include <QString>
#include <optional>

class QAbstractSocket;

namespace Platform {

// Tells whether the far end of an accepted TCP connection is a process of the
// same user on this computer, as far as the system lets us see: a loopback
// connection whose other socket the kernel's socket tables list under our own
// user id. Where the tables cannot be read the answer is no.
class LocalPeerUser {
 public:
  // `tablesFolder` holds the "tcp" and "tcp6" socket tables.
  explicit LocalPeerUser(const QString& tablesFolder = QStringLiteral("/proc/net"));

  // The user id owning the socket bound to address:port and connected to
  // peer:peerPort; nullopt when the tables list no such socket.
  std::optional<uint> SocketOwner(const QHostAddress& address, quint16 port,
                                  const QHostAddress& peer, quint16 peerPort) const;

  // True when `accepted` (a connected socket of this process) comes from
  // loopback and its other end belongs to the current user.
  bool IsSameUser(const QAbstractSocket& accepted) const;

 private:
  QString tablesFolder_;
};

}  // namespace Platform
