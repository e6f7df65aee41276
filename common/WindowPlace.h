#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window that places itself goes: whole on the screen's work area
// (the screen without its panels), its frame and title bar included. A window
// placed here stays so: when the window manager frames it once it shows, or
// it grows afterwards (a panel that opens in it, texts that need room), it
// moves back onto the work area, and one that may be resized gets no larger
// than the area. A window the user drags stays where it was put.
namespace Common::WindowPlace {

// The area windows are placed on (the primary screen's work area).
QRect WorkArea();
// What the window manager draws around the window (title bar, borders), as
// far as it is known yet: nothing before the window first shows.
QMargins FrameMargins(const QWidget& window);
// The window's frame: its geometry with the frame around it.
QRect Frame(const QWidget& window);

// The largest size the window may take: what the work area holds inside the
// window's frame (no bound without a screen).
QSize LargestSize(const QWidget& window);

// The rectangle nearest `frame` that lies whole on `area`: no larger than the
// area when `resizable`, else moved only (its top left kept on the area).
QRect OnArea(const QRect& frame, const QRect& area, bool resizable);

// The frame takes `frame` (kept on the work area).
void SetFrame(QWidget* window, const QRect& frame);
// The frame fills the work area.
void FillWorkArea(QWidget* window);
// The frame's top left at `position`, its size unchanged (kept on the work area).
void MoveFrameTo(QWidget* window, const QPoint& position);
// The frame centred on the frame of `owner`'s window, or on the work area
// when there is no owner; `raise` pixels above that centre.
void CentreOn(QWidget* window, const QWidget* owner, int raise = 0);
// Windows of one kind cascade: the frame 300 twips right of and below that of
// `previous`; without one, centred on the work area `raise` pixels high.
void CascadeFrom(QWidget* window, const QWidget* previous, int raise = 0);

// Tests: what the window manager draws around every window, in place of
// what the platform reports (offscreen windows have no frame); zero margins
// give the platform's back.
void SetFrameMarginsForTest(const QMargins& margins);

}  // namespace Common::WindowPlace
