#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace OrvikClientCtrl2 {

// What the computer tells of its serial devices, as the port chooser reads
// it: the serial ports with their device identifiers ("COM3") and
// descriptions, and the names of every plug-and-play device, some of which
// name a port ("USB Serial Port (COM4)"). Tests install canned answers.
class SerialPortInfoSource {
 public:
  struct SerialPort {
    QString deviceId;
    QString description;
  };

  virtual ~SerialPortInfoSource() = default;
  virtual QList<SerialPort> SerialPorts() = 0;
  virtual QStringList PlugAndPlayNames() = 0;

  // The source of the program: this computer's unless a test installed another.
  static SerialPortInfoSource& Current();
  // Installs `source` (nullptr: back to this computer's). The caller keeps ownership.
  static void SetCurrent(SerialPortInfoSource* source);
};

}  // namespace OrvikClientCtrl2
