#include "client/services/clsLedBoardService.h"

#include "client/services/ctlLedBoardController.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

clsLedBoardService::clsLedBoardService(QObject* parent) : QObject(parent) {
  for (qint32 index = 1; index <= kBoardCount; ++index) {
    auto board = std::make_unique<ctlLedBoardController>();
    board->setTargetBoardIndex(index);
    connect(board.get(), &ctlLedBoardController::Connecting, this,
            [this, index] { emit Connecting(index); });
    connect(board.get(), &ctlLedBoardController::Connected, this,
            [this, index] { emit Connected(index); });
    connect(board.get(), &ctlLedBoardController::Disconnected, this,
            [this, index] { emit Disconnected(index); });
    connect(board.get(), &ctlLedBoardController::ConnectFailed, this,
            [this, index] { emit ConnectFailed(index); });
    boards_[index - 1] = std::move(board);
  }
}

clsLedBoardService::~clsLedBoardService() {
  for (auto& board : boards_) {
    board->Disconnect();
    board->SetClientSystemObject(nullptr);
  }
}

void clsLedBoardService::SetClientSystemObject(ClientSystemHost* clientSystem) {
  for (auto& board : boards_) board->SetClientSystemObject(clientSystem);
}

ctlLedBoardController& clsLedBoardService::Board(qint32 BoardIndex) const {
  if (BoardIndex < 1 || BoardIndex > kBoardCount)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("LED board %1 does not exist").arg(BoardIndex));
  return *boards_[BoardIndex - 1];
}

QString clsLedBoardService::TargetComputerName(qint32 BoardIndex) const {
  return Board(BoardIndex).TargetComputerName();
}

void clsLedBoardService::setTargetComputerName(qint32 BoardIndex, const QString& name) {
  Board(BoardIndex).setTargetComputerName(name);
}

qint32 clsLedBoardService::ComPort(qint32 BoardIndex) const { return Board(BoardIndex).ComPort(); }

void clsLedBoardService::setComPort(qint32 BoardIndex, qint32 port) {
  Board(BoardIndex).setComPort(port);
}

OrvikLedBoardStatus clsLedBoardService::ConnectionStatus(qint32 BoardIndex) const {
  return Board(BoardIndex).ConnectionStatus();
}

void clsLedBoardService::Connect(qint32 BoardIndex) { Board(BoardIndex).Connect(); }

void clsLedBoardService::Disconnect(qint32 BoardIndex) { Board(BoardIndex).Disconnect(); }

}  // namespace OrvikClient2
