#include "client/network/HostExpression.h"

namespace OrvikClient2::HostExpression {

namespace {

std::optional<qint32> PortOf(const QString& text) {
  bool isNumeric = false;
  const qint32 port = text.trimmed().toInt(&isNumeric);
  return isNumeric ? std::optional<qint32>(port) : std::nullopt;
}

}  // namespace

Target Parse(const QString& expression) {
  if (expression.startsWith(u'[')) {
    const qsizetype close = expression.indexOf(u']');
    // An opening bracket never closed names no address: the text stays whole.
    if (close < 0) return {expression, std::nullopt};
    const QString rest = expression.mid(close + 1);
    return {expression.mid(1, close - 1),
            rest.startsWith(u':') ? PortOf(rest.mid(1)) : std::nullopt};
  }
  const qsizetype colon = expression.indexOf(u':');
  if (colon < 0) return {expression, std::nullopt};
  if (expression.indexOf(u':', colon + 1) >= 0) return {expression, std::nullopt};
  return {expression.left(colon), PortOf(expression.mid(colon + 1))};
}

QString WithPort(const QString& host, qint32 port) {
  const QString number = QString::number(port);
  return host.contains(u':') ? u'[' + host + QStringLiteral("]:") + number : host + u':' + number;
}

}  // namespace OrvikClient2::HostExpression
