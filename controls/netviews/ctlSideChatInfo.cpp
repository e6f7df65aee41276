/*
 * Shows the newest chat message from another node in a side panel item, with one button to open
 * the chat and one to dismiss the item. Binding a client system connects to its chat data;
 * Refreshed then updates author, text and unread look, while Checked updates only the look.
 * Hiding, opening the chat and sending a message from this process each end in the Closed signal,
 * which tells the owner that the item is done.
 */
#include "controls/netviews/ctlSideChatInfo.h"

#include <QLabel>

#include "client/entities/clsChatData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/ChatComponent.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/basClientControlWindows.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsChatData;

// Positions are given in twips from the top of the whole item; the body's own offset is taken off
// here because the label is a child of the body.
QLabel* NewLine(QWidget* body, int left, int top, int width) {
  auto* label = new QLabel(body);
  // Author and message come from other computers: shown as typed, never as markup.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(ToPixels(left), ToPixels(top - ctlSideItem::kBodyTopTwips), ToPixels(width),
                     ToPixels(180));
  Common::ContentWidth::FitText(label);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  return label;
}

// Null without a client system or without a chat component, so callers need just one check.
clsChatData* ChatDataOf(OrvikClient2::clsClientSystem* clientSystem) {
  const auto* chat =
      clientSystem ? clientSystem->Component<OrvikClient2::ChatComponent>() : nullptr;
  return chat ? chat->ChatData() : nullptr;
}

// Without a network system the address is empty, and the own-message tests then compare against an
// empty string.
QString NodeAddressOf(OrvikClient2::clsClientSystem* clientSystem) {
  const auto* network = clientSystem ? clientSystem->NetworkSystemObject() : nullptr;
  return network ? network->NetworkDataObject()->ThisNodeAddress() : QString();
}

}  // namespace

ctlSideChatInfo::ctlSideChatInfo(QWidget* parent) : ctlSideItem(kOpenHeightTwips, parent) {
  setTitle(Common::basCommonFunction::GetResourceText(QStringLiteral("RES_SIDE_PANEL_CHAT")));
  lblAuthor_ = NewLine(Body(), 120, 360, 2385);
  lblAuthor_->setObjectName(QStringLiteral("lblAuthor"));
  lblMessage_ = NewLine(Body(), 120, 600, 2325);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  cmdDetail_ = AddBodyButton("RES_WINDOW_DETAIL", 60, 900);
  cmdDetail_->setObjectName(QStringLiteral("cmdDetail"));
  cmdHide_ = AddBodyButton("RES_WINDOW_HIDE", 960, 900);
  cmdHide_->setObjectName(QStringLiteral("cmdHide"));
  // The hide button comes with the first message shown.
  cmdHide_->hide();
  ShowUnreadState(false);
  connect(cmdHide_, &ctlFloatButton::Click, this, &ctlSideChatInfo::OnHide);
  connect(cmdDetail_, &ctlFloatButton::Click, this, &ctlSideChatInfo::OnDetail);
}

ctlSideChatInfo::~ctlSideChatInfo() {
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
}

// The item is worth opening only for a message from another node that arrives while nobody is
// watching the chat.
bool ctlSideChatInfo::IsWanted(OrvikClient2::clsClientSystem* clientSystem,
                               const OrvikClient2::clsChatItem& newMessage) {
  clsChatData* chat = ChatDataOf(clientSystem);
  return chat != nullptr && newMessage.FromNodeAddress != NodeAddressOf(clientSystem) &&
         !chat->GetWatching();
}

void ctlSideChatInfo::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Rebinding must drop the old connections first, or the previous chat data would go on updating
  // this item.
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  clientSystem_ = clientSystem;
  mChatData = ChatDataOf(clientSystem);
  if (!mChatData) return;
  connections_ = {
      connect(mChatData, &clsChatData::Refreshed, this, &ctlSideChatInfo::Refresh),
      connect(mChatData, &clsChatData::Checked, this,
              [this] { ShowUnreadState(mChatData->IsNotChecked()); }),
      // A message sent from this process means the operator has seen the chat.
      connect(mChatData, &clsChatData::Sennding, this, [this] { emit Closed(); }),
  };
  // Messages already in the list raise no new signal, so the newest one is fetched right away.
  Refresh();
}

QString ctlSideChatInfo::AuthorText() const {
  return lblAuthor_->text();
}

QString ctlSideChatInfo::MessageText() const {
  return lblMessage_->text();
}

QString ctlSideChatInfo::ThisNodeAddress() const {
  return NodeAddressOf(clientSystem_);
}

// Shows the newest message unless it is this node's own.
void ctlSideChatInfo::Refresh() {
  if (!mChatData || mChatData->MessageList().isEmpty()) return;
  const OrvikClient2::clsChatItem& newest = mChatData->MessageList().last();
  // Returns before anything is touched: if another node's message is followed by one of this
  // node's own, the earlier one stays on display with its unread look.
  if (newest.FromNodeAddress == ThisNodeAddress()) return;
  lblAuthor_->setText(newest.AuthorName);
  lblMessage_->setText(newest.Message);
  // The labels are refitted after the new texts are set, since the fit depends on the content.
  for (QLabel* label : {lblAuthor_, lblMessage_}) Common::ContentWidth::Refit(label);
  ShowUnreadState(mChatData->IsNotChecked());
  cmdHide_->show();
}

void ctlSideChatInfo::ShowUnreadState(bool unread) {
  // Holds how the item looks, which can differ from the chat's real state: OnDetail clears the
  // look while the chat itself remains unread.
  unreadLook_ = unread;
  SetDetailButtonLook(cmdDetail_, unread);
  setTitleColor(unread ? kAlertTitleColor : kTitleColor);
}

void ctlSideChatInfo::OnHide() {
  // Dismissing counts as reading, unlike OnDetail, so the chat data is told before the item
  // reports itself closed.
  if (mChatData) mChatData->RaiseChecked();
  emit Closed();
}

// The chat stays unread: the chat view marks it read once the operator works in it.
void ctlSideChatInfo::OnDetail() {
  ShowUnreadState(false);
  // Without a client system no window is opened, but Closed still goes out. It comes last, so this
  // method does nothing more with the item once the receivers have run.
  if (clientSystem_)
    Common::RunEventHandler(QStringLiteral("ctlSideChatInfo.OnDetail"),
                            [this] { basClientControl::ShowChatWindow(clientSystem_); });
  emit Closed();
}

ORVIK_REGISTER_CONTROL(ctlSideChatInfo)

}  // namespace OrvikClientCtrl2
