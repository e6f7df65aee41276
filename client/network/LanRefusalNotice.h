#pragma once

#include <QString>

#include "client/network/LanClientChecks.h"

// The notice "SyncDataRefused" with which a listening node tells a client
// that it refused one of its changes. The change is named by a fingerprint of
// its message, so that a node between the root and the sender, which passed
// the change up, can hand the notice on to the client it came from.
namespace OrvikClient2::LanRefusalNotice {

inline const QString kCommand = QStringLiteral("SyncDataRefused");

// The fingerprint of a change message: a digest of its command, data name and
// lines as they travel.
QString Fingerprint(const QString& command, const QString& dataName, const QString& lines);

struct Notice {
  QString fingerprint;
  LanClientChecks::Refusal refusal = LanClientChecks::Refusal::kNone;
};

// The data of the notice: the fingerprint and the refusal's word.
QString Build(const Notice& notice);
Notice Parse(const QString& data);

}  // namespace OrvikClient2::LanRefusalNotice
