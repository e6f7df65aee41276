/*
 * Talks to the X server over an xcb connection of its own. Enter and Leave send client messages to
 * the root window and get no answer, so a caller learns what became of a request by reading the
 * window afterwards; SettledFrame does so by polling Frame until it stops changing. The reading
 * methods wait for the server's reply, copy what they need into Qt values and release the reply
 * with std::free, as xcb leaves it to its caller.
 */
#include "support/WindowManagerRequests.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "support/EventLoopWait.h"

namespace TestSupport {

namespace {

// The source of a request: a pager or task bar, which the manager obeys as
// it obeys the user.
constexpr uint32_t kFromPager = 2;
constexpr uint32_t kIconicState = 3;
constexpr uint32_t kRemove = 0;
constexpr uint32_t kAdd = 1;

}  // namespace

WindowManagerRequests::WindowManagerRequests(const QString& display)
    : connection_(xcb_connect(display.isEmpty() ? nullptr : display.toLatin1().constData(), nullptr)) {
  // xcb_connect returns an object even when it fails, so the error is asked for before the setup
  // is read. Without a connection root_ stays 0.
  if (IsConnected()) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

WindowManagerRequests::~WindowManagerRequests() {
  xcb_disconnect(connection_);
}

bool WindowManagerRequests::IsConnected() const {
  return xcb_connection_has_error(connection_) == 0;
}

bool WindowManagerRequests::ManagerRuns() const {
  return IsConnected() && !Cardinals(root_, "_NET_SUPPORTING_WM_CHECK", 1).isEmpty() &&
         !WorkArea().isEmpty();
}

// _NET_WORKAREA: x, y, width and height on each desktop, the first the
// one shown.
QRect WindowManagerRequests::WorkArea() const {
  if (!IsConnected()) return {};
  const QList<uint32_t> area = Cardinals(root_, "_NET_WORKAREA", 4);
  return area.isEmpty() ? QRect() : QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

xcb_atom_t WindowManagerRequests::Atom(const char* name) const {
  // The 0 lets the server create an atom for a name it does not know yet, so XCB_ATOM_NONE is left
  // for a failed request.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

QList<uint32_t> WindowManagerRequests::Cardinals(xcb_window_t window, const char* property,
                                                 uint32_t count) const {
  // Any type is accepted, because _NET_SUPPORTING_WM_CHECK holds a window and the other properties
  // hold cardinals. The length is asked for in units of 32 bits, so a longer property is cut to
  // its first `count` numbers.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, Atom(property), XCB_ATOM_ANY, 0, count),
      nullptr);
  QList<uint32_t> values;
  // All or nothing: for a count of 4 the reply must hold 16 bytes of 32-bit items. A property that
  // is absent, shorter or of another width gives an empty list, so callers may index up to `count`
  // once they have checked for empty.
  if (reply != nullptr && reply->format == 32 &&
      xcb_get_property_value_length(reply) >= int(count * sizeof(uint32_t))) {
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    values = QList<uint32_t>(value, value + count);
  }
  std::free(reply);
  return values;
}

// Left, right, top, bottom.
std::optional<QMargins> WindowManagerRequests::FrameExtents(xcb_window_t window) const {
  const QList<uint32_t> sides = Cardinals(window, "_NET_FRAME_EXTENTS", 4);
  if (sides.isEmpty()) return std::nullopt;
  // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4 becomes
  // left 1, top 30, right 2, bottom 4.
  return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

void WindowManagerRequests::SendToRoot(WId window, xcb_atom_t type,
                                       const std::array<uint32_t, 4>& data) {
  // Zeroed first, since the message has room for five numbers and `data` fills four.
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = xcb_window_t(window);
  event.type = type;
  std::copy(data.begin(), data.end(), event.data.data32);
  // These masks bring the message to the window manager, which listens for substructure
  // redirection on the root; the window concerned is named inside the event.
  xcb_send_event(connection_, 0, root_,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  // No reply is awaited here, so without the flush the request could stay in xcb's buffer.
  xcb_flush(connection_);
}

// _NET_WM_STATE: the action, one or two states, the source; WM_CHANGE_STATE:
// the state asked for; _NET_ACTIVE_WINDOW: the source, the time (now).
void WindowManagerRequests::Enter(WId window, State state) {
  const xcb_atom_t netState = Atom("_NET_WM_STATE");
  switch (state) {
    case State::Maximised:
      // Both directions go in one message, so that the manager can treat them as a single change.
      SendToRoot(window, netState,
                 {kAdd, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kFromPager});
      break;
    case State::FullScreen:
      SendToRoot(window, netState, {kAdd, Atom("_NET_WM_STATE_FULLSCREEN"), 0, kFromPager});
      break;
    case State::Minimised:
      SendToRoot(window, Atom("WM_CHANGE_STATE"), {kIconicState, 0, 0, 0});
      break;
  }
}

void WindowManagerRequests::Leave(WId window, State state) {
  const xcb_atom_t netState = Atom("_NET_WM_STATE");
  switch (state) {
    case State::Maximised:
      SendToRoot(window, netState,
                 {kRemove, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                  kFromPager});
      break;
    case State::FullScreen:
      SendToRoot(window, netState, {kRemove, Atom("_NET_WM_STATE_FULLSCREEN"), 0, kFromPager});
      break;
    case State::Minimised:
      SendToRoot(window, Atom("_NET_ACTIVE_WINDOW"), {kFromPager, XCB_CURRENT_TIME, 0, 0});
      break;
  }
}

QRect WindowManagerRequests::Frame(WId window) const {
  const auto id = xcb_window_t(window);
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, id), nullptr);
  // Viewable means that the window and its ancestors are all mapped, so a window inside a hidden
  // parent counts as not shown.
  const bool shown = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  if (!shown) return {};
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr);
  // The geometry's own x and y are relative to the parent, which may be a frame window of the
  // manager, so the window's corner is translated to the root instead.
  xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, id, root_, 0, 0), nullptr);
  QRect frame;
  if (geometry != nullptr && place != nullptr)
    frame = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
  std::free(geometry);
  std::free(place);
  // The margins grow the rectangle outwards: a window at 101,130 of 800 x 600 with left 1, right
  // 1, top 30 and bottom 1 gives a frame at 100,100 of 802 x 631. Without extents the window's own
  // rectangle is returned.
  if (const std::optional<QMargins> extents = FrameExtents(id)) frame += *extents;
  return frame;
}

bool WindowManagerRequests::IsFramed(WId window) const {
  return FrameExtents(xcb_window_t(window)).has_value();
}

QRect WindowManagerRequests::SettledFrame(WId window) const {
  QRect last = Frame(window);
  QElapsedTimer still;
  still.start();
  // Each change starts the 400 ms again: if the last one is seen after 350 ms, the wait lasts
  // until at least 750 ms. The result of WaitFor is not used, so the last frame seen is returned
  // even if the wait gives up. An empty frame that stays empty counts as settled too.
  WaitFor([&] {
    const QRect now = Frame(window);
    if (now != last) {
      last = now;
      still.restart();
    }
    return still.elapsed() >= 400;
  });
  return last;
}

}  // namespace TestSupport
