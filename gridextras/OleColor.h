#pragma once

#include <QColor>
#include <QtGlobal>

namespace GridExtras {

// A colour as the controls' interfaces carry it: 0x00BBGGRR, or a system
// colour (bit 31 set, its index in the low byte).
using OleColor = quint32;

inline constexpr OleColor kSysWindowBackground = 0x80000005u;
inline constexpr OleColor kSysWindowText = 0x80000008u;
inline constexpr OleColor kSysButtonText = 0x80000012u;

// The colour on screen; a system colour is taken from the application's palette.
QColor ToQColor(OleColor colour);
OleColor FromRgb(int red, int green, int blue);

}  // namespace GridExtras
