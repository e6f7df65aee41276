#pragma once

#include <QString>
#include <QVariant>

namespace GridExtras {

// The container's store of a control's saved properties. A value equal to its
// default is not stored (and one stored before is dropped).
class PropertyBag {
 public:
  virtual ~PropertyBag() = default;
  virtual QVariant ReadProperty(const QString& key, const QVariant& defaultValue) const = 0;
  virtual void WriteProperty(const QString& key, const QVariant& value,
                             const QVariant& defaultValue) = 0;
};

}  // namespace GridExtras
