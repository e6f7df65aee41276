#include "platform/SerialPortDevices.h"

#include <QHash>
#include <QSerialPortInfo>

namespace Platform::SerialPortDevices {

namespace {

QHash<int, QString>& SetPaths() {
  static QHash<int, QString> paths;
  return paths;
}

}  // namespace

QString DevicePath(int portNumber) {
  const QString set = SetPaths().value(portNumber);
  if (!set.isEmpty()) return set;
  const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
  if (portNumber < 1 || portNumber > ports.size()) return {};
  return ports[portNumber - 1].systemLocation();
}

void SetDevicePath(int portNumber, const QString& path) {
  if (path.isEmpty())
    SetPaths().remove(portNumber);
  else
    SetPaths().insert(portNumber, path);
}

}  // namespace Platform::SerialPortDevices
