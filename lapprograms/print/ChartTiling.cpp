/*
 * Advances a chart's tile position from the shares of the chart just shown.
 */
#include "lapprograms/print/ChartTiling.h"

#include <algorithm>

namespace TelvanePrint {

bool ChartTiling::Next(float widthOccupied, float heightOccupied) {
  if (widthOccupied <= 0 || heightOccupied <= 0) return false;
  if (widthTaken_ + widthOccupied < 1) {
    // With width shares of 0.5, a row has tiles at x 0, about 0.905 (0.475 / 0.525) and 1.
    const float step = 0.95f * widthOccupied;
    widthTaken_ += step;
    x_ = std::min(1.0f, x_ + step / (1 - step));
    return true;
  }
  if (heightTaken_ + heightOccupied < 1) {
    heightTaken_ += heightOccupied;
    y_ = std::min(1.0f, y_ + heightOccupied / (1 - heightOccupied));
    x_ = 0;
    widthTaken_ = 0;
    return true;
  }
  return false;
}

}  // namespace TelvanePrint
