#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/clsSICardData.h"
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
class ctlSICardReader : public QObject {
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

  OrvikCardReadingStatus ConnectionStatus() const { return status_; }
  int ComPort() const { return comPort_; }
  // 0 is taken as 1.
  void setComPort(int value) { comPort_ = value == 0 ? 1 : value; }
  bool CardNumberOnly() const { return cardNumberOnly_; }
  void setCardNumberOnly(bool value) { cardNumberOnly_ = value; }
  bool RadioReadout() const { return radioReadout_; }
  void setRadioReadout(bool value) { radioReadout_ = value; }
  // 0: SI-Card 5 times are times of day.
  int TimeMode() const { return timeMode_; }
  void setTimeMode(int value) { timeMode_ = value; }
  QString ConnectString() const { return connectString_; }
  void setConnectString(const QString& value);
  QString DisconnectString() const { return disconnectString_; }
  void setDisconnectString(const QString& value);
  // What the control's button and port list show.
  QString ButtonCaption() const { return buttonCaption_; }
  bool ButtonEnabled() const { return buttonEnabled_; }
  bool PortListEnabled() const { return portListEnabled_; }

  // Does nothing unless disconnected.
  void Connect();
  // Also ends a connection attempt still waiting for the station.
  void Disconnect();
  // The button: Disconnect unless disconnected, else Connect.
  void ClickButton();

 signals:
  void Connecting();
  void ConnectFailed();
  void Connected();
  void Disconnected();
  void GettingCardData(int32_t CardNumber);
  void GettingBlock(int32_t BlockNumber);
  void GotCardData(std::shared_ptr<clsSICardData> card);
  void SIACRadioTimeout(int32_t CardNumber);
  void CommTimeOut();
  void WrongProtocol();

 private:
  void OpenPort(int baud);
  void ClosePort();
  void EndAttempt();
  void RefreshCaption();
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

  OrvikCardReadingStatus status_ = ocrsDisconnect;
  int comPort_ = 1;
  bool cardNumberOnly_ = false;
  bool radioReadout_ = false;
  int timeMode_ = 0;
  QString connectString_ = QStringLiteral("Connect");
  QString disconnectString_ = QStringLiteral("Disconnect");
  QString buttonCaption_ = connectString_;
  bool buttonEnabled_ = true;
  bool portListEnabled_ = true;
};

}  // namespace OrvikClient2
