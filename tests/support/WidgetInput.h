#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A left click of the mouse at a point of a widget, delivered as the window
// system would (press, then release), for tests without QtTest.
inline void ClickWidgetAt(QWidget* widget, const QPoint& point) {
  const QPointF local(point);
  const QPointF global(widget->mapToGlobal(point));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}
