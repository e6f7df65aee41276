#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {

// The text a text item prints: "$P" becomes the book's page count, "$p" the
// page number and "$t" the time of drawing (hh:nn:ss); "$$" prints one "$"
// and never starts a placeholder (case counts). A format pattern, when given,
// then formats a value that reads as a number or a date; any other text
// stays as it is.
QString ExpandPrintText(const QString& value, const QString& textFormat, int32_t pageCount,
                        int32_t pageNumber);

}  // namespace OrvikClient2
