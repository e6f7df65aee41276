/*
 * Borrows the xcb connection Qt holds and resolves atom names on it, keeping found ids in a cache
 * tied to one connection.
 */
#include "platform/X11Connection.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <cstdlib>
#include <cstring>

namespace Platform::X11Connection {

xcb_connection_t* Get() {
  // qGuiApp is null until the application object exists.
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // An atom stays the same for the life of the server: asked once.
  static QHash<QByteArray, xcb_atom_t> known;
  static xcb_connection_t* knownOn = nullptr;
  // Atom ids are the server's own, so another connection must not see the old ones.
  if (knownOn != connection) {
    known.clear();
    knownOn = connection;
  }
  if (const auto found = known.constFind(QByteArray(name)); found != known.cend()) return *found;
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  // With only_if_exists 0 the server creates missing names, so XCB_ATOM_NONE means a failed
  // request; left uncached, it is retried next call.
  if (atom != XCB_ATOM_NONE) known.insert(QByteArray(name), atom);
  return atom;
}

}  // namespace Platform::X11Connection
