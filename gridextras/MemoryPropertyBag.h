#pragma once

#include <QMap>
#include <QStringList>

#include "gridextras/PropertyBag.h"

namespace GridExtras {

// A property store held in memory; keeps the order in which keys were written.
class MemoryPropertyBag : public PropertyBag {
 public:
  QVariant ReadProperty(const QString& key, const QVariant& defaultValue) const override;
  void WriteProperty(const QString& key, const QVariant& value,
                     const QVariant& defaultValue) override;
  bool Contains(const QString& key) const { return values_.contains(key); }
  // The keys stored, in the order of their last write.
  const QStringList& Keys() const { return order_; }
  // Every key read since the bag was made, in order.
  const QStringList& ReadKeys() const { return reads_; }

 private:
  QMap<QString, QVariant> values_;
  QStringList order_;
  mutable QStringList reads_;
};

}  // namespace GridExtras
