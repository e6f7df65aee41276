#pragma once

#include <QApplication>
#include <QWidget>

namespace OrvikClientCtrl2 {

// The open window of the form, brought forward (restored when minimised);
// nullptr when none is open. The openers of the windows that are open at most
// once per process start with it.
template <class Form>
Form* BringOpenWindowForward() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* open = qobject_cast<Form*>(widget);
    if (!open || !open->isVisible()) continue;
    if (open->isMinimized()) open->showNormal();
    open->raise();
    open->activateWindow();
    return open;
  }
  return nullptr;
}

}  // namespace OrvikClientCtrl2
