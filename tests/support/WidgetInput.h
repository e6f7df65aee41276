#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// One mouse event of `button` at a point of a widget, for tests without QtTest.
inline void SendMouseAt(QWidget* widget, QEvent::Type type, Qt::MouseButton button,
                        const QPoint& point) {
  const QPointF local(point);
  QMouseEvent event(type, local, widget->mapToGlobal(local), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A press of a mouse button at a point of a widget, without its release.
inline void PressWidgetAt(QWidget* widget, Qt::MouseButton button,
                          const QPoint& point = QPoint(3, 3)) {
  SendMouseAt(widget, QEvent::MouseButtonPress, button, point);
}

// A click of the mouse at a point of a widget, delivered as the window
// system would (press, then release).
inline void ClickWidgetAt(QWidget* widget, const QPoint& point,
                          Qt::MouseButton button = Qt::LeftButton) {
  SendMouseAt(widget, QEvent::MouseButtonPress, button, point);
  SendMouseAt(widget, QEvent::MouseButtonRelease, button, point);
}

// A left click as a user makes it: the mouse moves onto the widget first, as
// a flat button waits for before it takes a press.
inline void MoveAndClickWidgetAt(QWidget* widget, const QPoint& point = QPoint(3, 3)) {
  SendMouseAt(widget, QEvent::MouseMove, Qt::NoButton, point);
  ClickWidgetAt(widget, point);
}

// A left double-click as the window system delivers it: a click, then a
// second press as a double-click, and its release.
inline void DoubleClickWidgetAt(QWidget* widget, const QPoint& point) {
  ClickWidgetAt(widget, point);
  SendMouseAt(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, point);
  SendMouseAt(widget, QEvent::MouseButtonRelease, Qt::LeftButton, point);
}

// One key pressed and let go on a widget, as the window system delivers it
// to the widget that has the focus.
inline void PressKeyOn(QWidget* widget, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// One key pressed and let go on the control of a window that has the focus,
// as a user's keyboard delivers it; false when nothing has the focus.
inline bool PressKeyOnFocus(QWidget* window, int key, const QString& text = QString()) {
  QWidget* target = window->focusWidget();
  if (target == nullptr) return false;
  PressKeyOn(target, key, text);
  return true;
}

// Types a text character by character into the control that has the focus.
inline bool TypeOnFocus(QWidget* window, const QString& text) {
  for (const QChar character : text)
    if (!PressKeyOnFocus(window, Qt::Key_unknown, QString(character))) return false;
  return true;
}
