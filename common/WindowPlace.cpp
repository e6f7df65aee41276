#include "common/WindowPlace.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "common/frmTwips.h"
#include "platform/DesktopWorkArea.h"

namespace Common::WindowPlace {

namespace {

constexpr int kCascadeStepTwips = 300;

QMargins& TestMargins() {
  static QMargins margins;
  return margins;
}

bool IsResizable(const QWidget& window) {
  return window.minimumSize() != window.maximumSize();
}

bool IsPlacedByTheSystem(const QWidget& window) {
  return (window.windowState() &
          (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

// The window's frame at `frame`, as far as its frame is known: before it
// shows, the window itself stands there, and is placed again once framed.
void SetFrameGeometry(QWidget& window, const QRect& frame) {
  window.setGeometry(frame.marginsRemoved(FrameMargins(window)));
}

// Where a window wants its frame, reckoned from its frame's size.
using Intent = std::function<QRect(const QSize& frameSize)>;

// Keeps one window whole on the work area: when it grows, and when the
// window manager frames it after it shows, when the place it was given
// (centred, at a point, filling the area) is reckoned again for its whole
// frame. A move of a framed window is the user's and is left alone.
class WorkAreaKeeper : public QObject {
 public:
  explicit WorkAreaKeeper(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QLatin1String(kName));
    window->installEventFilter(this);
  }

  static WorkAreaKeeper* On(QWidget* window) {
    // Known by its name: the class has no meta-object of its own to cast by.
    QObject* kept = window->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    return kept != nullptr ? static_cast<WorkAreaKeeper*>(kept) : new WorkAreaKeeper(window);
  }

  void Place(Intent intent) {
    intent_ = std::move(intent);
    framed_ = FrameMargins(*window_) != QMargins();
    Apply(intent_(Frame(*window_).size()));
  }

  void Keep() {
    if (keeping_ || window_ == nullptr || IsPlacedByTheSystem(*window_)) return;
    const QRect frame = Frame(*window_);
    // Framed at last: the place it was given is reckoned for the whole frame.
    if (!framed_ && FrameMargins(*window_) != QMargins()) {
      framed_ = true;
      if (intent_) {
        Apply(intent_(frame.size()));
        return;
      }
    }
    Apply(frame);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Resize:
        Keep();
        break;
      case QEvent::Show:
        // The window manager frames the window once it is mapped, after this.
        QMetaObject::invokeMethod(
            this, [this] { Keep(); }, Qt::QueuedConnection);
        [[fallthrough]];
      case QEvent::Move:
      case QEvent::UpdateRequest:
        if (!framed_) Keep();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static constexpr char kName[] = "orvikWorkAreaKeeper";

  void Apply(const QRect& frame) {
    const QRect area = WorkArea();
    const QRect kept = area.isEmpty() ? frame : OnArea(frame, area, IsResizable(*window_));
    if (kept == Frame(*window_)) return;
    const QScopedValueRollback guard(keeping_, true);
    SetFrameGeometry(*window_, kept);
  }

  QPointer<QWidget> window_;
  Intent intent_;
  bool framed_ = false;
  bool keeping_ = false;
};

void Place(QWidget* window, Intent intent) {
  if (window != nullptr) WorkAreaKeeper::On(window)->Place(std::move(intent));
}

}  // namespace

QRect WorkArea() {
  return Platform::DesktopWorkArea::Pixels();
}

QMargins FrameMargins(const QWidget& window) {
  if (TestMargins() != QMargins()) return TestMargins();
  const QWindow* handle = window.windowHandle();
  return handle != nullptr && window.isVisible() ? handle->frameMargins() : QMargins();
}

QRect Frame(const QWidget& window) {
  return window.geometry().marginsAdded(FrameMargins(window));
}

QSize LargestSize(const QWidget& window) {
  const QRect area = WorkArea();
  if (area.isEmpty()) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QMargins margins = FrameMargins(window);
  return area.size().shrunkBy(margins).expandedTo(QSize(0, 0));
}

QRect OnArea(const QRect& frame, const QRect& area, bool resizable) {
  QRect kept = frame;
  if (resizable) kept.setSize(kept.size().boundedTo(area.size()));
  kept.moveRight(std::min(kept.right(), area.right()));
  kept.moveBottom(std::min(kept.bottom(), area.bottom()));
  kept.moveLeft(std::max(kept.left(), area.left()));
  kept.moveTop(std::max(kept.top(), area.top()));
  return kept;
}

void SetFrame(QWidget* window, const QRect& frame) {
  Place(window, [frame](const QSize&) { return frame; });
}

void FillWorkArea(QWidget* window) {
  Place(window, [](const QSize&) { return WorkArea(); });
}

void MoveFrameTo(QWidget* window, const QPoint& position) {
  Place(window, [position](const QSize& size) { return QRect(position, size); });
}

void CentreOn(QWidget* window, const QWidget* owner, int raise) {
  const QPointer<const QWidget> around = owner != nullptr ? owner->window() : nullptr;
  const bool onOwner = owner != nullptr;
  Place(window, [around, onOwner, raise](const QSize& size) {
    QRect frame(QPoint(), size);
    const QRect centre = onOwner && around ? Frame(*around) : WorkArea();
    frame.moveCenter(centre.center() - QPoint(0, raise));
    return frame;
  });
}

void CascadeFrom(QWidget* window, const QWidget* previous, int raise) {
  if (window == nullptr) return;
  if (previous == nullptr) {
    CentreOn(window, nullptr, raise);
    return;
  }
  const int step = frmTwips::ToPixels(kCascadeStepTwips);
  MoveFrameTo(window, Frame(*previous).topLeft() + QPoint(step, step));
}

void SetFrameMarginsForTest(const QMargins& margins) {
  TestMargins() = margins;
}

}  // namespace Common::WindowPlace
