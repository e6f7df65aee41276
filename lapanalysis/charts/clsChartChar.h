#pragma once

#include <QString>

namespace Telvane2 {

// A text printed outside one edge of a chart's area (EdgeStatus 1 top,
// 2 bottom, 4 left, 8 right) at Position along that edge.
struct clsChartChar {
  QString Expression;
  float Position = 0;
  int EdgeStatus = 0;
  qint32 CharColor = 0;
};

}  // namespace Telvane2
