/*
 * Splits a typed text into host and port by its brackets and colons, and builds such a text from
 * the two parts. Both forms that carry a port end in the same digit check, so they share one range
 * and one refusal. A refused target has neither host nor port, only the reason.
 */
#include "client/network/HostExpression.h"

#include "common/basCommonFunctionResources.h"

namespace OrvikClient2::HostExpression {

namespace {

constexpr qint32 kHighestPort = 65535;
constexpr qsizetype kMostPortDigits = 5;

// The port of a text typed after the colon: ASCII digits alone (no sign, no
// blank), 1 to 65535.
std::optional<qint32> PortOf(const QString& text) {
  // Five digits reach 99999 at most, so the sum below cannot overflow; "70000" gets through here
  // and fails the range check. An empty text comes from a trailing colon, as in "host:".
  if (text.isEmpty() || text.size() > kMostPortDigits) return std::nullopt;
  qint32 port = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    port = port * 10 + (c.unicode() - u'0');
  }
  return IsPort(port) ? std::optional<qint32>(port) : std::nullopt;
}

Target Refused(const QString& key, const QString& expression) {
  return {QString(), std::nullopt,
          Common::basCommonFunction::FormatResourceText(key, expression)};
}

Target WithPortText(const QString& expression, const QString& host, const QString& portText) {
  const std::optional<qint32> port = PortOf(portText);
  if (!port) return Refused(QStringLiteral("RES_NETWORK_HOST_PORT_REFUSED"), expression);
  return {host, port, QString()};
}

}  // namespace

Target Parse(const QString& expression) {
  if (expression.startsWith(u'[')) {
    const qsizetype close = expression.indexOf(u']');
    // An opening bracket never closed names no address: the text stays whole.
    if (close < 0) return {expression, std::nullopt, QString()};
    // For "[::1]:8080" the bracket closes at 4, giving host "::1" and rest ":8080".
    const QString host = expression.mid(1, close - 1);
    const QString rest = expression.mid(close + 1);
    if (rest.isEmpty()) return {host, std::nullopt, QString()};
    if (!rest.startsWith(u':'))
      return Refused(QStringLiteral("RES_NETWORK_HOST_AFTER_BRACKET_REFUSED"), expression);
    return WithPortText(expression, host, rest.mid(1));
  }
  const qsizetype colon = expression.indexOf(u':');
  if (colon < 0) return {expression, std::nullopt, QString()};
  // A second colon marks a bare IPv6 address, so "::1" stays whole.
  if (expression.indexOf(u':', colon + 1) >= 0) return {expression, std::nullopt, QString()};
  return WithPortText(expression, expression.left(colon), expression.mid(colon + 1));
}

bool IsPort(qint64 port) {
  return port >= 1 && port <= kHighestPort;
}

QString WithPort(const QString& host, qint32 port) {
  const QString number = QString::number(port);
  // The brackets keep the address's own colons apart from the port's, so Parse gets both parts
  // back.
  return host.contains(u':') ? u'[' + host + QStringLiteral("]:") + number : host + u':' + number;
}

}  // namespace OrvikClient2::HostExpression
