#pragma once

#include <QString>
#include <cstdint>

// The number texts of the print style editor: what its fields show and what
// it writes into a style definition, and how a typed text is read. The
// decimal separator is always "." whatever the user's number format.
namespace OrvikClientCtrl2::PrintStyleNumberText {

// At most seven significant digits, no trailing zeros ("12.5", "0.3", "40").
QString SingleText(float value);
// At most fifteen significant digits.
QString DoubleText(double value);

// The number at the start of a typed text: blanks, tabs and line ends
// anywhere are ignored, sign, digits, one point and an exponent are read and
// the rest is dropped; 0 when the text starts with no number. A number beyond
// a field's range is held at the range's end.
double TypedDouble(const QString& text);
float TypedSingle(const QString& text);
// Rounded to a whole number, a half to the even neighbour.
int32_t TypedWhole(const QString& text);

}  // namespace OrvikClientCtrl2::PrintStyleNumberText
