#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "client/network/TreeListing.h"
#include "client/network/clsNetworkTreeItem.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsNetworkData;
class clsSyncData;

// The tree of every node of the event network. Nothing of it travels as a
// structure: each node writes short lines about its own changes (and those
// of its clients) into the node log "NETWORK-LOG", which the root appends to
// "Network.log" and passes to every node in one order, and every node
// rebuilds the same tree from those lines, its own included.
class clsNetworkTreeData : public QObject {
  Q_OBJECT

 public:
  using TreeItemSet = Platform::KeyedCollection<std::shared_ptr<clsNetworkTreeItem>>;

  explicit clsNetworkTreeData(QObject* parent = nullptr);

  // The items whose reply functions hold `replyFunctionName` as a whole
  // name (letter case counts), in tree order.
  QList<std::shared_ptr<clsNetworkTreeItem>> RepliableTreeItemSet(
      const QString& replyFunctionName) const;
  // Keyed by node address, in order of creation.
  const TreeItemSet& NetworkTreeItemSet() const { return mTreeItemSet; }
  QString ThisNodeAddress() const;

  void AddFunctionStartLog(const QString& functionName, qint32 workingIndex = 0);
  void AddFunctionStopLog(const QString& functionName, qint32 workingIndex = 0);
  void AddFunctionConditionChangeLog(const QString& functionName, const QString& condition,
                                     qint32 workingIndex = 0);

  // True when node-log lines from the client at `clientAddress` list no node
  // the tree could not hold (TreeListing) and leave the client itself to the
  // root, which lists it once it joined. The tree refuses such a node
  // whoever wrote its line; the root asks this before it stores the lines.
  bool CanTake(const QString& clientAddress, const QStringList& lines) const;

  // For the network system: the link and the node log it binds the tree to.
  void SetNetworkDataObject(clsNetworkData* networkData);
  void SetNetworkLogSyncDataObject(clsSyncData* networkLog);

 signals:
  void Refresh();
  void ClientConnected(const QString& nodeAddress);
  void ClientDisconnected(const QString& nodeAddress);

 private:
  // Writes one line about this node (socketIndex below 1) or about the client
  // on that socket.
  void AddNetworkLog(qint16 socketIndex, const QString& eventWord, const QString& value);
  void ReadNetworkLog(const QStringList& lines);
  void ReadLine(const QString& line);
  // The item of the address, created (with its parents) when missing.
  clsNetworkTreeItem& GetTreeItem(const QString& nodeAddress);
  void RemoveNodeAndBelow(const QString& nodeAddress);
  void OnConnected();
  void OnDisconnected();

  QPointer<clsNetworkData> mNetworkData;
  QPointer<clsSyncData> mNetworkLogSyncData;
  QList<QMetaObject::Connection> mNetworkConnections;
  QList<QMetaObject::Connection> mLogConnections;
  TreeItemSet mTreeItemSet;
  // Every listed node with what bounds a new one.
  TreeListing mListing;
  // The tree changed since the last Refresh.
  bool mIsChanged = false;
};

}  // namespace OrvikClient2
