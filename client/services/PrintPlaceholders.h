#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace OrvikClient2 {

// The text a text item prints: "$P" becomes the book's page count, "$p" the
// page number and "$t" the time of drawing (hh:nn:ss); "$$" prints one "$"
// and never starts a placeholder (case counts). A format pattern, when given,
// then formats a value that reads as a number or a date; any other text
// stays as it is.
QString ExpandPrintText(const QString& value, const QString& textFormat, int32_t pageCount,
                        int32_t pageNumber);

// Answers one "%%name%%" placeholder: `name` is the placeholder with its
// format cut out ("%%start%%" for "%%start[h:nn]%%"), `format` the text
// between the brackets (empty without). nullopt leaves the placeholder as written.
using PrintPlaceholderLookup =
    std::function<std::optional<QString>(const QString& name, const QString& format)>;

// Fills the "%%...%%" placeholders of a layout text in one pass from left to
// right, at most `maxPlaceholders` of them. A value put in is never searched
// again, so a "%%" or "[" in a runner's name stays text. A placeholder
// whose "[" has no "]" raises Platform::RuntimeError.
QString FillPrintPlaceholders(const QString& text, const PrintPlaceholderLookup& lookup,
                              int maxPlaceholders = 101);

}  // namespace OrvikClient2
