/*
 * Keeps property values in a map, leaving out those equal to their default, and logs which keys
 * were read.
 */
#include "gridextras/MemoryPropertyBag.h"

namespace GridExtras {

QVariant MemoryPropertyBag::ReadProperty(const QString& key, const QVariant& defaultValue) const {
  reads_.append(key);
  return values_.value(key, defaultValue);
}

void MemoryPropertyBag::WriteProperty(const QString& key, const QVariant& value,
                                      const QVariant& defaultValue) {
  // Removing the key first avoids duplicates and moves a rewritten key to the end.
  order_.removeAll(key);
  if (value == defaultValue) {
    values_.remove(key);
    return;
  }
  values_.insert(key, value);
  order_.append(key);
}

}  // namespace GridExtras
