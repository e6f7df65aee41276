/*
 * Adds the skip-task-bar and skip-pager states to a window through its X11 state property. A
 * hidden window gets the atoms written straight into the property; for a visible one the window
 * manager is asked to change it. Without an X11 connection the window is left untouched.
 */
#include "platform/TaskBar.h"

#include <QWidget>

#include "platform/X11Connection.h"

namespace Platform::TaskBar {

void LeaveOut(QWidget& window) {
  xcb_connection_t* connection = X11Connection::Get();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = X11Connection::Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skip[] = {X11Connection::Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                             X11Connection::Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  if (!window.isVisible()) {
    // Read and kept by Qt when it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, skip);
  } else {
    // A window on show asks the window manager.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = state;
    event.data.data32[0] = 1;  // add
    event.data.data32[1] = skip[0];
    event.data.data32[2] = skip[1];
    event.data.data32[3] = 1;  // from an application
    // The request goes to the root window, where the window manager receives it through the
    // substructure masks.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
  }
  // xcb buffers requests, so without the flush either route could wait unsent.
  xcb_flush(connection);
}

}  // namespace Platform::TaskBar
