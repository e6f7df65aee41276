#pragma once

#include <QString>
#include <memory>

namespace OrvikClient2 {

class clsConfigData;

// The user's multi-day settings (key "Orvik\2.0\MultiDay", category
// "MULTI_DAY_EVENT"): the folder under which new series are offered, and the
// series folder opened last. Every read and write goes to the settings file.
class clsMultiDayConfig {
 public:
  clsMultiDayConfig();
  ~clsMultiDayConfig();

  // Binds the settings; first of all. `programFolder` holds the sample
  // "MultiDayData" folder (empty: the running program's folder).
  void Init(const QString& programFolder = QString());

  // The stored folder with a separator at its end, or else the documents
  // folder's "Orvik2/MultiDayData/", filled from the program's sample on its
  // first use; made when missing. Failures to make or copy are passed over.
  QString DefaultDataFolder() const;
  void setDefaultDataFolder(const QString& value);
  QString LastFolder() const;
  void setLastFolder(const QString& value);

 private:
  std::unique_ptr<clsConfigData> settings_;
  QString programFolder_;
};

}  // namespace OrvikClient2
