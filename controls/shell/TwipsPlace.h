#pragma once

#include <QWidget>

#include "common/frmTwips.h"

namespace OrvikClientCtrl2 {

// Places a control by a position and size in twips and hands it back.
template <typename Widget>
Widget* Placed(Widget* widget, int left, int top, int width, int height) {
  using Common::frmTwips::ToPixels;
  widget->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
  return widget;
}

}  // namespace OrvikClientCtrl2
