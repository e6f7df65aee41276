#include "platform/DesktopWorkArea.h"

#include <QGuiApplication>
#include <QScreen>

namespace Platform::DesktopWorkArea {

namespace {

QRect& TestPixels() {
  static QRect pixels;
  return pixels;
}

}  // namespace

QRect Pixels() {
  if (!TestPixels().isEmpty()) return TestPixels();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

void SetPixelsForTest(const QRect& pixels) {
  TestPixels() = pixels;
}

}  // namespace Platform::DesktopWorkArea
