/*
 * Routes key presses and focus losses of the watched line edits to the window's callbacks. Watch
 * puts the filter on a box; eventFilter asks busy_ first, then hands Return and Enter to enter_
 * and lets accept_ judge a box that is being left. Both run inside Common::RunEventHandler under
 * the window's routine name.
 */
#include "eventmanager/classes/EditBoxWatcher.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "eventmanager/classes/ManagerBoxRules.h"

namespace OrvikEventManager2 {

EditBoxWatcher::EditBoxWatcher(QWidget* window, const QString& routine, Busy busy, Enter enter, Accept accept)
    : QObject(window), routine_(routine), busy_(std::move(busy)), enter_(std::move(enter)), accept_(std::move(accept)) {}

void EditBoxWatcher::Watch(QLineEdit* box) {
  OrvikClientCtrl2::SelectTextOnFocus(box);
  box->installEventFilter(this);
}

bool EditBoxWatcher::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || busy_()) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Common::RunEventHandler(routine_ + QStringLiteral(".txt_KeyPress"), [this, box] { enter_(box); });
      return true;
    }
  } else if (event->type() == QEvent::FocusOut &&
             static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
             (cancel_.isNull() || QApplication::focusWidget() != cancel_)) {
    Common::RunEventHandler(routine_ + QStringLiteral(".txt_Validate"), [this, box] {
      if (accept_(box)) return;
      ManagerBoxRules::RefusalBeep();
      // The zero timer waits until the running focus change has been delivered. With the box as
      // context object, the call is dropped when the box is destroyed first.
      QTimer::singleShot(0, box, [box] { Common::basCommonFunction::SafeSetFocus(box); });
    });
  }
  // A focus loss is passed on even after a refusal, so the line edit still does its own focus-out
  // work.
  return QObject::eventFilter(watched, event);
}

}  // namespace OrvikEventManager2
