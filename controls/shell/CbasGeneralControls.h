#pragma once

#include <QString>

// Text procedures that only the control library has.
namespace OrvikClientCtrl2::CbasGeneral {

// The colour (red in the lowest byte) as six lower-case hexadecimal digits,
// red first ("ff0000"); bits above the low 24 are dropped.
QString LongToHexColor(qint32 color);

}  // namespace OrvikClientCtrl2::CbasGeneral
