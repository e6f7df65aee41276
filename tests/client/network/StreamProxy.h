#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace OrvikClient2::NetworkTest {

// A TCP relay on loopback between a node and its server that a test can
// disturb: it can hold back the stream (bytes in flight are delayed, and lost
// if the connection is cut meanwhile), cut every connection, or refuse new
// ones.
class StreamProxy : public QObject {
 public:
  explicit StreamProxy(quint16 targetPort);
  ~StreamProxy() override { CutAll(); }

  quint16 Port() const { return server_.serverPort(); }
  // Holds every byte in the relay until released.
  void setHeld(bool held);
  // New connections are closed at once while refusing.
  void setRefusing(bool refusing) { refusing_ = refusing; }
  // Aborts every connection on both sides; held bytes are lost.
  void CutAll();
  int OpenPairs() const;

 private:
  struct Pair {
    QPointer<QTcpSocket> near;  // from the node
    QPointer<QTcpSocket> far;   // to the server
    QByteArray toFar;
    QByteArray toNear;
  };

  void OnNewConnection();
  void Pump(Pair& pair);

  QTcpServer server_;
  quint16 targetPort_;
  bool held_ = false;
  bool refusing_ = false;
  QList<Pair*> pairs_;
};

}  // namespace OrvikClient2::NetworkTest
