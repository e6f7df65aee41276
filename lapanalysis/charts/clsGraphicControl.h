#pragma once

#include "lapanalysis/model/TelvaneConstants.h"

namespace Telvane2 {

class clsAnalyzer;
class clsChartObject;

// The chart layout of the library: turns an executed analysis into one of
// the eight charts by handing a chart object its scale lines, edge labels
// and one line or point per runner. It paints nothing; the chart object's
// own DrawChart does. The root hands out one instance (GraphicControl).
class clsGraphicControl {
 public:
  // Errors (more than 51 legs) reach the caller with what was added so far.
  void DrawChart(clsAnalyzer& analyzerObject, clsChartObject& chartObject, TvChartModeConst chartMode, float ratioX,
                 float ratioY, float positionX, float positionY);
};

}  // namespace Telvane2
