#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNetwork.h"
#include "support/WidgetInput.h"

// What the tests of the desk windows do as a user would: open the window
// through its opener and type into the control that has the focus.
namespace OrvikClientCtrl2::DeskWindowTest {

template <typename Window>
QString WindowName() {
  return QString::fromLatin1(Window::staticMetaObject.className()).section(QStringLiteral("::"), -1);
}

// The window the opener made, shown active so that keys go where a user's
// would; nullptr when there is not exactly one.
template <typename Window>
Window* OpenActive(const std::function<void()>& opener) {
  opener();
  const QList<QWidget*> windows = OpenWindowList::Windows(WindowName<Window>());
  if (windows.size() != 1) return nullptr;
  auto* window = qobject_cast<Window*>(windows.first());
  if (!window) return nullptr;
  window->activateWindow();
  return NetViewsTest::WaitFor([window] { return window->isActiveWindow(); }) ? window : nullptr;
}

template <typename Window>
void CloseAll() {
  for (QWidget* window : OpenWindowList::Windows(WindowName<Window>())) delete window;
}

// One key pressed and let go on the control that has the window's focus.
inline void Press(QWidget* window, int key, const QString& text = QString()) {
  QWidget* target = window->focusWidget();
  ASSERT_NE(target, nullptr);
  PressKeyOn(target, key, text);
}

inline void Type(QWidget* window, const QString& text) {
  for (const QChar character : text) Press(window, Qt::Key_unknown, QString(character));
}

}  // namespace OrvikClientCtrl2::DeskWindowTest
