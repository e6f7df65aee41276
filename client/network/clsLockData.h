#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "client/network/clsLockItem.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class LockTargetCheck;
class clsLockRequest;
class clsNetworkData;
class clsNetworkTreeData;
class clsSyncData;

// The table of record locks. The root alone grants and releases locks,
// answering the "LOCK" and "UNLOCK" requests of every node one at a time,
// and publishes each change as a line of the synchronised data "LOCK"; every
// other node rebuilds its copy of the table from those lines, so that any
// window can show who holds what and refuse an edit early.
class clsLockData : public QObject {
  Q_OBJECT

 public:
  using LockItemCollection = Platform::KeyedCollection<clsLockItem>;

  // The joined lock data the root lets grow before it writes it anew with
  // only the locks held now.
  static constexpr int kCompactionThreshold = 512;
  // The answer to a request whose lock was granted or released.
  static inline const QString kSuccess = QStringLiteral("Success");
  // The longest object id a lock is granted on: a record's identity or a
  // named area, a line at most.
  static constexpr qsizetype kMaxObjectIdLength = 255;
  // The locks one node may hold at once (an edit window holds one, a relay
  // restart one for each leg it restarts), and all the nodes of one
  // computer together: every client slot of the root that computer holds,
  // with every node below those slots (nodes may join below one another).
  static constexpr int kMaxLocksPerNode = 100;
  static constexpr int kMaxLocksPerComputer = 400;

  explicit clsLockData(QObject* parent = nullptr);

  // Keyed by object id without regard to case: one lock per object id.
  const LockItemCollection& LockItemSet() const { return mLockItemSet; }
  // A new requester with its own lock id, bound to the link and to this table.
  std::unique_ptr<clsLockRequest> LockRequestObject();
  // The lock on that object id; nullptr when there is none.
  const clsLockItem* LockItem(const QString& objectId) const;
  bool IsLocked(const QString& objectId) const { return LockItem(objectId) != nullptr; }

  // For the network system: the three sources the table follows.
  void SetNetworkDataObject(clsNetworkData* networkData);
  void SetNetworkTreeDataObject(clsNetworkTreeData* networkTreeData);
  void SetLockSyncDataObject(clsSyncData* lockSyncData);
  // The root's knowledge of the event's records; not owned, null for none.
  void SetLockTargetCheck(const LockTargetCheck* check) { mLockTargetCheck = check; }

  // One lock line: time of day, kind, holder, lock id and object id.
  static QString FormatLockLine(double lockDate, const QString& kind, const QString& nodeAddress,
                                qint32 lockID, const QString& objectId);

 signals:
  void Refresh();
  void Locked(const QString& objectId);
  void Unlocked(const QString& objectId);

 private:
  struct PendingEvent {
    bool isLocked;
    QString objectId;
  };

  bool IsRoot() const;
  void OnDataRequested(const QString& targetValue, const QString& optionValue,
                       const QString& fromNodeAddress, QString& answerValue);
  QString AnswerLock(const QString& nodeAddress, qint32 lockID, const QString& objectId);
  // True when the node may take a lock on the object id: the id is one a
  // lock is granted on, the node has finished joining (the node tree lists
  // it) and it and its computer hold fewer locks than they may.
  bool MayLock(const QString& nodeAddress, const QString& objectId) const;
  bool IsLockableId(const QString& objectId) const;
  // The computer whose client slot of the root the node's address lies
  // below, as the root's listener counts it; empty for the root itself.
  QString ComputerOf(const QString& nodeAddress) const;
  // Frees the locks of every node below the root's client slot, whatever
  // state its client reached.
  void OnSlotClosed(qint16 socketIndex);
  QString AnswerUnlock(const QString& nodeAddress, qint32 lockID, const QString& objectId);
  void ApplyLockLog(const QStringList& lines);
  void ApplyLockLine(const QString& line);
  void AddLockLog(const QString& kind, const QString& nodeAddress, qint32 lockID,
                  const QString& objectId);
  void AddLock(const clsLockItem& item);
  void RemoveLock(const QString& objectId);
  // Removes the locks of the node, only those of `lockID` unless it is 0.
  void RemoveLocksOf(const QString& nodeAddress, qint32 lockID);
  void RaiseLockEvents();
  void OnNodeLost(const QString& nodeAddress);
  void OnLinkLost();
  void CompactLockData();
  // Writes a line to the debug log in debug mode.
  void Trace(const QString& text) const;

  LockItemCollection mLockItemSet;
  QList<PendingEvent> mPendingEventList;
  QPointer<clsNetworkData> mNetworkData;
  QPointer<clsNetworkTreeData> mNetworkTreeData;
  QPointer<clsSyncData> mLockSyncData;
  const LockTargetCheck* mLockTargetCheck = nullptr;
  QList<QMetaObject::Connection> mNetworkConnections;
  QMetaObject::Connection mTreeConnection;
  QList<QMetaObject::Connection> mSyncConnections;
};

}  // namespace OrvikClient2
