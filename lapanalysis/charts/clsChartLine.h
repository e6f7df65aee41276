#pragma once

#include <QtGlobal>

namespace Telvane2 {

// One primitive of a split chart, in chart-area co-ordinates: a runner's leg
// segment (with the edges it was cut at), a runner's point (X1 = X2,
// Y1 = Y2), or a background line with its colour.
struct clsChartLine {
  float X1 = 0;
  float Y1 = 0;
  float X2 = 0;
  float Y2 = 0;
  int RunnerIndex = 0;
  qint32 LineColor = 0;
  // Bits: 1 top, 2 bottom, 4 left, 8 right.
  int EdgeStatus = 0;
};

}  // namespace Telvane2
