#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "client/network/clsLockData.h"

namespace OrvikClient2 {

class clsNetworkData;
class clsRequest;

// One editor's requester of record locks, with a lock id of its own. Each
// kind of call (lock, unlock, unlock all) has its own request to the root,
// so one call of each kind can wait at a time; every refusal is an event.
// When the requester ends, it frees every lock it still holds.
class clsLockRequest : public QObject {
  Q_OBJECT

 public:
  explicit clsLockRequest(QObject* parent = nullptr);
  ~clsLockRequest() override;

  qint32 LockID() const { return mLockID; }

  void TryLock(const QString& objectId);
  void TryUnlock(const QString& objectId);
  void TryUnlockAll();

  // Set by the lock table when it hands the requester out.
  void SetNetworkDataObject(clsNetworkData* networkData);
  void SetLockDataObject(clsLockData* lockData) { mLockData = lockData; }

 signals:
  void LockSucceeded(const QString& objectId);
  void LockFailed(const QString& objectId);
  void UnlockSucceeded(const QString& objectId);
  void UnlockFailed(const QString& objectId);
  void UnlockAllSucceeded();
  void UnlockAllFailed();

 private:
  bool IsConnected() const;
  void ConnectAnswers(clsRequest& request, const std::function<void()>& succeeded,
                      const std::function<void()>& failed);
  // The option of a request: the lock id, and the object id after a comma.
  QString Option(const QString& objectId) const;

  qint32 mLockID;
  QPointer<clsNetworkData> mNetworkData;
  QPointer<clsLockData> mLockData;
  std::unique_ptr<clsRequest> mRequestLock;
  std::unique_ptr<clsRequest> mRequestUnlock;
  std::unique_ptr<clsRequest> mRequestUnlockAll;
  QString mLockTarget;
  QString mUnlockTarget;
};

}  // namespace OrvikClient2
