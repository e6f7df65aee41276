/*
 * Lets journal nodes exchange records inside one process and notes what each node makes of them.
 * An addition goes to the root's link, into the root's file data, and by queued calls into that of
 * the clients; from there a node's channel brings it to its journal, whose receivers and signals
 * write into the node's string lists. A client takes relays only after GoOnline, and the event
 * loop has to run before they arrive.
 */
#include "JournalTestSupport.h"

#include <QTimer>

#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"

namespace JournalTest {

using OrvikClient2::OrvikNetworkStatus;

// The root keeps a bare pointer to the client and never drops it, so a client must live as long as
// anything is sent through the root.
FakeChangesLink::FakeChangesLink(OrvikClient2::clsFileData& file, FakeChangesLink* root)
    : file_(file), root_(root) {
  if (root_ != nullptr) root_->clients_.append(this);
}

void FakeChangesLink::SendAddSyncData(const QString& dataName, const QString& value) {
  sent << value;
  if (root_ != nullptr) {
    root_->SendAddSyncData(dataName, value);
    // The call above also noted the value in the root's own list; taking it out leaves there what
    // the root's node itself sent.
    root_->sent.removeLast();
    return;
  }
  const QString stored = keys_.NewLines(value);
  // Nothing left of a value that had text means the root holds its keys already, so it is neither
  // stored nor relayed again.
  if (stored.isEmpty() && !value.isEmpty()) return;
  journal << stored.split(Common::DelimiterTokens::kLineDelimiter);
  file_.AddData(stored);
  keys_.Hold(stored);
  for (FakeChangesLink* client : clients_)
    QTimer::singleShot(0, client, [client, stored] {
      // The status counts on arrival, not on sending. A client that came online in between is
      // handed the line twice, in its initial data and here.
      if (client->status == OrvikNetworkStatus::onsConnect) client->file_.AddData(stored);
    });
}

void FakeChangesLink::GoOnline() {
  if (root_ != nullptr) file_.SetInitData(root_->journal);
  emit GotInitData();
  // Changed after GotInitData, so a slot of that signal still reads disconnected, while a slot of
  // Connected reads connected.
  status = OrvikNetworkStatus::onsConnect;
  emit Connected();
}

void FakeChangesLink::GoOffline() {
  status = OrvikNetworkStatus::onsDisconnect;
  emit Disconnected();
}

void RecordingReceiver::GotChangesData(const Common::CclsSplit& lineData, bool isInitData) {
  // Thrown before anything is written, so a failing record leaves no line in the log.
  if (lineData.Value(3) == QLatin1String("FAIL"))
    throw Platform::RuntimeError(Platform::ErrorCode::TypeMismatch,
                                 QStringLiteral("Type mismatch"));
  QStringList fields;
  for (int position = 0; position <= lineData.Bound(); ++position)
    fields << lineData.Value(position);
  log_ << name_ + u' ' + fields.join(u'|') + (isInitData ? " init" : " more");
}

void RecordingReceiver::CheckRefreshEvent(bool isInitData) {
  log_ << name_ + QStringLiteral(" refresh ") + (isInitData ? "init" : "more");
}

JournalNode::JournalNode(JournalNode* root, const QString& nodeKey)
    : link(file, root ? &root->link : nullptr), identity(nodeKey) {
  file.setDataName(QStringLiteral("CHANGES"));
  channel.SetNetworkDataObject(&link);
  channel.SetFileDataObject(&file);
  QObject::connect(&channel, &OrvikClient2::clsSyncData::GotAdditionalData,
                   [this](const QStringList& lines) { received << lines; });

  // The vector owns the receivers; the plain pointers given out stay good while it grows, since
  // only the unique_ptrs move.
  const auto receiver = [this](const QString& name) {
    receivers.push_back(std::make_unique<RecordingReceiver>(name, log));
    return receivers.back().get();
  };
  main = receiver(QStringLiteral("MAIN"));
  journal.SetMainDataObject(main);
  journal.SetRelayDataObject(receiver(QStringLiteral("RELAY")));
  journal.SetScoreDataObject(receiver(QStringLiteral("SCORE")));
  journal.SetTeamSystemObject(receiver(QStringLiteral("TEAM")));
  journal.SetCardDataObject(receiver(QStringLiteral("CARD")));
  journal.SetEmitRtrDataObject(receiver(QStringLiteral("EMIT_RTR")));
  journal.SetWarningDataObject(receiver(QStringLiteral("WARNING")));
  journal.SetManualFinishDataObject(receiver(QStringLiteral("MANUAL_FINISH")));
  journal.SetConditionDataObject(receiver(QStringLiteral("CONDITION")));
  journal.SetMultiDayDataObject(receiver(QStringLiteral("MULTI_DAY")));
  journal.SetOldVersionDataObject(receiver(QStringLiteral("VER1")));
  journal.SetNetworkDataObject(&identity);
  journal.SetSyncDataObject(&channel);
  journal.Init();

  // Connected after Init, so signals raised during Init do not show up in events.
  const auto record = [this](const char* name) { return [this, name] { events << name; }; };
  QObject::connect(&journal, &clsChangesData::StartInitData, record("StartInitData"));
  QObject::connect(&journal, &clsChangesData::FinishInitData, record("FinishInitData"));
  QObject::connect(&journal, &clsChangesData::StartRefreshEvent, record("StartRefreshEvent"));
  QObject::connect(&journal, &clsChangesData::FinishRefreshEvent, record("FinishRefreshEvent"));
  QObject::connect(&journal, &clsChangesData::RefreshNetworkWaitList,
                   record("RefreshNetworkWaitList"));
  QObject::connect(&journal, &clsChangesData::RetryRequested, record("RetryRequested"));
  QObject::connect(&journal, &clsChangesData::ReplayErrorsAdded, record("ReplayErrorsAdded"));
  QObject::connect(&journal, &clsChangesData::ProgressInitData,
                   [this](int percent) { events << QStringLiteral("Progress %1").arg(percent); });
  QObject::connect(&journal, &clsChangesData::GotExtraChangesData,
                   [this](const QString& dataClass, const QString& line, bool isInitData) {
                     events << QStringLiteral("Extra %1 [%2] %3")
                                   .arg(dataClass, line, isInitData ? "init" : "more");
                   });
}

// received and the link's lists are left as they are.
void JournalNode::ClearRecords() {
  log.clear();
  events.clear();
}

}  // namespace JournalTest
