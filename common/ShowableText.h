#pragma once

#include <QString>

// The characters no line of a window, a print or a result screen shows: a
// control character (the tab and the line breaks among them), a line or
// paragraph separator, and the byte-order mark, which a reader takes for the
// start of a file. A text from a person, a file or another computer holding
// one is refused where it first arrives, as a line the system writes out
// (a start list, a log) would carry it on as it is.
namespace Common::ShowableText {

bool IsUnshowable(QChar character);
// The position of the first unshowable character other than those of
// `allowed` (a table's tab, a document's line breaks), or -1.
qsizetype FirstUnshowable(const QString& text, const QString& allowed = QString());

}  // namespace Common::ShowableText
