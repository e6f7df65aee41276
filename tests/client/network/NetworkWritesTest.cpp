// What a client may write into the data every node shares, tried on loopback
// nodes bound as the network system binds them: the node log only about
// itself and the nodes below it, the lock table not at all, numbers only in
// their range; and a refused change is told to the node that made it.
#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <memory>
#include <utility>

#include "EventNetworkTestSupport.h"
#include "client/journal/ChangesNodeIdentity.h"
#include "client/journal/ClientChangeSenderCheck.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsRequest.h"
#include "common/DelimiterTokens.h"
#include "common/InputRefusal.h"
#include "support/InstalledTexts.h"
#include "support/RuntimeErrorCode.h"
#include "support/Utf16Text.h"

namespace EventNetworkTest {
namespace {

using OrvikClient2::clsChangesData;
using OrvikClient2::clsNetworkErrorItem;
using OrvikClient2::clsNetworkTreeItem;

using Common::basCommonFunction::GetResourceText;

QString RefusedText(const QString& dataName, const char* reasonKey) {
  return Common::basCommonFunction::FormatResourceText(QStringLiteral("RES_NETWORK_CHANGE_REFUSED"),
                                                       dataName, GetResourceText(reasonKey));
}

// A node-log line as a writer makes it, at the test clock's time.
QString LogLine(const QString& address, const QString& wordAndValues) {
  return "2026/05/17 14:05:09," + address + ',' + wordAndValues;
}

const clsNetworkTreeItem* TreeItem(const EventNode& node, const QString& address) {
  const std::shared_ptr<clsNetworkTreeItem>* item = node.tree.NetworkTreeItemSet().Find(address);
  return item ? item->get() : nullptr;
}

// The node's error entries as "socket|description".
QStringList Errors(const EventNode& node) {
  QStringList rows;
  for (const clsNetworkErrorItem& item : node.data.NetworkErrorList())
    rows << item.SocketDescription + '|' + item.ErrorDescription;
  return rows;
}

// The root with two desks; the second plays the hostile node.
class ClientWritesTest : public EventNetworkFixture {
 protected:
  void SetUp() override {
    root.OpenAsRoot();
    desk1.ConnectTo(root);
    desk2.ConnectTo(root);
  }
  // Lets the lines reach every node: a node-log line of desk2's own, written
  // after them, reaches every node after them, and refusals reach desk2 first.
  void Deliver() {
    const QString marker = QStringLiteral("DELIVERED%1").arg(++deliveries);
    desk2.networkLog.AddData(LogLine(desk2.Address(), "FunctionStarted," + marker + ",1"));
    ASSERT_TRUE(WaitFor([&] {
      for (const EventNode* node : nodes) {
        const clsNetworkTreeItem* item = TreeItem(*node, desk2.Address());
        if (item == nullptr || !item->IsFunctionWork(marker)) return false;
      }
      return true;
    }));
  }

  InstalledTexts texts;
  EventNode root{"pc-main", "Main"};
  EventNode desk1{"pc-desk1", "Entry"};
  EventNode desk2{"pc-desk2", "Entry"};
  QList<EventNode*> nodes{&root, &desk1, &desk2};
  int deliveries = 0;
};

TEST_F(ClientWritesTest, NodeLogTakesAClientsLinesOnlyAboutItsOwnBranch) {
  const std::unique_ptr<OrvikClient2::clsLockRequest> editor = desk1.locks.LockRequestObject();
  bool locked = false;
  QObject::connect(editor.get(), &OrvikClient2::clsLockRequest::LockSucceeded,
                   [&](const QString&) { locked = true; });
  editor->TryLock("RUNNER_1");
  ASSERT_TRUE(WaitFor([&] { return locked; }));
  Deliver();

  desk2.networkLog.AddData(LogLine(desk1.Address(), "ClientDisconnected,"));
  desk2.networkLog.AddData(LogLine("pc-main(7)ghost", "ClientConnected,Ghost"));
  desk2.networkLog.AddData(LogLine(desk2.Address(), "FunctionStarted,CARD_READER,1"));
  Deliver();

  for (const EventNode* node : nodes) {
    SCOPED_TRACE(node->data.ThisComputerName().toStdString());
    EXPECT_TRUE(node->locks.IsLocked("RUNNER_1"));
    EXPECT_NE(TreeItem(*node, desk1.Address()), nullptr);
    EXPECT_EQ(TreeItem(*node, "pc-main(7)ghost"), nullptr);
    ASSERT_NE(TreeItem(*node, desk2.Address()), nullptr);
    EXPECT_TRUE(TreeItem(*node, desk2.Address())->IsFunctionWork("CARD_READER"));
  }
  const QString refused = RefusedText("NETWORK-LOG", "RES_NETWORK_REFUSED_OTHER_NODE");
  EXPECT_EQ(Errors(desk2), QStringList({"R|" + refused, "R|" + refused}));
  EXPECT_EQ(Errors(root), QStringList({"C2|" + refused, "C2|" + refused}));
  EXPECT_TRUE(Errors(desk1).isEmpty());
}

// The node that writes a line the root would refuse refuses it itself, with
// a message that names the record, and sends nothing.
TEST_F(ClientWritesTest, AChannelRefusesWhatItsLinesMayNotHoldBeforeAnythingIsSent) {
  const struct {
    clsSyncData* channel;
    QString lines;
    const char* message;
  } cases[] = {
      {&desk2.cloudChannel, "2026/05/17 14:05:09,RELEASE_LIMIT_KEY," + QString(20000, u'k'),
       "A text of 20000 characters is longer than the 255 a data line field may hold (CLOUD): "
       "\"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\""},
      {&desk2.networkLog, LogLine(desk2.Address(), "Version,Ver.2\a"),
       "A text holds the control character U+0007, which no window, print or screen shows "
       "(NETWORK-LOG): \"Ver.2?\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.channel->AddData(c.lines);
      ADD_FAILURE() << "sent";
    } catch (const Common::InputRefusal& refusal) {
      EXPECT_EQ(refusal.description(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(TestSupport::RuntimeErrorCode([&] { c.channel->RenewData(c.lines); }),
              Platform::ErrorCode::InvalidArgument);
  }
  Deliver();
  EXPECT_TRUE(root.data.FolderDataObject()->JoinedData("CLOUD").isEmpty());
  EXPECT_FALSE(root.data.FolderDataObject()->JoinedData("NETWORK-LOG").contains(u'\a'));
  EXPECT_EQ(Errors(root), QStringList());
}

// With the root's sender rules, a client lists below itself no more nodes
// than twenty slots of each of its nodes hold: a flood of "ClientConnected"
// lines is refused whole, and every node lists what the root listed.
TEST_F(ClientWritesTest, ABranchListsNoMoreNodesThanItsNodesCanHold) {
  // The rules stay with the root until the test ends, however it ends.
  struct InstalledRules {
    explicit InstalledRules(EventNode& node) : node(node), rules(node.tree) {
      node.data.setClientChangeCheck(&rules);
    }
    ~InstalledRules() { node.data.setClientChangeCheck(nullptr); }
    EventNode& node;
    OrvikClient2::ClientChangeSenderCheck rules;
  } installed(root);
  const QString client = desk2.Address();
  const auto connected = [&](const QString& address) {
    return LogLine(address, "ClientConnected,Screen");
  };
  const auto branchSize = [&](const EventNode& node) {
    int size = 0;
    for (const auto& item : node.tree.NetworkTreeItemSet())
      if (item->NodeAddress.startsWith(client)) ++size;
    return size;
  };
  QStringList flood;
  for (int k = 1; k <= 20000; ++k) flood << connected(client + "(1)pc" + QString::number(k));
  desk2.networkLog.AddData(flood.join(Common::DelimiterTokens::kLineDelimiter));
  Deliver();
  EXPECT_EQ(branchSize(root), 1);

  // Twenty clients of twenty clients each fill the branch.
  for (int slot = 1; slot <= 20; ++slot) {
    const QString child = client + QStringLiteral("(%1)c%1").arg(slot);
    QStringList lines{connected(child)};
    for (int below = 1; below <= 20; ++below)
      lines << connected(child + QStringLiteral("(%1)g%1").arg(below));
    desk2.networkLog.AddData(lines.join(Common::DelimiterTokens::kLineDelimiter));
  }
  Deliver();
  desk2.networkLog.AddData(connected(client + "(1)c1(1)g1(1)deeper"));
  desk2.networkLog.AddData(connected(client + "(21)c21"));
  Deliver();
  for (const EventNode* node : nodes) EXPECT_EQ(branchSize(*node), 421);
  const QString refused = RefusedText("NETWORK-LOG", "RES_NETWORK_REFUSED_OTHER_SENDER");
  EXPECT_EQ(Errors(desk2), QStringList(3, "R|" + refused));

  // A node that goes leaves its slot to the next.
  desk2.networkLog.AddData(LogLine(client + "(1)", "ClientDisconnected,") +
                           Common::DelimiterTokens::kLineDelimiter + connected(client + "(1)next"));
  Deliver();
  EXPECT_EQ(branchSize(desk1), 401);
  EXPECT_NE(TreeItem(desk1, client + "(1)next"), nullptr);
}

// Whatever lines reach the node log, every node lists the same bounded tree
// from them, and a node that joins later lists what the others list.
TEST_F(ClientWritesTest, EveryNodeListsTheSameBoundedTreeFromWhateverTheLogHolds) {
  const QString client = desk2.Address();
  QStringList lines;
  for (int k = 1; k <= 2000; ++k)
    lines << LogLine(client + "(1)pc" + QString::number(k), "ClientConnected,Screen");
  for (int slot = 1; slot <= 21; ++slot)
    for (int below = 1; below <= 21; ++below) {
      const QString child =
          slot == 1 ? QStringLiteral("(1)pc1") : QStringLiteral("(%1)c%1").arg(slot);
      lines << LogLine(client + child + QStringLiteral("(%1)g%1").arg(below),
                       "ClientConnected,Screen");
    }
  lines << LogLine(client + "(2)c2(1)g1(1)deeper", "ClientConnected,Screen");
  desk2.networkLog.AddData(lines.join(Common::DelimiterTokens::kLineDelimiter));
  Deliver();
  EventNode late{"pc-late", "Entry"};
  late.ConnectTo(root);
  ASSERT_TRUE(WaitFor([&] { return TreeItem(late, late.Address()) != nullptr; }));
  const auto listed = [](const EventNode& node) {
    QStringList addresses;
    for (const auto& item : node.tree.NetworkTreeItemSet()) addresses << item->NodeAddress;
    return addresses.filter(QRegularExpression("^pc-main\\(2\\)"));
  };
  const QStringList shown = listed(root);
  // desk2, pc1 in its first slot, and its other slots, each with its twenty below.
  EXPECT_EQ(shown.size(), 421);
  EXPECT_FALSE(shown.contains(client + "(2)c2(1)g1(1)deeper"));
  EXPECT_TRUE(shown.contains(client + "(1)pc1"));
  EXPECT_FALSE(shown.contains(client + "(1)pc2"));
  EXPECT_TRUE(shown.filter(QRegularExpression("\\(21\\)")).isEmpty());
  for (const EventNode* node : {&desk1, &desk2, &late}) EXPECT_EQ(listed(*node), shown);
}

TEST_F(ClientWritesTest, OnlyTheRootWritesTheLockTable) {
  desk2.lockChannel.AddData("14:05:09,Lock," + desk2.Address() + ",5,RUNNER_9");
  desk2.lockChannel.AddData("14:05:09,Unlock," + desk1.Address() + ",0,");
  Deliver();
  for (const EventNode* node : nodes) EXPECT_FALSE(node->locks.IsLocked("RUNNER_9"));
  EXPECT_TRUE(root.data.FolderDataObject()->JoinedData("LOCK").isEmpty());
  const QString refused = RefusedText("LOCK", "RES_NETWORK_REFUSED_ROOT_ONLY");
  EXPECT_EQ(Errors(desk2), QStringList({"R|" + refused, "R|" + refused}));
}

TEST_F(ClientWritesTest, NumbersBeyondThirtyTwoBitsAreRefusedAndTheRestStays) {
  // A lock request whose id no lock can have.
  const std::unique_ptr<OrvikClient2::clsRequest> request = desk2.data.RequestObject();
  QString answer;
  QObject::connect(request.get(), &OrvikClient2::clsRequest::Answered,
                   [&](const QString& value) { answer = value; });
  request->SendRequest("LOCK", "2200200200,RUNNER_7", QString());
  ASSERT_TRUE(WaitFor([&] { return !answer.isEmpty(); }));
  EXPECT_EQ(answer, "Failure");

  // Lock lines as the root's table could hold them, and node-log lines a
  // client may write about itself.
  root.lockChannel.AddData(",,,2200200200");
  root.lockChannel.AddData("14:05:09,Lock," + desk1.Address() + ",2200200200,RUNNER_7");
  // Under load the lines of the desks' joining may still be on their way.
  ASSERT_TRUE(WaitFor([&] {
    for (const EventNode* node : nodes)
      if (node->tree.NetworkTreeItemSet().Count() != static_cast<int>(nodes.size())) return false;
    return true;
  }));
  const int itemsBefore = desk1.tree.NetworkTreeItemSet().Count();
  desk2.networkLog.AddData(LogLine(desk2.Address(), "ListenStarted,3000000000"));
  desk2.networkLog.AddData(LogLine(desk2.Address(), "FunctionStarted,CARD_READER,4294967296"));
  // An address deeper than any tree: every level would become an item.
  desk2.networkLog.AddData(LogLine(desk2.Address() + QString("(1)x").repeated(40), "Version,9"));
  Deliver();

  for (const EventNode* node : nodes) {
    SCOPED_TRACE(node->data.ThisComputerName().toStdString());
    EXPECT_FALSE(node->locks.IsLocked("RUNNER_7"));
    const clsNetworkTreeItem* item = TreeItem(*node, desk2.Address());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsListen);
    EXPECT_FALSE(item->IsFunctionWork("CARD_READER"));
    EXPECT_EQ(node->tree.NetworkTreeItemSet().Count(), itemsBefore);
  }
}

// What a node's journal needs: the change channel and this node's key.
struct NodeJournal : OrvikClient2::ChangesNodeIdentity {
  explicit NodeJournal(EventNode& node, QString nodeKey = QStringLiteral("Ab3dE6gH9"))
      : nodeKey(std::move(nodeKey)) {
    OrvikClient2::clsFolderData& folder = *node.data.FolderDataObject();
    folder.AddFile("CHANGES", "Changes.dat", true, OrvikClient2::OrvikEncodeType::oecUnicode,
                   false);
    channel.SetNetworkDataObject(&node.data);
    channel.SetFileDataObject(folder.FileData("CHANGES"));
    journal.SetNetworkDataObject(this);
    journal.SetSyncDataObject(&channel);
    journal.Init();
    QObject::connect(&journal, &clsChangesData::SendRefused,
                     [this](const QString& description) { refusals << description; });
  }
  QString ThisClientUniqueKey() const override { return nodeKey; }
  QString ThisComputerName() const override { return "pc"; }

  QString nodeKey;
  clsSyncData channel;
  clsChangesData journal;
  QStringList refusals;
};

// A root that opened its folder read-only, a desk that listens and a screen
// below the desk, each with its journal.
class RefusedChangeTest : public EventNetworkFixture {
 protected:
  void SetUp() override {
    root.data.ConnectFolder(root.folder.path(), true);
    root.Listen();
    desk.ConnectTo(root, true);
    screen.ConnectTo(desk);
  }

  InstalledTexts texts;
  EventNode root{"pc-main", "Main"};
  EventNode desk{"pc-desk", "Entry"};
  EventNode screen{"pc-screen", "Screen"};
  NodeJournal atDesk{desk};
  NodeJournal atScreen{screen};
};

TEST_F(RefusedChangeTest, RefusalReachesTheJournalThatMadeTheRecordsWhichKeepWaiting) {
  atScreen.journal.AddRunnerMemoEdit("RUNNER_1", "typed at the screen");
  atScreen.journal.AddRunnerMemoEdit("RUNNER_2", "typed at the screen");
  atScreen.journal.FlashStock();
  ASSERT_TRUE(WaitFor([&] { return !atScreen.refusals.isEmpty(); }));
  Settle(50);
  const QString refused = RefusedText("CHANGES", "RES_NETWORK_REFUSED_READ_ONLY");
  EXPECT_EQ(atScreen.refusals, QStringList({refused}));
  EXPECT_EQ(atScreen.journal.NetworkWaitList().Count(), 2);
  EXPECT_TRUE(atDesk.refusals.isEmpty()) << "the desk only passed the records on";
  EXPECT_EQ(Errors(screen), QStringList({"R|" + refused}));
  EXPECT_TRUE(Errors(desk).isEmpty());
  EXPECT_EQ(Errors(root), QStringList({"C1|" + refused}));

  atDesk.journal.AddRunnerMemoEdit("RUNNER_3", "typed at the desk");
  atDesk.journal.FlashStock();
  ASSERT_TRUE(WaitFor([&] { return !atDesk.refusals.isEmpty(); }));
  Settle(50);
  EXPECT_EQ(atDesk.refusals, QStringList({refused}));
  EXPECT_EQ(atScreen.refusals.size(), 1);
  for (const EventNode* node : {&root, &desk, &screen})
    EXPECT_TRUE(node->data.FolderDataObject()->JoinedData("CHANGES").isEmpty());
}

// The root's disk fails every fifth sync. Each desk's refused records go
// again by themselves, without a reconnect, and the journal holds every
// record once, each desk's in the order the desk made them: the records a
// desk sent before it heard of the refusal wait for the refused ones.
class FailingSyncTest : public EventNetworkFixture {
 protected:
  void SetUp() override {
    root.OpenAsRoot();
    desk1.ConnectTo(root);
    desk2.ConnectTo(root);
    NetworkDataTest::FormOf(root.data).setDataSyncs(
        [this](std::vector<Platform::FileSyncJob>& jobs) {
          bool synced = !failing.load() || ++syncs % 5 != 0;
          for (Platform::FileSyncJob& job : jobs) synced = job.Run() && synced;
          return synced;
        });
  }
  // The operator is told once, however many syncs failed.
  void TearDown() override {
    ASSERT_EQ(prompt.MessageTexts().size(), 1);
    EXPECT_TRUE(prompt.MessageTexts().first().contains("Changes.dat"));
  }
  // The runner numbers of one desk's records in the journal, in its order.
  QList<int> NumbersFrom(const QString& desk) const {
    QList<int> numbers;
    for (const QString& line : root.data.FolderDataObject()->JoinedData("CHANGES").split("/ov2ld/"))
      if (line.endsWith(',' + desk)) numbers << line.section(',', -2, -2).section('_', 1).toInt();
    return numbers;
  }

  InstalledTexts texts;
  EventNode root{"pc-main", "Main"};
  EventNode desk1{"pc-desk1", "Entry"};
  EventNode desk2{"pc-desk2", "Entry"};
  NodeJournal atRoot{root};
  NodeJournal atDesk1{desk1, "Desk1Key0"};
  NodeJournal atDesk2{desk2, "Desk2Key0"};
  std::atomic<bool> failing = true;
  std::atomic<int> syncs = 0;
};

TEST_F(FailingSyncTest, RefusedRecordsGoAgainSoonAndLandInTheirMakersOrder) {
  constexpr int kRecords = 60;
  for (int number = 0; number < kRecords; ++number) {
    NodeJournal& maker = number % 2 == 0 ? atDesk1 : atDesk2;
    maker.journal.AddRunnerMemoEdit(QStringLiteral("RUNNER_%1").arg(number),
                                    &maker == &atDesk1 ? "desk1" : "desk2");
    maker.journal.FlashStock();
    Settle(2);
    if (number % 6 == 5) clock.Advance(clsChangesData::kFirstResendMs);
  }
  failing = false;
  for (int step = 0; step < 20 && !(atDesk1.journal.NetworkWaitList().IsEmpty() &&
                                    atDesk2.journal.NetworkWaitList().IsEmpty());
       ++step) {
    clock.Advance(5000);
    WaitFor([&] { return false; }, 50);
  }
  EXPECT_FALSE(atDesk1.refusals.isEmpty() && atDesk2.refusals.isEmpty()) << "the disk did fail";
  EXPECT_TRUE(atDesk1.journal.NetworkWaitList().IsEmpty());
  EXPECT_TRUE(atDesk2.journal.NetworkWaitList().IsEmpty());
  QList<int> even;
  QList<int> odd;
  for (int number = 0; number < kRecords; ++number) (number % 2 == 0 ? even : odd) << number;
  EXPECT_EQ(NumbersFrom("desk1"), even);
  EXPECT_EQ(NumbersFrom("desk2"), odd);
  // What the root acknowledged is what its file holds.
  QFile file(root.folder.filePath("Changes.dat"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll().mid(2);  // after the byte-order mark
  const QString text = TestSupport::Utf16LeText(bytes);
  EXPECT_EQ(
      text.split("\r\n", Qt::SkipEmptyParts),
      root.data.FolderDataObject()->JoinedData("CHANGES").split("/ov2ld/", Qt::SkipEmptyParts));
}

// A desk's record that the root's rules refuse for what it holds (a command
// with a line break) among good ones, flushed in one batch with two of them
// and just before another: it is given up with one message that names it,
// and the root stores every good record once, in the order the desk made
// them, also while the desk's records wait behind ones a failed sync
// refused.
class RecordRefusedForContentTest : public EventNetworkFixture {
 protected:
  void SetUp() override {
    root.OpenAsRoot();
    desk.ConnectTo(root);
    NetworkDataTest::FormOf(root.data).setDataSyncs(
        [this](std::vector<Platform::FileSyncJob>& jobs) {
          bool synced = !failNextSync.exchange(false);
          for (Platform::FileSyncJob& job : jobs) synced = job.Run() && synced;
          return synced;
        });
  }
  // Each case counts its own messages.
  void TearDown() override {}

  void Stock(const char* memo) { atDesk.journal.AddRunnerMemoEdit("RUNNER_1", memo); }
  // The memos of the records in the root's journal, in its order.
  std::string StoredMemos() const {
    QStringList memos;
    for (const QString& line : root.data.FolderDataObject()->JoinedData("CHANGES").split("/ov2ld/"))
      if (line.contains(",RUNNER_MEMO_EDIT")) memos << line.section(',', -1);
    return memos.join(' ').toStdString();
  }
  // Moves the clock on, a resend pause at a time, until nothing waits.
  bool SettleWaitList() {
    for (int step = 0; step < 10; ++step) {
      if (WaitFor([&] { return atDesk.journal.NetworkWaitList().IsEmpty(); }, 200)) return true;
      clock.Advance(clsChangesData::kLongestResendMs);
    }
    return false;
  }

  InstalledTexts texts;
  EventNode root{"pc-main", "Main"};
  EventNode desk{"pc-desk1", "Entry"};
  NodeJournal atRoot{root};
  NodeJournal atDesk{desk, "Desk1Key0"};
  std::atomic<bool> failNextSync = false;
};

TEST_F(RecordRefusedForContentTest, TheRecordIsGivenUpAndTheGoodOnesAreStoredInOrder) {
  const struct {
    const char* name;
    bool failedSyncFirst;
  } cases[] = {{"refused for what it holds", false}, {"after a failed sync", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const qsizetype messagesBefore = prompt.MessageTexts().size();
    const std::string before = StoredMemos();
    const qsizetype refusalsBefore = atDesk.refusals.size();
    failNextSync = c.failedSyncFirst;
    Stock("g1");
    atDesk.journal.FlashStock();
    ASSERT_TRUE(WaitFor([&] {
      return c.failedSyncFirst ? atDesk.refusals.size() > refusalsBefore
                               : StoredMemos().ends_with("g1");
    }));
    Stock("g2");
    atDesk.journal.AddStock("MAIN", "RUNNER_MEMO_EDIT\rBAD", "RUNNER_1/ov2wd/bad");
    Stock("g3");
    atDesk.journal.FlashStock();
    Stock("g4");
    atDesk.journal.FlashStock();
    ASSERT_TRUE(SettleWaitList());
    Stock("g5");
    atDesk.journal.FlashStock();
    ASSERT_TRUE(SettleWaitList());

    EXPECT_EQ(StoredMemos(), before + (before.empty() ? "" : " ") + "g1 g2 g3 g4 g5");
    EXPECT_FALSE(root.data.FolderDataObject()->JoinedData("CHANGES").contains("BAD"));
    const QStringList messages = prompt.MessageTexts().mid(messagesBefore);
    const QStringList namingIt = messages.filter("RUNNER_MEMO_EDIT\rBAD,RUNNER_1,bad");
    ASSERT_EQ(namingIt.size(), 1);
    EXPECT_TRUE(namingIt.first().startsWith(GetResourceText("RES_CHANGES_RECORDS_GIVEN_UP")));
    EXPECT_TRUE(namingIt.first().contains(GetResourceText("RES_NETWORK_REFUSED_DELIMITER")));
    EXPECT_EQ(messages.size(), c.failedSyncFirst ? 2 : 1)
        << "besides, the root's one notice of the failed sync";
  }
}

}  // namespace
}  // namespace EventNetworkTest
