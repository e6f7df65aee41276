#pragma once

#include <memory>

#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class NetworkNodeLink;
class clsChatData;

// The event's chat as a component of the client system, bound to this node
// and to the "CHAT-LOG" channel of the network system.
class ChatComponent : public ClientComponent {
 public:
  ChatComponent();
  ~ChatComponent() override;

  void Init(clsClientSystem& clientSystem) override;

  clsChatData* ChatData() const { return chatData_.get(); }

 private:
  std::unique_ptr<NetworkNodeLink> node_;
  std::unique_ptr<clsChatData> chatData_;
};

}  // namespace OrvikClient2
