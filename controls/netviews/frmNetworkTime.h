#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/Timer.h"

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsChangesData;
class clsClientSystem;
class clsNetworkSystem;
class clsNetworkTreeData;
class clsOperationData;
class clsRequest;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// Measures, pass after pass, how far the clock of every computer of the event
// network is from this one's, shows each computer's time and offset, and logs
// every measured offset to a daily file. Sync all makes every other computer
// set its clock to this one's; each computer decides by its own rule whether
// it takes the setting (the network time service of every node).
class frmNetworkTime : public QWidget {
  Q_OBJECT

 public:
  static constexpr qint64 kTimeoutMs = 3000;
  static constexpr qint64 kNextPassMs = 5000;
  static constexpr qint64 kDisplayMs = 50;
  // The offset of a computer that gave no answer.
  static constexpr qint32 kNoAnswer = 9999999;
  // After sync all, a computer this far off (or silent) brings the warning.
  static constexpr qint32 kSyncWarningMs = 2000;
  static constexpr int kPassesBeforeSync = 2;

  explicit frmNetworkTime(QWidget* parent = nullptr);
  ~frmNetworkTime() override;

  // Opened by basClientControl::ShowNetworkTimeWindow, at most once per
  // process: shown first, then given the operation log, the change journal
  // and the client system, so that its first pass starts on screen.
  Q_INVOKABLE void setOperationDataObject(OrvikClient2::clsOperationData* operationData);
  Q_INVOKABLE void setChangesDataObject(OrvikClient2::clsChangesData* changesData);
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  // A computer's time of day for the grid ("09:05:07"; hours run past 23 when
  // the computer has passed midnight) and its offset ("+15 ms", "0 ms", "-230 ms").
  static QString ClockText(int referenceMsOfDay, qint32 offsetMs);
  static QString OffsetText(qint32 offsetMs);

  // kNoAnswer for a computer without a measurement.
  qint32 Offset(const QString& computerName) const;
  QString LogFolder() const { return logFolder_; }
  ViewGrid* Grid() const { return grid_; }
  QPushButton* SyncAllButton() const { return cmdSyncAll_; }
  QPushButton* SyncThisButton() const { return cmdSyncThis_; }
  QLabel* WaitLabel() const { return lblWait_; }
  int PassCount() const { return passCount_; }

 private:
  struct Node {
    QString computerName;
    QString nodeAddress;
  };

  void Rebuild();
  void StartPass();
  void AskClock();
  void OnAnswered(const QString& value);
  void OnNoAnswer();
  void NextNode();
  void WarnWhenNotInStep();
  void RefreshDisplay();
  void OnSyncAll();
  // Starts the network time program, which sets this computer's clock from
  // the computer this node is connected to.
  void OnSyncThis();
  void OnNetworkConnected();
  void OnNetworkDisconnected();
  void AppendNetTimeLog(const QString& computerName, qint32 offsetMs) const;
  void ReleaseRequest();
  bool IsConnected() const;

  QPointer<OrvikClient2::clsNetworkSystem> mNetworkSystem;
  QPointer<OrvikClient2::clsNetworkTreeData> mNetworkTree;
  QPointer<OrvikClient2::clsOperationData> operationData_;
  QPointer<OrvikClient2::clsChangesData> changesData_;
  QList<QMetaObject::Connection> connections_;
  std::unique_ptr<OrvikClient2::clsRequest> mRequest;
  bool hasNodeList_ = false;
  QList<Node> nodes_;
  QHash<QString, qint32> offsets_;
  int current_ = 0;  // 0-based position in nodes_
  qint64 sentTick_ = 0;
  int passCount_ = 0;
  bool synchronising_ = false;
  // Set while a query is being sent.
  bool asking_ = false;
  QString logFolder_;

  Platform::Timer timTimeout_;
  Platform::Timer timNextPass_;
  Platform::Timer timDisplay_;
  ViewGrid* grid_;
  QPushButton* cmdSyncAll_;
  QPushButton* cmdSyncThis_;
  QPushButton* cmdClose_;
  QLabel* lblWait_;
};

}  // namespace OrvikClientCtrl2
