#pragma once

#include <QString>

// How every page of the library writes a text taken from the data: the
// caller cuts, fits or breaks the text first (by its own characters), then
// these write the character references, and only then blanks become
// "&nbsp;". One routine, so that no page escapes differently.
namespace Telvane2::basHtmlText {

// &, <, > and the double quote as &amp;, &lt;, &gt; and &quot;.
QString Escape(const QString& text);
// Escape, then every blank written "&nbsp;".
QString EscapeWithBlanks(const QString& text);
// Escape, or "&nbsp;" for an empty text (a cell that would collapse).
QString EscapeOrBlank(const QString& text);

}  // namespace Telvane2::basHtmlText

namespace Telvane2::basHtmlText {

// The character set name that says what the system's ANSI code page writes:
// "x-sjis" for CP932, "windows-1252" for CP1252 (and windows-125x likewise).
QString AnsiCharsetName();

}  // namespace Telvane2::basHtmlText
