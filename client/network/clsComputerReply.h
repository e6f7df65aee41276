#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

class clsNetworkData;

// This library's own answerer of the request "ComputerInfo": the processor,
// its name and clock, and the operating-system version of this computer.
class clsComputerReply : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  void SetNetworkDataObject(clsNetworkData* networkData);

 private:
  void OnDataRequested(const QString& targetValue, QString& answerValue) const;

  QPointer<clsNetworkData> mNetworkData;
  QList<QMetaObject::Connection> mConnections;
};

}  // namespace OrvikClient2
