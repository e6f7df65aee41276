/*
 * ChecksOnLeaving tells from a focus-out event whether a box's check should run, and Take applies
 * the result of that check to the box; the check itself is the caller's.
 */
#include "controls/shell/CheckedEntry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "common/CbasWinAPI.h"
#include "common/basCommonFunctionWindows.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2::CheckedEntry {

bool Take(QLineEdit* box, const std::optional<QString>& checked) {
  if (checked) {
    // Setting a text moves the cursor to its end, so a box that already holds the accepted text is
    // left alone.
    if (*checked != box->text()) box->setText(*checked);
    return true;
  }
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  Common::basCommonFunction::SafeSetFocus(box);
  return false;
}

bool ChecksOnLeaving(const QEvent* focusOut, const QWidget* ok, const QWidget* cancel) {
  // The cast is unchecked: the caller must pass a focus event.
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(focusOut)->reason();
  const QWidget* next = QApplication::focusWidget();
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && next != ok &&
         next != cancel;
}

}  // namespace OrvikClientCtrl2::CheckedEntry
