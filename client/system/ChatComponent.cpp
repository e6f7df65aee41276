/*
 * Binds the chat data to this computer's node and its sync channel when the client system starts.
 */
#include "client/system/ChatComponent.h"

#include "client/entities/clsChatData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/NetworkNodeLink.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

ChatComponent::ChatComponent() : chatData_(std::make_unique<clsChatData>()) {}

ChatComponent::~ChatComponent() = default;

void ChatComponent::Init(clsClientSystem& clientSystem) {
  clsNetworkSystem& networkSystem = *clientSystem.NetworkSystemObject();
  // The chat data receives a plain pointer to this link. Members are destroyed in reverse order of
  // declaration, so node_ outlives chatData_.
  node_ = std::make_unique<NetworkNodeLink>(*networkSystem.NetworkDataObject());
  chatData_->SetNetworkDataObject(node_.get());
  chatData_->SetSyncDataObject(networkSystem.SyncDataObject(QStringLiteral("CHAT-LOG")));
}

}  // namespace OrvikClient2
