/*
 * Turns the lock calls of one editor into requests to the root, and the root's answers into
 * signals. A Try call either fails at once, when it can be refused here, or sends its option text
 * and leaves the result to the connections made in SetNetworkDataObject. That method has to run
 * first, since without the request objects each call fails. The lock table serves only for an
 * early refusal; the root's answer decides.
 */
#include "client/network/clsLockRequest.h"

#include "client/network/clsLockData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsRequest.h"

namespace OrvikClient2 {

namespace {

// Lock lines and request options are split at commas: an object id with a
// comma would lock something else than was asked for.
bool IsObjectId(const QString& objectId) {
  return !objectId.isEmpty() && !objectId.contains(QLatin1Char(','));
}

}  // namespace

clsLockRequest::clsLockRequest(QObject* parent)
    : QObject(parent), mLockID(clsNetworkData::NewRandomId()) {}

clsLockRequest::~clsLockRequest() {
  // Nobody is left to hear how the release went.
  blockSignals(true);
  // Has to run in the destructor's body, while the request objects still exist.
  TryUnlockAll();
}

void clsLockRequest::TryLock(const QString& objectId) {
  // The null test guards IsWait, and the waiting test keeps mLockTarget from being overwritten
  // before its answer comes. A lock this requester holds itself is refused too once the table
  // shows it.
  if (mRequestLock == nullptr || mRequestLock->IsWait() || !IsObjectId(objectId) ||
      (mLockData && mLockData->IsLocked(objectId)) || !IsConnected()) {
    emit LockFailed(objectId);
    return;
  }
  // Kept because the answer does not name the object; the signals read it when they fire.
  mLockTarget = objectId;
  mRequestLock->SendRequest(QStringLiteral("LOCK"), Option(objectId));
}

void clsLockRequest::TryUnlock(const QString& objectId) {
  if (mRequestUnlock == nullptr || mRequestUnlock->IsWait() || !IsObjectId(objectId) ||
      !IsConnected()) {
    emit UnlockFailed(objectId);
    return;
  }
  mUnlockTarget = objectId;
  mRequestUnlock->SendRequest(QStringLiteral("UNLOCK"), Option(objectId));
}

void clsLockRequest::TryUnlockAll() {
  if (mRequestUnlockAll == nullptr || mRequestUnlockAll->IsWait() || !IsConnected()) {
    emit UnlockAllFailed();
    return;
  }
  mRequestUnlockAll->SendRequest(QStringLiteral("UNLOCK"), QString::number(mLockID));
}

// Destroying the old requests ends their connections, so no late answer to one of them arrives
// here.
void clsLockRequest::SetNetworkDataObject(clsNetworkData* networkData) {
  mNetworkData = networkData;
  mRequestLock.reset();
  mRequestUnlock.reset();
  mRequestUnlockAll.reset();
  if (networkData == nullptr) return;
  mRequestLock = networkData->RequestObject();
  mRequestUnlock = networkData->RequestObject();
  mRequestUnlockAll = networkData->RequestObject();
  ConnectAnswers(
      *mRequestLock, [this] { emit LockSucceeded(mLockTarget); },
      [this] { emit LockFailed(mLockTarget); });
  ConnectAnswers(
      *mRequestUnlock, [this] { emit UnlockSucceeded(mUnlockTarget); },
      [this] { emit UnlockFailed(mUnlockTarget); });
  ConnectAnswers(
      *mRequestUnlockAll, [this] { emit UnlockAllSucceeded(); },
      [this] { emit UnlockAllFailed(); });
}

void clsLockRequest::ConnectAnswers(clsRequest& request, const std::function<void()>& succeeded,
                                    const std::function<void()>& failed) {
  // "Success" alone grants; any other answer and a lost request refuse.
  connect(&request, &clsRequest::Answered, this, [succeeded, failed](const QString& answer) {
    if (answer == clsLockData::kSuccess)
      succeeded();
    else
      failed();
  });
  connect(&request, &clsRequest::RequestError, this, failed);
}

bool clsLockRequest::IsConnected() const {
  return mNetworkData && mNetworkData->NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

// Lock id 7 and "EVENT" give "7,EVENT"; TryUnlockAll sends the bare "7".
QString clsLockRequest::Option(const QString& objectId) const {
  return QString::number(mLockID) + ',' + objectId;
}

}  // namespace OrvikClient2
