#include "eventmanager/cloud/CloudAccountEntries.h"

#include <QStringList>

#include "client/network/clsConfigData.h"
#include "controls/netviews/ctlCloudManager.h"

namespace OrvikEventManager2 {

namespace {

using OrvikClientCtrl2::ctlCloudManager;

}  // namespace

QList<CloudAccountEntry> CloudAccountEntries::Read(const OrvikClient2::clsConfigData& settings) {
  QList<CloudAccountEntry> entries;
  const QString list = settings.Value(ctlCloudManager::kSettingCategory, kAccountsItem);
  for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    CloudAccountEntry entry;
    entry.accountId = (equals < 0 ? item : item.left(equals)).trimmed();
    entry.displayName = equals < 0 ? QString() : item.mid(equals + 1).trimmed();
    if (entry.accountId.isEmpty()) continue;
    if (entry.displayName.isEmpty()) entry.displayName = entry.accountId;
    entries << entry;
  }
  if (entries.isEmpty()) {
    const QString consoleAccount = RememberedAccountId(settings);
    if (!consoleAccount.isEmpty()) entries << CloudAccountEntry{consoleAccount, consoleAccount};
  }
  return entries;
}

QString CloudAccountEntries::RememberedAccountId(const OrvikClient2::clsConfigData& settings) {
  return settings.Value(ctlCloudManager::kSettingCategory, ctlCloudManager::kUserIdItem).trimmed();
}

bool CloudAccountEntries::Remember(OrvikClient2::clsConfigData& settings,
                                   const QString& accountId) {
  return settings.setValue(ctlCloudManager::kSettingCategory, ctlCloudManager::kUserIdItem,
                           accountId);
}

}  // namespace OrvikEventManager2
