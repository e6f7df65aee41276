#pragma once

#include <QWidget>

#include "common/ContentWidth.h"
#include "common/frmTwips.h"

namespace OrvikClientCtrl2 {

// Places a control by a position and size in twips and hands it back.
template <typename Widget>
Widget* Placed(Widget* widget, int left, int top, int width, int height) {
  using Common::frmTwips::ToPixels;
  widget->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
  return widget;
}

// Places a control the same way and widens it where its caption would be cut.
inline void PlaceFitted(QWidget* widget, int left, int top, int width, int height) {
  Common::ContentWidth::FitText(Placed(widget, left, top, width, height));
}

}  // namespace OrvikClientCtrl2
