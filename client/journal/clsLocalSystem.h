#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "client/journal/clsLocalEmitData.h"
#include "client/network/clsConfigData.h"

namespace OrvikClient2 {

class clsLocalNameData;
class clsPrintManager;
class clsStyleData;

// The services of a client process that belong to this computer and never
// travel the change road: the local settings ("Orvik\2.0\Local"), the log of
// Emit cards read here, the name database of orienteers and clubs, and the
// folder of local log files, and the print manager and style table of the
// process, which the client system makes and hands over. The client system
// creates it before everything else.
class clsLocalSystem : public QObject {
  Q_OBJECT

 public:
  // Binds the settings and starts this run's Emit card log.
  explicit clsLocalSystem(QObject* parent = nullptr);
  ~clsLocalSystem() override;

  clsConfigData* ConfigDataObject() { return &configData_; }
  const clsConfigData* ConfigDataObject() const { return &configData_; }
  clsLocalEmitData* LocalEmitDataObject() { return &localEmitData_; }
  // The name database has been asked for (or reloaded) once.
  bool IsLocalNameDataLoaded() const { return localNameData_ != nullptr; }
  // The name database, made on the first request; it is searched then only
  // when Init was asked to load it.
  clsLocalNameData* LocalNameDataObject();
  // Searches the name database (again), whatever Init was asked.
  void ReloadLocalNameData();
  // The one print manager of the process; nullptr until it is handed over.
  clsPrintManager* PrintManagerObject() { return printManager_.get(); }
  void SetPrintManagerObject(std::shared_ptr<clsPrintManager> printManager) {
    printManager_ = std::move(printManager);
  }
  // The style table of the process; nullptr until it is handed over.
  clsStyleData* StyleDataObject() const { return styleData_; }
  void SetStyleDataObject(clsStyleData* styleData) { styleData_ = styleData; }

  // Once, with the options of the client system's Init: today's Emit card
  // logs are read back at once; the name database waits for its first use.
  void Init(bool loadLocalNameData = false, bool loadLocalEmitData = false);

  // The local log folder, without a trailing separator and made when
  // missing: the setting LOCAL/LOG_FOLDER, or "Orvik2/Local" in the user's
  // documents folder when it is empty.
  QString LocalLogFolder() const;
  // Stored as given; an empty text brings the default back.
  void setLocalLogFolder(const QString& folder);
  // The folder a local setting names, else `defaultName` in the "Orvik2"
  // folder of the user's documents; without a trailing separator, and made
  // when missing (a folder that cannot be made is still given).
  QString SettingFolder(const QString& category, const QString& item,
                        const QString& defaultName) const;

 private:
  clsConfigData configData_;
  clsLocalEmitData localEmitData_;
  std::unique_ptr<clsLocalNameData> localNameData_;
  std::shared_ptr<clsPrintManager> printManager_;
  clsStyleData* styleData_ = nullptr;
  bool loadLocalNameData_ = false;
};

}  // namespace OrvikClient2
