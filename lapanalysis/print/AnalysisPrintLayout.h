#pragma once

#include <QDateTime>
#include <QFont>
#include <array>

#include "lapanalysis/model/TelvaneConstants.h"
#include "lapanalysis/print/PrintFonts.h"

namespace Telvane2 {

class clsAnalyzer;
class clsAnalyzedRunnerData;
class clsConfigControl;
class clsPrintBook;

// Lays out the split-time table of one executed analysis on a print book:
// a title bar with the data-set name, then bands of a header column and one
// column a runner, one block a leg, in millimetres of the virtual page.
// Successive analyses fill a page from left to right through the book's
// printed width. Errors of the analyzer or the book reach the caller.
class AnalysisPrintLayout {
 public:
  AnalysisPrintLayout(clsAnalyzer& analyzer, clsPrintBook& book, const clsConfigControl& config,
                      TvPrintAnalysisModeConst mode);

  void Print(bool printNewPage, float autoReduction, bool printTime, double printTimeValue);

  // The three rank colours of the settings, "&H" hexadecimal accepted.
  static std::array<qint32, 3> RankColors(const clsConfigControl& config);

 private:
  void PrintTitleBar(float x, bool printTime, double printTimeValue);
  void PrintHeaderColumn(float x, float top) const;
  void PrintRunnerColumn(clsAnalyzedRunnerData& runner, float x, float top) const;
  void Text(const QString& text, const char* fontKey, float left, float top, float width,
            float height, int align, int valign, bool cut = false) const;

  clsAnalyzer& analyzer_;
  clsPrintBook& book_;
  TvPrintAnalysisModeConst mode_;
  std::array<qint32, 3> rankColors_{};
  PrintFonts font_;
  float mainWidth_ = 0;
  float extraWidth_ = 0;
  float bandHeight_ = 0;
  int legs_ = 0;
};

}  // namespace Telvane2
