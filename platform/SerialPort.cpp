/*
 * Drives a real serial port behind the SerialPort interface, unless an installed factory supplies
 * another. When the line is lost, the watcher closes the Qt port and `lost_` is set, so IsOpen
 * still answers true. The next ReadWaitingBytes therefore gets past its open check, BytesWaiting
 * throws, and the caller's `lost` runs. Until Close or a new Open clears the flag, each further
 * poll reports the loss again.
 */
#include "platform/SerialPort.h"

#include <QSerialPort>

#include "platform/RuntimeError.h"
#include "platform/SerialLineLoss.h"
#include "platform/SerialPortDevices.h"

namespace Platform {

namespace {

// A port of the computer through QSerialPort.
class QtSerialPort : public SerialPort {
 public:
  QtSerialPort() {
    WatchSerialLineLoss(port_, [this] { lost_ = true; });
  }
  bool Open(int portNumber, const QString& settings) override {
    Close();
    settings_ = settings;
    const QString device = SerialPortDevices::DevicePath(portNumber);
    // The settings go in while the port is closed; QSerialPort keeps them and applies them in
    // open().
    if (device.isEmpty() || !Configure(settings)) return false;
    port_.setPortName(device);
    return port_.open(QIODevice::ReadWrite);
  }
  void Close() override {
    lost_ = false;
    if (port_.isOpen()) port_.close();
  }
  // A lost line stays open for its user until Close, so that its next poll
  // meets the failure and ends the link.
  bool IsOpen() const override { return port_.isOpen() || lost_; }
  QString Settings() const override { return settings_; }
  qint64 BytesWaiting() override {
    if (!port_.isOpen())
      throw RuntimeError(ErrorCode::FileError, QStringLiteral("The serial port is gone"));
    return port_.bytesAvailable();
  }
  QByteArray ReadAll() override { return port_.readAll(); }
  bool Write(const QByteArray& bytes) override {
    // write() returns the number of bytes it accepted into its buffer, so true means handed over,
    // not yet sent.
    return port_.isOpen() && port_.write(bytes) == bytes.size();
  }

 private:
  bool Configure(const QString& settings) {
    // "38400,n,8,1" gives 38400 baud, no parity, 8 data bits and 1 stop bit; three or five parts
    // are refused.
    const QStringList parts = settings.split(QLatin1Char(','));
    if (parts.size() != 4) return false;
    bool ok = false;
    const int baud = parts[0].toInt(&ok);
    if (!ok || baud <= 0) return false;
    const QString parity = parts[1].toUpper();
    // Text that is no number becomes 0 here and fails the range check below.
    const int dataBits = parts[2].toInt();
    const QString stopBits = parts[3];
    // The enumerators of DataBits have the values 5 to 8, so this range makes the cast below
    // valid.
    if (dataBits < 5 || dataBits > 8) return false;
    port_.setBaudRate(baud);
    port_.setDataBits(static_cast<QSerialPort::DataBits>(dataBits));
    if (parity == QLatin1String("N"))
      port_.setParity(QSerialPort::NoParity);
    else if (parity == QLatin1String("E"))
      port_.setParity(QSerialPort::EvenParity);
    else if (parity == QLatin1String("O"))
      port_.setParity(QSerialPort::OddParity);
    else
      return false;
    if (stopBits == QLatin1String("1"))
      port_.setStopBits(QSerialPort::OneStop);
    else if (stopBits == QLatin1String("2"))
      port_.setStopBits(QSerialPort::TwoStop);
    else
      return false;
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // Zero sets no limit on the buffer, so bytes arriving between two polls are not held back by a
    // size.
    port_.setReadBufferSize(0);
    return true;
  }

  QSerialPort port_;
  QString settings_;
  bool lost_ = false;
};

SerialPort::Factory installedFactory;

}  // namespace

std::unique_ptr<SerialPort> SerialPort::Create() {
  if (installedFactory) return installedFactory();
  return std::make_unique<QtSerialPort>();
}

void SerialPort::SetFactory(Factory factory) { installedFactory = std::move(factory); }

QByteArray ReadWaitingBytes(SerialPort& port, const std::function<void()>& lost) {
  if (!port.IsOpen()) return QByteArray();
  try {
    if (port.BytesWaiting() <= 0) return QByteArray();
  } catch (const RuntimeError&) {
    lost();
    return QByteArray();
  }
  return port.ReadAll();
}

ScopedSerialPortFactory::ScopedSerialPortFactory(SerialPort::Factory factory) {
  SerialPort::SetFactory(std::move(factory));
}

ScopedSerialPortFactory::~ScopedSerialPortFactory() { SerialPort::SetFactory(nullptr); }

}  // namespace Platform
