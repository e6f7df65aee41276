/*
 * Gathers the default folders from the objects that own them into one array indexed by Row, and
 * hands an edited array back to the same owners. No copy is kept here, so each Read asks the
 * owners again. Store does not ask WouldEmpty itself: a caller that wants to warn the user must
 * call it first, since afterwards the new folder is already the present one.
 */
#include "launcher/ConfigurationFolders.h"

#include <QDir>

#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/multiday/clsMultiDayConfig.h"
#include "client/network/clsNetworkSystem.h"
#include "client/styles/clsStyleData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"

namespace OrvikMenu2 {

using Common::CbasGeneral::RemovePathSeparator;

ConfigurationFolders::ConfigurationFolders(OrvikClient2::clsClientSystem& clientSystem,
                                           OrvikClient2::clsMultiDayConfig& multiDayConfig)
    : clientSystem_(clientSystem), multiDayConfig_(multiDayConfig) {}

OrvikClient2::clsStyleData& ConfigurationFolders::StyleData() const {
  return *clientSystem_.LocalSystemObject()->StyleDataObject();
}

ConfigurationFolders::Folders ConfigurationFolders::Read() const {
  const OrvikClient2::clsNetworkSystem& network = *clientSystem_.NetworkSystemObject();
  OrvikClient2::clsLocalSystem& local = *clientSystem_.LocalSystemObject();
  Folders folders;
  folders[kDefaultData] = RemovePathSeparator(network.DefaultDataFolder());
  folders[kBackupData] = RemovePathSeparator(network.BackupDataFolder());
  folders[kStyle] = StyleData().StyleFolder();
  folders[kDefaultStyle] = StyleData().DefaultStyleFolder();
  folders[kMultiDayData] = RemovePathSeparator(multiDayConfig_.DefaultDataFolder());
  folders[kLocalLog] = local.LocalLogFolder();
  folders[kDatabase] = local.LocalNameDataObject()->DatabaseFolder();
  return folders;
}

bool ConfigurationFolders::WouldEmpty(const QString& defaultStyleFolder) const {
  // An empty text brings back the program's own folder, which holds the default styles alone.
  if (defaultStyleFolder.isEmpty() || defaultStyleFolder == StyleData().DefaultStyleFolder())
    return false;
  // Hidden and system entries count as content too, because unpacking would delete them as well. A
  // folder that does not exist lists nothing and gives false.
  return !QDir(defaultStyleFolder)
              .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void ConfigurationFolders::Store(const Folders& folders, qintptr windowHandle) {
  OrvikClient2::clsNetworkSystem& network = *clientSystem_.NetworkSystemObject();
  network.setDefaultDataFolder(folders[kDefaultData]);
  network.setBackupDataFolder(folders[kBackupData]);
  multiDayConfig_.setDefaultDataFolder(folders[kMultiDayData]);
  StyleData().setStyleFolder(folders[kStyle]);
  // The comparison must come before the setter, which would make both sides equal, and the
  // unpacking after it, so that the new folder is the one filled. An empty text differs from any
  // folder now set, so it unpacks the styles again even when the program's own folder is already
  // in use.
  if (folders[kDefaultStyle] != StyleData().DefaultStyleFolder()) {
    StyleData().setDefaultStyleFolder(folders[kDefaultStyle]);
    clientSystem_.UnpackDefaultStyle(windowHandle);
  }
  OrvikClient2::clsLocalSystem& local = *clientSystem_.LocalSystemObject();
  local.setLocalLogFolder(folders[kLocalLog]);
  local.LocalNameDataObject()->setDatabaseFolder(folders[kDatabase]);
}

}  // namespace OrvikMenu2
