#include "client/network/clsRequest.h"

#include "client/network/clsNetworkData.h"

namespace OrvikClient2 {

clsRequest::clsRequest(QObject* parent)
    : QObject(parent), mTimeout(this), mRequestID(clsNetworkData::NewRandomId()) {}

clsRequest::~clsRequest() = default;

void clsRequest::SendRequest(const QString&, const QString&, const QString&) {
  emit RequestError();
}

void clsRequest::SetNetworkDataObject(clsNetworkData* networkData) { mNetworkData = networkData; }

void clsRequest::OnDataAnswered(qint32, const QString&) {}

void clsRequest::Fail() {}

}  // namespace OrvikClient2
