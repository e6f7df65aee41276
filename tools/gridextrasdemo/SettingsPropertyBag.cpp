/*
 * Keeps one control's properties under "group/key" paths in a QSettings shared with other bags, so
 * that equal keys of different controls do not collide.
 */
#include "tools/gridextrasdemo/SettingsPropertyBag.h"

namespace GridExtrasDemo {

SettingsPropertyBag::SettingsPropertyBag(QSettings& settings, const QString& group)
    : settings_(settings), group_(group) {}

QVariant SettingsPropertyBag::ReadProperty(const QString& key, const QVariant& defaultValue) const {
  const QVariant value = settings_.value(group_ + QLatin1Char('/') + key, defaultValue);
  QVariant typed = value;
  // Ini files hand values back as text, hence the conversion to the default's type; what does not
  // convert yields the default.
  if (typed.convert(defaultValue.metaType())) return typed;
  return defaultValue;
}

void SettingsPropertyBag::WriteProperty(const QString& key, const QVariant& value,
                                        const QVariant& defaultValue) {
  const QString path = group_ + QLatin1Char('/') + key;
  // A default value is not stored, and an older entry for it goes.
  if (value == defaultValue)
    settings_.remove(path);
  else
    settings_.setValue(path, value);
}

}  // namespace GridExtrasDemo
