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
  // Empty when the text gives none or one that is not a number.
  std::optional<qint32> port;
};

Target Parse(const QString& expression);
// The text that names the host with the port: "host:port", or
// "[address]:port" for an IPv6 address.
QString WithPort(const QString& host, qint32 port);

}  // namespace OrvikClient2::HostExpression
