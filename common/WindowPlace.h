#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window that places itself goes: whole on the work area (the
// monitor without its panels) of the monitor it stands on, its frame and
// title bar included. A window placed here stays so: when the window manager
// frames it once it shows, or it grows afterwards (a panel that opens in it,
// texts that need room), it moves back onto that work area, and one that may
// be resized gets no larger than the area. A window the user drags stays
// where it was put, on whichever monitor.
namespace Common::WindowPlace {

// The primary monitor's work area.
QRect WorkArea();
// The work area of the monitor that holds the largest part of `frame`; the
// primary's when no monitor holds any of it.
QRect WorkAreaAt(const QRect& frame);
// The work area of the monitor the window stands on: the one that holds most
// of its frame once it shows or was placed; before that the one of the window
// it is opened from (OpenedFrom), the primary's without one.
QRect WorkAreaOf(const QWidget& window);
// The window this one is opened from: its owner's window, the window given by
// SetOpener, or else the active window (never the window itself); nullptr
// when there is none.
const QWidget* OpenedFrom(const QWidget& window);
// For a window opened from another that does not own it (the result screen
// from its start window): it opens on `opener`'s monitor.
void SetOpener(QWidget* window, const QWidget* opener);

// What the window manager draws around the window (title bar, borders), as
// far as it is known yet: nothing before the window shows, nor before the
// manager tells it where it tells its frames.
QMargins FrameMargins(const QWidget& window);
// The window's frame: its geometry with the frame around it.
QRect Frame(const QWidget& window);

// The largest size the window may take: what the work area of its monitor
// holds inside the window's frame, before it shows the frame of the window it
// is opened from (no bound without a screen).
QSize LargestSize(const QWidget& window);

// The rectangle nearest `frame` that lies whole on `area`: no larger than the
// area when `resizable`, else moved only (its top left kept on the area).
QRect OnArea(const QRect& frame, const QRect& area, bool resizable);

// The window is kept whole on the work area of the monitor it stands on, from
// where it is (every window is, once it shows: WindowFit).
void Keep(QWidget* window);
// A window maximised, full screen or minimised, as far as the window or the
// window manager (which gives the size of a state before the window hears
// of it) knows: the window manager places it.
bool IsPlacedByTheSystem(const QWidget& window);

// The frame takes `frame` (kept on the work area of the monitor that holds
// most of it).
void SetFrame(QWidget* window, const QRect& frame);
// The window takes `state` (maximised, full screen) once the window manager
// has framed it where it was placed: un-maximised, it comes back there.
void TakeStateOnceFramed(QWidget* window, Qt::WindowState state);
// The frame fills the work area of the window's monitor (WorkAreaOf).
void FillWorkArea(QWidget* window);
// The frame's top left at `position`, its size unchanged (kept on the work area).
void MoveFrameTo(QWidget* window, const QPoint& position);
// The frame centred on the frame of `owner`'s window, or, without an owner,
// on the work area of the monitor of the window it is opened from (reckoned
// again when it first shows, once its owner is known); `raise` pixels above
// that centre.
void CentreOn(QWidget* window, const QWidget* owner, int raise = 0);
// Windows of one kind cascade: the frame 300 twips right of and below that of
// `previous`; without one, centred as CentreOn without an owner, `raise`
// pixels high.
void CascadeFrom(QWidget* window, const QWidget* previous, int raise = 0);
// A borderless window covers the whole monitor of the window it is opened
// from (of its own monitor without one), above the panels: it stands there in
// the full-screen state, which the window manager keeps over the monitor.
void CoverMonitor(QWidget* window);

// Tests: what the window manager draws around every window, in place of
// what the platform reports (offscreen windows have no frame); zero margins
// give the platform's back.
void SetFrameMarginsForTest(const QMargins& margins);

}  // namespace Common::WindowPlace
