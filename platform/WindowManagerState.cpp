/*
 * Reads window states and frame sizes straight from the X11 server and reports changes to them.
 * The queries each make a blocking round trip, so they return what the server holds now and not
 * what Qt last heard. The change reports share one native event filter, which picks property
 * events out of Qt's event stream and calls the watchers registered for that window and kind of
 * change. Without an X11 connection the queries fall back to Qt's state, no value or false, and
 * nothing is registered.
 */
#include "platform/WindowManagerState.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "platform/X11Connection.h"

namespace Platform::WindowManagerState {

namespace {

// Under X11 the window's _NET_WM_STATE, read from the server now.
Qt::WindowStates FromX11(xcb_connection_t* connection, xcb_window_t window) {
  using X11Connection::Atom;
  // The 0 after the connection leaves the property in place. The length counts 32-bit units, so at
  // most 64 atoms are read.
  const xcb_get_property_cookie_t cookie = xcb_get_property(
      connection, 0, window, Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  Qt::WindowStates states;
  // A failed request gives no reply, and a missing property gives a reply of format 0; both leave
  // the states empty.
  if (reply != nullptr && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes and an atom takes four: 12 bytes are 3 atoms.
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
    // Half maximised is no normal frame either (fluxbox restores one half,
    // then the other).
    if (tall || wide) states |= Qt::WindowMaximized;
  }
  // xcb hands replies over as malloc memory that the caller frees; free accepts nullptr, so a
  // failed request needs no branch.
  std::free(reply);
  return states;
}

// Under X11 the window is mapped and shows (not minimised, not withdrawn).
bool IsViewable(const QWidget& window) {
  xcb_connection_t* connection = X11Connection::Get();
  // winId() would create a native window where there is none, so the handle is checked first.
  if (connection == nullptr || window.windowHandle() == nullptr) return false;
  const xcb_get_window_attributes_cookie_t cookie =
      xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window.winId()));
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(connection, cookie, nullptr);
  // The server reports a window as viewable only if it and all its ancestors are mapped.
  const bool viewable = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(reply);
  return viewable;
}

// Hands each change of a window's published frame, and each removal of its
// list of states, to those who watch it.
class FramePublications : public QAbstractNativeEventFilter {
 public:
  // The filter is built and installed at the first registration, so the application object must
  // exist by then. It is never deleted and serves all later registrations.
  static FramePublications& Instance() {
    static FramePublications* instance = [] {
      auto* created = new FramePublications;
      QCoreApplication::instance()->installNativeEventFilter(created);
      return created;
    }();
    return *instance;
  }

  void Watch(QWidget* window, std::function<void()> published) {
    watchers_.append({window, std::move(published), false});
  }
  void WatchStatesRemoved(QWidget* window, std::function<void()> removed) {
    watchers_.append({window, std::move(removed), true});
  }

  // Returns false on each path, so Qt still handles the event itself; the filter only listens.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client; masking it off leaves the plain event type.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    xcb_connection_t* connection = X11Connection::Get();
    if (connection == nullptr) return false;
    const bool framed = change->atom == X11Connection::Atom(connection, "_NET_FRAME_EXTENTS");
    // Only deletion of the property counts. A list that is emptied or rewritten arrives as a new
    // value and is not passed on.
    const bool statesRemoved = change->atom == X11Connection::Atom(connection, "_NET_WM_STATE") &&
                               change->state == XCB_PROPERTY_DELETE;
    if (!framed && !statesRemoved) return false;
    // Watchers are never unregistered by hand; those whose window is gone are dropped here, at the
    // next event that matters.
    watchers_.removeIf([](const Watcher& watcher) { return watcher.window.isNull(); });
    // A copy: a call may add watchers.
    const QList<Watcher> watchers = watchers_;
    // The window is tested again for each watcher, because an earlier call in this loop may have
    // destroyed it. As one event names one atom, it is either a frame change or a removal, and the
    // flag selects the watchers of that kind.
    for (const Watcher& watcher : watchers)
      if (watcher.window && watcher.window->windowHandle() != nullptr &&
          static_cast<xcb_window_t>(watcher.window->winId()) == change->window &&
          watcher.statesRemoved == statesRemoved)
        watcher.call();
    return false;
  }

 private:
  struct Watcher {
    QPointer<QWidget> window;
    std::function<void()> call;
    // Called when the list of states is removed, else when a frame is published.
    bool statesRemoved;
  };
  QList<Watcher> watchers_;
};

}  // namespace

Qt::WindowStates Now(const QWidget& window) {
  // Being active is focus, not a state the window stands in, so it is masked out. The server's
  // states are then added to Qt's: if Qt still says normal while the server lists a maximised
  // half, the result is maximised.
  Qt::WindowStates states = window.windowState() & ~Qt::WindowActive;
  xcb_connection_t* connection = X11Connection::Get();
  if (connection != nullptr && window.windowHandle() != nullptr)
    states |= FromX11(connection, static_cast<xcb_window_t>(window.winId()));
  return states;
}

// Needs exactly four 32-bit values, 16 bytes, or there is no result. QMargins takes left, top,
// right, bottom, so the middle values swap: a published 1, 2, 24, 3 becomes QMargins(1, 24, 2, 3).
std::optional<QMargins> FrameMargins(const QWidget& window) {
  xcb_connection_t* connection = X11Connection::Get();
  if (connection == nullptr || window.windowHandle() == nullptr) return std::nullopt;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                       X11Connection::Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::optional<QMargins> margins;
  // Left, right, top, bottom.
  if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    margins = QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
  }
  std::free(reply);
  return margins;
}

bool PublishesFrames() {
  xcb_connection_t* connection = X11Connection::Get();
  if (connection == nullptr) return false;
  // The window manager lists what it supports on the root window; the first screen's root is
  // asked.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_get_property_cookie_t cookie = xcb_get_property(
      connection, 0, root, X11Connection::Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  bool publishes = false;
  if (reply != nullptr && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const xcb_atom_t extents = X11Connection::Atom(connection, "_NET_FRAME_EXTENTS");
    // find returns the end pointer when the atom is not in the list, so any other result means it
    // is supported.
    publishes = std::find(atoms, atoms + xcb_get_property_value_length(reply) / 4, extents) !=
                atoms + xcb_get_property_value_length(reply) / 4;
  }
  std::free(reply);
  return publishes;
}

void OnFramePublished(QWidget* window, std::function<void()> published) {
  if (window == nullptr || X11Connection::Get() == nullptr) return;
  FramePublications::Instance().Watch(window, std::move(published));
}

void FollowRemovedStates(QWidget* window) {
  if (window == nullptr || X11Connection::Get() == nullptr) return;
  // The callback holds a guarded pointer, which turns null when the window is destroyed, and does
  // not keep the window alive.
  QPointer<QWidget> watched(window);
  FramePublications::Instance().WatchStatesRemoved(window, [watched] {
    // A window that is hidden or withdrawn loses its states with its mapping:
    // it keeps the state it was left in.
    if (!watched || !watched->isVisible() || !IsViewable(*watched)) return;
    const Qt::WindowStates states = watched->windowState();
    // Only these two flags are taken off; others stay, so maximised and minimised together become
    // minimised alone.
    const Qt::WindowStates left = states & ~(Qt::WindowMaximized | Qt::WindowFullScreen);
    // Qt is told only of a real difference, so a removal that changes nothing sets no state.
    if (left != states) watched->setWindowState(left);
  });
}

}  // namespace Platform::WindowManagerState
