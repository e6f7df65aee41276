#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

#include "client/network/ListenerGuard.h"
#include "client/readers/SubInfoExpressionBuffer.h"

class QTcpServer;
class QTcpSocket;

namespace OrvikClient2 {

// A small TCP server for the secondary displays of a card-reading desk: up to
// five clients at a time, text expressions ended by "|" travelling as UTF-16LE
// both ways. It listens on loopback unless its host chooses another address,
// and a client whose unfinished expression passes the buffer cap is dropped.
// The listener guard holds its clients as every listener's: a client sends
// its first expression within the handshake time and one at least every
// three minutes after, one address holds a few silent clients at most, and
// with every slot taken the oldest silent one makes room for a new client.
class ctlSubInfoController : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxClients = 5;
  // The most text one client may hold back without ending it by "|".
  static constexpr qsizetype kReceiveBufferCapBytes = 64 * 1024;
  // A client silent for longer than this after its first expression is closed.
  static constexpr qint64 kIdleLimitMs = 180000;

  explicit ctlSubInfoController(QObject* parent = nullptr);
  ~ctlSubInfoController() override;

  // The address the next StartListen binds to; loopback until set.
  void setListenAddress(const QHostAddress& address) { listenAddress_ = address; }
  // Listens on the port unless already listening; true while listening.
  bool StartListen(qint32 port);
  bool IsListening() const { return listening_; }
  // The port actually bound (useful after StartListen(0)); 0 when not listening.
  quint16 ListenPort() const;
  // Sends the expression ended by exactly one "|" to the slot, or to every
  // connected client for slot 0. Failures are ignored.
  void SendData(const QString& expression, qint32 clientSlot);
  qint32 ClientCount() const;
  // Closes every client and the listening socket.
  void StopListen();
  void setDebugMode(bool debugMode) { debugMode_ = debugMode; }
  // The handshake time, idle limit and shares of its clients.
  ListenerGuard& Guard() { return guard_; }

 signals:
  void DataReceived(qint32 slot, const QString& expression);
  void ClientConnected(qint32 slot);
  void ClientDisconnected(qint32 slot);

 private:
  struct Slot {
    QPointer<QTcpSocket> socket;
    bool connected = false;
    SubInfoExpressionBuffer buffer{kReceiveBufferCapBytes};
  };

  void OnNewConnection();
  // Closes the socket's slot; its number, or 0 when no slot holds it.
  qint32 CloseSlotOf(const QTcpSocket& socket);
  void OnReadyRead(qint32 slot);
  void CloseConnection(qint32 slot);
  void CloseTimedOut(const QTcpSocket* socket);
  void WriteDebug(const QString& text) const;

  QTcpServer* server_;
  QHostAddress listenAddress_ = QHostAddress::LocalHost;
  bool listening_ = false;
  bool debugMode_ = false;
  qint32 slotCount_ = 0;
  std::array<Slot, kMaxClients + 1> slots_;  // index 0 unused: slots count from 1
  ListenerGuard guard_;
};

}  // namespace OrvikClient2
