#include "common/SortKey.h"

namespace Common {

QVariant SortKey::ToVariant() const {
  return isText_ ? QVariant(text_) : QVariant(number_);
}

int SortKey::CompareWithText(const SortKey& other) const {
  if (isText_ != other.isText_) return isText_ ? 1 : -1;
  // Code-unit order, not code-point or locale order, so that every node sorts alike.
  const int order = QStringView(text_).compare(QStringView(other.text_), Qt::CaseSensitive);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace Common
