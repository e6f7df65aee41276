#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/SerialPort.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

class clsSIReadingBinary;

enum SIMemoryReaderConnectionStatus { simrDisconnect = 0, simrConnecting = 1, simrConnect = 2 };

// Reads the backup memory of a SPORTident station placed on a master station:
// puts the master in remote mode, reads the station's protocol byte, overflow
// flag and backup pointer, then walks the memory block by block and hands
// back one line per stored punch ("day   ,   hh:mm:ss   ,   card number").
// Every readout ends disconnected. All waits are timers on the program's clock.
class ctlSIMemoryReader : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPollingInterval = 100;
  static constexpr int kAnswerTimeout = 3000;
  // The wait after opening the port before the station is woken, and after
  // closing it before it is opened at the second speed.
  static constexpr int kPortWait = 500;
  static constexpr int32_t kFirstAddress = 256;
  // The highest pointer three address bytes can carry.
  static constexpr int64_t kLastAddress = 0xFFFFFF;
  static constexpr int kMaxRetries = 5;

  explicit ctlSIMemoryReader(QObject* parent = nullptr);
  ~ctlSIMemoryReader() override;

  SIMemoryReaderConnectionStatus ConnectionStatus() const { return status_; }
  int ComPort() const { return comPort_; }
  // 0 is taken as 1.
  void setComPort(int value) { comPort_ = value == 0 ? 1 : value; }

  // Starts a readout; does nothing unless disconnected.
  void Connect();
  // Stops polling and closes the port.
  void Disconnect();

  // One record of the backup memory as its line; `extended` selects the
  // eight-byte layout. `record` must hold the whole record.
  static QString RecordLine(const QByteArray& record, bool extended);
  static int32_t RecordCardNumber(int series, int high, int low);

 signals:
  void Connecting();
  void ConnectFailed();
  void Connected();
  void Disconnected();
  void CommTimeOut();
  void Progress(int32_t aTotalCount, int32_t aDoneCount);
  void Done(const QStringList& aResult);

 private:
  enum class Wait { None, BeforeWakeUp, BeforeReopen };

  int RecordSize() const { return extendedProtocol_ ? 8 : 6; }
  int32_t BlockCount() const;
  int32_t RecordsBetween(int64_t first, int64_t last) const;
  bool OpenPort(int baud);
  void ClosePort();
  void FailOpening();
  void StartWait(Wait wait);
  void StartHandshake();
  void Send(uint8_t command, const QByteArray& data, bool wakeUp);
  void SendGetBackupBlock();

  void OnPoll();
  void OnWaitOver();
  void OnTimeout();
  void OnMessage(const QByteArray& frame);
  void HandleMessage(const QByteArray& frame);
  void HandlePointer(const QByteArray& frame);
  void HandleBlock(const QByteArray& frame);

  std::unique_ptr<Platform::SerialPort> port_;
  QPointer<clsSIReadingBinary> reading_;
  Platform::Timer polling_;
  Platform::Timer timeout_;
  Platform::Timer wait_;
  Wait waiting_ = Wait::None;

  int comPort_ = 0;
  SIMemoryReaderConnectionStatus status_ = simrDisconnect;
  bool extendedProtocol_ = false;
  int64_t backupPointer_ = 0;
  int retryCount_ = 0;
  int64_t readAddress_ = kFirstAddress;
  QStringList readLines_;
};

}  // namespace OrvikClient2
