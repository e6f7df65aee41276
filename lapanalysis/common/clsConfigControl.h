#pragma once

#include <QString>

#include "lapanalysis/model/TelvaneConstants.h"

namespace Telvane2 {

// The library's per-user settings store: text values by folder and item in
// one UTF-16 file (<user configuration>/Telvane2/Config/Telvane2.dat, one
// "FOLDER_item=value" line a value). Writes append a line, reads take the
// last matching line, so several processes may share the file; a new store
// compacts it to one line a key. A key the file lacks is looked up in the
// legacy machine-wide values (the read-only system settings), which are
// never written. No error leaves the store.
class clsConfigControl {
 public:
  clsConfigControl();

  QString Value(int configFolder, const QString& item, const QString& defaultValue) const;
  // An empty value stores the default.
  void setValue(int configFolder, const QString& item, const QString& defaultValue,
                const QString& value);

  QString StorePath() const { return storePath_; }

  // Reads and writes are tried this many times, pausing 1 to 2 seconds after each failure.
  static constexpr int kTries = 3;

 private:
  void OpenStore(const QString& storeName);
  void CompactStore() const;
  QString ReadStoredValue(const QString& folderWord, const QString& item,
                          const QString& defaultValue) const;
  void WriteStoredValue(const QString& folderWord, const QString& item, const QString& defaultValue,
                        const QString& newValue) const;
  QString ReadLegacyValue(const QString& folderWord, const QString& item,
                          const QString& defaultValue) const;

  QString keyPath_;
  QString storePath_;
};

}  // namespace Telvane2
