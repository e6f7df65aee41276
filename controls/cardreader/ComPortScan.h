#pragma once

#include <QList>
#include <QString>
#include <array>

namespace OrvikClientCtrl2 {

class SerialPortInfoSource;

// The serial ports a reader can be given, COM1 to COM16, and which of them
// this computer reported when it was last asked, each with the device's
// description. A port named by both the serial-port list and a
// plug-and-play name ends with the plug-and-play name as its description.
class ComPortScan {
 public:
  static constexpr int kFirstPort = 1;
  static constexpr int kLastPort = 16;
  // The entry number of the empty entry.
  static constexpr int kNoPort = -1;

  struct Entry {
    int portNumber;
    QString text;
  };

  // Asks the source; a query that fails adds no ports.
  static ComPortScan Scan(SerialPortInfoSource& source);

  static bool InRange(int portNumber) { return portNumber >= kFirstPort && portNumber <= kLastPort; }
  bool IsFound(int portNumber) const { return InRange(portNumber) && found_[portNumber]; }
  QString Description(int portNumber) const;
  // The list entries in order: the empty entry first when asked for, then the
  // found ports with their descriptions, then the other numbers; without a
  // found port the plain numbers in order.
  QList<Entry> Entries(bool addEmpty) const;

  // The port number a text begins with, blanks skipped, rounded halves to
  // even; 0 when the text begins with no number.
  static int LeadingPortNumber(const QString& text);

 private:
  void AddSerialPort(const QString& deviceId, const QString& description);
  void AddPlugAndPlayName(const QString& name);
  void SetFound(int portNumber, const QString& description);

  std::array<bool, kLastPort + 1> found_{};
  std::array<QString, kLastPort + 1> descriptions_;
};

}  // namespace OrvikClientCtrl2
