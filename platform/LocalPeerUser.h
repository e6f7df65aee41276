#pragma once

#include <QHostAddress>
#include <QString>
#include <optional>

class QAbstractSocket;

namespace Platform {

// Tells whether the far end of an accepted TCP connection is a process of the
// same user on this computer, as far as the system lets us see: a loopback
// connection whose other socket is open both ways and listed by the kernel
// under our own user id. Where the kernel tells nothing, and for a socket that
// is closing or closed, the answer is no. Ask when the connection is
// accepted: what the kernel says of the other socket later may be of a
// socket its process has left.
class LocalPeerUser {
 public:
  // Asks the kernel about the one socket (socket diagnostics), and reads
  // its socket tables in /proc/net only where that hands out no socket: the
  // tables list every socket of the system, and reading them walks all of
  // the kernel's connection table, which takes milliseconds on a large
  // machine.
  LocalPeerUser();
  // Reads the "tcp" and "tcp6" socket tables in `tablesFolder` only.
  explicit LocalPeerUser(const QString& tablesFolder);

  // The user id owning the socket bound to address:port and connected to
  // peer:peerPort; nullopt when there is no such socket open both ways.
  std::optional<uint> SocketOwner(const QHostAddress& address, quint16 port,
                                  const QHostAddress& peer, quint16 peerPort) const;

  // True when `accepted` (a connected socket of this process) comes from
  // loopback and its other end belongs to the current user.
  bool IsSameUser(const QAbstractSocket& accepted) const;

 private:
  std::optional<uint> TablesSocketOwner(const QHostAddress& address, quint16 port,
                                        const QHostAddress& peer, quint16 peerPort) const;

  bool askKernel_;
  QString tablesFolder_;
};

}  // namespace Platform
