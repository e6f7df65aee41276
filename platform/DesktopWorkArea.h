#pragma once

#include <QList>
#include <QRect>
#include <optional>

namespace Platform::DesktopWorkArea {

// One monitor of the desktop, in pixels: the whole of it, and the part that
// windows may fill (the monitor without the task bar or panels on it).
struct Monitor {
  QRect geometry;
  QRect workArea;
  bool operator==(const Monitor&) const = default;
};

// Every monitor, the primary first; none without a screen.
QList<Monitor> Monitors();
// The primary monitor; empty rectangles without a screen.
Monitor Primary();
// The monitor that holds the largest part of `rect`; none when no monitor
// holds any of it.
std::optional<Monitor> Holding(const QRect& rect);
// The primary monitor's work area; empty without a screen.
QRect Pixels();

// Tests: monitors of their own in place of the screens (the primary first);
// an empty list gives the screens back.
void SetMonitorsForTest(const QList<Monitor>& monitors);
// Tests: one monitor whose whole and work area are `pixels`; an empty
// rectangle gives the screens back.
void SetPixelsForTest(const QRect& pixels);

}  // namespace Platform::DesktopWorkArea
