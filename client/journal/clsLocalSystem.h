#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "client/journal/LocalLoadTarget.h"
#include "client/journal/LocalSystemParts.h"
#include "client/journal/clsLocalEmitData.h"
#include "client/network/clsConfigData.h"

class QWidget;

namespace OrvikClient2 {

class clsLocalNameData;

// The services of a client process that belong to this computer and never
// travel the change road: the local settings ("Orvik\2.0\Local"), the log of
// Emit cards read here, the name database of orienteers and clubs, and the
// folder of local log files, and the print manager and style table of the
// process, which the client system makes and hands over. The client system
// creates it before everything else.
//
// Initialized is raised when both the local part and the other components
// of the client system are ready: whichever of Init, LocalLoadFinished and
// OtherComponentsInitialized comes second raises it, and each later call of
// the last two raises it again.
class clsLocalSystem : public QObject, public LocalLoadTarget {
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
  // The style table and the one print manager of the process; nullptr
  // until their parts are handed over.
  clsStyleData* StyleDataObject() const;
  clsPrintManager* PrintManagerObject() const;
  // Takes the parts above this folder, made for this object, and passes
  // DebugMode on to their print manager.
  void SetParts(std::unique_ptr<LocalSystemParts> parts);

  // Once, with the options of the client system's Init: shows the start
  // logo over `mainFormObject` (not a window: no owner), hands the print
  // manager DebugMode, reads the styles and today's Emit card logs; the name
  // database waits for its first use. With the logo it ends raising
  // QueryInitialize, and the local part is loaded when the loading window
  // calls LocalLoadFinished; without it the local part is loaded at once.
  void Init(QObject* mainFormObject, bool loadLocalNameData = false,
            bool loadLocalEmitData = false, bool showStartLogo = true);
  // The owner of the windows this object opens; nullptr when there is none.
  QWidget* MainFormObject() const;
  // A value that is not a window leaves the owner as it was.
  void ChangeMainForm(QObject* newFormObject);
  // The client system has made all its other components.
  void OtherComponentsInitialized();
  // Closes the loading window and marks the local part loaded.
  void LocalLoadFinished() override;

  bool DebugMode() const { return debugMode_; }
  // Reaches the print manager at once.
  void setDebugMode(bool value);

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

 signals:
  // The local part waits for the loading window; raised at the end of Init
  // when it shows the start logo.
  void QueryInitialize();
  void Initialized();

 private:
  void RaiseWhenReady();

  clsConfigData configData_;
  clsLocalEmitData localEmitData_;
  std::unique_ptr<clsLocalNameData> localNameData_;
  std::unique_ptr<LocalSystemParts> parts_;
  // Always a window; kept as an object so that this header needs no widget header.
  QPointer<QObject> mainForm_;
  bool loadLocalNameData_ = false;
  bool localLoaded_ = false;
  bool otherComponentsReady_ = false;
  bool debugMode_ = false;
};

}  // namespace OrvikClient2
