#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace OrvikClientCtrl2 {

// Sets one colour of a control's palette (text, background), leaving the others.
inline void SetWidgetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

}  // namespace OrvikClientCtrl2
