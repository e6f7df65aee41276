#pragma once

#include <QString>

namespace Telvane2 {

class clsAnalyzer;
class clsResultsHolder;

// The plain-text renderings of an analysis: two CSV forms for outside
// split-time tools, a fixed-width text of the whole analysis for mail and a
// fixed-width result list. Each returns the whole text, every line ending in
// CR LF; writing it, and choosing the file's encoding, is the host's
// business. Widths are display columns, a wide character counting two.
// The root hands out one instance (TextControl).
class clsTextControl {
 public:
  // Modified split times of the runners with a time, for a spreadsheet macro.
  QString OutputCsvTamsettMacro(clsAnalyzer& wAnalyzer) const;
  // The split browser's input layout: modified laps of the runners with a time.
  QString OutputCsvSplitsBrowser(clsAnalyzer& wAnalyzer) const;
  // Six tables (laps, splits, relative laps, cruise speed, miss rate, miss
  // times), runners as columns in blocks of twelve, then the generator line.
  QString OutputTextMail(clsAnalyzer& wAnalyzer) const;
  // The ranked result list of a holder after CalcRank.
  QString OutputTextResult(clsResultsHolder& wResults) const;
};

}  // namespace Telvane2
