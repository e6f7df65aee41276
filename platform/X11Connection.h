#pragma once

#include <xcb/xcb.h>

// The X11 connection of the application's windows, for what Qt does not
// reach: inside the platform layer only.
namespace Platform::X11Connection {

// The connection of Qt's own windows; nullptr on another platform (offscreen,
// Wayland).
xcb_connection_t* Get();
// The atom of `name` on `connection`; XCB_ATOM_NONE when the server has none.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

}  // namespace Platform::X11Connection
