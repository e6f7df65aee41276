#include "controls/cardreader/SerialPortInfoSource.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include "platform/SerialPortDevices.h"

namespace OrvikClientCtrl2 {

namespace {

// The port numbers a reader can be given.
constexpr int kHighestMappedPort = 16;

// Here a port number stands for a device path (the platform's mapping), so
// the ports of this computer are the numbers whose device is present; the
// description is what the serial-port layer knows of the device, else its path.
class MappedSerialPorts : public SerialPortInfoSource {
 public:
  QList<SerialPort> SerialPorts() override {
    QList<SerialPort> ports;
    const QStringList paths = Platform::SerialPortDevices::DevicePaths(kHighestMappedPort);
    for (int number = 1; number <= kHighestMappedPort; ++number) {
      const QString& path = paths[number - 1];
      if (path.isEmpty() || !QFileInfo::exists(path)) continue;
      const QSerialPortInfo info(path);
      QString description = info.description();
      if (description.isEmpty()) description = info.manufacturer();
      if (description.isEmpty()) description = path;
      ports.append({QStringLiteral("COM%1").arg(number), description});
    }
    return ports;
  }
  // This platform keeps no plug-and-play list that names ports.
  QStringList PlugAndPlayNames() override { return {}; }
};

SerialPortInfoSource* installedSource = nullptr;

}  // namespace

SerialPortInfoSource& SerialPortInfoSource::Current() {
  static MappedSerialPorts computer;
  return installedSource ? *installedSource : computer;
}

void SerialPortInfoSource::SetCurrent(SerialPortInfoSource* source) {
  installedSource = source;
}

}  // namespace OrvikClientCtrl2
