#pragma once

class QWidget;

namespace Platform::TaskBar {

// Keeps the window out of the desktop's task bar and pager. Under X11 the
// window manager is told so (_NET_WM_STATE_SKIP_TASKBAR, which Qt keeps when
// it shows the window); on other platforms nothing changes.
void LeaveOut(QWidget& window);

}  // namespace Platform::TaskBar
