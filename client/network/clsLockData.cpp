/*
 * Grants and frees the locks on objects at the root and mirrors them at the other nodes. The root
 * answers LOCK and UNLOCK requests from its own table and writes each granted change as a line of
 * the lock data; the other nodes replay these lines through ApplyLockLog. AddLock and RemoveLock
 * change the table and queue events, which RaiseLockEvents sends once the reply has been made or
 * the whole batch applied. The root also frees the locks of nodes that go, and a node that loses
 * its link empties its table. CompactLockData shortens the lock data to the locks still held.
 */
#include "client/network/clsLockData.h"

#include <QHash>
#include <QHostAddress>

#include "client/network/ComputerAddress.h"
#include "client/network/LockTargetCheck.h"
#include "client/network/SyncChannels.h"
#include "client/network/SignalConnections.h"
#include "client/network/WholeNumberField.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsSyncData.h"
#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"
#include "common/ShowableText.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

const QString kLockDataName = QStringLiteral("LOCK");

// kLock and kUnlock are also the words in the lock lines. ApplyLockLine skips a line with any
// other word, so a changed spelling makes lines written before unreadable.
const QString kLock = QStringLiteral("Lock");
const QString kUnlock = QStringLiteral("Unlock");
const QString kFailure = QStringLiteral("Failure");

}  // namespace

clsLockData::clsLockData(QObject* parent) : QObject(parent) {}

// The caller owns the request. It is given the network data set at this moment, so
// SetNetworkDataObject has to come first.
std::unique_ptr<clsLockRequest> clsLockData::LockRequestObject() {
  auto request = std::make_unique<clsLockRequest>();
  request->SetNetworkDataObject(mNetworkData);
  request->SetLockDataObject(this);
  return request;
}

const clsLockItem* clsLockData::LockItem(const QString& objectId) const {
  return mLockItemSet.Find(objectId);
}

void clsLockData::SetNetworkDataObject(clsNetworkData* networkData) {
  // Without this a second call would leave the old connections in place, and a signal of the same
  // object would be handled twice.
  DisconnectAll(mNetworkConnections);
  mNetworkData = networkData;
  if (networkData == nullptr) return;
  mNetworkConnections = {
      connect(networkData, &clsNetworkData::DataRequested, this, &clsLockData::OnDataRequested),
      connect(networkData, &clsNetworkData::RequestedDataReplied, this,
              [this](const QString& targetValue) {
                // The events queued while answering are raised here and not in OnDataRequested, so
                // listeners do not run before the answer has been handed back.
                if (targetValue == QLatin1String("LOCK") || targetValue == QLatin1String("UNLOCK"))
                  RaiseLockEvents();
              }),
      connect(networkData, &clsNetworkData::Disconnected, this, &clsLockData::OnLinkLost),
      connect(networkData, &clsNetworkData::ClientDisconnected, this, &clsLockData::OnSlotClosed),
      connect(networkData, &clsNetworkData::SocketClosed, this, &clsLockData::OnSlotClosed),
      connect(networkData, &clsNetworkData::Clock, this, &clsLockData::CompactLockData)};
}

// With a null tree, MayLock skips its test that the requesting node is listed.
void clsLockData::SetNetworkTreeDataObject(clsNetworkTreeData* networkTreeData) {
  disconnect(mTreeConnection);
  mNetworkTreeData = networkTreeData;
  if (networkTreeData != nullptr)
    mTreeConnection = connect(networkTreeData, &clsNetworkTreeData::ClientDisconnected, this,
                              &clsLockData::OnNodeLost);
}

// Initial lines are applied on top of the table as it stands, like additional ones; it is
// OnLinkLost that empties it.
void clsLockData::SetLockSyncDataObject(clsSyncData* lockSyncData) {
  DisconnectAll(mSyncConnections);
  mLockSyncData = lockSyncData;
  if (lockSyncData == nullptr) return;
  mSyncConnections = {
      connect(lockSyncData, &clsSyncData::GotInitData, this, &clsLockData::ApplyLockLog),
      connect(lockSyncData, &clsSyncData::GotAdditionalData, this, &clsLockData::ApplyLockLog)};
}

// Lock ID 7 taken on object A12 by node N(3) at half past nine gives "09:30:00,Lock,N(3),7,A12".
// ApplyLockLine reads the fields by position, so the order must match there. Only the time of day
// is kept, not the date.
QString clsLockData::FormatLockLine(double lockDate, const QString& kind,
                                    const QString& nodeAddress, qint32 lockID,
                                    const QString& objectId) {
  return Platform::Format::Value(lockDate, QStringLiteral("hh:nn:ss")) + ',' + kind + ',' +
         nodeAddress + ',' + QString::number(lockID) + ',' + objectId;
}

// False as well while no network data is set; callers use mNetworkData without a test of their own
// once this holds.
bool clsLockData::IsRoot() const {
  return mNetworkData && mNetworkData->IsRootNode();
}

// The answer goes back through the reference, so the signal has to be connected directly. It stays
// untouched for other targets and at nodes that are not the root.
void clsLockData::OnDataRequested(const QString& targetValue, const QString& optionValue,
                                  const QString& fromNodeAddress, QString& answerValue) {
  const bool isLock = targetValue == QLatin1String("LOCK");
  if (!isLock && targetValue != QLatin1String("UNLOCK")) return;
  // Only the root's table grants locks; a copy elsewhere must not answer for it.
  if (!IsRoot()) return;
  // The option text is the lock ID and then the object id: "7,A12" asks for object A12 under lock
  // ID 7.
  Common::CclsSplit fields;
  fields.setExpression(QStringLiteral(","), optionValue);
  const std::optional<qint32> lockID = ReadLongField(fields.Value(0));
  // An unreadable number must not pass as 0, which RemoveLocksOf takes as every lock of the node.
  if (!lockID) {
    Trace(QStringLiteral("clsLockData refused request ") + targetValue + u' ' + optionValue);
    answerValue = kFailure;
    return;
  }
  const QString objectId = fields.Value(1);
  // The holder is the requesting node as the routing delivered it, never a
  // name inside the request, so no node can take or free a lock for another.
  answerValue = isLock ? AnswerLock(fromNodeAddress, *lockID, objectId)
                       : AnswerUnlock(fromNodeAddress, *lockID, objectId);
}

QString clsLockData::AnswerLock(const QString& nodeAddress, qint32 lockID,
                                const QString& objectId) {
  // A locked object is refused to its present holder too, as the holder is not compared.
  if (IsLocked(objectId) || !MayLock(nodeAddress, objectId)) return kFailure;
  clsLockItem item;
  item.LockDate = Platform::Clock::Current().Now();
  item.LockID = lockID;
  item.NodeAddress = nodeAddress;
  item.ObjectId = objectId;
  // The root changes its table here itself, because ApplyLockLog ignores the echo of the line
  // written next.
  AddLock(item);
  AddLockLog(kLock, nodeAddress, lockID, objectId);
  return kSuccess;
}

// Both limits are counted from the table at each request, so there are no counters to keep in step
// when locks are freed.
bool clsLockData::MayLock(const QString& nodeAddress, const QString& objectId) const {
  if (!IsLockableId(objectId)) return false;
  // A node that has not finished joining is not listed, and its locks would
  // not be freed when it goes.
  if (mNetworkTreeData && !mNetworkTreeData->NetworkTreeItemSet().HasKey(nodeAddress)) return false;
  // The root is no other computer: its own locks are bounded by its own count.
  const QString computer = ComputerOf(nodeAddress);
  QHash<QString, QString> computers;  // holder address -> its computer, each asked once
  int nodeLocks = 0;
  int computerLocks = 0;
  for (const clsLockItem& item : mLockItemSet) {
    if (item.NodeAddress == nodeAddress) ++nodeLocks;
    // For the root's own address the computer is empty and computerLocks stays 0, which leaves the
    // limit per node to decide.
    if (computer.isEmpty()) continue;
    auto known = computers.constFind(item.NodeAddress);
    if (known == computers.constEnd())
      known = computers.insert(item.NodeAddress, ComputerOf(item.NodeAddress));
    if (*known == computer) ++computerLocks;
  }
  // The counts do not include the lock asked for, hence "less than": with a limit of 10, a node
  // holding nine gets its tenth and is then refused.
  return nodeLocks < kMaxLocksPerNode && computerLocks < kMaxLocksPerComputer;
}

// An empty id is refused because AddLock would not store it and an unlock reads it as all locks
// under a lock ID. With no target check set, the length and the characters alone decide.
bool clsLockData::IsLockableId(const QString& objectId) const {
  if (objectId.isEmpty() || objectId.size() > kMaxObjectIdLength ||
      Common::ShowableText::FirstUnshowable(objectId) >= 0)
    return false;
  return !mLockTargetCheck || mLockTargetCheck->IsLockable(objectId);
}

// Finds the computer through the root's slot that the address runs through. At root N, "N(3)(1)"
// gives slot 3, so a node further down the branch counts towards the computer connected there.
QString clsLockData::ComputerOf(const QString& nodeAddress) const {
  if (!mNetworkData) return QString();
  const QString root = mNetworkData->ThisNodeAddress();
  if (!nodeAddress.startsWith(root + u'(')) return QString();
  const qsizetype slotEnd = nodeAddress.indexOf(u')', root.size());
  bool isNumber = false;
  const int slot = nodeAddress.mid(root.size() + 1, slotEnd - root.size() - 1).toInt(&isNumber);
  // slotEnd is -1 when no bracket closes the slot, so the number is used only when both tests
  // hold.
  const QString address =
      slotEnd > 0 && isNumber ? mNetworkData->ClientIP(static_cast<qint16>(slot)) : QString();
  // A slot without a connection counts as a computer of its own.
  return address.isEmpty() ? nodeAddress.left(slotEnd + 1)
                           : ComputerAddress::Key(QHostAddress(address));
}

QString clsLockData::AnswerUnlock(const QString& nodeAddress, qint32 lockID,
                                  const QString& objectId) {
  // Without an object id, the node's locks under this lock ID are freed together, and one line
  // tells the other nodes. It succeeds even when there were none.
  if (objectId.isEmpty()) {
    RemoveLocksOf(nodeAddress, lockID);
    AddLockLog(kUnlock, nodeAddress, lockID, QString());
    return kSuccess;
  }
  const clsLockItem* item = LockItem(objectId);
  // Holder and lock ID must both match, so one request of a node cannot free what another of its
  // requests locked. The id is compared again in case the lookup matched a different spelling.
  if (item == nullptr || item->NodeAddress != nodeAddress || item->LockID != lockID ||
      item->ObjectId != objectId)
    return kFailure;
  // item points into the table and must not be used from here on.
  RemoveLock(objectId);
  AddLockLog(kUnlock, nodeAddress, lockID, objectId);
  return kSuccess;
}

void clsLockData::ApplyLockLog(const QStringList& lines) {
  // The root's table is the original; its own lock data only echoes it.
  if (IsRoot()) return;
  for (const QString& line : lines) ApplyLockLine(line);
  // Raised after the last line, so listeners see the table as the whole batch left it and get a
  // single Refresh.
  RaiseLockEvents();
}

void clsLockData::ApplyLockLine(const QString& line) {
  const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kLockDataName), line);
  // value() gives an empty text for a missing field, so a line cut short fails the tests on kind
  // or lock ID instead of reading past the end.
  const QString kind = fields.value(1);
  if (kind != kLock && kind != kUnlock) return;
  const std::optional<qint32> lockID = ReadLongField(fields.value(3));
  if (!lockID) {
    Trace(QStringLiteral("clsLockData refused line ") + line);
    return;
  }
  const QString nodeAddress = fields.value(2);
  const QString objectId = fields.value(4);
  if (kind == kLock) {
    clsLockItem item;
    item.LockDate = Common::basCommonFunction::ParseDateTimeText(fields.value(0), 0.0);
    item.LockID = *lockID;
    item.NodeAddress = nodeAddress;
    item.ObjectId = objectId;
    // The limits and the target check are not repeated: the root decided before it wrote the line,
    // and a copy that judged again could differ from it.
    AddLock(item);
  } else if (objectId.isEmpty()) {
    RemoveLocksOf(nodeAddress, *lockID);
  } else {
    RemoveLock(objectId);
  }
}

void clsLockData::Trace(const QString& text) const {
  if (mNetworkData && mNetworkData->DebugMode()) Common::basCommonFunction::WriteDebugLog(text);
}

// Without lock data the change stays in the root's table and no other node learns of it.
void clsLockData::AddLockLog(const QString& kind, const QString& nodeAddress, qint32 lockID,
                             const QString& objectId) {
  if (mLockSyncData)
    mLockSyncData->AddData(
        FormatLockLine(Platform::Clock::Current().Now(), kind, nodeAddress, lockID, objectId));
}

void clsLockData::AddLock(const clsLockItem& item) {
  // An object id already locked (or no object id at all) leaves the table as it was.
  if (!item.ObjectId.isEmpty() && !mLockItemSet.HasKey(item.ObjectId))
    mLockItemSet.Add(item, item.ObjectId);
  // Queued even when the table did not change, so a repeated line still raises Locked.
  mPendingEventList.append({true, item.ObjectId});
}

void clsLockData::RemoveLock(const QString& objectId) {
  if (mLockItemSet.HasKey(objectId)) mLockItemSet.Remove(objectId);
  mPendingEventList.append({false, objectId});
}

// A lock ID of 0 matches all: of a node's locks with the IDs 5, 5 and 7, a call with 5 frees two
// and a call with 0 frees three.
void clsLockData::RemoveLocksOf(const QString& nodeAddress, qint32 lockID) {
  // The ids are collected first, because RemoveLock changes the table that the loop walks through.
  QStringList released;
  for (const clsLockItem& item : mLockItemSet)
    if (item.NodeAddress == nodeAddress && (lockID == 0 || item.LockID == lockID))
      released.append(item.ObjectId);
  for (const QString& objectId : released) RemoveLock(objectId);
}

void clsLockData::RaiseLockEvents() {
  // With nothing queued not even Refresh is sent, so callers need not check whether anything
  // changed.
  if (mPendingEventList.isEmpty()) return;
  // Taken out first: a listener may lock again and start a batch of its own.
  const QList<PendingEvent> pending = std::exchange(mPendingEventList, {});
  for (const PendingEvent& event : pending) {
    if (event.isLocked)
      emit Locked(event.objectId);
    else
      emit Unlocked(event.objectId);
  }
  emit Refresh();
}

void clsLockData::OnNodeLost(const QString& nodeAddress) {
  if (!IsRoot()) return;
  RemoveLocksOf(nodeAddress, 0);
  // Written even if the node held nothing; the 0 and the empty object id make the other nodes free
  // all its locks.
  AddLockLog(kUnlock, nodeAddress, 0, QString());
  RaiseLockEvents();
}

// Two signals lead here. If both come for one slot, the second finds no holders left and writes no
// line.
void clsLockData::OnSlotClosed(qint16 socketIndex) {
  if (!IsRoot()) return;
  // The closing bracket belongs to the prefix: without it, slot 1 would also match the nodes
  // behind slot 12.
  const QString branch =
      mNetworkData->ThisNodeAddress() + u'(' + QString::number(socketIndex) + u')';
  QStringList holders;
  for (const clsLockItem& item : mLockItemSet)
    if (item.NodeAddress.startsWith(branch) && !holders.contains(item.NodeAddress))
      holders.append(item.NodeAddress);
  for (const QString& holder : holders) {
    RemoveLocksOf(holder, 0);
    AddLockLog(kUnlock, holder, 0, QString());
  }
  RaiseLockEvents();
}

void clsLockData::OnLinkLost() {
  // The events are queued before the table is emptied, since the ids come from it, and raised
  // afterwards, when listeners find no lock left.
  for (const clsLockItem& item : mLockItemSet) mPendingEventList.append({false, item.ObjectId});
  mLockItemSet = LockItemCollection();
  RaiseLockEvents();
}

// Runs at each Clock signal and does nothing until the joined text exceeds the threshold. The
// lines are then rebuilt from the table: Lock A, Lock B, Unlock A shrinks to Lock B, with the time
// at which B was locked.
void clsLockData::CompactLockData() {
  if (!IsRoot() || mLockSyncData.isNull()) return;
  clsFolderData* folder = mNetworkData->FolderDataObject();
  if (folder == nullptr ||
      folder->JoinedData(mLockSyncData->DataName()).size() <= kCompactionThreshold)
    return;
  QString content;
  for (const clsLockItem& item : mLockItemSet)
    content += FormatLockLine(item.LockDate, kLock, item.NodeAddress, item.LockID, item.ObjectId) +
               Common::DelimiterTokens::kLineDelimiter;
  mLockSyncData->RenewData(content);
}

}  // namespace OrvikClient2
