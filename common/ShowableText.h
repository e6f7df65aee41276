#pragma once

#include <QString>

// The characters no line of a window, a print or a result screen shows: a
// control character (the tab and the line breaks among them), a line or
// paragraph separator, and the byte-order mark, which a reader takes for the
// start of a file. A text from a person, a file or another computer holding
// one is refused where it first arrives, as a line the system writes out
// (a start list, a log) would carry it on as it is. So is half of a
// surrogate pair without its other half, which is no character at all: every
// file written in UTF-8 (an export, a lap file, a web page) would change it.
namespace Common::ShowableText {

// True when the character at `position` of the text is one no line shows, or
// a surrogate without its partner.
bool IsUnshowableAt(const QString& text, qsizetype position);
// True when the character at `position` is a surrogate without its partner.
bool IsUnpairedSurrogateAt(const QString& text, qsizetype position);
// The position of the first unshowable character other than those of
// `allowed` (a table's tab, a document's line breaks), or -1.
qsizetype FirstUnshowable(const QString& text, const QString& allowed = QString());
// The position of the first surrogate without its partner, or -1.
qsizetype FirstUnpairedSurrogate(const QString& text);

}  // namespace Common::ShowableText
