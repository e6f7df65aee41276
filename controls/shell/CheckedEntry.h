#pragma once

#include <QString>
#include <optional>

class QEvent;
class QLineEdit;
class QWidget;

namespace OrvikClientCtrl2 {

// How a window's typed boxes take what their checks say: an accepted entry
// is written back as the check rewrote it, a refused one beeps and keeps the
// focus in the box, without a message.
namespace CheckedEntry {

// True when the check accepted; `checked` is the check's reading of the text.
bool Take(QLineEdit* box, const std::optional<QString>& checked);
// Whether the focus leaving a box should run its check: not when OK (which
// checks every box itself) or Cancel takes it, nor a menu or another window.
bool ChecksOnLeaving(const QEvent* focusOut, const QWidget* ok, const QWidget* cancel);

}  // namespace CheckedEntry

}  // namespace OrvikClientCtrl2
