#pragma once

#include <QString>

namespace OrvikClient2 {

// Per-user settings of one settings key, addressed by category and item and
// kept in one file of the user's configuration folder ("Orvik2/Config",
// named after the key's last part). Nothing is held in memory: every read and
// write opens and closes the file, so programs running side by side see each
// other's writes at their next read. A setting the user's file does not hold
// falls back to the machine-wide read-only settings file of the same name
// (in the system settings folder's "Config").
class clsConfigData {
 public:
  // Binds to a key ("Orvik\2.0\Client" and the like; prefixed with the
  // product's root key when it lacks it) and compacts its file.
  void setKeyName(const QString& keyName);

  // The last value stored under Category_Item (exact letter case), with its
  // line breaks restored; else the machine-wide value; else `defaultValue`.
  QString Value(const QString& category, const QString& item,
                const QString& defaultValue = QString()) const;
  // Appends Category_Item=value (`defaultValue` when value is empty). False,
  // with nothing written, when the value holds the line-break token "/ov2er/"
  // (or a piece of it that a stored line break would complete), which would
  // come back as a line break; false too when three tries failed.
  bool setValue(const QString& category, const QString& item, const QString& value,
                const QString& defaultValue = QString());

  // The bound settings file; empty before a key is set.
  QString FilePath() const { return filePath_; }

 private:
  void Compact() const;
  QString MachineValue(const QString& name) const;

  QString keyName_;
  QString filePath_;
};

}  // namespace OrvikClient2
