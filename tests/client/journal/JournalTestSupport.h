#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "client/base/MainChangesReceiver.h"
#include "client/base/OldVersionChangesReceiver.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/ChangesNodeIdentity.h"
#include "client/journal/clsChangesData.h"
#include "client/network/StoredChangeKeys.h"
#include "client/network/SyncDataLink.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"
#include "platform/DateSerial.h"
#include "platform/TestClock.h"

namespace JournalTest {

// 9:05:03 as a time of day.
inline constexpr double kClock = (9 * 3600 + 5 * 60 + 3) * Platform::DateSerial::kSecond;

using OrvikClient2::clsChangesData;

inline const QString kNodeKey = QStringLiteral("Ab3dE6gH9");
inline const QString kClientNodeKey = QStringLiteral("Zy8xW7vU6");
// The stamp of every line flushed while the test clock stands still.
inline const QString kStamp = QStringLiteral("2026/05/18 09:05:03");

class FakeIdentity : public OrvikClient2::ChangesNodeIdentity {
 public:
  explicit FakeIdentity(QString key) : key_(std::move(key)) {}
  QString ThisClientUniqueKey() const override { return key_; }
  QString ThisComputerName() const override { return QStringLiteral("desk-2"); }

 private:
  QString key_;
};

// The link of one node. The root applies every addition to its own data at
// once, inside the sender's call, and relays it to every connected client,
// the sender included; the relay arrives later, through the event loop, as
// over a socket, and is lost for a client that is offline by then. Like the
// real root, it stores and relays a record whose key it holds only once.
class FakeChangesLink : public OrvikClient2::SyncDataLink {
 public:
  FakeChangesLink(OrvikClient2::clsFileData& file, FakeChangesLink* root);

  OrvikClient2::OrvikNetworkStatus NetworkStatus() const override { return status; }
  void SendAddSyncData(const QString& dataName, const QString& value) override;
  void SendRenewSyncData(const QString&, const QString&) override {}

  // A client gets the root's journal as its initial data first.
  void GoOnline();
  void GoOffline();

  OrvikClient2::OrvikNetworkStatus status = OrvikClient2::OrvikNetworkStatus::onsDisconnect;
  // Every value handed to the link, as sent.
  QStringList sent;
  // The root's journal file: every line it appended, in order.
  QStringList journal;

 private:
  OrvikClient2::clsFileData& file_;
  FakeChangesLink* root_;
  OrvikClient2::StoredChangeKeys keys_;
  QList<FakeChangesLink*> clients_;
};

// A data object that writes what the journal hands it into its node's log:
// "<name> <line fields joined by |> <init flag>" for a record, "<name>
// refresh <flag>" and "<name> clear" for the batch steps. A record whose
// command is "FAIL" raises a runtime error.
class RecordingReceiver : public OrvikClient2::MainChangesReceiver,
                          public OrvikClient2::OldVersionChangesReceiver {
 public:
  RecordingReceiver(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}

  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override { log_ << name_ + QStringLiteral(" clear"); }
  const OrvikClient2::clsRunnerData* RunnerData(const QString& objectId) const override {
    return runners.value(objectId).get();
  }

  QHash<QString, std::shared_ptr<OrvikClient2::clsRunnerData>> runners;

 private:
  QString name_;
  QStringList& log_;
};

// One node: its "CHANGES" channel on a fake link, its journal with every
// receiver recording into one log, and what the journal raised.
struct JournalNode {
  // root == nullptr makes this node the root.
  explicit JournalNode(JournalNode* root, const QString& nodeKey = kNodeKey);

  // Drops what the journal already delivered (the log and the events).
  void ClearRecords();

  OrvikClient2::clsFileData file;
  FakeChangesLink link;
  OrvikClient2::clsSyncData channel;
  FakeIdentity identity;
  QStringList log;
  // The journal lines the channel delivered to this node, in order.
  QStringList received;
  // Signals of the journal in the order raised.
  QStringList events;
  std::vector<std::unique_ptr<RecordingReceiver>> receivers;
  RecordingReceiver* main = nullptr;
  clsChangesData journal;
};

// Runs the builders on a node whose link is down and flushes: every record
// stays on the wait list, and the bodies the builders added are read there.
inline QStringList BuiltBodies(JournalNode& node,
                               const std::function<void(clsChangesData&)>& build) {
  const qsizetype before = node.journal.NetworkWaitList().Entries().size();
  build(node.journal);
  node.journal.FlashStock();
  QStringList bodies;
  const auto& entries = node.journal.NetworkWaitList().Entries();
  for (qsizetype k = before; k < entries.size(); ++k) bodies << entries[k].Body;
  return bodies;
}

// Delivers the root's relays to the clients.
inline void DeliverRelays() {
  QCoreApplication::processEvents();
}

// The body of a flushed line: what follows its stamp and key.
inline QString BodyOf(const QString& line) {
  return line.section(QLatin1Char(','), 2);
}

inline QString KeyOf(const QString& line) {
  return line.section(QLatin1Char(','), 1, 1);
}

}  // namespace JournalTest
