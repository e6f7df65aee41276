#pragma once

#include <QObject>

namespace OrvikClientCtrl2 {

// The entry of an outside card-reader program: it hands the system a reader
// implementation of its own, and the system opens its external card reader
// window, joins the event network as the client node "ExtCardReader" and
// checks every card the implementation delivers as a test or competitor card.
//
// The reader implementation is any QObject whose members the host calls by
// name (properties, or methods marked Q_INVOKABLE):
//   WindowTitle        text, read once: the window caption
//   EventListener      QObject* property: the host's clsExtCardReaderProxy,
//                      through which the implementation reports
//   OpenPort(int)      opens port 1 to 16 (1 with sockets); answered by
//                      NotifyConnected or NotifyConnectionFailed within 10 s
//   ClosePort()        closes the port; no report needed
//   CheckInterval      milliseconds between polls of GetNewData; 0 or less
//                      never polls, only pushed cards arrive
//   GetNewData         a card data object, or nullptr when there is none
//   GetStoredDataSize  the number of cards the device holds
//   GetStoredData(int) answered by NotifyGotStoredData with at most that many
//   PrepareTerminate() the host lets go; no call follows it
// A member that is missing or fails is treated as a failed call where the
// host makes it (a failed connection, a dropped card, a skipped poll).
//
// The program owns the Qt application object (a QApplication) and runs its
// event loop; the window lives on its own once Start returns.
class clsExtCardReader : public QObject {
  Q_OBJECT

 public:
  explicit clsExtCardReader(QObject* parent = nullptr);

  // Opens the external card reader window for `aCardReaderImpl`. Raises a
  // Platform::RuntimeError when there is no QApplication or no implementation.
  Q_INVOKABLE void Start(QObject* aCardReaderImpl);
  // The host's version number, 2.29.
  Q_INVOKABLE double Orvik2Version() const;
  // The implementation waits for its device on a socket: no port choice.
  void setUseWinsock(bool value) { useWinsock_ = value; }
  // The implementation can hand over the cards stored in its device.
  void setSupportHistory(bool value) { supportHistory_ = value; }

 private:
  bool useWinsock_ = false;
  bool supportHistory_ = true;
};

}  // namespace OrvikClientCtrl2
