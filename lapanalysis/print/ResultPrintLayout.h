#pragma once

#include <optional>

#include "lapanalysis/print/PrintFonts.h"

namespace Telvane2 {

class clsPrintBook;
class clsResultsHolder;

// Lays out the result list of one ranked data set on a print book: a framed
// class header, then one line a runner and the qualification border after
// the last qualified one. Lists stack down the page through the book's
// printed height. An error part-way is shown to the user and ends the list.
class ResultPrintLayout {
 public:
  ResultPrintLayout(clsResultsHolder& holder, clsPrintBook& book);

  void Print(float lineInterval, bool printNewPage, bool printId, bool printAge);

  // The list's width: 141 mm, with 17 for identity numbers and 5 for ages.
  static float ListWidth(bool printId, bool printAge);

 private:
  void PrintLines(float lineInterval, bool printNewPage, bool printId, bool printAge);

  clsResultsHolder& holder_;
  clsPrintBook& book_;
  std::optional<PrintFonts> font_;
};

}  // namespace Telvane2
