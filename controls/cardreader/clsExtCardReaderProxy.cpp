/*
 * Passes each notification of an outside reader on as the matching Qt signal, with its arguments
 * unchanged; the object keeps no state, so the order and meaning of the calls are left to the
 * listeners.
 */
#include "controls/cardreader/clsExtCardReaderProxy.h"

namespace OrvikClientCtrl2 {

clsExtCardReaderProxy::clsExtCardReaderProxy(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("clsExtCardReaderProxy"));
}

void clsExtCardReaderProxy::NotifyConnected() {
  emit Connected();
}

void clsExtCardReaderProxy::NotifyConnectionFailed() {
  emit ConnectionFailed();
}

void clsExtCardReaderProxy::NotifyDisconnected() {
  emit Disconnected();
}

void clsExtCardReaderProxy::NotifyGotCardData(QObject* aCardData) {
  emit GotCardData(aCardData);
}

void clsExtCardReaderProxy::NotifyGotStoredData(const QList<QObject*>& aList) {
  emit GotStoredData(aList);
}

}  // namespace OrvikClientCtrl2
