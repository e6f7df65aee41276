#include "platform/DesktopWorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "platform/X11Connection.h"

namespace Platform::DesktopWorkArea {

namespace {

QList<Monitor>& TestMonitors() {
  static QList<Monitor> monitors;
  return monitors;
}

// The work area the window manager publishes for the desktop shown (under
// X11 _NET_WORKAREA, one rectangle over every monitor); none elsewhere.
QRect PublishedWorkArea() {
  xcb_connection_t* connection = X11Connection::Get();
  if (connection == nullptr) return {};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const auto read = [connection, root](const char* name, uint32_t length) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, root, X11Connection::Atom(connection, name), XCB_ATOM_CARDINAL, 0, length);
    return xcb_get_property_reply(connection, cookie, nullptr);
  };
  xcb_get_property_reply_t* desktop = read("_NET_CURRENT_DESKTOP", 1);
  const uint32_t shown = desktop != nullptr && xcb_get_property_value_length(desktop) == 4
                             ? *static_cast<const uint32_t*>(xcb_get_property_value(desktop))
                             : 0;
  std::free(desktop);
  xcb_get_property_reply_t* areas = read("_NET_WORKAREA", 4 * (shown + 1));
  QRect area;
  if (areas != nullptr && uint32_t(xcb_get_property_value_length(areas)) >= 16 * (shown + 1)) {
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(areas)) + 4 * shown;
    area = QRect(int(values[0]), int(values[1]), int(values[2]), int(values[3]));
  }
  std::free(areas);
  return area;
}

// Qt takes a screen's available geometry from the window manager's work area
// only while there is one screen, and with more gives each its whole: the
// published work area is laid on each of them here, so that no window opens
// under a panel or the band the manager keeps free.
// The published work area counts the server's pixels; a screen keeps its
// corner there and counts its own size in pixels of its scale.
QRect WorkAreaOf(const QScreen& screen, const QRect& published) {
  const QRect available = screen.availableGeometry();
  if (published.isEmpty() || available != screen.geometry()) return available;
  const qreal scale = screen.devicePixelRatio();
  const QPoint corner = available.topLeft();
  const QRect native(corner, available.size() * scale);
  const QRect laid = native.intersected(published);
  if (laid.isEmpty()) return available;
  return QRect(corner + (laid.topLeft() - corner) / scale, laid.size() / scale);
}

qint64 Overlap(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

}  // namespace

QList<Monitor> Monitors() {
  if (!TestMonitors().isEmpty()) return TestMonitors();
  QList<Monitor> monitors;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return monitors;
  const QRect published = QGuiApplication::screens().size() > 1 ? PublishedWorkArea() : QRect();
  monitors.append({primary->geometry(), WorkAreaOf(*primary, published)});
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) monitors.append({screen->geometry(), WorkAreaOf(*screen, published)});
  return monitors;
}

Monitor Primary() {
  const QList<Monitor> monitors = Monitors();
  return monitors.isEmpty() ? Monitor{} : monitors.first();
}

std::optional<Monitor> Holding(const QRect& rect) {
  std::optional<Monitor> holding;
  qint64 most = 0;
  for (const Monitor& monitor : Monitors()) {
    const qint64 held = Overlap(rect, monitor.geometry);
    if (held > most) {
      most = held;
      holding = monitor;
    }
  }
  return holding;
}

QRect Pixels() {
  return Primary().workArea;
}

void SetMonitorsForTest(const QList<Monitor>& monitors) {
  TestMonitors() = monitors;
}

void SetPixelsForTest(const QRect& pixels) {
  SetMonitorsForTest(pixels.isEmpty() ? QList<Monitor>() : QList<Monitor>{{pixels, pixels}});
}

}  // namespace Platform::DesktopWorkArea
