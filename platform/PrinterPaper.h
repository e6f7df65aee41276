#pragma once

#include <QPageSize>
#include <QString>
#include <cstdint>

// The printing platform's standard paper codes (the driver paper numbers)
// that print documents, style settings and printer paper lists use, and the
// page sizes behind them.
namespace Platform::PrinterPaper {

inline constexpr int32_t kPaperA3 = 8;
inline constexpr int32_t kPaperA4 = 9;
inline constexpr int32_t kPaperA5 = 11;
inline constexpr int32_t kPaperB4 = 12;     // JIS B4
inline constexpr int32_t kPaperB5 = 13;     // JIS B5
inline constexpr int32_t kPaperUser = 256;  // a size of its own
// A custom paper is handed to the printer in twips at this many a millimetre.
inline constexpr double kCustomTwipsPerMillimetre = 56.695;

// The code of a book's paper name, compared exactly: "A3", "A4" (and the
// empty name), "A5", "B4", "B5"; kPaperUser for every other name.
int32_t PaperCodeForName(const QString& paperName);
// The page size of a standard code; an invalid size for any other code.
QPageSize PageSizeForCode(int32_t paperCode);
// The standard code of a page size; kPaperUser for a size without one.
int32_t CodeForPageSize(const QPageSize& pageSize);
// A paper of its own, portrait: the longer side is the height, each side
// rounded to whole twips.
QPageSize CustomPageSize(float width, float height);

}  // namespace Platform::PrinterPaper
