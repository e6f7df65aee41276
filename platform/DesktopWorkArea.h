#pragma once

#include <QRect>

namespace Platform::DesktopWorkArea {

// The part of the primary screen that windows may fill (the screen without
// the task bar or panels), in pixels; empty without a screen.
QRect Pixels();
// Tests: a work area of their own in place of the screen's; an empty
// rectangle gives the screen's back.
void SetPixelsForTest(const QRect& pixels);

}  // namespace Platform::DesktopWorkArea
