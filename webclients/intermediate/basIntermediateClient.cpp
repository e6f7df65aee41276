/*
 * Opens the main window and then starts its client system, so the window is already on screen
 * while Init runs.
 */
#include "webclients/intermediate/basIntermediateClient.h"

#include <QCoreApplication>

#include "client/system/FirstRunSetup.h"
#include "webclients/intermediate/frmIntermediateClientMain.h"

namespace OrvikIntermediateClient2::basIntermediateClient {

QPointer<frmIntermediateClientMain> Main(const QStringList& arguments) {
  OrvikClient2::FirstRunSetup::PrepareProgramStart();
  auto* window = new frmIntermediateClientMain(arguments);
  // The window deletes itself when closed, which turns the returned QPointer null.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  QCoreApplication::processEvents();
  window->Init();
  return window;
}

}  // namespace OrvikIntermediateClient2::basIntermediateClient
