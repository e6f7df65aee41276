#pragma once

#include <Qt>

class QWidget;

namespace Platform::WindowManagerState {

// The state the window stands in as the window manager holds it at this
// moment (maximised, full screen, minimised), asked of it at once, with the
// state Qt knows of: the window manager gives a window the size of a new
// state before the window hears of the state, so a size that comes in can be
// told from one the user gave the window in the normal state. Qt's state
// alone where the platform cannot be asked (offscreen).
Qt::WindowStates Now(const QWidget& window);

}  // namespace Platform::WindowManagerState
