#pragma once

namespace TelvanePrint {

// Where the tiles of one chart go: across a row first, each tile overlapping
// the one before by 5 % of its width, then row below row, until the shares
// of the chart that the tiles show reach the whole. A share of 0 or less
// ends the chart, so the tiling always ends.
class ChartTiling {
 public:
  float X() const { return x_; }
  float Y() const { return y_; }
  // The first tile of a row (runner colours are drawn anew there).
  bool IsRowStart() const { return x_ == 0 && widthTaken_ == 0; }
  // After a tile showing these shares of the chart's width and height: false
  // when the chart is done.
  bool Next(float widthOccupied, float heightOccupied);

 private:
  float x_ = 0;
  float y_ = 0;
  float widthTaken_ = 0;
  float heightTaken_ = 0;
};

}  // namespace TelvanePrint
