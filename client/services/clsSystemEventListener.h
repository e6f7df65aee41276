#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "client/services/SystemEventReceiver.h"

namespace OrvikClient2 {

class ClientSystemHost;

// Turns the events of a client system and of its principal data objects into
// a source name and an event name and hands them to every registered
// receiver, in the order of registration. A receiver that fails is passed
// over and the rest still hear the notice. Receivers are kept for the
// listener's whole life.
class clsSystemEventListener : public QObject {
  Q_OBJECT

 public:
  explicit clsSystemEventListener(QObject* parent = nullptr);
  ~clsSystemEventListener() override;

  void AddListener(std::shared_ptr<SystemEventReceiver> ListenerObject);
  void AddCardManagerListener(std::shared_ptr<SystemEventReceiver> ListenerObject);
  // Called once by the client system when it is created: its own events are
  // followed at once, those of its data and network objects from its
  // Initialized on.
  void SetClientSystemObject(ClientSystemHost& clientSystem);

 private:
  using Delivery = std::function<void(SystemEventReceiver&)>;

  void OnClientSystemInitialized();
  void SendNotice(const QString& sourceName, const QString& eventName);
  static void Deliver(const std::vector<std::shared_ptr<SystemEventReceiver>>& receivers,
                      const Delivery& delivery);

  ClientSystemHost* clientSystem_ = nullptr;
  bool followingData_ = false;
  std::vector<std::shared_ptr<SystemEventReceiver>> listeners_;
  std::vector<std::shared_ptr<SystemEventReceiver>> cardManagerListeners_;
};

}  // namespace OrvikClient2
