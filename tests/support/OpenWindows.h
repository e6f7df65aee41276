#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

namespace TestSupport {

// The shown windows of type T, found among the application's windows the way
// a user would see them.
template <typename T>
QList<T*> OpenWindows() {
  QList<T*> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<T*>(widget); window != nullptr && window->isVisible())
      found.append(window);
  return found;
}

}  // namespace TestSupport
