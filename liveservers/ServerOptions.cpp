#include "liveservers/ServerOptions.h"

#include <QDir>
#include <QSettings>

#include "client/readers/EmitLiveWireBuffer.h"
#include "platform/SpecialFolders.h"

namespace LiveServers {

namespace {

// "SERVER_PORT" of the settings file when it names a port, else the link's
// port of this computer's nodes.
quint16 ListeningPort(const QString& settingsFile) {
  const QSettings settings(settingsFile, QSettings::IniFormat);
  bool ok = false;
  const uint port = settings.value(QStringLiteral("SERVER_PORT")).toUInt(&ok);
  return ok && port > 0 && port <= 65535 ? static_cast<quint16>(port)
                                         : OrvikClient2::EmitLiveWireBuffer::ServerPort();
}

}  // namespace

ServerOptions ServerOptions::ForProgram(const QString& programName) {
  ServerOptions options;
  options.dataFolder = QDir(Platform::SpecialFolders::Documents())
                           .filePath(QStringLiteral("Orvik2/Local/") + programName);
  options.settingsFile = QDir(Platform::SpecialFolders::SettingsFolder()).filePath(QStringLiteral("LiveServers.ini"));
  options.port = ListeningPort(options.settingsFile);
  return options;
}

}  // namespace LiveServers
