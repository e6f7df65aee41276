#pragma once

#include <QString>
#include <optional>

// The design runtime's number readings of texts, independent of the machine's
// locale. Only ASCII digits, signs, "." and spaces count: full-width text is not
// a number here (callers make it half-width first).
namespace Platform::NumberText {

// "Reads as a number": spaces and tabs around allowed, an optional sign, digits
// with an optional decimal point ("." only; "1." and ".5" count), an optional
// exponent ("e" or "E", optional sign, digits). Empty text, a lone sign or point,
// and a value beyond the range of a double are not numbers.
bool IsNumeric(const QString& text);
// The value of a text that IsNumeric accepts; empty otherwise.
std::optional<double> ToNumber(const QString& text);
// "Number value of a text": the decimal number at the start of the text (leading
// spaces and tabs skipped; optional sign, digits and one point, no exponent);
// reading stops at the first character that cannot continue it; 0 when none.
// "12.5kg" is 12.5, "-.5" is -0.5, "1.2.3" is 1.2, "x1" is 0. WithExponent also
// takes an exponent that follows the digits ("1E-05x" is 0.00001), as numbers
// written by ToText need.
double LeadingNumber(const QString& text, bool withExponent = false);
// The shortest text of a double with "." as the decimal point, at most 15
// significant digits as the runtime writes them; "E+15"/"E-05" exponents for very
// large and very small values; negative zero is "0".
QString ToText(double value);

}  // namespace Platform::NumberText
