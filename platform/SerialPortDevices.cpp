#include "platform/SerialPortDevices.h"

#include <QHash>
#include <QSerialPortInfo>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace Platform::SerialPortDevices {

namespace {

QHash<int, QString>& SetPaths() {
  static QHash<int, QString> paths;
  return paths;
}

// The device set for the number in this process or named by its variable;
// nullopt when neither chooses one.
std::optional<QString> ChosenPath(int portNumber) {
  const QString set = SetPaths().value(portNumber);
  if (!set.isEmpty()) return set;
  const QByteArray variable = "ORVIK_SERIAL_PORT_" + QByteArray::number(portNumber);
  if (qEnvironmentVariableIsSet(variable.constData()))
    return qEnvironmentVariable(variable.constData());
  return std::nullopt;
}

// The computer's serial devices in the order of their paths. Listing them
// asks the device manager, which is slow: callers list them once.
QStringList SystemPaths() {
  QStringList paths;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    paths << info.systemLocation();
  std::sort(paths.begin(), paths.end());
  return paths;
}

QString SystemPath(const QStringList& systemPaths, int portNumber) {
  return portNumber >= 1 && portNumber <= systemPaths.size() ? systemPaths[portNumber - 1]
                                                             : QString();
}

}  // namespace

QString DevicePath(int portNumber) {
  if (std::optional<QString> chosen = ChosenPath(portNumber)) return *chosen;
  return SystemPath(SystemPaths(), portNumber);
}

QStringList DevicePaths(int highestPortNumber) {
  QStringList paths;
  std::optional<QStringList> systemPaths;
  for (int number = 1; number <= highestPortNumber; ++number) {
    std::optional<QString> chosen = ChosenPath(number);
    if (!chosen && !systemPaths) systemPaths = SystemPaths();
    paths << (chosen ? *chosen : SystemPath(*systemPaths, number));
  }
  return paths;
}

void SetDevicePath(int portNumber, const QString& path) {
  if (path.isEmpty())
    SetPaths().remove(portNumber);
  else
    SetPaths().insert(portNumber, path);
}

}  // namespace Platform::SerialPortDevices
