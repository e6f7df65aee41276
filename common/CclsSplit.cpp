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
  if (text.isEmpty())
    fields_.clear();
  else if (delimiter.isEmpty())
    fields_ = QStringList{text};
  else
    fields_ = text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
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
