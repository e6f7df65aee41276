#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWindow>
#include <array>
#include <optional>
#include <xcb/xcb.h>

namespace TestSupport {

// What a user asks of the window manager for a window (by its title bar, its
// buttons or a task bar), sent to the manager as a pager or a task bar sends
// it, and what the manager then made of the window; over a connection of its
// own to the display (that of the platform's windows, DISPLAY, when none is
// named).
class WindowManagerRequests {
 public:
  enum class State { Maximised, FullScreen, Minimised };

  explicit WindowManagerRequests(const QString& display = QString());
  ~WindowManagerRequests();
  WindowManagerRequests(const WindowManagerRequests&) = delete;
  WindowManagerRequests& operator=(const WindowManagerRequests&) = delete;

  bool IsConnected() const;
  // A window manager runs: it names its check window on the root and has
  // published the work area.
  bool ManagerRuns() const;
  // The work area the manager publishes for windows; empty before it does.
  QRect WorkArea() const;

  // The window is put in `state`, or taken out of it (a minimised one is
  // activated, as a task bar's button does).
  void Enter(WId window, State state);
  void Leave(WId window, State state);

  // The frame the manager draws around the window, on the desktop; empty
  // while the window is not shown (minimised, or not mapped yet).
  QRect Frame(WId window) const;
  // The manager has told the window the frame it draws around it (which it
  // may do only after mapping it).
  bool IsFramed(WId window) const;
  // The frame once the manager is done with the window: the same for 400 ms,
  // the events of this process handled meanwhile.
  QRect SettledFrame(WId window) const;

 private:
  xcb_atom_t Atom(const char* name) const;
  // The first `count` numbers of the window's property, empty when it has
  // fewer.
  QList<uint32_t> Cardinals(xcb_window_t window, const char* property, uint32_t count) const;
  // _NET_FRAME_EXTENTS.
  std::optional<QMargins> FrameExtents(xcb_window_t window) const;
  void SendToRoot(WId window, xcb_atom_t type, const std::array<uint32_t, 4>& data);

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

}  // namespace TestSupport
