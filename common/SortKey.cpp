#include "common/SortKey.h"

namespace Common {

QVariant SortKey::ToVariant() const {
  return isText_ ? QVariant(text_) : QVariant(number_);
}

int SortKey::CompareTexts(QStringView a, QStringView b) {
  // Code-unit order, not code-point or locale order, so that every node sorts alike.
  const int order = a.compare(b, Qt::CaseSensitive);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace Common
