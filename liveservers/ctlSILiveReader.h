#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/SerialPort.h"
#include "platform/Timer.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsSIReadingBinary;
}

namespace SILive {

// One SPORTident station in auto-send mode on one serial port: opens the
// port, makes sure the station is a master with extended protocol and auto
// send on, polls the port and reports every punch it sends.
class ctlSILiveReader : public QWidget {
  Q_OBJECT

 public:
  enum State { kDisconnected = 0, kConnecting = 1, kConnected = 2 };
  static constexpr int kPollMs = 100;
  static constexpr int kCheckMs = 3000;
  static constexpr int kSettleMs = 1000;      // before the station check
  static constexpr int kReopenWaitMs = 500;   // before the second baud rate

  explicit ctlSILiveReader(QWidget* parent = nullptr);
  ~ctlSILiveReader() override;

  int ConnectionStatus() const { return state_; }
  void Connect();
  void Disconnect();

  // 0: no port; the unit then has nothing to connect to.
  int ComPort() const { return comPort_; }
  void setComPort(int port);
  bool SkipCheck() const { return skipCheck_; }
  void setSkipCheck(bool skip) { skipCheck_ = skip; }
  bool Use38400() const { return use38400_; }
  void setUse38400(bool use) { use38400_ = use; }
  QString ConnectString() const { return connectString_; }
  void setConnectString(const QString& text);
  QString DisconnectString() const { return disconnectString_; }
  void setDisconnectString(const QString& text);

  QString StatusText() const;
  QComboBox* PortList() const { return cboComPort_; }
  QPushButton* ModeButton() const { return cmdMode_; }

  // The punch fields of one transmit-record frame (element 0 the STX);
  // false when the frame is too short or the record is not accepted.
  struct Punch {
    int cardNumber = 0;
    double punchDate = 0;  // time of day as a fraction of a day
    int milliSec = 0;
    int controlCode = 0;
  };
  static bool DecodePunch(const QByteArray& frame, Punch& punch);

 signals:
  void Connecting();
  void ConnectFailed();
  void Connected();
  void Disconnected();
  void GettingCardData(int CardNumber, double PunchDate, int aMilliSec, int aControlCode);
  void ComPortChanged(int NewPortNumber);
  void CommTimeOut();
  void WrongProtocol();

 private:
  bool OpenPort(const QString& baud);
  void ClosePort();
  void Fail(const QString& label);
  void BecomeConnected();
  void StartCheck();
  void OnCheckTimeout();
  void Poll();
  void OnFrame(const QByteArray& frame);
  void ResetFrameReader();
  void Send(uint8_t command, const QByteArray& data, bool wakeUp);
  void After(int ms, std::function<void()> step);
  void SetStatus(const QString& text, const char* color);
  void SetIdleControls(bool idle);

  QComboBox* cboComPort_;
  QPushButton* cmdMode_;
  QLabel* lblStatus_;
  Platform::Timer pollTimer_;
  Platform::Timer checkTimer_;
  Platform::Timer waitTimer_;
  std::function<void()> waitStep_;
  std::unique_ptr<Platform::SerialPort> port_;
  std::unique_ptr<OrvikClient2::clsSIReadingBinary> reader_;
  int state_ = kDisconnected;
  int comPort_ = 1;
  bool skipCheck_ = false;
  bool use38400_ = false;
  bool portListGuard_ = false;
  QString connectString_ = QStringLiteral("Connect");
  QString disconnectString_ = QStringLiteral("Disconnect");
};

}  // namespace SILive
