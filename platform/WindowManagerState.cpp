#include "platform/WindowManagerState.h"

#include <QWidget>
#include <cstdlib>

#include "platform/X11Connection.h"

namespace Platform::WindowManagerState {

namespace {

// Under X11 the window's _NET_WM_STATE, read from the server now.
Qt::WindowStates FromX11(xcb_connection_t* connection, xcb_window_t window) {
  using X11Connection::Atom;
  const xcb_get_property_cookie_t cookie = xcb_get_property(
      connection, 0, window, Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  Qt::WindowStates states;
  if (reply != nullptr && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    const xcb_atom_t vertical = Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_atom_t fullScreen = Atom(connection, "_NET_WM_STATE_FULLSCREEN");
    const xcb_atom_t hidden = Atom(connection, "_NET_WM_STATE_HIDDEN");
    bool tall = false;
    bool wide = false;
    for (int i = 0; i < count; ++i) {
      tall = tall || atoms[i] == vertical;
      wide = wide || atoms[i] == horizontal;
      if (atoms[i] == fullScreen) states |= Qt::WindowFullScreen;
      if (atoms[i] == hidden) states |= Qt::WindowMinimized;
    }
    if (tall && wide) states |= Qt::WindowMaximized;
  }
  std::free(reply);
  return states;
}

}  // namespace

Qt::WindowStates Now(const QWidget& window) {
  Qt::WindowStates states = window.windowState() & ~Qt::WindowActive;
  xcb_connection_t* connection = X11Connection::Get();
  if (connection != nullptr && window.windowHandle() != nullptr)
    states |= FromX11(connection, static_cast<xcb_window_t>(window.winId()));
  return states;
}

}  // namespace Platform::WindowManagerState
