#include "common/CharacterLimit.h"

#include <QLineEdit>
#include <algorithm>

#include "common/CodePoints.h"
#include "common/ShownText.h"

namespace Common {

namespace {

// Where the text's first `characters` characters end, in UTF-16 units.
qsizetype EndOfCharacters(const QString& text, qsizetype characters) {
  qsizetype end = 0;
  qsizetype counted = 0;
  CodePoints::ForEach(text, [&](const CodePoints::CodePointAt& c) {
    if (counted++ < characters) end = c.at + c.units;
  });
  return end;
}

}  // namespace

void LimitToCharacters(QLineEdit& edit, qsizetype characters) {
  // An edit reused for fields of other bounds keeps one cut, reading the
  // bound it was given last.
  static constexpr char kLimit[] = "characterLimit";
  const bool cutsAlready = edit.property(kLimit).isValid();
  edit.setProperty(kLimit, characters);
  // Twice as many units hold the characters whatever they are; the edit's own
  // maximum keeps a paste of megabytes from reaching the cut below whole.
  edit.setMaxLength(static_cast<int>(std::min<qsizetype>(2 * characters, 32767)));
  const auto cut = [&edit](const QString& text) {
    const qsizetype limit = edit.property(kLimit).toLongLong();
    if (ShownText::Length(text) <= limit) return;
    const int cursor = edit.cursorPosition();
    const QString kept = text.left(EndOfCharacters(text, limit));
    edit.setText(kept);
    edit.setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
  };
  if (!cutsAlready) QObject::connect(&edit, &QLineEdit::textChanged, &edit, cut);
  cut(edit.text());
}

}  // namespace Common
