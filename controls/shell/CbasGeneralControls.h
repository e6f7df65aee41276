#pragma once

#include <QString>

// Text procedures that only the control library has.
namespace OrvikClientCtrl2::CbasGeneral {

// A time of day typed with a fraction of a second ("12:34:56.7"): the head
// is read as a time of day (bare digits counted from the seconds), the
// fraction as tenths, hundredths or thousandths (further digits dropped).
// Without a fraction any time text is read, hours of 24 and more included.
// `defaultValue` for every text that does not read.
double TextToTimeWithFraction(const QString& text, double defaultValue);

// The colour (red in the lowest byte) as six lower-case hexadecimal digits,
// red first ("ff0000"); bits above the low 24 are dropped.
QString LongToHexColor(qint32 color);

}  // namespace OrvikClientCtrl2::CbasGeneral
