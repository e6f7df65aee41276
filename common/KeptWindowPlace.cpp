/*
 * Turns a window's frame and state into two texts and back, and keeps them current while the
 * window lives. Open reads the texts, picks a frame and a state, and records both before the
 * window takes them. From then on the event filter compares what the window reports with the
 * recorded pair and passes real changes to Write. Changes that come before WriteThrough are
 * recorded but written nowhere.
 */
#include "common/KeptWindowPlace.h"

#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "common/WindowPlace.h"
#include "common/frmTwips.h"
#include "platform/DesktopWorkArea.h"
#include "platform/WindowManagerState.h"

namespace Common {

namespace {

using frmTwips::kTwipsPerPixel;
using frmTwips::ToPixels;

// These words are stored and compared again in Open: reworded, a state stored earlier would match
// nothing and open as normal.
const QString kMaximised = QStringLiteral("maximised");
const QString kFullScreen = QStringLiteral("full screen");
const QString kNormal = QStringLiteral("normal");

// The frame stored as four numbers in twips, in pixels, when it is no
// smaller than `least` (which lets no bad value through).
std::optional<QRect> StoredFrame(const QString& text, const QSize& least) {
  // Exactly four numbers are taken: "0,0,9000" gives three items and is refused. Left and top may
  // be negative, only width and height have a least value.
  const QStringList items = text.split(QLatin1Char(','));
  if (text.isEmpty() || items.size() != 4) return std::nullopt;
  int values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = qRound(items[i].trimmed().toDouble(&ok));
    if (!ok) return std::nullopt;
  }
  // Compared while both sides are still in twips, before the conversion to pixels.
  if (values[2] < least.width() || values[3] < least.height()) return std::nullopt;
  return QRect(ToPixels(values[0]), ToPixels(values[1]), ToPixels(values[2]), ToPixels(values[3]));
}

QString FrameText(const QRect& frame) {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(frame.x() * kTwipsPerPixel)
      .arg(frame.y() * kTwipsPerPixel)
      .arg(frame.width() * kTwipsPerPixel)
      .arg(frame.height() * kTwipsPerPixel);
}

bool IsSmall(const QRect& workArea) {
  // A work area 768 high still counts as small, one 769 high does not.
  return workArea.height() <= KeptWindowPlace::kSmallAreaHeight;
}

// Narrower and lower than the work area.
bool Fits(const QRect& frame, const QRect& workArea) {
  return frame.width() < workArea.width() && frame.height() < workArea.height();
}

// A state of its own, kept; a minimised window opens again in the state it
// was minimised from.
QString StateText(Qt::WindowStates states) {
  // Full screen is tested first, so a window carrying both flags is kept as full screen.
  if (states & Qt::WindowFullScreen) return kFullScreen;
  if (states & Qt::WindowMaximized) return kMaximised;
  return kNormal;
}

}  // namespace

KeptWindowPlace::KeptWindowPlace(QWidget* window, const QSize& leastTwips)
    : QObject(window), window_(window), leastTwips_(leastTwips), state_(kNormal) {
  window->installEventFilter(this);
}

void KeptWindowPlace::Open(const Texts& kept) {
  const QList<Platform::DesktopWorkArea::Monitor> monitors = Platform::DesktopWorkArea::Monitors();
  const bool anyLarge = std::any_of(monitors.cbegin(), monitors.cend(),
                                    [](const auto& monitor) { return !IsSmall(monitor.workArea); });
  const std::optional<QRect> stored = anyLarge ? StoredFrame(kept.frame, leastTwips_) : std::nullopt;
  const QRect workArea = stored ? WindowPlace::WorkAreaAt(*stored) : WindowPlace::WorkArea();
  const bool useStored = stored && !IsSmall(workArea) && Fits(*stored, workArea);
  // Recorded before the window is framed, so Kept answers rightly even while the window is not yet
  // shown.
  frame_ = useStored ? *stored : workArea;
  WindowPlace::SetFrame(window_, frame_);
  state_ = kNormal;
  if (!anyLarge) return;
  if (kept.state == kMaximised) {
    // Set before the window changes, so the state event that follows finds no difference and
    // writes nothing.
    state_ = kMaximised;
    WindowPlace::TakeStateOnceFramed(window_, Qt::WindowMaximized);
  } else if (kept.state == kFullScreen) {
    state_ = kFullScreen;
    WindowPlace::TakeStateOnceFramed(window_, Qt::WindowFullScreen);
  }
}

void KeptWindowPlace::WriteThrough(std::function<void(const Texts&)> write) {
  write_ = std::move(write);
}

KeptWindowPlace::Texts KeptWindowPlace::Kept() const {
  return {FrameText(frame_), state_};
}

bool KeptWindowPlace::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize: {
      // A window not yet shown keeps the frame it opens at.
      if (!window_->isVisible() || Platform::WindowManagerState::Now(*window_) != Qt::WindowNoState)
        break;
      const QRect frame = WindowPlace::Frame(*window_);
      if (frame == frame_) break;
      frame_ = frame;
      Write();
      break;
    }
    case QEvent::WindowStateChange: {
      const Qt::WindowStates states = window_->windowState();
      // Minimised alone, it keeps the state it had.
      if ((states & ~Qt::WindowActive) == Qt::WindowMinimized) break;
      const QString state = StateText(states);
      if (state == state_) break;
      state_ = state;
      Write();
      break;
    }
    default:
      break;
  }
  // Never consumes the event: the window still handles it.
  return false;
}

void KeptWindowPlace::Write() {
  if (write_) write_(Kept());
}

}  // namespace Common
