#pragma once

#include <QList>
#include <QObject>

namespace OrvikClientCtrl2 {

// The callback object an outside card-reader program reports through. The
// host makes one for its reader panel and hands it to the program's reader
// implementation as its EventListener. Each method raises its event at once
// and returns only when every listener has handled it, so a card pushed
// with NotifyGotCardData is checked, stored and shown before the call
// returns. Call it on the thread of the Qt application.
//
// A card data object is any QObject offering the texts CardDataType
// ("clsSICardData", "clsExtCardData" or "clsEmitCardData") and OrvikFormat
// (the card in the system's card text form), as properties or as invokable
// methods without arguments.
class clsExtCardReaderProxy : public QObject {
  Q_OBJECT

 public:
  explicit clsExtCardReaderProxy(QObject* parent = nullptr);

  // The answer to OpenPort: the device is ready.
  Q_INVOKABLE void NotifyConnected();
  // The answer to OpenPort: the port did not open, or the socket does not listen.
  Q_INVOKABLE void NotifyConnectionFailed();
  // The device went away by itself.
  Q_INVOKABLE void NotifyDisconnected();
  // One card just read.
  Q_INVOKABLE void NotifyGotCardData(QObject* aCardData);
  // The answer to GetStoredData: the latest stored cards; an item that is
  // nullptr is skipped, and an empty list stands for none.
  Q_INVOKABLE void NotifyGotStoredData(const QList<QObject*>& aList);

 signals:
  void Connected();
  void ConnectionFailed();
  void Disconnected();
  void GotStoredData(const QList<QObject*>& aList);
  void GotCardData(QObject* aCardData);
};

}  // namespace OrvikClientCtrl2
