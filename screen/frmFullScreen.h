#pragma once

#include "screen/frmScreen.h"

namespace OrvikScreen2 {

// The borderless twin of the screen window: it asks for a display of 1024 x
// 768 pixels, covers the whole monitor of its start window above the panels
// and hides the cursor until it closes.
class frmFullScreen : public frmScreen {
  Q_OBJECT

 public:
  explicit frmFullScreen(QWidget* parent = nullptr);

 protected:
  bool FullScreenTwin() const override { return true; }
};

}  // namespace OrvikScreen2
