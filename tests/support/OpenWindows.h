#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>
#include <functional>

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

// The one window of type T that `open` shows beside those already open;
// nullptr when it shows none.
template <typename T>
T* NewOpenWindow(const std::function<void()>& open) {
  const QList<T*> before = OpenWindows<T>();
  open();
  for (T* window : OpenWindows<T>())
    if (!before.contains(window)) return window;
  return nullptr;
}

}  // namespace TestSupport
