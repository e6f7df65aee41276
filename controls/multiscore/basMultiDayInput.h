#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// How the multi-day editors read what the operator types.
namespace OrvikClientCtrl2::basMultiDayInput {

// The number a typed text begins with (full-width digits read as digits,
// blanks anywhere passed over, digits with an optional decimal point),
// rounded to the nearest whole number, halves to the even one; 0 when the
// text begins with none. Empty for a number beyond the 32-bit range.
std::optional<int32_t> LeadingWholeNumber(const QString& text);

// A start number as typed: the whole text read as a number, rounded as
// above. Empty when the text is no number or the number is not above 0.
std::optional<int32_t> StartNumberOf(const QString& text);

// The class among `names` that a typed text stands for: the first whose
// name equals it regardless of letter case, else the first that equals it
// once both are turned half-width and ASCII upper case. Empty when none does.
std::optional<QString> MatchClassName(const QString& typed, const QStringList& names);

}  // namespace OrvikClientCtrl2::basMultiDayInput
