#include "liveservers/ServerOptions.h"

#include <QDir>

#include "liveservers/clsLiveServerCore.h"
#include "platform/SpecialFolders.h"

namespace LiveServers {

ServerOptions ServerOptions::ForProgram(const QString& programName) {
  ServerOptions options;
  options.dataFolder = QDir(Platform::SpecialFolders::Documents())
                           .filePath(QStringLiteral("Orvik2/Local/") + programName);
  options.settingsFile = QDir(Platform::SpecialFolders::SettingsFolder()).filePath(QStringLiteral("LiveServers.ini"));
  bool ok = false;
  const uint port = qEnvironmentVariable("ORVIK_LIVE_SERVER_PORT").toUInt(&ok);
  options.port = ok && port <= 65535 ? static_cast<quint16>(port) : clsLiveServerCore::kDefaultPort;
  return options;
}

}  // namespace LiveServers
