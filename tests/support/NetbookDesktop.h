#pragma once

#include <QAbstractButton>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "common/WindowFit.h"
#include "common/WindowPlace.h"
#include "platform/DesktopWorkArea.h"
#include "support/CutTexts.h"

namespace TestSupport {

// A netbook's desktop for the windows a test opens while it lives: one
// monitor of 1024 x 600 whose panel at the foot leaves a work area of
// 1024 x 570, and a window manager that draws a title bar of 20 pixels,
// borders of 2 and a handle of 5 at the foot around every window (openbox
// draws borders of 1, which the offscreen platform would move off the
// screen's left edge). The desktop the test had comes back when it goes.
class NetbookDesktop {
 public:
  NetbookDesktop() : before_(Platform::DesktopWorkArea::Monitors()) {
    Platform::DesktopWorkArea::SetMonitorsForTest({{kScreen, kWorkArea}});
    Common::WindowPlace::SetFrameMarginsForTest(kFrame);
  }
  ~NetbookDesktop() {
    Common::WindowPlace::SetFrameMarginsForTest(QMargins());
    Platform::DesktopWorkArea::SetMonitorsForTest(before_);
  }
  NetbookDesktop(const NetbookDesktop&) = delete;
  NetbookDesktop& operator=(const NetbookDesktop&) = delete;

  // The window's frame is no larger than the work area (a window manager
  // places such a window whole on it).
  static bool Fits(const QWidget& window) {
    const QSize frame = Common::WindowPlace::Frame(window).size();
    return frame.width() <= kWorkArea.width() && frame.height() <= kWorkArea.height();
  }
  // The window's frame lies whole on the work area.
  static bool HoldsWhole(const QWidget& window) {
    return kWorkArea.contains(Common::WindowPlace::Frame(window));
  }
  // A user can reach the whole of `widget`: it lies inside the window, or
  // inside the content the window scrolls (a grid or list scrolls its own).
  static bool InReach(const QWidget& window, const QWidget& widget) {
    const QWidget* scrolled = Common::WindowFit::ScrolledContent(window);
    const QWidget& room =
        scrolled != nullptr && scrolled->isAncestorOf(&widget) ? *scrolled : window;
    return InScrollArea(widget, room) ||
           room.rect().contains(QRect(widget.mapTo(&room, QPoint(0, 0)), widget.size()));
  }
  // The buttons the window shows that a user cannot reach whole.
  static QStringList UnreachableButtons(const QWidget& window) {
    QStringList unreachable;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
      if (button->isVisibleTo(&window) && !InReach(window, *button))
        unreachable << button->objectName() + QLatin1Char(' ') + button->text();
    return unreachable;
  }

  static constexpr QRect kScreen{0, 0, 1024, 600};
  static constexpr QRect kWorkArea{0, 0, 1024, 570};
  static constexpr QMargins kFrame{2, 20, 2, 5};

 private:
  QList<Platform::DesktopWorkArea::Monitor> before_;
};

}  // namespace TestSupport
