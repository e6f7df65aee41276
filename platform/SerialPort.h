#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace Platform {

// One serial port as the card readers drive it: opened by port number with a
// settings text ("38400,N,8,1"), polled for the bytes waiting and written to
// at once. The readers poll on their own timers and never use the port's
// events. Tests install a factory that hands out fakes.
class SerialPort {
 public:
  virtual ~SerialPort() = default;

  // Opens port `portNumber` (1 to 16) with baud, parity (N, E, O), data bits
  // and stop bits; false when the port is missing, busy or the settings are bad.
  virtual bool Open(int portNumber, const QString& settings) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // The settings of the latest Open, also after a failure.
  virtual QString Settings() const = 0;
  // Bytes received and not yet read. A port that failed (unplugged) raises
  // RuntimeError(FileError).
  virtual qint64 BytesWaiting() = 0;
  virtual QByteArray ReadAll() = 0;
  // False when the bytes could not be handed to the port.
  virtual bool Write(const QByteArray& bytes) = 0;

  using Factory = std::function<std::unique_ptr<SerialPort>()>;
  // A new, closed port: a real one unless a test installed a factory.
  static std::unique_ptr<SerialPort> Create();
  // Installs `factory` (empty: back to real ports).
  static void SetFactory(Factory factory);
};

// What `port` received and was not yet read (empty for nothing). When the
// port failed (unplugged) nothing is read and `lost` runs: there its user
// ends the link, shows it, and lets the operator connect again.
QByteArray ReadWaitingBytes(SerialPort& port, const std::function<void()>& lost);

// Installs a port factory for the lifetime of a scope (a test).
class ScopedSerialPortFactory {
 public:
  explicit ScopedSerialPortFactory(SerialPort::Factory factory);
  ~ScopedSerialPortFactory();
  ScopedSerialPortFactory(const ScopedSerialPortFactory&) = delete;
  ScopedSerialPortFactory& operator=(const ScopedSerialPortFactory&) = delete;
};

}  // namespace Platform
