#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/clsSICardData.h"
#include "client/readers/CardReaderControl.h"
#include "client/readers/OrvikCardReading.h"
#include "client/readers/clsSIACAutoSendData.h"
#include "platform/KeyedCollection.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

class clsSIReadingBinary;

// Drives one SPORTident master station on a serial port: finds it at 38400
// or 4800 baud, checks that it speaks the extended protocol with the
// expected auto-send setting, reads each inserted card block by block in the
// order its family needs and collects the radio records of SIAC cards. It
// reports only through its signals and knows nothing of runners or modes.
// The port is polled every 100 ms; every timer runs on the program's clock.
class ctlSICardReader : public CardReaderControl {
  Q_OBJECT

 public:
  static constexpr int kPollingInterval = 100;
  static constexpr int kHandshakeTimeout = 3000;
  static constexpr int kRadioCheckInterval = 2000;
  static constexpr int kRadioSilence = 10000;
  // The wait after opening the port, before the station is woken.
  static constexpr int kOpenWait = 500;

  explicit ctlSICardReader(QObject* parent = nullptr);
  ~ctlSICardReader() override;

  bool RadioReadout() const { return radioReadout_; }
  void setRadioReadout(bool value) { radioReadout_ = value; }
  // 0: SI-Card 5 times are times of day.
  int TimeMode() const { return timeMode_; }
  void setTimeMode(int value) { timeMode_ = value; }
  // What the control's port list shows.
  bool PortListEnabled() const { return portListEnabled_; }

  void Connect() override;
  // Also ends a connection attempt still waiting for the station.
  void Disconnect() override;

 signals:
  void GettingBlock(int32_t BlockNumber);
  void GotCardData(std::shared_ptr<clsSICardData> card);
  void SIACRadioTimeout(int32_t CardNumber);
  void CommTimeOut();
  void WrongProtocol();

 private:
  void OpenPort(int baud);
  void ClosePort();
  void EndAttempt();
  void Send(uint8_t command, const QByteArray& data, bool wakeUp);
  void SendAcknowledge();
  void Beep();

  void OnHandshakeTimeout();
  void OnPoll();
  void OnRadioCheck();
  void OnMessage(const QByteArray& frame);
  void HandleMessage(const QByteArray& frame);
  void CheckProtocol(const QByteArray& frame);
  void CardInserted(int32_t cardNumber, uint8_t readCommand, bool blocks);
  void HandleBlock(const QByteArray& frame, bool si6);
  void HandleRadioRecord(const QByteArray& frame);
  void RequestBlock(uint8_t command, int block);
  void Complete(std::shared_ptr<clsSICardData> card);

  std::unique_ptr<Platform::SerialPort> port_;
  QPointer<clsSIReadingBinary> reading_;
  Platform::Timer polling_;
  // Set while the bytes taken from the port are being handled.
  bool readingPort_ = false;
  Platform::Timer handshake_;
  Platform::Timer radio_;
  std::unique_ptr<SIMessageTable> blockTable_;
  Platform::KeyedCollection<clsSIACAutoSendData> radioTable_;

  bool radioReadout_ = false;
  int timeMode_ = 0;
  bool portListEnabled_ = true;
};

}  // namespace OrvikClient2
