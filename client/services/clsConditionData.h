#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "client/base/ChangesReceiver.h"
#include "client/entities/DataSystemLinks.h"
#include "client/services/NetTimeCheck.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsDataSystem;
class clsNetworkSystem;

// The event-wide data behind the system check: the checked functions
// switched off, named check settings, the history of result-list prints and
// the history of clock synchronisations and clock gaps. All of it arrives as
// records of data class "CONDITION", so every node holds the same tables in
// the journal's order. Each node also watches its own clock against another
// computer's and records a clock gap for itself.
class clsConditionData : public QObject, public DataObjectLink, public ChangesReceiver {
  Q_OBJECT

 public:
  explicit clsConditionData(QObject* parent = nullptr);
  ~clsConditionData() override;

  // "SYNC" or "DIFF", the computer's name and the time stamp, joined by commas, in journal order.
  const QStringList& NetTimeSyncHistoryList() const { return netTimeSyncHistory_; }
  // The computer's name and the time stamp, joined by a comma, in journal order.
  const QStringList& PrintResultHistoryList() const { return printResultHistory_; }
  // False exactly when the function was switched off.
  bool IsFunctionCheckTarget(int FunctionIndex) const;
  // Empty when the setting was never made.
  QString CheckSetting(const QString& SettingName) const;

  // For the data system, once each, before Init: the network whose clock
  // this computer watches, and the data system whose journal takes the gaps.
  void SetNetworkSystemObject(clsNetworkSystem* networkSystem);
  void SetDataSystemObject(clsDataSystem* dataSystem);
  void Init() { ClearData(); }
  const NetTimeCheck& NetTimeCheckObject() const { return netTimeCheck_; }

  // DataObjectLink.
  void LoadInitData() override { ClearData(); }
  ChangesReceiver* ChangesReceiverObject() override { return this; }

  // ChangesReceiver.
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override { refreshPending_ = false; }

 signals:
  void Refreshed();
  void Initialized();

 private:
  void ClearData();
  // Applies one record; false for a command it does not know or cannot read.
  bool Apply(const Common::CclsSplit& lineData);
  void RecordClockGap();

  QPointer<clsDataSystem> dataSystem_;
  QStringList netTimeSyncHistory_;
  QStringList printResultHistory_;
  // Indexes, in decimal, of the functions switched off.
  Platform::KeyedCollection<QString> excludedFunctions_;
  Platform::KeyedCollection<QString> settings_;
  bool refreshPending_ = false;
  NetTimeCheck netTimeCheck_;
};

}  // namespace OrvikClient2
