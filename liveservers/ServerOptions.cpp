#include "liveservers/ServerOptions.h"

#include <QDir>

#include "client/readers/EmitLiveWireBuffer.h"
#include "platform/SpecialFolders.h"

namespace LiveServers {

ServerOptions ServerOptions::ForProgram(const QString& programName) {
  ServerOptions options;
  options.dataFolder = QDir(Platform::SpecialFolders::Documents())
                           .filePath(QStringLiteral("Orvik2/Local/") + programName);
  options.settingsFile = QDir(Platform::SpecialFolders::SettingsFolder()).filePath(QStringLiteral("LiveServers.ini"));
  options.port = OrvikClient2::EmitLiveWireBuffer::ServerPort();
  return options;
}

}  // namespace LiveServers
