/*
 * Turns data text into HTML text and names the character set the pages declare.
 */
#include "lapanalysis/html/basHtmlText.h"

namespace Telvane2::basHtmlText {

QString Escape(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  // One pass over the source, so the ampersand of an inserted reference is not escaped again.
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      case '"': out += QLatin1String("&quot;"); break;
      default: out += c;
    }
  }
  return out;
}

QString EscapeWithBlanks(const QString& text) {
  // Blanks come last, or Escape would break the references: "A & B" becomes "A&nbsp;&amp;&nbsp;B".
  return Escape(text).replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
}

QString EscapeOrBlank(const QString& text) {
  return text.isEmpty() ? QStringLiteral("&nbsp;") : Escape(text);
}

}  // namespace Telvane2::basHtmlText

#include "platform/CodePage.h"

namespace Telvane2::basHtmlText {

QString AnsiCharsetName() {
  const QString page = QString::fromLatin1(Platform::CodePage::SystemCodePage()).toUpper();
  if (page == QLatin1String("CP932")) return QStringLiteral("x-sjis");
  // Dropping "CP" from "CP1252" leaves "1252", giving "windows-1252".
  if (page.startsWith(QLatin1String("CP125"))) return QStringLiteral("windows-") + page.mid(2);
  return page.toLower();
}

}  // namespace Telvane2::basHtmlText
