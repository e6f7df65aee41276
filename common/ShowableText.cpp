#include "common/ShowableText.h"

namespace Common::ShowableText {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

bool IsUnshowableCharacter(QChar character) {
  switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return character == QChar(kByteOrderMark);
  }
}

// Printable ASCII, which most texts are made of, is neither a control
// character nor a separator nor half of a pair. Every line loaded is asked:
// a walk without branches, which the compiler turns into a vector loop.
bool IsPrintableAscii(char16_t unit) {
  return static_cast<char16_t>(unit - u' ') <= u'~' - u' ';
}
bool IsPrintableAscii(const QString& text) {
  const char16_t* const units = reinterpret_cast<const char16_t*>(text.constData());
  unsigned outside = 0;
  for (qsizetype i = 0; i < text.size(); ++i) outside |= !IsPrintableAscii(units[i]);
  return outside == 0;
}

}  // namespace

bool IsUnpairedSurrogateAt(const QString& text, qsizetype position) {
  const QChar character = text[position];
  if (character.isHighSurrogate())
    return position + 1 >= text.size() || !text[position + 1].isLowSurrogate();
  if (character.isLowSurrogate()) return position == 0 || !text[position - 1].isHighSurrogate();
  return false;
}

bool IsUnshowableAt(const QString& text, qsizetype position) {
  return IsUnshowableCharacter(text[position]) || IsUnpairedSurrogateAt(text, position);
}

qsizetype FirstUnshowable(const QString& text, const QString& allowed) {
  if (IsPrintableAscii(text)) return -1;
  for (qsizetype position = 0; position < text.size(); ++position) {
    if (IsPrintableAscii(text[position].unicode())) continue;
    if (IsUnpairedSurrogateAt(text, position)) return position;
    if (IsUnshowableCharacter(text[position]) && !allowed.contains(text[position])) return position;
  }
  return -1;
}

qsizetype FirstUnpairedSurrogate(const QString& text) {
  for (qsizetype position = 0; position < text.size(); ++position)
    if (text[position].isSurrogate() && IsUnpairedSurrogateAt(text, position)) return position;
  return -1;
}

}  // namespace Common::ShowableText
