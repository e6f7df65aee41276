#include "webclients/intermediate/basIntermediateClient.h"

#include <QCoreApplication>

#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "webclients/intermediate/frmIntermediateClientMain.h"

namespace OrvikIntermediateClient2::basIntermediateClient {

QPointer<frmIntermediateClientMain> Main(const QString& commandLine) {
  Common::basCommonFunction::LoadCommonSettings();
  Common::basCommonFunction::LoadResourceTexts();
  auto* window = new frmIntermediateClientMain(commandLine);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  QCoreApplication::processEvents();
  window->Init();
  return window;
}

}  // namespace OrvikIntermediateClient2::basIntermediateClient
