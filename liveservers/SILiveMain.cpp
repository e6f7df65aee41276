/*
 * Runs the SILive punch server in one window with its own options.
 */
#include <QApplication>

#include "liveservers/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SILive::frmMain window(LiveServers::ServerOptions::ForProgram(QStringLiteral("SILive")));
  window.show();
  return app.exec();
}
