/*
 * Checks that the root decides who holds an object lock and that each node's table follows its
 * decision. An Editor asks through a node's requester and records the signals that come back, a
 * TableEvents records what one table raises, and a LockingClient sends the protocol's commands by
 * hand. Answers arrive through the event loop, so a test asks, waits for the recorded answer, and
 * lets the lines settle with Deliver before it compares tables on several nodes. The outcome is
 * read in two places: the tables, and the lines of the root's LOCK data. The expected lines carry
 * 14:05:09 because the test clock stands there until a test advances it.
 */
#include <QHostAddress>
#include <QMap>
#include <algorithm>
#include <memory>
#include <vector>

#include "EventNetworkTestSupport.h"
#include "LanTestSupport.h"
#include "client/network/LanRequestFields.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsRequest.h"
#include "common/DelimiterTokens.h"
#include "platform/DateSerial.h"

namespace EventNetworkTest {
namespace {

using OrvikClient2::clsLockItem;
using OrvikClient2::clsLockRequest;
using OrvikClient2::clsRequest;

// An editor's requester with a record of what it raised.
struct Editor {
  // The slots capture this, so an Editor must stay where it was built; tests that keep many of
  // them hold each by unique_ptr, which lets the vector grow without moving them.
  explicit Editor(EventNode& node) : request(node.locks.LockRequestObject()) {
    // Makes a slot that writes signal name and object id as one entry: a refused TryLock("EVENT")
    // leaves "LockFailed:EVENT". The word is kept as a bare pointer, so callers must pass string
    // literals.
    const auto note = [this](const char* word) {
      return [this, word](const QString& objectId) { events << QLatin1String(word) + objectId; };
    };
    QObject::connect(request.get(), &clsLockRequest::LockSucceeded, note("LockSucceeded:"));
    QObject::connect(request.get(), &clsLockRequest::LockFailed, note("LockFailed:"));
    QObject::connect(request.get(), &clsLockRequest::UnlockSucceeded, note("UnlockSucceeded:"));
    QObject::connect(request.get(), &clsLockRequest::UnlockFailed, note("UnlockFailed:"));
    QObject::connect(request.get(), &clsLockRequest::UnlockAllSucceeded,
                     [this] { events << "UnlockAllSucceeded"; });
    QObject::connect(request.get(), &clsLockRequest::UnlockAllFailed,
                     [this] { events << "UnlockAllFailed"; });
  }
  // Owned here, so the requester ends with its Editor; ARequesterThatEndsFreesItsLocks relies on
  // this to free a lock without asking for it.
  std::unique_ptr<clsLockRequest> request;
  QStringList events;
};

// What a lock table raised, in order.
struct TableEvents {
  explicit TableEvents(clsLockData& locks) {
    QObject::connect(&locks, &clsLockData::Locked,
                     [this](const QString& id) { list << "Locked:" + id; });
    QObject::connect(&locks, &clsLockData::Unlocked,
                     [this](const QString& id) { list << "Unlocked:" + id; });
    // Comes once after a batch of changes, not once per lock: a node that drops with two locks
    // gives Unlocked, Unlocked, Refresh.
    QObject::connect(&locks, &clsLockData::Refresh, [this] { list << "Refresh"; });
  }
  QStringList list;
};

// The table as one text, holder, lock id and object id of every lock in order.
QString TableText(const clsLockData& locks) {
  // An empty table gives an empty string, so tests can compare with "" to see that no lock is
  // left.
  QStringList rows;
  for (const clsLockItem& item : locks.LockItemSet())
    rows << item.NodeAddress + '|' + QString::number(item.LockID) + '|' + item.ObjectId;
  return rows.join(' ');
}

// One entry for each change as time, verb, node address, lock id and object id. An unlock adds a
// line and leaves the Lock line standing until the root compacts the data, so the count tells what
// was written, not what is held.
QStringList LockLines(EventNode& root) {
  return root.data.FolderDataObject()->JoinedData("LOCK").split(
      Common::DelimiterTokens::kLineDelimiter, Qt::SkipEmptyParts);
}

// A root with two clients, and the table events of all three.
class LockNetworkTest : public EventNetworkFixture {
 protected:
  void SetUp() override {
    // The root has to be open before the clients can connect to it.
    root.OpenAsRoot();
    desk1.ConnectTo(root);
    desk2.ConnectTo(root);
  }
  // Lets the lines of the lock data reach every node.
  void Deliver() { Settle(100); }

  EventNode root{"pc-main", "Main"};
  EventNode desk1{"pc-desk1", "Entry"};
  EventNode desk2{"pc-desk2", "Entry"};
  // Each recorder binds to a table of a node above, so the nodes must be declared first. Being
  // connected before SetUp runs, the recorders miss nothing that joining might raise.
  TableEvents rootEvents{root.locks};
  TableEvents desk1Events{desk1.locks};
  TableEvents desk2Events{desk2.locks};
};

TEST_F(LockNetworkTest, TwoNodesRaceForOneLockAndExactlyOneWins) {
  Editor first(desk1);
  Editor second(desk2);
  // Both calls run before the event loop can bring either node news of the other, so neither is
  // refused from its own table and the root has to choose. The test accepts either winner.
  first.request->TryLock("RUNNER_105");
  second.request->TryLock("RUNNER_105");
  ASSERT_TRUE(WaitFor([&] { return first.events.size() == 1 && second.events.size() == 1; }));
  Deliver();

  const QStringList outcomes = {first.events.first(), second.events.first()};
  EXPECT_EQ(outcomes.filter("LockSucceeded:RUNNER_105").size(), 1);
  EXPECT_EQ(outcomes.filter("LockFailed:RUNNER_105").size(), 1);
  const Editor& winner = first.events.first().startsWith("LockSucceeded") ? first : second;
  const EventNode& holder = &winner == &first ? desk1 : desk2;

  const QString expected =
      holder.Address() + '|' + QString::number(winner.request->LockID()) + "|RUNNER_105";
  for (EventNode* node : {&root, &desk1, &desk2}) EXPECT_EQ(TableText(node->locks), expected);
  // The refused request leaves no trace: even the loser's table raises just the winner's Locked
  // and one Refresh.
  for (const TableEvents* events : {&rootEvents, &desk1Events, &desk2Events})
    EXPECT_EQ(events->list, QStringList({"Locked:RUNNER_105", "Refresh"}));
  EXPECT_EQ(LockLines(root),
            QStringList({"14:05:09,Lock," + holder.Address() + ',' +
                         QString::number(winner.request->LockID()) + ",RUNNER_105"}));
  // The lookup ignores case, while the item keeps the spelling it was locked with.
  EXPECT_EQ(desk1.locks.LockItem("runner_105")->ObjectId, "RUNNER_105");
  EXPECT_EQ(desk1.locks.LockItem("runner_105")->LockDate, Platform::DateSerial::FromTime(14, 5, 9))
      << "elsewhere the time of day alone";
}

TEST_F(LockNetworkTest, RequestsAreRefusedAtOnceOrByTheRoot) {
  Editor holder(desk1);
  holder.request->TryLock("EVENT");
  ASSERT_TRUE(WaitFor([&] { return !holder.events.isEmpty(); }));
  // EVENT must be in desk2's own table by now, or the lower-case row would go to the root instead
  // of being refused at once.
  Deliver();
  Editor other(desk2);

  struct Case {
    const char* name;
    Editor* editor;
    std::function<void(clsLockRequest&)> call;
    const char* outcome;
    // True when the node cannot decide by itself and asks the root; the outcome then arrives later
    // instead of before the call returns.
    bool sent;
  };
  // Case counts differently in the two directions: "event" collides with the held "EVENT" when
  // locking, yet does not name it when unlocking, not even for its holder.
  const Case cases[] = {
      {"held here already", &holder, [](clsLockRequest& r) { r.TryLock("EVENT"); },
       "LockFailed:EVENT", false},
      {"same key in lower case", &other, [](clsLockRequest& r) { r.TryLock("event"); },
       "LockFailed:event", false},
      {"a comma would cut the id", &other, [](clsLockRequest& r) { r.TryLock("A,B"); },
       "LockFailed:A,B", false},
      {"unlock in lower case", &holder, [](clsLockRequest& r) { r.TryUnlock("event"); },
       "UnlockFailed:event", true},
      {"unlock of another's lock", &other, [](clsLockRequest& r) { r.TryUnlock("EVENT"); },
       "UnlockFailed:EVENT", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.editor->events.clear();
    const qsizetype linesBefore = LockLines(root).size();
    c.call(*c.editor->request);
    if (c.sent) {
      EXPECT_TRUE(c.editor->events.isEmpty()) << "the answer comes from the root";
      ASSERT_TRUE(WaitFor([&] { return !c.editor->events.isEmpty(); }));
    }
    EXPECT_EQ(c.editor->events, QStringList({c.outcome}));
    // A refusal writes no line, so nothing about it is passed on to other nodes.
    EXPECT_EQ(LockLines(root).size(), linesBefore);
  }
  Deliver();
  EXPECT_EQ(TableText(root.locks),
            desk1.Address() + '|' + QString::number(holder.request->LockID()) + "|EVENT");
}

TEST_F(LockNetworkTest, ALockIsBoundToTheNodeThatTookIt) {
  Editor holder(desk1);
  holder.request->TryLock("CLASS_7");
  ASSERT_TRUE(WaitFor([&] { return !holder.events.isEmpty(); }));
  const QString lockID = QString::number(holder.request->LockID());

  // Another node that knows the holder's lock id still cannot free its lock.
  const std::unique_ptr<clsRequest> forged = desk2.data.RequestObject();
  QStringList answers;
  QObject::connect(forged.get(), &clsRequest::Answered, [&](const QString& a) { answers << a; });
  forged->SendRequest("UNLOCK", lockID + ",CLASS_7");
  ASSERT_TRUE(WaitFor([&] { return answers.size() == 1; }));
  forged->SendRequest("UNLOCK", lockID);
  ASSERT_TRUE(WaitFor([&] { return answers.size() == 2; }));
  // With an object id the request names a lock that desk2 does not hold and fails. With the lock
  // id alone it asks for whatever desk2 itself holds under that id, which is nothing, and that
  // counts as success. The Success therefore says nothing about CLASS_7, which is checked next.
  EXPECT_EQ(answers, QStringList({"Failure", "Success"}));
  EXPECT_TRUE(root.locks.IsLocked("CLASS_7"));

  // A node other than the root does not answer for its copy of the table.
  forged->SendRequest("LOCK", "5,COURSE_1", desk1.Address());
  ASSERT_TRUE(WaitFor([&] { return answers.size() == 3; }));
  // Empty, where the root would say Success or Failure.
  EXPECT_EQ(answers.last(), "");
  // Gives a lock that was granted after all the time to show in the tables before they are found
  // without it.
  Deliver();
  EXPECT_FALSE(desk1.locks.IsLocked("COURSE_1"));
  EXPECT_FALSE(root.locks.IsLocked("COURSE_1"));
}

TEST_F(LockNetworkTest, UnlockAllWithNothingHeldSucceedsQuietly) {
  Editor editor(desk1);
  editor.request->TryUnlockAll();
  ASSERT_TRUE(WaitFor([&] { return !editor.events.isEmpty(); }));
  Deliver();
  EXPECT_EQ(editor.events, QStringList({"UnlockAllSucceeded"}));
  // The line is written even though nothing was held; its empty object id at the end means all
  // locks under that lock id.
  EXPECT_EQ(LockLines(root), QStringList({"14:05:09,Unlock," + desk1.Address() + ',' +
                                          QString::number(editor.request->LockID()) + ','}));
  // No table changed, so none raises Unlocked, nor a Refresh.
  for (const TableEvents* events : {&rootEvents, &desk1Events, &desk2Events})
    EXPECT_EQ(events->list, QStringList());
}

TEST_F(LockNetworkTest, ARequesterThatEndsFreesItsLocks) {
  auto editor = std::make_unique<Editor>(desk2);
  editor->request->TryLock("RUNNER_1");
  ASSERT_TRUE(WaitFor([&] { return !editor->events.isEmpty(); }));
  Deliver();
  ASSERT_TRUE(desk1.locks.IsLocked("RUNNER_1"));

  // No unlock is asked for; the end of the requester alone has to release the lock.
  editor.reset();
  // Waits at desk1, which learns of the release through the root, so the root can be checked
  // afterwards without waiting.
  ASSERT_TRUE(WaitFor([&] { return !desk1.locks.IsLocked("RUNNER_1"); }));
  EXPECT_FALSE(root.locks.IsLocked("RUNNER_1"));
  EXPECT_EQ(desk1Events.list.last(), "Refresh");
}

TEST_F(LockNetworkTest, ANodeThatDropsLosesItsLocksEverywhere) {
  Editor editor(desk2);
  editor.request->TryLock("RUNNER_1");
  ASSERT_TRUE(WaitFor([&] { return editor.events.size() == 1; }));
  editor.request->TryUnlock("NOTHING");  // keeps the unlock request busy meanwhile
  Editor second(desk2);
  second.request->TryLock("RUNNER_2");
  ASSERT_TRUE(WaitFor([&] { return second.events.size() == 1 && editor.events.size() == 2; }));
  Deliver();
  // Taken while the link stands, since the root's line must name the address desk2 had when it
  // held the locks.
  const QString lost = desk2.Address();
  desk1Events.list.clear();
  rootEvents.list.clear();

  desk2.data.DisconnectHost();
  ASSERT_TRUE(WaitFor([&] { return !desk1.locks.IsLocked("RUNNER_2"); }));
  Deliver();

  EXPECT_EQ(TableText(root.locks), "");
  EXPECT_EQ(TableText(desk1.locks), "");
  // Two requesters held these locks, yet they go in one batch with a single Refresh at its end.
  EXPECT_EQ(desk1Events.list, QStringList({"Unlocked:RUNNER_1", "Unlocked:RUNNER_2", "Refresh"}));
  EXPECT_EQ(rootEvents.list, QStringList({"Unlocked:RUNNER_1", "Unlocked:RUNNER_2", "Refresh"}));
  // Lock id 0 with an empty object id covers all locks of the address, so one line frees both.
  EXPECT_EQ(LockLines(root).last(), "14:05:09,Unlock," + lost + ",0,");
  // Only the last three entries count, since desk2's record was not cleared and still begins with
  // its Locked entries.
  EXPECT_EQ(desk2Events.list.mid(desk2Events.list.size() - 3),
            QStringList({"Unlocked:RUNNER_1", "Unlocked:RUNNER_2", "Refresh"}))
      << "the node that lost its link empties its own table";
}

// True when the node tree of `node` lists a node of that computer name.
bool IsListed(const EventNode& node, const QString& computerName) {
  for (const auto& item : node.tree.NetworkTreeItemSet())
    if (item->ComputerName == computerName) return true;
  return false;
}

// A node as a careless or hostile program speaks for it: its own requests
// for locks, and the root's answers by request id.
class LockingClient {
 public:
  // `from`: the loopback address of its computer (127.0.0.1 unless given).
  LockingClient(EventNode& root, const QString& name, bool finishJoining,
                const QHostAddress& from = QHostAddress())
      : client_(static_cast<quint16>(root.data.ListenerPort()), from) {
    // The order is that of a joining node: name, address, initial data, and SetConnect last.
    // Without SetConnect the node has an address and the data but has not finished joining, the
    // state in which locks are refused.
    client_.Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"), name);
    client_.Send(QStringLiteral("RequestNodeAddressWithPassword"));
    const int granted = client_.WaitForCommand(QStringLiteral("AnswerNodeAddress"));
    // EXPECT and not ASSERT, which returns from the function and so cannot be used in a
    // constructor. The code runs on after a failure, and a negative index must not reach messages.
    EXPECT_GE(granted, 0);
    address_ = granted >= 0 ? client_.messages[granted].data : QString();
    client_.Send(QStringLiteral("RequestInitData"));
    EXPECT_GE(client_.WaitForCommand(QStringLiteral("AnswerInitDataComplete")), 0);
    if (finishJoining) client_.Send(QStringLiteral("SetConnect"));
  }
  // Asks for the locks one after the other, as fast as the link takes
  // them, and waits for every answer.
  QStringList Lock(const QStringList& objectIds) {
    // The scan below reads all messages again at each call, so answers to earlier calls must be
    // left out. After a first call for two locks used ids 1 and 2, the next starts at 3 and skips
    // them.
    const int first = nextId_;
    // All requests carry lock id 7, whichever client sends them, so clients are told apart by node
    // address, not by lock id.
    for (const QString& objectId : objectIds)
      client_.Send(QStringLiteral("RequestData"), QString(),
                   OrvikClient2::LanRequestFields::Build(OrvikClient2::LanRequestFields::Request{
                       nextId_++, QStringLiteral("LOCK"), "7," + objectId, address_}));
    // Keyed by request id, so the values come out in the order of asking whatever order the
    // answers took, and reading the same message twice changes nothing.
    QMap<int, QString> answers;
    WaitFor([&] {
      for (const auto& message : client_.messages)
        if (message.command == QLatin1String("AnswerData")) {
          const auto answer = OrvikClient2::LanRequestFields::ParseAnswer(message.data);
          if (answer.requestId >= first) answers.insert(answer.requestId, answer.answerValue);
        }
      return answers.size() == objectIds.size();
    });
    // If the wait ran out, the list is shorter than objectIds and the caller's comparison fails.
    return answers.values();
  }
  // Drops the connection at once, discarding unsent data, so the root gets no parting command from
  // the client.
  void Close() { client_.Socket().abort(); }

 private:
  OrvikClient2::LanTest::RawClient client_;
  QString address_;
  // Must keep rising through the client's life, as Lock tells new answers from old ones by it.
  int nextId_ = 1;
};

// A node holds locks only once it has finished joining, and its locks are
// free the moment its connection closes, whatever it reached.
TEST_F(LockNetworkTest, ANodeThatHasNotJoinedGetsNoLockAndAClosedNodesLocksAreFreeAtOnce) {
  const QStringList runners = {"RUNNER_105", "RUNNER_108"};
  LockingClient loading(root, "pcx", false);
  EXPECT_EQ(loading.Lock(runners), QStringList({"Failure", "Failure"}));
  loading.Close();

  LockingClient joined(root, "pcy", true);
  // The client waits for no answer to SetConnect, so its entry in the root's tree is the sign that
  // joining is finished.
  ASSERT_TRUE(WaitFor([&] { return IsListed(root, "pcy"); }));
  EXPECT_EQ(joined.Lock(runners), QStringList({"Success", "Success"}));
  // The later of the two locks, so once desk1 shows it, RUNNER_105 has arrived as well.
  ASSERT_TRUE(WaitFor([&] { return desk1.locks.IsLocked("RUNNER_108"); }));
  joined.Close();
  ASSERT_TRUE(WaitFor([&] { return !root.locks.IsLocked("RUNNER_108"); }));
  Editor editor(desk1);
  for (const QString& runner : runners) {
    editor.request->TryLock(runner);
    ASSERT_TRUE(WaitFor([&] { return !editor.events.isEmpty(); }));
    // Taking the entry out empties the record, so the next round's wait cannot be met by this
    // answer.
    EXPECT_EQ(editor.events.takeFirst(), "LockSucceeded:" + runner);
  }
  EXPECT_EQ(clock.CurrentDateTime().time(), QTime(14, 5, 9)) << "no time had to pass";
}

// A node may hold as many locks as any edit needs, on ids a line can show;
// a flood of requests beyond that is refused and leaves the root free for
// others, who join and lock meanwhile.
TEST_F(LockNetworkTest, ANodesLocksAreBoundedInNumberAndInTheirIds) {
  LockingClient flood(root, "pcx", true);
  ASSERT_TRUE(WaitFor([&] { return IsListed(root, "pcx"); }));
  QStringList ids;
  for (int i = 1; i <= clsLockData::kMaxLocksPerNode + 20; ++i)
    ids << "RUNNER_" + QString::number(i);
  // Answers are listed in the order of asking, so the first requests fill the node's share and
  // exactly the last 20 are refused.
  QStringList expected(clsLockData::kMaxLocksPerNode, "Success");
  expected += QStringList(20, "Failure");
  EXPECT_EQ(flood.Lock(ids), expected);
  EXPECT_EQ(flood.Lock({"CLASS_" + QString(2000, u'x'), "CLASS_M21\aE", QString()}),
            QStringList({"Failure", "Failure", "Failure"}));

  EventNode late{"pc-late", "Entry"};
  late.ConnectTo(root);
  Editor editor(late);
  editor.request->TryLock("RUNNER_500");
  ASSERT_TRUE(WaitFor([&] { return !editor.events.isEmpty(); }));
  EXPECT_EQ(editor.events, QStringList({"LockSucceeded:RUNNER_500"}));
  // The flooding node's full share and the one lock of pc-late; refused requests left no entry.
  EXPECT_EQ(root.locks.LockItemSet().Count(), clsLockData::kMaxLocksPerNode + 1);
}

// The root is no branch below one of its slots: the locks its clients hold
// together never count against its own.
TEST_F(LockNetworkTest, TheRootLocksWhateverItsClientsHoldTogether) {
  std::vector<std::unique_ptr<LockingClient>> clients;
  const int perClient = clsLockData::kMaxLocksPerNode;
  // Adds clients until together they reach the bound of one computer, since all of them connect
  // from the same address. With bounds of 10 per node and 40 per computer, say, that makes four
  // clients. The computer's bound must be a multiple of the node's, or the last client would be
  // refused some locks.
  for (int number = 0; number * perClient < clsLockData::kMaxLocksPerComputer; ++number) {
    const QString name = "pcf" + QString::number(number);
    clients.push_back(std::make_unique<LockingClient>(root, name, true));
    ASSERT_TRUE(WaitFor([&] { return IsListed(root, name); }));
    QStringList ids;
    // Numbers run on from client to client, so no two ask for the same object: with 10 each, the
    // second asks for 11 to 20.
    for (int i = 1; i <= perClient; ++i) ids << "RUNNER_" + QString::number(number * perClient + i);
    EXPECT_EQ(clients.back()->Lock(ids), QStringList(perClient, "Success"));
  }
  Editor editor(root);
  editor.request->TryLock("RUNNER_900");
  ASSERT_TRUE(WaitFor([&] { return !editor.events.isEmpty(); }));
  EXPECT_EQ(editor.events, QStringList({"LockSucceeded:RUNNER_900"}));
}

// One computer joined as two listening nodes with three nodes below each
// holds no more locks than one computer may, whichever of its nodes asks,
// and however they join below one another; a desk of another computer
// still locks.
TEST_F(LockNetworkTest, TheNodesOfOneComputerShareItsLocksAcrossItsBranches) {
  EventNode* hubs[] = {&desk1, &desk2};
  std::vector<std::unique_ptr<EventNode>> below;
  for (EventNode* hub : hubs) {
    // A hub must listen before the nodes below can connect to it.
    hub->Listen();
    for (int number = 0; number < 3; ++number) {
      below.push_back(
          std::make_unique<EventNode>("pc-below" + QString::number(below.size() + 1), "Entry"));
      below.back()->ConnectTo(*hub);
    }
  }
  std::vector<EventNode*> nodes = {&desk1, &desk2};
  for (const auto& node : below) nodes.push_back(node.get());
  // Nodes below a hub reach the root only through it, so the test waits until the root lists all
  // eight by address.
  ASSERT_TRUE(WaitFor([&] {
    return std::all_of(nodes.cbegin(), nodes.cend(), [&](const EventNode* node) {
      return root.tree.NetworkTreeItemSet().HasKey(node->Address());
    });
  }));
  // Each node asks for as many locks as one node may hold, each through an
  // edit window of its own.
  std::vector<std::unique_ptr<Editor>> editors;
  // Counts on across all nodes, so no object is asked for twice and a refusal can come only from a
  // bound, not from a lock already held.
  int runner = 0;
  for (EventNode* node : nodes)
    for (int lock = 0; lock < clsLockData::kMaxLocksPerNode; ++lock) {
      editors.push_back(std::make_unique<Editor>(*node));
      editors.back()->request->TryLock("RUNNER_" + QString::number(++runner));
    }
  ASSERT_TRUE(WaitFor([&] {
    return std::all_of(editors.cbegin(), editors.cend(),
                       [](const auto& editor) { return !editor->events.isEmpty(); });
  }));
  const auto granted = std::count_if(editors.cbegin(), editors.cend(), [](const auto& editor) {
    return editor->events.first().startsWith("LockSucceeded:");
  });
  // Which nodes get the locks is left open; only the sum is fixed. The eight shares together must
  // exceed the computer's bound for this to show anything.
  EXPECT_EQ(granted, clsLockData::kMaxLocksPerComputer);
  // Another loopback address makes this client count as another computer, so it gets its lock
  // while the first computer's share is used up.
  LockingClient other(root, "pc-other", true, QHostAddress(QStringLiteral("127.0.1.21")));
  ASSERT_TRUE(WaitFor([&] { return IsListed(root, "pc-other"); }));
  EXPECT_EQ(other.Lock({"RUNNER_9001"}), QStringList({"Success"}));
}

TEST_F(LockNetworkTest, ALinkLossFailsAWaitingLockAndADisconnectedNodeRefusesAtOnce) {
  Editor editor(desk1);
  editor.request->TryLock("RUNNER_9");
  desk1.data.DisconnectHost();
  // No event loop runs between the request and this check, so DisconnectHost itself must fail the
  // waiting lock before it returns.
  EXPECT_EQ(editor.events, QStringList({"LockFailed:RUNNER_9"}));

  editor.events.clear();
  editor.request->TryLock("RUNNER_9");
  editor.request->TryUnlock("RUNNER_9");
  editor.request->TryUnlockAll();
  EXPECT_EQ(editor.events,
            QStringList({"LockFailed:RUNNER_9", "UnlockFailed:RUNNER_9", "UnlockAllFailed"}));
}

TEST_F(LockNetworkTest, TheRootCompactsTheLockDataOnItsClock) {
  Editor editor(desk1);
  QStringList kept;
  for (int i = 0; i < 12; ++i) {
    const QString id = "RUNNER_" + QString::number(i);
    editor.request->TryLock(id);
    ASSERT_TRUE(WaitFor([&] { return editor.events.size() == 1; }));
    editor.events.clear();
    // Keeps the locks of 0, 3, 6 and 9 and frees the other eight, which makes 4 + 8 * 2 = 20
    // lines, of which four should survive.
    if (i % 3 == 0) {
      kept << "14:05:09,Lock," + desk1.Address() + ',' + QString::number(editor.request->LockID()) +
                  ',' + id;
      continue;
    }
    editor.request->TryUnlock(id);
    ASSERT_TRUE(WaitFor([&] { return editor.events.size() == 1; }));
    editor.events.clear();
  }
  // The size is in characters, not lines. Below the threshold the root would leave the data alone
  // and the checks after the minute would fail for that reason.
  ASSERT_GT(root.data.FolderDataObject()->JoinedData("LOCK").size(),
            clsLockData::kCompactionThreshold);

  clock.Advance(59000);
  EXPECT_GT(LockLines(root).size(), kept.size()) << "not before the minute is up";
  clock.Advance(1000);
  // The surviving lines are the Lock lines as first written, in the same order; each Lock and
  // Unlock pair is gone.
  EXPECT_EQ(LockLines(root), kept);

  // A node that joins now gets only the locks held.
  EventNode late{"pc-late", "Screen"};
  late.ConnectTo(root);
  EXPECT_EQ(TableText(late.locks), TableText(root.locks));
  EXPECT_EQ(late.locks.LockItemSet().Count(), 4);

  // Short lock data is left alone.
  const QString before = root.data.FolderDataObject()->JoinedData("LOCK");
  clock.Advance(60000);
  EXPECT_EQ(root.data.FolderDataObject()->JoinedData("LOCK"), before);
}

}  // namespace
}  // namespace EventNetworkTest
