#include "client/network/clsRequest.h"

#include "client/network/clsNetworkData.h"

namespace OrvikClient2 {

clsRequest::clsRequest(QObject* parent)
    : QObject(parent), mTimeout(this), mRequestID(clsNetworkData::NewRandomId()) {
  mTimeout.setSingleShot(true);
  connect(&mTimeout, &Platform::Timer::timeout, this, [this] {
    // The answer may still be under way; a fresh id keeps it from being
    // taken for the answer to this object's next request.
    mRequestID = clsNetworkData::NewRandomId();
    Fail();
  });
}

clsRequest::~clsRequest() = default;

void clsRequest::SetNetworkDataObject(clsNetworkData* networkData) {
  for (const QMetaObject::Connection& connection : mConnections) disconnect(connection);
  mConnections.clear();
  mNetworkData = networkData;
  if (networkData == nullptr) return;
  mConnections = {
      connect(networkData, &clsNetworkData::DataAnswered, this, &clsRequest::OnDataAnswered),
      connect(networkData, &clsNetworkData::Disconnected, this, [this] {
        if (mIsWait) Fail();
      })};
}

void clsRequest::SendRequest(const QString& targetValue, const QString& optionValue,
                             const QString& targetNodeAddress) {
  if (!mNetworkData || mNetworkData->NetworkStatus() != OrvikNetworkStatus::onsConnect || mIsWait) {
    emit RequestError();
    return;
  }
  mIsWait = true;
  // Started first: a request to this node itself is answered before
  // SendRequest returns, and the answer stops the timer.
  mTimeout.start(mTimeoutMs);
  mNetworkData->SendRequest(mRequestID, targetValue, optionValue, targetNodeAddress);
}

void clsRequest::OnDataAnswered(qint32 requestID, const QString& answerValue) {
  if (!mIsWait || requestID != mRequestID) return;
  mIsWait = false;
  mTimeout.stop();
  emit Answered(answerValue);
}

void clsRequest::Fail() {
  mTimeout.stop();
  emit RequestError();
  mIsWait = false;
}

}  // namespace OrvikClient2
