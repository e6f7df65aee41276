#pragma once

#include <QString>

namespace LiveServers {

// Where a punch server keeps its day files and settings, and the port it
// listens on: the settings file's "SERVER_PORT", else the one the live punch
// clients of this computer's nodes use (EmitLiveWireBuffer::ServerPort).
struct ServerOptions {
  QString dataFolder;
  QString settingsFile;
  quint16 port = 0;

  // The day-file folder "Orvik2/Local/<programName>" below the documents
  // folder, the settings file shared by both servers in the user's settings
  // folder.
  static ServerOptions ForProgram(const QString& programName);
};

}  // namespace LiveServers
