/*
 * Keeps the tree of the network's nodes, built from the lines of the network log channel. The
 * link's signals do not touch the items while connected: AddNetworkLog turns them into log lines,
 * and ReadNetworkLog changes the tree when the channel delivers lines, so nodes that read the same
 * lines build the same tree. mTreeItemSet holds the items and mListing the addresses against which
 * new nodes are measured; the two must change together. A lost link empties both directly, without
 * a log line.
 */
#include "client/network/clsNetworkTreeData.h"

#include "client/network/SyncChannels.h"
#include "client/network/SignalConnections.h"
#include "client/network/WholeNumberField.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsSyncData.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

const QString kNetworkLogDataName = QStringLiteral("NETWORK-LOG");

namespace Text = Common::basCommonFunction;

const QString kItemDelimiter = Common::DelimiterTokens::kItemDelimiter;
const QString kClientDisconnected = QStringLiteral("ClientDisconnected");

// The event words of the lines that make the item of their node.
bool IsItemWord(const QString& word) {
  // SocketOpened, ClientConnecting, SocketClosed, SocketError and SocketTimeout are logged too but
  // missing here, so ReadLine passes over them. A word added here needs its own branch in
  // ReadLine, or it ends in the last one, as a changed function condition.
  static const QStringList kItemWords = {QStringLiteral("RootNodeStarted"),
                                         QStringLiteral("ListenStarted"),
                                         QStringLiteral("BackupStarted"),
                                         QStringLiteral("ClientConnected"),
                                         QStringLiteral("Version"),
                                         QStringLiteral("ReplyFunction"),
                                         QStringLiteral("FunctionStarted"),
                                         QStringLiteral("FunctionStopped"),
                                         QStringLiteral("FunctionConditionChanged")};
  return kItemWords.contains(word);
}

QString Decimal(qint32 value) {
  return QString::number(value);
}

}  // namespace

clsNetworkTreeData::clsNetworkTreeData(QObject* parent) : QObject(parent) {}

QList<std::shared_ptr<clsNetworkTreeItem>> clsNetworkTreeData::RepliableTreeItemSet(
    const QString& replyFunctionName) const {
  // The delimiters around both the name and the list make only whole names match: "TIME" is not
  // found in a list that holds just "TIME2".
  const QString wanted = kItemDelimiter + replyFunctionName + kItemDelimiter;
  QList<std::shared_ptr<clsNetworkTreeItem>> items;
  for (const std::shared_ptr<clsNetworkTreeItem>& item : mTreeItemSet)
    if ((kItemDelimiter + item->ReplyFunction + kItemDelimiter).contains(wanted))
      items.append(item);
  return items;
}

QString clsNetworkTreeData::ThisNodeAddress() const {
  return mNetworkData ? mNetworkData->ThisNodeAddress() : QString();
}

void clsNetworkTreeData::AddFunctionStartLog(const QString& functionName, qint32 workingIndex) {
  // Socket index 0 stands for this node itself. The name and the working index become fields 3 and
  // 4 of the line, where ReadLine looks for them.
  AddNetworkLog(0, QStringLiteral("FunctionStarted"), functionName + ',' + Decimal(workingIndex));
}

void clsNetworkTreeData::AddFunctionStopLog(const QString& functionName, qint32 workingIndex) {
  AddNetworkLog(0, QStringLiteral("FunctionStopped"), functionName + ',' + Decimal(workingIndex));
}

void clsNetworkTreeData::AddFunctionConditionChangeLog(const QString& functionName,
                                                       const QString& condition,
                                                       qint32 workingIndex) {
  // The condition is free text, so its commas are escaped; a bare one would split it and ReadLine,
  // which takes field 5 alone, would lose the rest.
  AddNetworkLog(0, QStringLiteral("FunctionConditionChanged"),
                functionName + ',' + Decimal(workingIndex) + ',' + Text::EscapeComma(condition));
}

void clsNetworkTreeData::SetNetworkDataObject(clsNetworkData* networkData) {
  // Dropping the earlier connections first keeps each event of the link to one log line, also when
  // the same link is set again.
  DisconnectAll(mNetworkConnections);
  mNetworkData = networkData;
  if (networkData == nullptr) return;
  clsNetworkData* link = networkData;
  // The lambdas keep the plain pointer to the link; they run only on signals of that link, so it
  // exists whenever they use it.
  mNetworkConnections = {
      connect(link, &clsNetworkData::Connected, this, &clsNetworkTreeData::OnConnected),
      connect(link, &clsNetworkData::Disconnected, this, &clsNetworkTreeData::OnDisconnected),
      connect(link, &clsNetworkData::ListenStarted, this,
              [this, link] {
                AddNetworkLog(0, QStringLiteral("ListenStarted"), Decimal(link->ListenerPort()));
              }),
      connect(link, &clsNetworkData::BackupStarted, this,
              [this, link] {
                AddNetworkLog(0, QStringLiteral("BackupStarted"),
                              link->FolderDataObject()->DataFolderName());
              }),
      connect(link, &clsNetworkData::SocketOpened, this,
              [this](qint16 socketIndex, const QString& clientIP) {
                AddNetworkLog(socketIndex, QStringLiteral("SocketOpened"), clientIP);
              }),
      connect(link, &clsNetworkData::ClientConnecting, this,
              [this, link](qint16 socketIndex) {
                AddNetworkLog(socketIndex, QStringLiteral("ClientConnecting"),
                              link->ClientDescription(socketIndex));
              }),
      connect(link, &clsNetworkData::ClientConnected, this,
              [this, link](qint16 socketIndex) {
                AddNetworkLog(socketIndex, QStringLiteral("ClientConnected"),
                              link->ClientDescription(socketIndex));
              }),
      connect(link, &clsNetworkData::ClientDisconnected, this,
              [this](qint16 socketIndex) {
                AddNetworkLog(socketIndex, QStringLiteral("ClientDisconnected"), QString());
              }),
      connect(link, &clsNetworkData::SocketClosed, this,
              [this](qint16 socketIndex) {
                AddNetworkLog(socketIndex, QStringLiteral("SocketClosed"), QString());
              }),
      connect(link, &clsNetworkData::SocketErrorToClient, this,
              [this](qint16 socketIndex, const QString&, const QString& description) {
                AddNetworkLog(socketIndex, QStringLiteral("SocketError"), description);
              }),
      connect(link, &clsNetworkData::SocketTimeout, this, [this](qint16 socketIndex) {
        AddNetworkLog(socketIndex, QStringLiteral("SocketTimeout"), QString());
      })};
}

void clsNetworkTreeData::SetNetworkLogSyncDataObject(clsSyncData* networkLog) {
  // Lines of a former channel must no longer reach the tree, or two logs would be mixed in it.
  DisconnectAll(mLogConnections);
  mNetworkLogSyncData = networkLog;
  if (networkLog == nullptr) return;
  mLogConnections = {
      // The initial lines build the tree quietly; the next new line raises Refresh.
      connect(networkLog, &clsSyncData::GotInitData, this, &clsNetworkTreeData::ReadNetworkLog),
      connect(networkLog, &clsSyncData::GotAdditionalData, this, [this](const QStringList& lines) {
        ReadNetworkLog(lines);
        if (!mIsChanged) return;
        // Cleared before the signal, so that a line read while Refresh is being handled marks the
        // tree as changed again. One batch raises Refresh once at most, however many lines it has.
        mIsChanged = false;
        emit Refresh();
      })};
}

void clsNetworkTreeData::AddNetworkLog(qint16 socketIndex, const QString& eventWord,
                                       const QString& value) {
  // Without a link or a log channel the event is dropped; there is no queue that would write it
  // later.
  if (mNetworkData.isNull() || mNetworkLogSyncData.isNull()) return;
  QString address = mNetworkData->ThisNodeAddress();
  // An event of a client's socket is logged under the client's address, not this node's: "ROOT"
  // with socket 3 and computer "PC7" gives "ROOT(3)PC7". GetTreeItem takes the address apart by
  // the same form.
  if (socketIndex >= 1)
    address += '(' + Decimal(socketIndex) + ')' + mNetworkData->ClientComputerName(socketIndex);
  const QString now = Platform::Format::Value(Platform::Clock::Current().Now(),
                                              QStringLiteral("yyyy/mm/dd hh:nn:ss"));
  try {
    // The order time, address, event word, value is what ReadLine and CanTake rely on. The tree is
    // not changed here, only once the channel hands the line back.
    mNetworkLogSyncData->AddData(now + ',' + address + ',' + eventWord + ',' + value);
  } catch (const std::exception& error) {
    // Written from the link's signals: a line the log refuses (an error text
    // of a socket that no line shows) is lost, and nothing escapes.
    Text::WriteDebugLog(QStringLiteral("[Error] clsNetworkTreeData.AddNetworkLog ") +
                        QString::fromUtf8(error.what()));
  }
}

void clsNetworkTreeData::ReadNetworkLog(const QStringList& lines) {
  for (const QString& line : lines) ReadLine(line);
}

void clsNetworkTreeData::ReadLine(const QString& line) {
  const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kNetworkLogDataName), line);
  // value() gives an empty text for a field the line does not have, so short lines need no length
  // check.
  const QString address = fields.value(1);
  const QString word = fields.value(2);
  // A line without an address would stand for every node of the tree.
  if (address.isEmpty()) return;
  // Handled before the check for item words, which does not know this word: a departure must never
  // create an item.
  if (word == kClientDisconnected) {
    RemoveNodeAndBelow(address);
    mIsChanged = true;
    return;
  }
  if (!IsItemWord(word)) return;
  // The port of a listener, or the working index of a function; read before
  // anything changes, so that a number out of range leaves the tree as it was.
  const QString value = fields.value(3);
  // Starts as 0, so words without a number pass the check below. For the others an empty result
  // means an unusable number and the line is refused.
  std::optional<qint32> number = 0;
  if (word == QLatin1String("ListenStarted"))
    number = ReadLongField(value);
  else if (word.startsWith(QLatin1String("Function")))
    number = ReadLongField(fields.value(4));
  // A new node, with the nodes above it the line lists with it, must fit
  // what the tree can hold; every node reads the same lines and lists the same.
  if (!number || (!mTreeItemSet.HasKey(address) && !mListing.Allows(address))) {
    // A refusal is written only in debug mode; otherwise the line is skipped without a trace.
    if (mNetworkData && mNetworkData->DebugMode())
      Text::WriteDebugLog(QStringLiteral("clsNetworkTreeData refused line ") + line);
    return;
  }
  // Any item word creates a missing node, not only ClientConnected, so a Version line that comes
  // first still finds its place and later lines fill in the rest.
  clsNetworkTreeItem& item = GetTreeItem(address);
  if (word == QLatin1String("ReplyFunction")) {
    item.ReplyFunction = value;
    return;  // a node's reply functions alone do not redraw the tree
  }
  mIsChanged = true;
  if (word == QLatin1String("RootNodeStarted")) {
    item.Description = value;
    emit ClientConnected(item.NodeAddress);
  } else if (word == QLatin1String("ListenStarted")) {
    item.ListenPort = *number;
    item.IsListen = true;
  } else if (word == QLatin1String("BackupStarted")) {
    item.IsBackup = true;
  } else if (word == QLatin1String("ClientConnected")) {
    item.Description = value;
    item.ConnectedDateTime = Text::ParseDateTimeText(fields.value(0), 0.0);
    emit ClientConnected(item.NodeAddress);
  } else if (word == QLatin1String("Version")) {
    item.Version = value;
  } else if (word == QLatin1String("FunctionStarted")) {
    item.FunctionStarted(value, *number);
  } else if (word == QLatin1String("FunctionStopped")) {
    item.FunctionStopped(value, *number);
  } else {
    item.FunctionConditionChanged(value, *number, fields.value(5));
  }
}

// Tells whether a client's lines would all fit, without changing the tree: the lines are played
// through on a copy of the listing. The rules for skipping a line must stay the same as in
// ReadLine, or a batch accepted here could be partly refused there.
bool clsNetworkTreeData::CanTake(const QString& clientAddress, const QStringList& lines) const {
  // The listing as the lines would leave it, one after the other.
  TreeListing listing = mListing;
  for (const QString& line : lines) {
    const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kNetworkLogDataName), line);
    const QString address = fields.value(1);
    const QString word = fields.value(2);
    if (address.isEmpty()) continue;
    if (word == kClientDisconnected) {
      listing.RemoveFrom(address);
      continue;
    }
    // Lines about nodes already listed pass whatever their branch, since they take no further room
    // in the tree.
    if (!IsItemWord(word) || listing.Lists(address)) continue;
    // The parenthesis keeps similar names apart: for the client "ROOT(3)PC7" the node
    // "ROOT(3)PC7(1)PC9" is in its branch, "ROOT(3)PC70" is not.
    const bool inBranch = address.compare(clientAddress, Qt::CaseInsensitive) == 0 ||
                          address.startsWith(clientAddress + u'(', Qt::CaseInsensitive);
    // The client must be listed before its lines can add a node. Its own address is no exception,
    // so it cannot list itself; the ClientConnected line written by the node it connected to has
    // to come first.
    if (!inBranch || !listing.Lists(clientAddress) || !listing.Allows(address)) return false;
    listing.Add(address);
  }
  return true;
}

// Finds the node's item or creates it along with any missing ancestors. For "ROOT(3)PC7(1)PC9" the
// parent is "ROOT(3)PC7" and the computer "PC9"; the call for the parent goes on to "ROOT", which
// has no parenthesis and ends the recursion. Ancestors made this way have only address and name
// until their own lines arrive. The reference is good as long as the item is held, so it should
// not be kept past a removal.
clsNetworkTreeItem& clsNetworkTreeData::GetTreeItem(const QString& nodeAddress) {
  if (std::shared_ptr<clsNetworkTreeItem>* found = mTreeItemSet.Find(nodeAddress)) return **found;
  auto item = std::make_shared<clsNetworkTreeItem>();
  item->NodeAddress = nodeAddress;
  const qsizetype open = nodeAddress.lastIndexOf('(');
  if (open >= 0) {
    item->ParentNodeAddress = nodeAddress.left(open);
    item->ComputerName = nodeAddress.mid(nodeAddress.lastIndexOf(')') + 1);
    // Parents first, so the tree's order runs from the root downwards.
    if (!item->ParentNodeAddress.isEmpty()) GetTreeItem(item->ParentNodeAddress);
  } else {
    item->ComputerName = nodeAddress;
  }
  mTreeItemSet.Add(item, nodeAddress);
  // Each item added to the set is listed here as well; without this the limits checked by Allows
  // would miss the node.
  mListing.Add(nodeAddress);
  return *item;
}

void clsNetworkTreeData::RemoveNodeAndBelow(const QString& nodeAddress) {
  // The addresses are collected first, because removing items inside the loop would change the set
  // it runs over.
  QStringList removed;
  for (const std::shared_ptr<clsNetworkTreeItem>& item : mTreeItemSet)
    if (item->NodeAddress.startsWith(nodeAddress, Qt::CaseInsensitive))
      removed.append(item->NodeAddress);
  // The listing is brought up to date before the first signal, so a slot that calls CanTake
  // already sees the room the branch gave back.
  mListing.RemoveFrom(nodeAddress);
  for (const QString& address : removed) {
    mTreeItemSet.Remove(address);
    // Raised for each removed node, not just the top one: clsNetworkTime drops its permissions by
    // exact address and would otherwise keep those of the nodes below.
    emit ClientDisconnected(address);
  }
}

void clsNetworkTreeData::OnConnected() {
  // The root has no parent that would log a ClientConnected line for it, so it announces itself.
  // Any other node is announced by the node it connected to and adds only its reply functions and
  // version.
  if (mNetworkData->IsRootNode())
    AddNetworkLog(0, QStringLiteral("RootNodeStarted"), mNetworkData->ThisNodeDescription());
  AddNetworkLog(0, QStringLiteral("ReplyFunction"), mNetworkData->ReplyFunctionList());
  AddNetworkLog(0, QStringLiteral("Version"), Text::GetVersionText());
}

void clsNetworkTreeData::OnDisconnected() {
  // The loop runs over a copy, so a slot that changes the tree does not disturb it. Unlike in
  // RemoveNodeAndBelow, the items are still in the tree while these signals are raised.
  const TreeItemSet lost = mTreeItemSet;
  for (const std::shared_ptr<clsNetworkTreeItem>& item : lost)
    emit ClientDisconnected(item->NodeAddress);
  // Both are emptied before Refresh, so its slots see no nodes, and the initial lines of the next
  // connection start from an empty tree.
  mTreeItemSet = TreeItemSet();
  mListing.Clear();
  emit Refresh();
}

}  // namespace OrvikClient2
