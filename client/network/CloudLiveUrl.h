#pragma once

#include <QString>

namespace OrvikClient2::CloudLiveUrl {

// The organiser's page of an account at the cloud server `server`.
QString OrganizerUrl(const QString& server, const QString& userId);
// The spectators' live results at the cloud server, without key; the
// Japanese form names its page and language.
QString LiveUrl(const QString& server, bool japanese);
// The live address of a limited release: the key joins the address's query,
// or starts one.
QString WithLimitKey(const QString& liveUrl, const QString& limitKey);

}  // namespace OrvikClient2::CloudLiveUrl
