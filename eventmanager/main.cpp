#include <QApplication>

#include "eventmanager/startup/basEventManager.h"

// The event manager: one copy per user; the process ends with its last window.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (OrvikEventManager2::basEventManager::Main() == nullptr) return 0;
  return QApplication::exec();
}
