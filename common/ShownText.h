#pragma once

#include <QString>
#include <functional>

// What a window, a print or a result screen can show of one text: a line at
// most, so a longer text from a person, a file or another computer is refused
// or cut where it first arrives, and a text is fitted to its room in one pass.
namespace Common::ShownText {

// The longest text anything shows on one line, in characters.
inline constexpr qsizetype kMaxLength = 255;

// The text's length in characters, as a person counts them: a character
// beyond the basic plane (a surrogate pair) counts once.
qsizetype Length(QStringView text);

// The text cut to kMaxLength characters (one fewer where the cut would split
// a surrogate pair).
QString Bounded(const QString& text);

// The text cut to its longest beginning (`keepEnd`: its longest end) for
// which `fits` holds, the empty text when none does. `fits` must hold for
// every shorter piece when it holds for a longer one, as a width does. It is
// asked about O(log n) pieces no longer than twice the answer (the whole
// text only when it fits), so a long text costs no more than a short one
// that is cut as much.
QString Fitted(const QString& text, const std::function<bool(const QString&)>& fits,
               bool keepEnd = false);

}  // namespace Common::ShownText
