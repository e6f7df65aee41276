#pragma once

#include <QImage>

namespace OrvikClient2 {

// The off-screen surfaces of formed text, at the screen's 15 twips a pixel:
// the measure box, which measures characters and renders one at a time at
// the reference size, and the strip, which collects stretched characters
// before they reach the target in one scaled copy.
class PrintWorkSurface {
 public:
  QImage measureBox;
  QImage strip;

  // A white image of that size in pixels at 96 dots an inch.
  static QImage NewSurface(int width, int height);
};

}  // namespace OrvikClient2
