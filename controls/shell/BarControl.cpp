/*
 * Colours the bar's background through its window palette, once at construction and again when
 * setBackColor gets a different colour; setting the same colour again neither repaints nor emits
 * PropertyChanged.
 */
#include "controls/shell/BarControl.h"

#include "common/frmTwips.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

BarControl::BarControl(QWidget* parent) : QWidget(parent) {
  setFixedHeight(Common::frmTwips::ToPixels(330));
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, backColor_);
}

void BarControl::setBackColor(const QColor& color) {
  if (color == backColor_) return;
  backColor_ = color;
  SetWidgetColor(this, QPalette::Window, color);
  emit PropertyChanged(QStringLiteral("BackColor"));
}

}  // namespace OrvikClientCtrl2
