#include "common/CclsSplit.h"

#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"

namespace Common {

namespace {
[[noreturn]] void ThrowSubscriptOutOfRange() {
  throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                               QStringLiteral("Subscript out of range"));
}

// QString::split keeping empty parts, with the list sized once: the journal
// replay splits every line of the journal.
QStringList SplitKeepingEmptyParts(const QString& text, const QString& delimiter) {
  QStringList fields;
  fields.reserve((delimiter.size() == 1 ? text.count(delimiter.front()) : text.count(delimiter)) +
                 1);
  qsizetype start = 0;
  for (qsizetype end = text.indexOf(delimiter); end >= 0;
       end = text.indexOf(delimiter, start)) {
    fields.append(text.sliced(start, end - start));
    start = end + delimiter.size();
  }
  fields.append(text.sliced(start));
  return fields;
}
}  // namespace

void CclsSplit::setExpression(const QString& delimiter, const QString& text) {
  split_ = true;
  if (text.isEmpty())
    fields_.clear();
  else if (delimiter.isEmpty())
    fields_ = QStringList{text};
  else
    fields_ = SplitKeepingEmptyParts(text, delimiter);
  bound_ = static_cast<int>(fields_.size()) - 1;
}

QString CclsSplit::Expression(const QString& delimiter) const {
  return fields_.join(delimiter);
}

void CclsSplit::CheckReadable(int position) const {
  if (position == 0 && !split_ && fields_.isEmpty()) ThrowSubscriptOutOfRange();
}

QString CclsSplit::AfterValue(int position, const QString& delimiter) const {
  CheckReadable(position);
  if (position < 0 || position > bound_) return QString();
  return fields_.mid(position).join(delimiter);
}

QString CclsSplit::Value(int position) const {
  CheckReadable(position);
  if (position < 0 || position > bound_) return QString();
  return Platform::TrimSpaces(fields_[position]);
}

void CclsSplit::setValue(int position, const QString& text) {
  if (position < 0) ThrowSubscriptOutOfRange();
  const QString trimmed = Platform::TrimSpaces(text);
  // A new splitter's Bound of 0 names no field yet; writing there creates it.
  if (position < fields_.size()) {
    fields_[position] = trimmed;
    return;
  }
  if (text.isEmpty()) return;
  while (fields_.size() < position) fields_.append(QString());
  fields_.append(trimmed);
  bound_ = position;
}

}  // namespace Common
