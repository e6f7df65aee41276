#pragma once

#include <QChar>
#include <QString>

// The characters of a text as code points: a character beyond 16 bits takes
// two UTF-16 units (a surrogate pair), which a walk by units would cut in two.
namespace Common::CodePoints {

// One character of a text: its code point and where its units lie. A lone
// surrogate (a broken text) is a character of one unit, its code point the
// surrogate itself.
struct CodePointAt {
  char32_t value;
  qsizetype at;
  qsizetype units;
};

// Calls `visit(CodePointAt)` for each character of the text, in order.
template <class Visit>
void ForEach(const QString& text, Visit visit) {
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size;) {
    const QChar unit = text.at(i);
    if (unit.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
      visit(CodePointAt{QChar::surrogateToUcs4(unit, text.at(i + 1)), i, 2});
      i += 2;
    } else {
      visit(CodePointAt{unit.unicode(), i, 1});
      ++i;
    }
  }
}

}  // namespace Common::CodePoints
