#pragma once

#include <QString>
#include <memory>

namespace OrvikClient2 {
class clsConfigData;
class clsMultiDayConfig;
class clsNetworkConfig;
}  // namespace OrvikClient2

namespace OrvikEventManager2 {

// The event manager's settings: where the folder choosers start, which file
// marks an event folder, the card reader of the course controls window and
// the client settings the entry windows read. Nothing is kept here: every
// property reads or writes the per-user settings store at the moment it is
// used, so two objects (or another program of the system sharing an item)
// see each other's values at once.
class clsManagerConfig {
 public:
  // `programFolder` holds the sample "MultiDayData" folder copied on the
  // multi-day folder's first use (empty: the running program's folder).
  explicit clsManagerConfig(const QString& programFolder = QString());
  ~clsManagerConfig();
  clsManagerConfig(const clsManagerConfig&) = delete;
  clsManagerConfig& operator=(const clsManagerConfig&) = delete;

  // The event folder opened last while it exists (no trailing separator),
  // else the sample folder below the documents folder.
  QString LastEventFolder() const;
  void setLastEventFolder(const QString& folder);
  // Where new event folders go; ends with a separator; created when missing.
  QString DefaultDataFolder() const;
  // The file whose presence makes a folder a single-event folder.
  static QString RequiredDataFileName() { return QStringLiteral("Event.dat"); }

  // Where multi-day folders are offered; ends with a separator; laid out
  // from the program's sample on its first use.
  QString DefaultMultiDayDataFolder() const;
  // The multi-day folder opened last; empty when none.
  QString LastMultiDayFolder() const;
  void setLastMultiDayFolder(const QString& folder);
  // The file whose presence makes a folder a multi-day folder.
  static QString RequiredMultiDayDataFileName() { return QStringLiteral("MultiDayEvent.dat"); }

  // The card reader's serial port (1 for the first): the same stored item as
  // the client system's Emit reading service uses.
  int CardReaderComPort() const;
  void setCardReaderComPort(int port);
  // The reader kind of the compact card reader control (0 Emit reading
  // unit, 1 Emit MTR, 2 SPORTident); only stored here.
  int CardReaderType() const;
  void setCardReaderType(int type);

  // The client store, for callers that keep categories of their own in it.
  OrvikClient2::clsConfigData* ClientConfigDataObject() const { return clientConfig_.get(); }

 private:
  int StoredNumber(const QString& item, const QString& defaultValue) const;

  std::unique_ptr<OrvikClient2::clsConfigData> networkSettings_;
  std::unique_ptr<OrvikClient2::clsNetworkConfig> networkConfig_;
  std::unique_ptr<OrvikClient2::clsMultiDayConfig> multiDayConfig_;
  std::unique_ptr<OrvikClient2::clsConfigData> serviceConfig_;
  std::unique_ptr<OrvikClient2::clsConfigData> clientConfig_;
};

}  // namespace OrvikEventManager2
