#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Timer.h"

namespace OrvikClient2 {

class clsNetworkData;

// One requester: asks one node of the event network (the root when no address
// is given) for a value and raises Answered with the answer, or RequestError
// when the request cannot go out or its route is gone. It may send again
// after either event, always under the same request id.
class clsRequest : public QObject {
  Q_OBJECT

 public:
  // How long a sent request waits for its answer before it gives up. An
  // answer can be lost on the way (a node in between left the tree), and the
  // requester must not wait for ever.
  static constexpr qint64 kDefaultTimeoutMs = 30000;

  explicit clsRequest(QObject* parent = nullptr);
  ~clsRequest() override;

  qint32 RequestID() const { return mRequestID; }
  // A request was sent and neither its answer nor its failure has come.
  bool IsWait() const { return mIsWait; }
  qint64 TimeoutMilliseconds() const { return mTimeoutMs; }
  void setTimeoutMilliseconds(qint64 milliseconds) { mTimeoutMs = milliseconds; }

  // An empty target node address names the root.
  void SendRequest(const QString& targetValue = QString(), const QString& optionValue = QString(),
                   const QString& targetNodeAddress = QString());

  // Bound once, by the network data that hands the request out.
  void SetNetworkDataObject(clsNetworkData* networkData);

 signals:
  void Answered(const QString& value);
  void RequestError();

 private:
  void OnDataAnswered(qint32 requestID, const QString& answerValue);
  // Ends a waiting request with RequestError (IsWait is still true meanwhile).
  void Fail();

  QPointer<clsNetworkData> mNetworkData;
  QList<QMetaObject::Connection> mConnections;
  Platform::Timer mTimeout;
  qint32 mRequestID;
  qint64 mTimeoutMs = kDefaultTimeoutMs;
  bool mIsWait = false;
};

}  // namespace OrvikClient2
