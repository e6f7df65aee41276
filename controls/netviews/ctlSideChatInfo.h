#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "controls/shell/ctlSideItem.h"

class QLabel;

namespace OrvikClient2 {
class clsChatData;
class clsClientSystem;
struct clsChatItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The side item that tells the operator a chat message from another node has
// come in: the author and text of the newest one, in the alert look while the
// chat is unread, with a button to the chat window and one to hide the item.
class ctlSideChatInfo : public ctlSideItem {
  Q_OBJECT

 public:
  static constexpr int kOpenHeightTwips = 1320;

  explicit ctlSideChatInfo(QWidget* parent = nullptr);
  ~ctlSideChatInfo() override;

  // The side panel's rule: a message from another node that arrives while no
  // chat window or chat view is showing the chat brings up this item.
  static bool IsWanted(OrvikClient2::clsClientSystem* clientSystem,
                       const OrvikClient2::clsChatItem& newMessage);

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  QString AuthorText() const;
  QString MessageText() const;
  bool IsUnreadLook() const { return unreadLook_; }
  ctlFloatButton* DetailButton() const { return cmdDetail_; }
  ctlFloatButton* HideButton() const { return cmdHide_; }

 private:
  void Refresh();
  void ShowUnreadState(bool unread);
  void OnHide();
  void OnDetail();
  QString ThisNodeAddress() const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsChatData> mChatData;
  QList<QMetaObject::Connection> connections_;
  QLabel* lblAuthor_;
  QLabel* lblMessage_;
  ctlFloatButton* cmdDetail_;
  ctlFloatButton* cmdHide_;
  bool unreadLook_ = false;
};

}  // namespace OrvikClientCtrl2
