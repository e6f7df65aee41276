/*
 * Runs the EmitLive punch server in one window until the event loop ends.
 */
#include <QApplication>

#include "liveservers/frmEmitLiveServer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  EmitLive::frmEmitLiveServer window(LiveServers::ServerOptions::ForProgram(QStringLiteral("EmitLive")));
  window.show();
  return app.exec();
}
