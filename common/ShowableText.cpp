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
  for (qsizetype position = 0; position < text.size(); ++position) {
    if (IsUnpairedSurrogateAt(text, position)) return position;
    if (IsUnshowableCharacter(text[position]) && !allowed.contains(text[position])) return position;
  }
  return -1;
}

qsizetype FirstUnpairedSurrogate(const QString& text) {
  for (qsizetype position = 0; position < text.size(); ++position)
    if (IsUnpairedSurrogateAt(text, position)) return position;
  return -1;
}

}  // namespace Common::ShowableText
