/*
 * Serves text expressions to a few TCP clients, each held in a numbered slot with its own socket
 * and receive buffer. OnNewConnection seats a client through the guard, OnReadyRead turns its
 * bytes into whole expressions and emits them, and CloseConnection is the one way a seated client
 * leaves, whether through an error, a time-out, the buffer cap or StopListen. The slot table and
 * the guard both keep track of the clients, so a socket that leaves one must leave the other.
 */
#include "client/readers/ctlSubInfoController.h"

#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"

namespace OrvikClient2 {

ctlSubInfoController::ctlSubInfoController(QObject* parent)
    : QObject(parent), server_(new QTcpServer(this)) {
  connect(server_, &QTcpServer::newConnection, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSubInfoController.sckServer_ConnectionRequest"),
                            [this] { OnNewConnection(); });
  });
  // Only the idle limit is set here; the other limits keep the defaults of the guard.
  ListenerGuard::Limits limits;
  limits.idleMs = kIdleLimitMs;
  guard_.setLimits(limits);
  connect(&guard_, &ListenerGuard::HandshakeExpired, this, &ctlSubInfoController::CloseTimedOut);
  connect(&guard_, &ListenerGuard::SilenceExpired, this, &ctlSubInfoController::CloseTimedOut);
}

ctlSubInfoController::~ctlSubInfoController() {
  // The events of the closing clients reach no one any more.
  blockSignals(true);
  StopListen();
}

bool ctlSubInfoController::StartListen(qint32 port) {
  WriteDebug(QStringLiteral("ctlSubInfoController.StartListen"));
  // A port outside 0 to 65535 is not tried. While already listening, the call returns true and the
  // old port stays bound, even if another one is passed.
  if (!listening_ && port >= 0 && port <= 0xFFFF)
    listening_ = server_->listen(listenAddress_, static_cast<quint16>(port));
  return listening_;
}

quint16 ctlSubInfoController::ListenPort() const {
  return listening_ ? server_->serverPort() : 0;
}

void ctlSubInfoController::OnNewConnection() {
  // One newConnection signal may stand for several waiting clients, so the queue is emptied.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    // The lowest closed slot is used again before a new one is opened: with 1 and 3 connected and
    // 2 closed the answer is 2. The result 0 means that all five are taken.
    const auto freeSlot = [this] {
      for (qint32 i = 1; i <= slotCount_; ++i)
        if (!slots_[i].connected) return i;
      return slotCount_ < kMaxClients ? slotCount_ + 1 : 0;
    };
    const qint32 slot = guard_.Seat(*socket, freeSlot,
                                    [this](const QTcpSocket& shed) { return CloseSlotOf(shed); });
    if (slot == 0) {
      // A sixth client beside five that all spoke, or one whose address holds
      // its share: refused, so that it does not wait on a dead line.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // slotCount_ is the highest slot ever used and never shrinks, so loops over it must check
    // whether a slot is connected.
    slotCount_ = std::max(slotCount_, slot);
    Slot& entry = slots_[slot];
    // CloseConnection leaves the old socket object in its slot; it is deleted when the slot is
    // used again.
    if (entry.socket) entry.socket->deleteLater();
    socket->setParent(this);
    // This bounds what Qt holds unread for the client, apart from the cap on the slot's own
    // buffer.
    socket->setReadBufferSize(kReceiveBufferCapBytes);
    entry.socket = socket;
    entry.buffer.Clear();
    entry.connected = true;
    connect(socket, &QTcpSocket::readyRead, this, [this, slot, socket] {
      // Slots are reused, so a late signal from an earlier socket must not act on the client that
      // holds the slot now.
      if (slots_[slot].socket != socket) return;
      Common::RunEventHandler(QStringLiteral("ctlSubInfoController.sckServer_DataArrival"),
                              [this, slot] { OnReadyRead(slot); });
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, slot, socket] {
      if (slots_[slot].socket == socket) CloseConnection(slot);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, slot, socket] {
      if (slots_[slot].socket == socket) CloseConnection(slot);
    });
    WriteDebug(
        QStringLiteral("ctlSubInfoController.sckServer_ConnectionRequest ClientConnected Index = %1")
            .arg(slot));
    emit ClientConnected(slot);
  }
}

qint32 ctlSubInfoController::CloseSlotOf(const QTcpSocket& socket) {
  for (qint32 slot = 1; slot <= slotCount_; ++slot) {
    if (!slots_[slot].connected || slots_[slot].socket != &socket) continue;
    CloseConnection(slot);
    return slot;
  }
  return 0;
}

void ctlSubInfoController::CloseTimedOut(const QTcpSocket* socket) {
  // The guard is told directly when no slot holds the socket; otherwise CloseConnection does it.
  if (CloseSlotOf(*socket) == 0) guard_.Forget(*socket);
}

void ctlSubInfoController::OnReadyRead(qint32 slot) {
  Slot& entry = slots_[slot];
  if (!entry.buffer.Append(entry.socket->readAll())) {
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("[Error] ctlSubInfoController: client %1 passed the receive buffer cap")
            .arg(slot));
    CloseConnection(slot);
    return;
  }
  const QStringList expressions = entry.buffer.TakeExpressions();
  // Only whole expressions show a client, and keep it.
  if (!expressions.isEmpty()) {
    guard_.HandshakeDone(*entry.socket);
    guard_.Heard(*entry.socket);
  }
  for (const QString& expression : expressions) {
    emit DataReceived(slot, expression);
    // A handler may have stopped the server or dropped this client.
    if (!slots_[slot].connected) return;
  }
}

void ctlSubInfoController::SendData(const QString& expression, qint32 clientSlot) {
  WriteDebug(QStringLiteral("ctlSubInfoController.SendData 開始 Expression = ") + expression);
  const QByteArray bytes = SubInfoExpressionBuffer::Encode(expression);
  if (clientSlot != 0) {
    // A slot number out of range, or a slot that never had a socket, sends nothing.
    if (clientSlot > 0 && clientSlot <= slotCount_ && slots_[clientSlot].socket)
      slots_[clientSlot].socket->write(bytes);
  } else {
    for (qint32 slot = 1; slot <= slotCount_; ++slot)
      if (slots_[slot].connected) slots_[slot].socket->write(bytes);
  }
  // The log shows the bytes decoded again, so it has the text as it was sent, with its ending.
  WriteDebug(QStringLiteral("ctlSubInfoController.SendData 終了 Expression = ") +
             QStringDecoder(QStringDecoder::Utf16LE)(bytes));
}

qint32 ctlSubInfoController::ClientCount() const {
  qint32 count = 0;
  for (qint32 slot = 1; slot <= slotCount_; ++slot)
    if (slots_[slot].connected) ++count;
  return count;
}

void ctlSubInfoController::CloseConnection(qint32 slot) {
  Slot& entry = slots_[slot];
  if (entry.connected) {
    // The flag is cleared first, so a second call for the same slot, even from a
    // ClientDisconnected handler, does not close or report it twice.
    entry.connected = false;
    entry.buffer.Clear();
    // The guard forgets the socket while the slot still points to it, before the connection is
    // aborted.
    guard_.Forget(*entry.socket);
    // Its own close reports must not come back here.
    entry.socket->disconnect(this);
    entry.socket->abort();
    emit ClientDisconnected(slot);
  }
  WriteDebug(QStringLiteral("ctlSubInfoController.CloseConnection Index = %1").arg(slot));
}

void ctlSubInfoController::StopListen() {
  // Each connected client is closed through CloseConnection, so listeners get one
  // ClientDisconnected per client.
  for (qint32 slot = slotCount_; slot >= 1; --slot)
    if (slots_[slot].connected) CloseConnection(slot);
  server_->close();
  listening_ = false;
}

void ctlSubInfoController::WriteDebug(const QString& text) const {
  if (debugMode_) Common::basCommonFunction::WriteDebugLog(text);
}

}  // namespace OrvikClient2
