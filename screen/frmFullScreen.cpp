#include "screen/frmFullScreen.h"

namespace OrvikScreen2 {

frmFullScreen::frmFullScreen(QWidget* parent) : frmScreen(parent) {
  // No border or title bar, and no entry in the task bar.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
}

}  // namespace OrvikScreen2
