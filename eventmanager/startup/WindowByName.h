#pragma once

#include <QString>

class QWidget;

namespace OrvikEventManager2 {

// Makes a window of the control library's registry by its class name. When
// the registry has no such window, the user is told so in a message naming
// it (critical icon, titled with the program's name) and nothing is made.
QWidget* CreateWindowByName(QWidget* owner, const QString& className);

}  // namespace OrvikEventManager2
