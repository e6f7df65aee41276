#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>

#include "client/services/LedBoardPicture.h"
#include "client/services/OrvikLedBoardStatus.h"
#include "platform/Timer.h"

class QSerialPort;

namespace OrvikClient2 {

class ClientSystemHost;
class clsMainData;

// One LED result board on a serial port. While connected it shows the rank,
// the first three characters of the name and the result of each competitor
// whose card data has just been applied, and blanks itself 20 seconds after
// the last picture. Commands are sent one at a time: each waits for the
// board's answer, at most 100 ms, on the program's clock, so the event loop
// runs meanwhile and a later picture queues behind an earlier one.
class ctlLedBoardController : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kReplyWaitMs = 100;
  // Pictures that may wait to be sent; older ones are dropped.
  static constexpr int kMaxWaitingPictures = 10;
  static constexpr qint64 kClearDelayMs = 20000;

  explicit ctlLedBoardController(QObject* parent = nullptr);
  ~ctlLedBoardController() override;

  void SetClientSystemObject(ClientSystemHost* clientSystem);
  qint32 TargetBoardIndex() const { return targetBoardIndex_; }
  void setTargetBoardIndex(qint32 index) { targetBoardIndex_ = index; }
  QString TargetComputerName() const { return targetComputerName_; }
  void setTargetComputerName(const QString& name) { targetComputerName_ = name; }
  // The design's port number (1 for the first port), mapped to a device by
  // Platform::SerialPortDevices.
  qint32 ComPort() const { return comPort_; }
  void setComPort(qint32 port) { comPort_ = static_cast<qint16>(port); }
  OrvikLedBoardStatus ConnectionStatus() const { return status_; }
  void Connect();
  void Disconnect();

 signals:
  void Connecting();
  void Connected();
  void Disconnected();
  void ConnectFailed();

 private:
  struct Command {
    QByteArray bytes;
    QString expectedReply;
    bool partOfPicture = false;
    bool endsPicture = false;
  };

  void AddCommand(const QString& text, const QString& expectedReply, bool partOfPicture = false,
                  bool endsPicture = false);
  void DropOldestPictures();
  void SendNextCommand();
  void FinishCommand();
  void OnReadyRead();
  void OnLineLost();
  void ClosePort();
  void ShowText(const QString& text);
  void ShowResult(const QString& rank, const QString& name, const QString& result);
  void SendImage();
  void OnMainDataRefreshed();
  void OnClearTimer();

  QPointer<ClientSystemHost> clientSystem_;
  QPointer<clsMainData> mainData_;
  qint32 targetBoardIndex_ = 1;
  QString targetComputerName_;
  qint16 comPort_ = 0;
  OrvikLedBoardStatus status_ = olbsDisconnect;
  QSerialPort* port_;
  LedBoardPicture picture_;
  std::deque<Command> commands_;
  bool awaitingReply_ = false;
  Command current_;
  QString received_;
  Platform::Timer replyTimer_;
  Platform::Timer clearTimer_;
};

}  // namespace OrvikClient2
