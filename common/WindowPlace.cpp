#include "common/WindowPlace.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "common/frmTwips.h"
#include "platform/DesktopWorkArea.h"
#include "platform/WindowManagerState.h"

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

// Shown on the screen by the window manager, inside its frame.
bool IsMapped(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return window.isVisible() && handle != nullptr && handle->isExposed();
}

// The window manager has told the frame it draws around the mapped window
// (some tell it only a moment after mapping it): a frameless window has
// none, and where the manager tells no frames the platform's look is all
// there is.
bool IsFrameKnown(const QWidget& window) {
  if (window.windowFlags() & Qt::FramelessWindowHint) return true;
  if (!Platform::WindowManagerState::PublishesFrames()) return true;
  const std::optional<QMargins> published = Platform::WindowManagerState::FrameMargins(window);
  return published && !published->isNull();
}

// Where a window wants its frame, reckoned from its frame's size.
using Intent = std::function<QRect(const QWidget& window, const QSize& frameSize)>;

// Keeps one window whole on the work area of the monitor it stands on: when
// it grows, and when it first shows (its owner known by then) and when the
// window manager first maps it, framed, when the place it was given
// (centred, at a point, filling the area) is reckoned again for its whole
// frame. From then on a move is the user's and is left alone, and so is a
// size the window manager gives (maximised, restored, dragged): it comes
// before the window learns of the new state, with the frame of the old one,
// and answering it would ask the window manager for that size as the one to
// restore.
class WorkAreaKeeper : public QObject {
 public:
  explicit WorkAreaKeeper(QWidget* window)
      : QObject(window), window_(window), shown_(window->isVisible()) {
    setObjectName(QLatin1String(kName));
    window->installEventFilter(this);
  }

  // Known by its name: the class has no meta-object of its own to cast by.
  static WorkAreaKeeper* Find(const QWidget& window) {
    QObject* kept = window.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    return static_cast<WorkAreaKeeper*>(kept);
  }
  static WorkAreaKeeper* On(QWidget* window) {
    WorkAreaKeeper* kept = Find(*window);
    return kept != nullptr ? kept : new WorkAreaKeeper(window);
  }

  const QWidget* Opener() const { return opener_; }
  void TakeStateOnceFramed(Qt::WindowState state) {
    stateOnceFramed_ = state;
    if (framed_) TakeState();
  }
  void SetOpener(const QWidget* opener) { opener_ = opener; }

  void Place(Intent intent) {
    intent_ = std::move(intent);
    framed_ = IsMapped(*window_);
    Reckon();
  }

  void Keep() {
    if (keeping_ || window_ == nullptr || IsPlacedByTheSystem(*window_)) return;
    const QMargins margins = FrameMargins(*window_);
    Apply(window_->geometry().marginsAdded(margins), margins);
  }

  // Mapped at last, its frame told: the place it was given is reckoned for
  // the whole frame, once.
  void Framed() {
    if (framed_ || window_ == nullptr || !IsMapped(*window_) || !IsFrameKnown(*window_)) return;
    framed_ = true;
    // Reckoned again only where the frame differs from the one it was placed
    // with: what the program did to the window since stays.
    if (intent_ && !keeping_ && !IsPlacedByTheSystem(*window_) &&
        FrameMargins(*window_) != reckonedWith_)
      Reckon();
    else
      Keep();
    TakeState();
  }

  // The whole monitor, in the full-screen state: the window stands on the
  // monitor, then asks for the state, and the window manager covers the
  // monitor the window stands on.
  void Cover() {
    const QWidget* from = OpenedFrom(*window_);
    const QRect reference = Frame(from != nullptr ? *from : *window_);
    const QRect whole = Platform::DesktopWorkArea::Holding(reference)
                            .value_or(Platform::DesktopWorkArea::Primary())
                            .geometry;
    if (whole.isEmpty()) return;
    intent_ = {};
    const QScopedValueRollback guard(keeping_, true);
    window_->setGeometry(whole);
    window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (window_ != nullptr && watched == window_->windowHandle()) {
      if (event->type() == QEvent::Expose) Framed();
      return false;
    }
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Resize:
        if (!framed_ || !event->spontaneous()) Keep();
        break;
      case QEvent::Show:
        // The window manager maps the window after this: its exposure says
        // so, and it may tell the frame later still.
        if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
        if (!shown_) {
          shown_ = true;
          Platform::WindowManagerState::OnFramePublished(window_, [this] { Framed(); });
          Platform::WindowManagerState::FollowRemovedStates(window_);
          if (intent_ && !IsPlacedByTheSystem(*window_)) Reckon();
        }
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

  void Reckon() {
    reckonedWith_ = FrameMargins(*window_);
    Apply(intent_(*window_, window_->geometry().marginsAdded(reckonedWith_).size()), reckonedWith_);
  }

  void TakeState() {
    if (stateOnceFramed_ == Qt::WindowNoState) return;
    const Qt::WindowState state = std::exchange(stateOnceFramed_, Qt::WindowNoState);
    window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | state);
  }

  // The frame at `frame`, kept on the work area, reckoned with one look at
  // the window manager's frame (`margins`: it may tell it meanwhile); before
  // the window shows, the window itself stands there, placed again once framed.
  void Apply(const QRect& frame, const QMargins& margins) {
    const QRect area = WorkAreaAt(frame);
    const QRect kept = area.isEmpty() ? frame : OnArea(frame, area, IsResizable(*window_));
    if (kept == window_->geometry().marginsAdded(margins)) return;
    const QScopedValueRollback guard(keeping_, true);
    window_->setGeometry(kept.marginsRemoved(margins));
  }

  QPointer<QWidget> window_;
  QPointer<const QWidget> opener_;
  Intent intent_;
  Qt::WindowState stateOnceFramed_ = Qt::WindowNoState;
  // The frame the place was last reckoned for.
  QMargins reckonedWith_;
  bool framed_ = false;
  bool keeping_ = false;
  bool shown_;
};

void Place(QWidget* window, Intent intent) {
  if (window != nullptr) WorkAreaKeeper::On(window)->Place(std::move(intent));
}

}  // namespace

bool IsPlacedByTheSystem(const QWidget& window) {
  return (Platform::WindowManagerState::Now(window) &
          (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

void Keep(QWidget* window) {
  if (window != nullptr) WorkAreaKeeper::On(window);
}

QRect WorkArea() {
  return Platform::DesktopWorkArea::Pixels();
}

QRect WorkAreaAt(const QRect& frame) {
  return Platform::DesktopWorkArea::Holding(frame)
      .value_or(Platform::DesktopWorkArea::Primary())
      .workArea;
}

QRect WorkAreaOf(const QWidget& window) {
  if (window.isVisible() || window.testAttribute(Qt::WA_Moved)) return WorkAreaAt(Frame(window));
  const QWidget* from = OpenedFrom(window);
  return from != nullptr ? WorkAreaAt(Frame(*from)) : WorkArea();
}

const QWidget* OpenedFrom(const QWidget& window) {
  if (const QWidget* owner = window.parentWidget()) return owner->window();
  if (const WorkAreaKeeper* keeper = WorkAreaKeeper::Find(window); keeper && keeper->Opener())
    return keeper->Opener();
  const QWidget* active = QApplication::activeWindow();
  return active != nullptr && active != &window && !window.isAncestorOf(active) ? active : nullptr;
}

void SetOpener(QWidget* window, const QWidget* opener) {
  if (window != nullptr) WorkAreaKeeper::On(window)->SetOpener(opener);
}

QMargins FrameMargins(const QWidget& window) {
  if (TestMargins() != QMargins()) return TestMargins();
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr || !window.isVisible()) return QMargins();
  // Where the window manager publishes the frames it draws, its word, asked
  // at once: the platform renews its own copy only when the window is next
  // configured, and one taken before the manager framed the window is empty.
  return Platform::WindowManagerState::FrameMargins(window).value_or(handle->frameMargins());
}

QRect Frame(const QWidget& window) {
  return window.geometry().marginsAdded(FrameMargins(window));
}

QSize LargestSize(const QWidget& window) {
  const QRect area = WorkAreaOf(window);
  if (area.isEmpty()) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  QMargins margins = FrameMargins(window);
  // Before it shows, the frame the same window manager drew around the
  // window it is opened from.
  if (margins.isNull() && !window.isVisible() &&
      !(window.windowFlags() & Qt::FramelessWindowHint)) {
    if (const QWidget* from = OpenedFrom(window)) margins = FrameMargins(*from);
  }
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
  Place(window, [frame](const QWidget&, const QSize&) { return frame; });
}

void TakeStateOnceFramed(QWidget* window, Qt::WindowState state) {
  if (window != nullptr) WorkAreaKeeper::On(window)->TakeStateOnceFramed(state);
}

void FillWorkArea(QWidget* window) {
  Place(window, [](const QWidget& placed, const QSize&) { return WorkAreaOf(placed); });
}

void MoveFrameTo(QWidget* window, const QPoint& position) {
  Place(window, [position](const QWidget&, const QSize& size) { return QRect(position, size); });
}

void CentreOn(QWidget* window, const QWidget* owner, int raise) {
  const QPointer<const QWidget> around = owner != nullptr ? owner->window() : nullptr;
  const bool onOwner = owner != nullptr;
  Place(window, [around, onOwner, raise](const QWidget& placed, const QSize& size) {
    QRect frame(QPoint(), size);
    QRect centre = WorkArea();
    if (onOwner) {
      if (around) centre = Frame(*around);
    } else if (const QWidget* from = OpenedFrom(placed)) {
      centre = WorkAreaAt(Frame(*from));
    }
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

void CoverMonitor(QWidget* window) {
  if (window != nullptr) WorkAreaKeeper::On(window)->Cover();
}

void SetFrameMarginsForTest(const QMargins& margins) {
  TestMargins() = margins;
}

}  // namespace Common::WindowPlace
