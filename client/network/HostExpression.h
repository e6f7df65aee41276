#pragma once

#include <QString>
#include <optional>

// The text that names a node to connect to: "host", "host:port",
// "[address]:port", "[address]" or a bare IPv6 address. An IPv6 address
// with a port stands in brackets, as other network programs write it; a
// bare one is the whole host, since its last group could not be told from
// a port.
namespace OrvikClient2::HostExpression {

struct Target {
  QString host;
  // Empty when the text gives none: the default port is dialled then.
  std::optional<qint32> port;
  // Why the text cannot be dialled, naming it; empty when it can. A port is
  // 1 to 65535 in digits alone, and after a closing bracket only ":port"
  // may follow: any other text would dial a port the person never typed.
  QString refusal;
};

Target Parse(const QString& expression);
// True for a port a node may dial or listen on.
bool IsPort(qint64 port);
// The text that names the host with the port: "host:port", or
// "[address]:port" for an IPv6 address.
QString WithPort(const QString& host, qint32 port);

}  // namespace OrvikClient2::HostExpression
