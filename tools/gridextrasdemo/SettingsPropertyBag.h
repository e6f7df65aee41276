#pragma once

#include <QSettings>

#include "gridextras/PropertyBag.h"

namespace GridExtrasDemo {

// A control's saved properties kept in a group of a settings file.
class SettingsPropertyBag : public GridExtras::PropertyBag {
 public:
  SettingsPropertyBag(QSettings& settings, const QString& group);
  QVariant ReadProperty(const QString& key, const QVariant& defaultValue) const override;
  void WriteProperty(const QString& key, const QVariant& value,
                     const QVariant& defaultValue) override;

 private:
  QSettings& settings_;
  QString group_;
};

}  // namespace GridExtrasDemo
