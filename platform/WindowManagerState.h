#pragma once

#include <QMargins>
#include <Qt>
#include <functional>
#include <optional>

class QWidget;

namespace Platform::WindowManagerState {

// The state the window stands in as the window manager holds it at this
// moment (maximised, full screen, minimised), asked of it at once, with the
// state Qt knows of: the window manager gives a window the size of a new
// state before the window hears of the state, so a size that comes in can be
// told from one the user gave the window in the normal state. Qt's state
// alone where the platform cannot be asked (offscreen).
Qt::WindowStates Now(const QWidget& window);

// What the window manager draws around the window (title bar, borders) as it
// publishes it at this moment (under X11 the window's _NET_FRAME_EXTENTS,
// read at once: the platform keeps the frame it found until the window is
// next configured, and a manager may publish the frame only after it mapped
// the window); nullopt where the manager has published none or cannot be
// asked.
std::optional<QMargins> FrameMargins(const QWidget& window);
// The window manager publishes the frames it draws (under X11 it names
// _NET_FRAME_EXTENTS among what it supports), if only after it mapped a
// window.
bool PublishesFrames();

// Calls `published` each time the window manager publishes a frame for
// `window` (a change of _NET_FRAME_EXTENTS), while `window` lives; never
// where the platform cannot tell.
void OnFramePublished(QWidget* window, std::function<void()> published);

// Where the window manager removes the shown `window`'s whole list of states
// instead of emptying it (fluxbox, as the window leaves full screen), Qt does
// not hear of it and keeps the window maximised or full screen: from now on
// such a removal takes those states off the window in Qt too.
void FollowRemovedStates(QWidget* window);

}  // namespace Platform::WindowManagerState
