#include "platform/LocalPeerUser.h"

#include <unistd.h>

#include <QAbstractSocket>
#include <QFile>
#include <QStringList>
#include <cstring>

namespace Platform {

namespace {

// One end of a socket as the tables write it: the address as the raw words of
// its network-order bytes in hexadecimal, a colon, the port in hexadecimal.
std::optional<std::pair<QHostAddress, quint16>> ParseEnd(const QString& text) {
  const QStringList parts = text.split(u':');
  if (parts.size() != 2) return std::nullopt;
  bool ok = false;
  const quint16 port = static_cast<quint16>(parts[1].toUInt(&ok, 16));
  if (!ok) return std::nullopt;
  const QString& hex = parts[0];
  if (hex.size() != 8 && hex.size() != 32) return std::nullopt;
  quint8 bytes[16] = {};
  for (qsizetype word = 0; word < hex.size() / 8; ++word) {
    const quint32 value = hex.mid(word * 8, 8).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    std::memcpy(bytes + word * 4, &value, sizeof value);
  }
  if (hex.size() == 8) {
    const quint32 hostOrder = (quint32{bytes[0]} << 24) | (quint32{bytes[1]} << 16) |
                              (quint32{bytes[2]} << 8) | quint32{bytes[3]};
    return std::make_pair(QHostAddress(hostOrder), port);
  }
  return std::make_pair(QHostAddress(bytes), port);
}

bool SameEnd(const std::pair<QHostAddress, quint16>& end, const QHostAddress& address,
             quint16 port) {
  return end.second == port && end.first.isEqual(address, QHostAddress::TolerantConversion);
}

}  // namespace

LocalPeerUser::LocalPeerUser(const QString& tablesFolder) : tablesFolder_(tablesFolder) {}

std::optional<uint> LocalPeerUser::SocketOwner(const QHostAddress& address, quint16 port,
                                               const QHostAddress& peer, quint16 peerPort) const {
  for (const char* table : {"tcp", "tcp6"}) {
    QFile file(tablesFolder_ + u'/' + QLatin1String(table));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    file.readLine();  // the header
    while (!file.atEnd()) {
      const QStringList fields =
          QString::fromLatin1(file.readLine()).split(u' ', Qt::SkipEmptyParts);
      if (fields.size() < 8) continue;
      const auto local = ParseEnd(fields[1]);
      const auto remote = ParseEnd(fields[2]);
      if (!local || !remote || !SameEnd(*local, address, port) || !SameEnd(*remote, peer, peerPort))
        continue;
      bool ok = false;
      const uint uid = fields[7].toUInt(&ok);
      if (ok) return uid;
    }
  }
  return std::nullopt;
}

bool LocalPeerUser::IsSameUser(const QAbstractSocket& accepted) const {
  const QHostAddress peer = accepted.peerAddress();
  bool isV4 = false;
  const quint32 v4 = peer.toIPv4Address(&isV4);
  if (!(isV4 ? QHostAddress(v4) : peer).isLoopback()) return false;
  // The peer's own socket is bound to its end and connected to ours.
  const std::optional<uint> owner =
      SocketOwner(peer, accepted.peerPort(), accepted.localAddress(), accepted.localPort());
  return owner && *owner == static_cast<uint>(::getuid());
}

}  // namespace Platform
