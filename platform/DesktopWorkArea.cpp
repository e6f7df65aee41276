#include "platform/DesktopWorkArea.h"

#include <QGuiApplication>
#include <QScreen>

namespace Platform::DesktopWorkArea {

namespace {

QList<Monitor>& TestMonitors() {
  static QList<Monitor> monitors;
  return monitors;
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
  monitors.append({primary->geometry(), primary->availableGeometry()});
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) monitors.append({screen->geometry(), screen->availableGeometry()});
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
