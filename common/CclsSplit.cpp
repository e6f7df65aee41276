#include "common/CclsSplit.h"

#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"

namespace Common {

namespace {
[[noreturn]] void ThrowSubscriptOutOfRange() {
  throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                               QStringLiteral("Subscript out of range"));
}
}  // namespace

void CclsSplit::setExpression(const QString& delimiter, const QString& text) {
  split_ = true;
  count_ = 0;
  if (delimiter.isEmpty()) {
    if (!text.isEmpty()) AppendField(text);
  } else if (delimiter.size() == 1) {
    // The journal's comma: a walk of its own, as every line of a replay is split here.
    const char16_t mark = delimiter.front().unicode();
    const QChar* const units = text.constData();
    qsizetype start = 0;
    for (qsizetype end = 0; end < text.size(); ++end) {
      if (units[end].unicode() != mark) continue;
      AppendField(QStringView(units + start, end - start));
      start = end + 1;
    }
    if (!text.isEmpty()) AppendField(QStringView(units + start, text.size() - start));
  } else if (!text.isEmpty()) {
    const QStringView whole(text);
    qsizetype start = 0;
    for (qsizetype end = whole.indexOf(delimiter); end >= 0;
         end = whole.indexOf(delimiter, start)) {
      AppendField(whole.sliced(start, end - start));
      start = end + delimiter.size();
    }
    AppendField(whole.sliced(start));
  }
  bound_ = static_cast<int>(count_) - 1;
}

void CclsSplit::AppendField(QStringView field) {
  if (count_ == fields_.size()) {
    fields_.append(field.toString());
  } else {
    // In place when the kept field is no one else's and has room, an empty
    // one too, which keeps its room for the longer fields of the next lines
    // (Value hands out no empty field's memory); a fresh text of the field's
    // own size otherwise, so that a field its reader keeps holds no room it
    // never needed.
    QString& kept = fields_[count_];
    if (kept.isDetached() && kept.capacity() >= field.size())
      kept.setUnicode(field.data(), field.size());
    else
      kept = field.toString();
  }
  ++count_;
}

void CclsSplit::AppendField(const QString& field) {
  if (count_ < fields_.size())
    fields_[count_] = field;
  else
    fields_.append(field);
  ++count_;
}

QString CclsSplit::Expression(const QString& delimiter) const {
  return Fields().join(delimiter);
}

void CclsSplit::CheckReadable(int position) const {
  if (position == 0 && !split_ && count_ == 0) ThrowSubscriptOutOfRange();
}

QString CclsSplit::AfterValue(int position, const QString& delimiter) const {
  CheckReadable(position);
  if (position < 0 || position > bound_) return QString();
  return fields_.mid(position, count_ - position).join(delimiter);
}

QString CclsSplit::Value(int position) const {
  CheckReadable(position);
  if (position < 0 || position > bound_) return QString();
  const QString& field = fields_[position];
  // An empty field as a split gives it (empty, not null), without the room it keeps.
  if (field.isEmpty() && !field.isNull()) return QString(field.constData(), 0);
  // Most fields have no space at either end: the replay reads every field here.
  if (!field.isEmpty() && field.front() != u' ' && field.back() != u' ') return field;
  return Platform::TrimSpaces(field);
}

void CclsSplit::setValue(int position, const QString& text) {
  if (position < 0) ThrowSubscriptOutOfRange();
  const QString trimmed = Platform::TrimSpaces(text);
  // A new splitter's Bound of 0 names no field yet; writing there creates it.
  if (position < count_) {
    fields_[position] = trimmed;
    return;
  }
  if (text.isEmpty()) return;
  while (count_ < position) AppendField(QString());
  AppendField(trimmed);
  bound_ = position;
}

}  // namespace Common
