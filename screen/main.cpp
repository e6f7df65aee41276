#include <QApplication>

#include "platform/SafeStop.h"
#include "screen/basScreen.h"

#if defined(__SANITIZE_ADDRESS__)
// The web engine's own libraries free some objects with a sized delete of
// another size; that one check is off in the sanitizer build.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

// The result screen program; it ends with its last window.
int main(int argc, char** argv) {
  // The web view of the HTML pages shares GL contexts, set before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  // Ctrl-C and SIGTERM close the windows once every open notice is dismissed.
  const Platform::SafeStop stop;
  if (OrvikScreen2::basScreen::Main(QApplication::arguments().mid(1)) == nullptr) return 2;
  return QApplication::exec();
}
