#pragma once

#include <QList>
#include <QString>

namespace OrvikClient2 {
class clsConfigData;
}

namespace OrvikEventManager2 {

// One cloud account the organiser may hand an event over to.
struct CloudAccountEntry {
  QString accountId;
  QString displayName;
};

// The cloud accounts of this computer's user, kept in the network settings
// beside the server: category "CLOUD", item "ACCOUNTS", entries joined by ","
// and each an account id, optionally followed by "=" and the name to show
// (the id itself shows when there is none). Without that list the account of
// the server console's cloud link, item "USER_ID", is the one entry; item
// "USER_ID" is also the account the last hand-over used.
class CloudAccountEntries {
 public:
  static inline const QString kAccountsItem = QStringLiteral("ACCOUNTS");

  static QList<CloudAccountEntry> Read(const OrvikClient2::clsConfigData& settings);
  // The account id of the last hand-over (or of the console's cloud link).
  static QString RememberedAccountId(const OrvikClient2::clsConfigData& settings);
  static bool Remember(OrvikClient2::clsConfigData& settings, const QString& accountId);
};

}  // namespace OrvikEventManager2
