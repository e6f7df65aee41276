#include "platform/SerialPortDevices.h"

#include <QHash>
#include <QSerialPortInfo>
#include <QStringList>
#include <algorithm>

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
  const QByteArray variable = "ORVIK_SERIAL_PORT_" + QByteArray::number(portNumber);
  if (qEnvironmentVariableIsSet(variable.constData()))
    return qEnvironmentVariable(variable.constData());
  QStringList paths;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    paths << info.systemLocation();
  std::sort(paths.begin(), paths.end());
  return portNumber >= 1 && portNumber <= paths.size() ? paths[portNumber - 1] : QString();
}

void SetDevicePath(int portNumber, const QString& path) {
  if (path.isEmpty())
    SetPaths().remove(portNumber);
  else
    SetPaths().insert(portNumber, path);
}

}  // namespace Platform::SerialPortDevices
