#include <QApplication>
#include <QStringList>

#include "platform/SafeStop.h"
#include "webclients/intermediate/basIntermediateClient.h"
#include "webclients/intermediate/frmIntermediateClientMain.h"

// The intermediate-time client: records the passing times of a web service
// through the change journal; it ends with its window.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Ctrl-C and SIGTERM close the windows once every open notice is dismissed.
  const Platform::SafeStop stop;
  OrvikIntermediateClient2::basIntermediateClient::Main(QApplication::arguments().mid(1));
  return QApplication::exec();
}
