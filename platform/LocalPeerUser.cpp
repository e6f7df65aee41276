#include "platform/LocalPeerUser.h"

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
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

// The state column of a connection that is open both ways.
constexpr char kEstablishedState[] = "01";

bool SameEnd(const std::pair<QHostAddress, quint16>& end, const QHostAddress& address,
             quint16 port) {
  return end.second == port && end.first.isEqual(address, QHostAddress::TolerantConversion);
}

// What the kernel said of one socket; `asked` is false when it could not be asked.
struct KernelAnswer {
  bool asked = false;
  std::optional<uint> owner;
};

// Both ends in the words socket diagnostics compares. An IPv4 address, or
// one mapped into IPv6, is looked up as IPv4: the kernel keeps both kinds of
// connection under their IPv4 ends.
quint8 DiagnosticsEnds(const QHostAddress& address, const QHostAddress& peer, __be32 (&local)[4],
                       __be32 (&remote)[4]) {
  bool localIsV4 = false;
  bool peerIsV4 = false;
  const quint32 localV4 = address.toIPv4Address(&localIsV4);
  const quint32 peerV4 = peer.toIPv4Address(&peerIsV4);
  if (localIsV4 && peerIsV4) {
    local[0] = htonl(localV4);
    remote[0] = htonl(peerV4);
    return AF_INET;
  }
  const Q_IPV6ADDR localV6 = address.toIPv6Address();
  const Q_IPV6ADDR peerV6 = peer.toIPv6Address();
  std::memcpy(local, localV6.c, sizeof local);
  std::memcpy(remote, peerV6.c, sizeof remote);
  return AF_INET6;
}

// Looks up the one TCP socket bound to address:port and connected to
// peer:peerPort, as the kernel finds a connection for an arriving packet.
KernelAnswer AskKernel(const QHostAddress& address, quint16 port, const QHostAddress& peer,
                       quint16 peerPort) {
  struct {
    nlmsghdr header;
    inet_diag_req_v2 request;
  } query = {};
  query.header.nlmsg_len = sizeof query;
  query.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  query.header.nlmsg_flags = NLM_F_REQUEST;
  inet_diag_req_v2& request = query.request;
  request.sdiag_family = DiagnosticsEnds(address, peer, request.id.idiag_src, request.id.idiag_dst);
  request.sdiag_protocol = IPPROTO_TCP;
  request.idiag_states = ~0U;
  request.id.idiag_sport = htons(port);
  request.id.idiag_dport = htons(peerPort);
  request.id.idiag_cookie[0] = request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

  const int link = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
  if (link < 0) return {};
  // The answer's header read where it lies, without a cast from bytes.
  union {
    nlmsghdr header;
    char bytes[8192];
  } reply;
  // The kernel answers within the send, so nothing waits for the reply.
  const bool sent = ::send(link, &query, sizeof query, 0) == static_cast<ssize_t>(sizeof query);
  const ssize_t size = sent ? ::recv(link, reply.bytes, sizeof reply.bytes, MSG_DONTWAIT) : -1;
  ::close(link);
  if (size < static_cast<ssize_t>(sizeof(nlmsghdr))) return {};
  const nlmsghdr* header = &reply.header;
  if (!NLMSG_OK(header, static_cast<size_t>(size))) return {};
  if (header->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
      header->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
    const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
    // Where no connection matches, the kernel hands out a socket listening
    // on the port instead. A socket that is closing or closed is nobody's:
    // the kernel names user 0 for one in time-wait.
    if (found->id.idiag_dport != request.id.idiag_dport || found->idiag_state != TCP_ESTABLISHED)
      return {true, std::nullopt};
    return {true, found->idiag_uid};
  }
  // An error, "no such socket" included: that is also what a kernel without
  // the TCP diagnostics says, so the tables decide.
  return {};
}

}  // namespace

LocalPeerUser::LocalPeerUser() : askKernel_(true), tablesFolder_(QStringLiteral("/proc/net")) {}

LocalPeerUser::LocalPeerUser(const QString& tablesFolder)
    : askKernel_(false), tablesFolder_(tablesFolder) {}

std::optional<uint> LocalPeerUser::SocketOwner(const QHostAddress& address, quint16 port,
                                               const QHostAddress& peer, quint16 peerPort) const {
  if (askKernel_)
    if (const KernelAnswer answer = AskKernel(address, port, peer, peerPort); answer.asked)
      return answer.owner;
  return TablesSocketOwner(address, port, peer, peerPort);
}

std::optional<uint> LocalPeerUser::TablesSocketOwner(const QHostAddress& address, quint16 port,
                                                     const QHostAddress& peer,
                                                     quint16 peerPort) const {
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
      if (fields[3] != QLatin1String(kEstablishedState)) return std::nullopt;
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
