#include "screen/frmFullScreen.h"

#include "platform/TaskBar.h"

namespace OrvikScreen2 {

frmFullScreen::frmFullScreen(QWidget* parent) : frmScreen(parent) {
  // No border or title bar, and no entry in the task bar; a window of the
  // normal kind, which window managers let take the full-screen state.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  Platform::TaskBar::LeaveOut(*this);
}

}  // namespace OrvikScreen2
