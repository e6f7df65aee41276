/*
 * Keeps one list for the whole program of the windows made here, with the class name each was made
 * by. Create adds a window and installs a shared event filter on it, and that filter removes the
 * entry when the window is hidden by the program. Searches drop the entries of destroyed windows
 * before they read the list. The list does not own its windows.
 */
#include "controls/shell/OpenWindowList.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "common/WindowPlace.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

namespace {

// The guarded pointer turns null when the window is destroyed, so an entry can outlast its window
// without dangling.
struct ListedWindow {
  QPointer<QWidget> window;
  QString className;
};

// Takes a window off the list when it is hidden by a close or by its code;
// the hide of a minimise comes from the window system and keeps it listed.
class ClosedWindowWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

QList<ListedWindow>& ListedWindows() {
  static QList<ListedWindow> windows;
  return windows;
}

ClosedWindowWatcher& ClosedWindowWatcherOfList() {
  static ClosedWindowWatcher watcher;
  return watcher;
}

// Forgets windows that ended.
QList<ListedWindow>& LiveWindows() {
  ListedWindows().removeIf([](const ListedWindow& listed) { return listed.window.isNull(); });
  return ListedWindows();
}

bool ClosedWindowWatcher::eventFilter(QObject* watched, QEvent* event) {
  // Spontaneous events come from the window system; only a hide from within the program counts as
  // closing.
  if (event->type() == QEvent::Hide && !event->spontaneous()) {
    ListedWindows().removeIf([watched](const ListedWindow& listed) {
      return listed.window.isNull() || listed.window == watched;
    });
    // The filter is installed only in Create, so a window that is hidden and shown again does not
    // come back on the list.
    watched->removeEventFilter(this);
  }
  // The event is only observed and still reaches the window.
  return false;
}

}  // namespace

QWidget* OpenWindowList::Create(const QString& className) {
  QString error;
  QWidget* window = ControlFactory::Create(ControlFactory::ProgramName(className), nullptr, &error);
  if (window == nullptr)
    throw Platform::RuntimeError(
        Platform::ErrorCode::CannotCreateObject,
        QStringLiteral("The window %1 is not part of the control library: %2")
            .arg(className, error));
  window->installEventFilter(&ClosedWindowWatcherOfList());
  LiveWindows().append({window, className});
  return window;
}

// A null result means that an open window was reused, so the caller has no new window to set up.
QWidget* OpenWindowList::CreateUnlessOpen(const QString& className) {
  if (QWidget* open = First(className)) {
    BringForward(open);
    return nullptr;
  }
  return Create(className);
}

QWidget* OpenWindowList::First(const QString& className,
                               const std::function<bool(QWidget*)>& accept) {
  // A copy: asking a window may close another.
  const QList<ListedWindow> windows = LiveWindows();
  // Each pointer is checked again at its turn, since `accept` may have ended a window further on
  // in the copy.
  for (const ListedWindow& listed : windows)
    if (listed.className == className && listed.window && (!accept || accept(listed.window)))
      return listed.window;
  return nullptr;
}

QList<QWidget*> OpenWindowList::Windows(const QString& className) {
  QList<QWidget*> windows;
  for (const ListedWindow& listed : LiveWindows())
    if (listed.className == className) windows.append(listed.window);
  return windows;
}

void OpenWindowList::BringForward(QWidget* window) {
  // Raising and activating alone would leave a minimised window minimised.
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
}

void OpenWindowList::PlaceCascaded(QWidget* window, const QString& className,
                                   int raiseWhenFirst) {
  using Common::frmTwips::ToPixels;
  const QWidget* lowest = nullptr;
  for (const QWidget* other : Windows(className)) {
    // The new window may be listed already and must not cascade from itself. With other tops at
    // 100, 400 and -20 the one at 400 is chosen; a top at exactly 0 is passed over too.
    if (other == nullptr || other == window || other->y() <= 0) continue;
    if (lowest == nullptr || other->y() > lowest->y()) lowest = other;
  }
  Common::WindowPlace::CascadeFrom(window, lowest, ToPixels(raiseWhenFirst));
}

}  // namespace OrvikClientCtrl2
