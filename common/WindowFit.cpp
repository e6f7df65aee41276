#include "common/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QScrollArea>
#include <QSize>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "common/FlowDown.h"
#include "common/WindowPlace.h"

namespace Common::WindowFit {

namespace {

// What a window manager frames and a user moves: windows, dialogs and tool
// windows, not pop-ups, tool tips or splash screens.
bool IsFramedKind(const QWidget& widget) {
  if (!widget.isWindow()) return false;
  const Qt::WindowType type = widget.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// What its flow asked of a window beyond what the work area held.
constexpr char kHeldWidth[] = "orvikWindowFitHeldWidth";
constexpr char kHeldHeight[] = "orvikWindowFitHeldHeight";

int Bounded(QWidget& window, const char* held, int wanted, int bound) {
  window.setProperty(held, wanted > bound ? QVariant(wanted) : QVariant());
  return std::min(wanted, bound);
}

// The size a window was given: its fixed or least size, its layout's least,
// or the size it has (a window manager may have given it less).
QSize DesignSize(const QWidget& window) {
  return window.minimumSize().expandedTo(window.minimumSizeHint()).expandedTo(window.size());
}

// The least size a window's content takes: the window's fixed or least size,
// its layout's, or what its flow asked for.
QSize LeastSize(const QWidget& window) {
  const QSize held(window.property(kHeldWidth).toInt(), window.property(kHeldHeight).toInt());
  return window.minimumSize().expandedTo(window.minimumSizeHint()).expandedTo(held);
}

bool Holds(const QSize& room, const QSize& size) {
  return size.width() <= room.width() && size.height() <= room.height();
}

// Shows a window's content in a scroll area that fills the window: a main
// window's central panel, or a panel that takes over the window's controls
// and layout. A panel its code places keeps its size (and grows, through its
// flow, for what grows in it); a laid-out one takes the viewport's size down
// to its layout's least. The window takes what its work area holds of the
// whole; one that could be resized still can, up to the whole.
class WindowScroller : public QObject {
 public:
  // Known by its name: the class has no meta-object of its own to cast by.
  static WindowScroller* Of(const QWidget& window) {
    QObject* found = window.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    return static_cast<WindowScroller*>(found);
  }

  explicit WindowScroller(QWidget& window)
      : QObject(&window),
        window_(&window),
        resizable_(window.minimumSize() != window.maximumSize()),
        largest_(window.maximumSize()) {
    setObjectName(QLatin1String(kName));
    // The content takes the window's design; what its flow asked for beyond
    // that (held back by the work area), the flow gives it.
    const QSize design = DesignSize(window);
    QPointer<QWidget> focus = window.focusWidget();
    area_ = new QScrollArea(&window);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setFocusPolicy(Qt::NoFocus);
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->centralWidget()) {
      QWidget* central = main->centralWidget();
      // The bars stay outside.
      bars_ = window.size() - central->size();
      main->takeCentralWidget();
      area_->setWidget(central);
      main->setCentralWidget(area_);
      content_ = central;
    } else {
      content_ = new QWidget(&window);
      // The layout first, with what it lays out: it would let go of a widget
      // taken from its window.
      if (QLayout* layout = window.layout()) content_->setLayout(layout);
      const auto controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (QWidget* control : controls) {
        if (control == content_ || control == area_ || control->isWindow()) continue;
        const bool shown = !control->isHidden();
        control->setParent(content_);
        if (shown) control->show();
      }
      area_->setWidgetResizable(content_->layout() != nullptr);
      area_->setWidget(content_);
      auto* fill = new QVBoxLayout(&window);
      fill->setContentsMargins(0, 0, 0, 0);
      fill->addWidget(area_);
    }
    if (!area_->widgetResizable()) {
      content_->resize(design - bars_);
      // What the window's size cut of its controls shows now.
      FlowDown::Scrolled(&window, content_, bars_.height());
      content_->installEventFilter(this);
    }
    if (focus) focus->setFocus();
    Fit(WindowPlace::LargestSize(window));
  }

  QWidget* Content() const { return content_; }

  // The window takes what `room` holds of the whole content with the scroll
  // bars it needs there; one that may be resized takes that at least and the
  // whole at most, and is bounded anew by a new room (another monitor).
  void Fit(const QSize& room) {
    const QSize whole = bars_ + (area_->widgetResizable() ? content_->layout()->totalMinimumSize()
                                                            : content_->size());
    const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
    // A bar along one side takes room from the other.
    bool high = whole.height() > room.height();
    bool wide = whole.width() > room.width();
    if (high && !wide) wide = whole.width() + bar > room.width();
    if (wide && !high) high = whole.height() + bar > room.height();
    const QSize scrolled(whole.width() + (high ? bar : 0), whole.height() + (wide ? bar : 0));
    if (!resizable_) {
      window_->setFixedSize(scrolled.boundedTo(room));
      return;
    }
    window_->setMinimumSize(scrolled.boundedTo(room));
    // A laid-out content takes what room it is given.
    window_->setMaximumSize(area_->widgetResizable() ? largest_ : scrolled);
    if (room == room_) return;
    room_ = room;
    window_->resize(window_->size().boundedTo(room));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The content grew: the window may show more of it.
    if (watched == content_ && event->type() == QEvent::Resize && window_)
      Fit(WindowPlace::LargestSize(*window_));
    return false;
  }

 private:
  static constexpr char kName[] = "orvikWindowScroller";

  QPointer<QWidget> window_;
  // A window of a fixed size keeps one (and the frame the window manager
  // draws for it).
  bool resizable_;
  QSize largest_;
  QScrollArea* area_ = nullptr;
  QWidget* content_ = nullptr;
  // The menu, tool and status bars of a main window around its content.
  QSize bars_{0, 0};
  // The room the window was last bounded by.
  QSize room_;
};

void FitNow(QWidget* window) {
  if (window == nullptr || !window->isVisible() || WindowPlace::IsPlacedByTheSystem(*window))
    return;
  const QSize room = WindowPlace::LargestSize(*window);
  if (WindowScroller* scroller = WindowScroller::Of(*window)) {
    scroller->Fit(room);
    return;
  }
  if (!Holds(room, LeastSize(*window))) new WindowScroller(*window);
}

constexpr char kFitPending[] = "orvikWindowFitPending";

// Once the window has taken the move or resize (its layout laid out anew):
// the many moves of a drag ask once.
void FitLater(QWidget* window) {
  if (window->property(kFitPending).toBool()) return;
  window->setProperty(kFitPending, true);
  QMetaObject::invokeMethod(
      window,
      [window] {
        window->setProperty(kFitPending, false);
        FitNow(window);
      },
      Qt::QueuedConnection);
}

// Every window is fitted when it shows (before it is mapped, so that the
// window manager places it at its fitted size), and again once moved or
// resized: framed by the window manager, which tells how much room the frame
// takes; moved to another monitor; grown by its own code.
class WindowFitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    if (!watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!IsFramedKind(*window)) return false;
    if (type == QEvent::Show) {
      WindowPlace::Keep(window);
      FitNow(window);
    } else if (window->isVisible()) {
      FitLater(window);
    }
    return false;
  }
};

void InstallWindowFitter() {
  const char* installed = "orvikWindowFitter";
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr ||
      qApp->property(installed).toBool())
    return;
  qApp->setProperty(installed, true);
  qApp->installEventFilter(new WindowFitter(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWindowFitter)

void Fit(QWidget* window) {
  FitNow(window);
}

int BoundedWidth(QWidget& window, int wanted) {
  return Bounded(window, kHeldWidth, wanted, WindowPlace::LargestSize(window).width());
}

int BoundedHeight(QWidget& window, int wanted) {
  return Bounded(window, kHeldHeight, wanted, WindowPlace::LargestSize(window).height());
}

QWidget* ScrolledContent(const QWidget& window) {
  const WindowScroller* scroller = WindowScroller::Of(window);
  return scroller != nullptr ? scroller->Content() : nullptr;
}

}  // namespace Common::WindowFit
