#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace OrvikClient2 {

class ClientSystemHost;
class clsEventData;

// The event an automatic print service started its jobs for. A connection
// to another event raises EventChanged, and the service ends its jobs; a
// connection to the same event again leaves them running. A refresh of the
// event settings while connected (a new identity given online) follows the
// event, but only once the connection was compared: the root may renew the
// identity of the event it is opening before it says it is connected.
class AutoPrintEventWatch : public QObject {
  Q_OBJECT

 public:
  explicit AutoPrintEventWatch(QObject* parent = nullptr);

  // Follows the client system's connections and its event settings.
  void SetClientSystemObject(ClientSystemHost* clientSystem);
  // Notes the present event while connected.
  void Take();

 signals:
  void EventChanged();

 private:
  void OnConnected();
  void OnRefreshed();

  QPointer<ClientSystemHost> clientSystem_;
  QPointer<clsEventData> eventData_;
  QString lastEventId_;
  // The present connection was compared with the last event.
  bool compared_ = false;
};

}  // namespace OrvikClient2
