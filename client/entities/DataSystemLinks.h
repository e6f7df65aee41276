#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace OrvikClient2 {

class ChangesNodeIdentity;
class ChangesReceiver;
class DataErrorWindowLink;
class clsDataSystem;
class clsFolderData;
class clsSyncData;

// What the data system needs of the network system: the synchronised data
// channels by name, the data folder whose files it tunes, the node identity
// the change journal stamps records with, and the two notices of a
// connection. The network system implements it; tests use a small stand-in.
class DataSystemNetworkLink : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Never nullptr: a name not registered yet gets a channel without a file.
  virtual clsSyncData* SyncDataObject(const QString& dataName) = 0;
  virtual clsFolderData* FolderDataObject() = 0;
  virtual const ChangesNodeIdentity* NodeIdentity() const = 0;

 signals:
  // A connection starts.
  void Connecting();
  // Every channel holds its initial lines.
  void GotInitData();
};

// The data objects other than the event settings, main data and change
// journal, each by its role in the order the data system creates them.
enum class DataObjectRole {
  Personal,
  Warning,
  Card,
  Relay,
  Score,
  Team,
  EmitRtr,
  ManualFinish,
  Condition,
  MultiDay,
};

// One data object as the data system drives it.
class DataObjectLink {
 public:
  virtual ~DataObjectLink() = default;
  // Empties the object and reads its channels' initial lines.
  virtual void LoadInitData() = 0;
  // Errors in its tables no longer stop its load or show a window.
  virtual void IgnoreInitDataError() {}
  // The relay data rechecks every relay team once the initial replay is done.
  virtual void CheckRelayTeams() {}
  // The data system's debug mode, host window and data-error window, handed on
  // whenever the data system gets them.
  virtual void setDebugMode(bool) {}
  virtual void ChangeMainForm(QObject*) {}
  virtual void SetDataErrorWindow(DataErrorWindowLink*) {}
  // The journal's receiver of the object's data class; nullptr when it has none.
  virtual ChangesReceiver* ChangesReceiverObject() { return nullptr; }
  // The channels whose renewal (the whole content replaced, on every node
  // at once) the object takes in: it gets the new lines, then every object
  // refreshes as after a batch of change records.
  virtual QStringList RenewedChannelNames() const { return {}; }
  virtual void Renew(const QString& /*dataName*/, const QStringList& /*lines*/) {}
};

// Creates the data objects of each role, bound to their channels and
// collaborators through the data system. A role without an object yet gives
// nullptr and the data system passes over its steps.
class DataObjectFactory {
 public:
  virtual ~DataObjectFactory() = default;
  virtual std::unique_ptr<DataObjectLink> CreateDataObject(DataObjectRole role,
                                                           clsDataSystem& dataSystem) = 0;
};

}  // namespace OrvikClient2
