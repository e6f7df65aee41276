#include "common/ShowableText.h"

namespace Common::ShowableText {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

}  // namespace

bool IsUnshowable(QChar character) {
  switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return character == QChar(kByteOrderMark);
  }
}

qsizetype FirstUnshowable(const QString& text, const QString& allowed) {
  for (qsizetype position = 0; position < text.size(); ++position)
    if (IsUnshowable(text[position]) && !allowed.contains(text[position])) return position;
  return -1;
}

}  // namespace Common::ShowableText
