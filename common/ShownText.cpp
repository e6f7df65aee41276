#include "common/ShownText.h"

#include <algorithm>

namespace Common::ShownText {

namespace {

// The piece of `count` characters, one fewer where it would split a surrogate pair.
QString Piece(const QString& text, qsizetype count, bool keepEnd) {
  if (keepEnd) {
    const qsizetype from = text.size() - count;
    return text.mid(count > 0 && text[from].isLowSurrogate() ? from + 1 : from);
  }
  return text.left(count > 0 && text[count - 1].isHighSurrogate() ? count - 1 : count);
}

}  // namespace

qsizetype Length(QStringView text) {
  qsizetype length = text.size();
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
      --length;
      ++i;
    }
  return length;
}

QString Bounded(const QString& text) {
  return text.size() <= kMaxLength ? text : Piece(text, kMaxLength, false);
}

QString Fitted(const QString& text, const std::function<bool(const QString&)>& fits, bool keepEnd) {
  // Grow a piece that fits until one does not, then halve the gap between
  // them; a long text is never measured whole unless it fits.
  qsizetype fitting = 0;
  qsizetype failing = -1;
  for (qsizetype probe = 16; probe < text.size(); probe *= 2) {
    if (!fits(Piece(text, probe, keepEnd))) {
      failing = probe;
      break;
    }
    fitting = probe;
  }
  if (failing < 0) {
    if (fits(text)) return text;
    failing = text.size();
  }
  while (failing - fitting > 1) {
    const qsizetype middle = fitting + (failing - fitting) / 2;
    if (fits(Piece(text, middle, keepEnd)))
      fitting = middle;
    else
      failing = middle;
  }
  return Piece(text, fitting, keepEnd);
}

}  // namespace Common::ShownText
