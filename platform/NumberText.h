#pragma once

#include <QString>
#include <optional>

// The design runtime's number readings of texts, independent of the machine's locale.
namespace Platform::NumberText {

// "Reads as a number": spaces around allowed, optional sign, digits with an
// optional decimal point ("." only), optional exponent. Empty text is not a number.
bool IsNumeric(const QString& text);
// The value of a text that IsNumeric accepts; empty otherwise.
std::optional<double> ToNumber(const QString& text);
// "Number value of a text": the number at the start of the text (leading spaces
// skipped), reading stops at the first character that cannot continue it; 0 when none.
double LeadingNumber(const QString& text);
// The shortest text of a double with "." as the decimal point (15 significant digits).
QString ToText(double value);

}  // namespace Platform::NumberText
