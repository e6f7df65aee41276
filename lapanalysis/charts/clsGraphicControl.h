#pragma once

#include "lapanalysis/model/TelvaneConstants.h"

namespace Telvane2 {

class clsAnalyzer;
class clsChartObject;
class clsGridObject;
class clsPrintBook;
class clsResultsHolder;

// The chart and grid layout of the library: turns an executed analysis into
// one of the eight charts by handing a chart object its scale lines, edge
// labels and one line or point per runner, or into a table in a host's grid.
// It paints nothing; the chart object and the grid do. The root hands out
// one instance (GraphicControl).
class clsGraphicControl {
 public:
  // Errors (more than 51 legs) reach the caller with what was added so far.
  void DrawChart(clsAnalyzer& analyzerObject, clsChartObject& chartObject, TvChartModeConst chartMode, float ratioX,
                 float ratioY, float positionX, float positionY);
  // The analysis as a table, one column per runner, in the host's colours.
  // The grid stays hidden while it is filled and is shown once at the end;
  // an analysis without runners or controls leaves it cleared and hidden.
  // Errors reach the caller with the grid as far as it got.
  void DrawGrid(clsAnalyzer& analyzerObject, clsGridObject& gridObject);
  // The analysis table of one executed data set beside what the book's page
  // already holds; `autoReduction` is the least shrink accepted to fit one
  // band more. The rank colours come from the current root's settings store.
  void PrintAnalysis(clsAnalyzer& analyzerObject, clsPrintBook& printBookObject,
                     TvPrintAnalysisModeConst printAnalysisMode = TV_PRINT_ANALYSIS_STANDARD,
                     bool printNewPage = false, float autoReduction = 1.0f, bool printTime = false,
                     double printTimeValue = 0);
  // The result list of one ranked data set below what the page holds. An
  // error is shown to the user, never returned.
  void PrintResult(clsResultsHolder& resultsHolderObject, clsPrintBook& printBookObject,
                   float lineInterval = 1.5f, bool printNewPage = false, bool printId = false,
                   bool printAge = false);
};

}  // namespace Telvane2
