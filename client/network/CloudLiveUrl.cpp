/*
 * Builds the cloud addresses by joining text: ServerRoot puts the scheme before the server name,
 * and the other functions add path and query with their arguments as given.
 */
#include "client/network/CloudLiveUrl.h"

#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2::CloudLiveUrl {

namespace {

QString ServerRoot(const QString& server) {
  return Common::basCommonFunction::GetUrlScheme(server) + QStringLiteral("://") + server;
}

}  // namespace

QString OrganizerUrl(const QString& server, const QString& userId) {
  return ServerRoot(server) + QStringLiteral("/cloud/index.jsp?id=") + userId;
}

QString LiveUrl(const QString& server, bool japanese) {
  return ServerRoot(server) + (japanese ? QStringLiteral("/cloud/live/index.jsp?lang=ja")
                                        : QStringLiteral("/cloud/live"));
}

// The Japanese form of LiveUrl already has a query, so its key follows as "&key="; the plain form
// gets "?key=".
QString WithLimitKey(const QString& liveUrl, const QString& limitKey) {
  return liveUrl +
         (liveUrl.contains(QLatin1Char('?')) ? QStringLiteral("&key=") : QStringLiteral("?key=")) +
         limitKey;
}

}  // namespace OrvikClient2::CloudLiveUrl
