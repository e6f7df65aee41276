/*
 * Relays bytes between accepted sockets and a target port on loopback, with a queue for each
 * direction. Arriving data is appended to its queue and Pump writes it on, unless the relay is
 * held. A pair lives on the heap and must leave pairs_ when it is deleted, because the socket
 * handlers capture its raw pointer.
 */
#include "StreamProxy.h"

#include <QHostAddress>

namespace OrvikClient2::NetworkTest {

StreamProxy::StreamProxy(quint16 targetPort) : targetPort_(targetPort) {
  connect(&server_, &QTcpServer::newConnection, this, &StreamProxy::OnNewConnection);
  // Port 0 lets the system pick a free port, which Port() then reports.
  server_.listen(QHostAddress::LocalHost, 0);
}

void StreamProxy::setHeld(bool held) {
  held_ = held;
  if (!held_)
    for (Pair* pair : pairs_) Pump(*pair);
}

void StreamProxy::CutAll() {
  for (Pair* pair : pairs_) {
    for (QTcpSocket* socket : {pair->near.data(), pair->far.data()}) {
      if (!socket) continue;
      // Detaching first keeps abort() from running the disconnected handler, which would delete
      // this pair and change pairs_ during the loop.
      socket->disconnect(this);
      socket->abort();
      socket->deleteLater();
    }
    delete pair;
  }
  pairs_.clear();
}

int StreamProxy::OpenPairs() const {
  return static_cast<int>(pairs_.size());
}

void StreamProxy::OnNewConnection() {
  while (QTcpSocket* near = server_.nextPendingConnection()) {
    if (refusing_) {
      near->abort();
      near->deleteLater();
      continue;
    }
    auto* pair = new Pair{near, new QTcpSocket(this), {}, {}};
    pairs_.append(pair);
    auto collect = [this, pair](QTcpSocket* from, QByteArray& queue) {
      queue += from->readAll();
      Pump(*pair);
    };
    connect(near, &QTcpSocket::readyRead, this, [=] { collect(pair->near, pair->toFar); });
    connect(pair->far, &QTcpSocket::readyRead, this, [=] { collect(pair->far, pair->toNear); });
    connect(pair->far, &QTcpSocket::connected, this, [this, pair] { Pump(*pair); });
    // One side closing closes the other, like a dropped route.
    for (QTcpSocket* socket : {pair->near.data(), pair->far.data()})
      connect(socket, &QTcpSocket::disconnected, this, [this, pair] {
        if (!pairs_.contains(pair)) return;
        pairs_.removeAll(pair);
        for (QTcpSocket* end : {pair->near.data(), pair->far.data()}) {
          if (!end) continue;
          // The other end's own disconnected signal must not come back here once the pair is
          // deleted.
          end->disconnect(this);
          end->disconnectFromHost();
          end->deleteLater();
        }
        delete pair;
      });
    pair->far->connectToHost(QHostAddress::LocalHost, targetPort_);
  }
}

void StreamProxy::Pump(Pair& pair) {
  if (held_) return;
  // Bytes that arrive before the far socket connects stay queued until its connected signal pumps
  // again.
  if (pair.far && pair.far->state() == QAbstractSocket::ConnectedState && !pair.toFar.isEmpty())
    pair.far->write(std::exchange(pair.toFar, QByteArray()));
  if (pair.near && !pair.toNear.isEmpty())
    pair.near->write(std::exchange(pair.toNear, QByteArray()));
}

}  // namespace OrvikClient2::NetworkTest
