#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "client/entities/clsChatItem.h"

namespace OrvikClient2 {

class ThisNodeLink;
class clsSyncData;

// The event's chat: short messages between the operators of the network,
// one line each in the "CHAT-LOG" channel. A sent message joins the list
// only when its line comes back from the root, like every other node's. The
// unread mark goes on when a message of another node arrives and off only
// when the operator confirms it.
class clsChatData : public QObject {
  Q_OBJECT

 public:
  explicit clsChatData(QObject* parent = nullptr);
  ~clsChatData() override;

  // Asks the views whether one is showing the chat.
  bool GetWatching();
  // The operator has seen the messages.
  void RaiseChecked();
  // Sends the message from this node. While the node is not connected it is
  // lost. A node address holding a comma, or an author or message that
  // could split the line, raises InvalidArgument and nothing is sent.
  void SendMessage(const QString& toNodeAddress, const QString& authorName,
                   const QString& message, qint32 fontColor);
  // In the order the lines arrived.
  const QList<clsChatItem>& MessageList() const { return messageList_; }
  bool IsNotChecked() const { return isNotChecked_; }

  // For the client system: this node, and the channel.
  void SetNetworkDataObject(const ThisNodeLink* node) { node_ = node; }
  void SetSyncDataObject(clsSyncData* channel);

  // The channel line of a message and back. A line with too few fields
  // gives empty texts and zeros for the missing ones.
  static QString LineOf(const clsChatItem& item);
  static clsChatItem ItemOf(const QString& line);

 signals:
  void Refreshed();
  void GotNewMessage(const OrvikClient2::clsChatItem& newMessage);
  void Sennding(const OrvikClient2::clsChatItem& sendingMessage);
  void Checked();
  // A view that is showing the chat sets `watching`.
  void CheckWatching(bool& watching);

 private:
  void ReadLines(const QStringList& lines, bool isInitData);

  QList<clsChatItem> messageList_;
  bool isNotChecked_ = false;
  const ThisNodeLink* node_ = nullptr;
  QPointer<clsSyncData> channel_;
  QList<QMetaObject::Connection> channelConnections_;
};

}  // namespace OrvikClient2
