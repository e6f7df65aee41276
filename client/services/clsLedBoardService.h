#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "client/services/OrvikLedBoardStatus.h"

namespace OrvikClient2 {

class ClientSystemHost;
class ctlLedBoardController;

// Up to five LED result boards, addressed by an index from 1 to 5; an index
// outside that range raises Platform::RuntimeError (SubscriptOutOfRange). The
// events of every board carry its index. Releasing the service disconnects
// the boards in index order.
class clsLedBoardService : public QObject {
  Q_OBJECT

 public:
  static constexpr qint32 kBoardCount = 5;

  explicit clsLedBoardService(QObject* parent = nullptr);
  ~clsLedBoardService() override;

  // Hands every board the client system whose card reads it shows.
  void SetClientSystemObject(ClientSystemHost* clientSystem);

  QString TargetComputerName(qint32 BoardIndex) const;
  void setTargetComputerName(qint32 BoardIndex, const QString& name);
  qint32 ComPort(qint32 BoardIndex) const;
  void setComPort(qint32 BoardIndex, qint32 port);
  OrvikLedBoardStatus ConnectionStatus(qint32 BoardIndex) const;
  void Connect(qint32 BoardIndex);
  void Disconnect(qint32 BoardIndex);

 signals:
  void Connecting(qint32 BoardIndex);
  void Connected(qint32 BoardIndex);
  void Disconnected(qint32 BoardIndex);
  void ConnectFailed(qint32 BoardIndex);

 private:
  ctlLedBoardController& Board(qint32 BoardIndex) const;

  std::array<std::unique_ptr<ctlLedBoardController>, kBoardCount> boards_;
};

}  // namespace OrvikClient2
