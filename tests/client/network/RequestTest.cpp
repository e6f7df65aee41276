#include <memory>

#include "NetworkDataTestSupport.h"
#include "client/network/clsComputerReply.h"
#include "client/network/clsRequest.h"
#include "platform/TestClock.h"

namespace NetworkDataTest {
namespace {

using OrvikClient2::clsComputerReply;
using OrvikClient2::clsRequest;

// Where the route of a request ends at the root: no node has this address.
const QString kNowhere = QStringLiteral("pcroot(9)pcz");

// A requester with a record of what it raised; "Error" notes whether it was
// still waiting at that moment.
struct Requester {
  explicit Requester(clsNetworkData& data) : request(data.RequestObject()) {
    QObject::connect(request.get(), &clsRequest::Answered,
                     [this](const QString& value) { events << "Answered:" + value; });
    QObject::connect(request.get(), &clsRequest::RequestError, [this] {
      events << (request->IsWait() ? QStringLiteral("Error(waiting)") : QStringLiteral("Error"));
    });
  }
  std::unique_ptr<clsRequest> request;
  QStringList events;
};

// Answers "Echo" with its option value and "Where" with the node's address;
// leaves any other target to other listeners.
void AnswerEchoAndWhere(clsNetworkData& data) {
  QObject::connect(
      &data, &clsNetworkData::DataRequested,
      [&data](const QString& target, const QString& option, const QString&, QString& answer) {
        if (target == QLatin1String("Echo")) answer = option;
        if (target == QLatin1String("Where")) answer = data.ThisNodeAddress();
      });
}

class RequestTest : public NetworkDataFixture {};

TEST_F(RequestTest, RootAsksItselfAndIsAnsweredBeforeSendReturns) {
  Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  AnswerEchoAndWhere(root.data);
  QStringList replied;
  QObject::connect(
      &root.data, &clsNetworkData::RequestedDataReplied,
      [&](const QString& target, const QString& option, const QString& from,
          const QString& answer) { replied << target + '|' + option + '|' + from + '|' + answer; });
  Requester requester(root.data);

  requester.request->SendRequest(QStringLiteral("Echo"), QStringLiteral("abc"));
  EXPECT_EQ(requester.events, QStringList({"Answered:abc"}));
  EXPECT_FALSE(requester.request->IsWait());
  EXPECT_EQ(replied, QStringList({"Echo|abc|pcroot|abc"}));

  // Nobody knows the target: still answered, with nothing.
  requester.request->SendRequest(QStringLiteral("Unknown"));
  EXPECT_EQ(requester.events, QStringList({"Answered:abc", "Answered:"}));
}

TEST_F(RequestTest, EachRequesterHasItsOwnIdInRange) {
  clsNetworkData data;
  const auto first = data.RequestObject();
  const auto second = data.RequestObject();
  EXPECT_NE(first->RequestID(), second->RequestID());
  for (const auto& request : {first.get(), second.get()}) {
    EXPECT_GE(request->RequestID(), 1);
    EXPECT_LE(request->RequestID(), 100000000);
  }
}

TEST_F(RequestTest, RequestThatCannotGoOutFailsAtOnce) {
  Node root(QStringLiteral("pcroot"));
  int requested = 0;
  QObject::connect(&root.data, &clsNetworkData::DataRequested, [&] { ++requested; });
  Requester disconnected(root.data);
  disconnected.request->SendRequest(QStringLiteral("Echo"));

  Requester whileConnecting(root.data);
  QObject::connect(&root.data, &clsNetworkData::Connecting,
                   [&] { whileConnecting.request->SendRequest(QStringLiteral("Echo")); });
  root.data.ConnectFolder(root.folder.path(), false);

  clsRequest unbound;
  int unboundErrors = 0;
  QObject::connect(&unbound, &clsRequest::RequestError, [&] { ++unboundErrors; });
  unbound.SendRequest(QStringLiteral("Echo"));

  EXPECT_EQ(disconnected.events, QStringList({"Error"}));
  EXPECT_EQ(whileConnecting.events, QStringList({"Error"}));
  EXPECT_EQ(unboundErrors, 1);
  EXPECT_EQ(requested, 0);
}

TEST_F(RequestTest, SecondSendWhileWaitingFailsAndTheFirstStillCompletes) {
  Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  Requester requester(root.data);
  requester.request->SendRequest(QStringLiteral("Echo"), QString(), kNowhere);
  ASSERT_TRUE(requester.request->IsWait());
  requester.request->SendRequest(QStringLiteral("Echo"));
  EXPECT_EQ(requester.events, QStringList({"Error(waiting)"}));

  // Answers with another id, and a second one after the first, are dropped.
  frmWinsock& form = FormOf(root.data);
  const qint32 id = requester.request->RequestID();
  emit form.DataAnswered(id == 1 ? 2 : id - 1, QStringLiteral("other"));
  emit form.DataAnswered(id, QStringLiteral("late"));
  emit form.DataAnswered(id, QStringLiteral("again"));
  EXPECT_EQ(requester.events, QStringList({"Error(waiting)", "Answered:late"}));
  EXPECT_FALSE(requester.request->IsWait());
}

TEST_F(RequestTest, AnswerHandlerMaySendTheNextRequest) {
  Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  AnswerEchoAndWhere(root.data);
  Requester requester(root.data);
  QObject::connect(requester.request.get(), &clsRequest::Answered, [&](const QString& value) {
    if (value == QLatin1String("1")) requester.request->SendRequest("Echo", "2");
  });
  requester.request->SendRequest(QStringLiteral("Echo"), QStringLiteral("1"));
  EXPECT_EQ(requester.events, QStringList({"Answered:1", "Answered:2"}));
}

TEST_F(RequestTest, EveryWaitingRequestFailsOnceWhenTheLinkEnds) {
  Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  Requester first(root.data);
  Requester second(root.data);
  Requester idle(root.data);
  first.request->SendRequest(QStringLiteral("Echo"), QString(), kNowhere);
  second.request->SendRequest(QStringLiteral("Echo"), QString(), kNowhere);
  root.data.DisconnectFolder();
  for (const Requester* requester : {&first, &second}) {
    EXPECT_EQ(requester->events, QStringList({"Error(waiting)"}));
    EXPECT_FALSE(requester->request->IsWait());
  }
  EXPECT_TRUE(idle.events.isEmpty());
}

// An answer lost on its way must not leave the requester waiting for ever.
TEST_F(RequestTest, UnansweredRequestEndsAfterItsTimeout) {
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock(clock);
  Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  AnswerEchoAndWhere(root.data);
  Requester requester(root.data);
  requester.request->setTimeoutMilliseconds(5000);
  const qint32 firstId = requester.request->RequestID();

  requester.request->SendRequest(QStringLiteral("Echo"), QString(), kNowhere);
  clock.Advance(4999);
  EXPECT_TRUE(requester.request->IsWait());
  clock.Advance(1);
  EXPECT_EQ(requester.events, QStringList({"Error(waiting)"}));
  EXPECT_FALSE(requester.request->IsWait());

  // The lost answer, arriving late, is not taken for the next request's.
  EXPECT_NE(requester.request->RequestID(), firstId);
  requester.request->SendRequest(QStringLiteral("Echo"), QString(), kNowhere);
  emit FormOf(root.data).DataAnswered(firstId, QStringLiteral("stale"));
  EXPECT_TRUE(requester.request->IsWait());
  requester.request->SendRequest(QStringLiteral("Echo"), QString(), kNowhere);  // refused
  requester.events.clear();
  emit FormOf(root.data).DataAnswered(requester.request->RequestID(), QStringLiteral("fresh"));
  EXPECT_EQ(requester.events, QStringList({"Answered:fresh"}));

  // An answered request's timer is gone.
  clock.Advance(10000);
  EXPECT_EQ(requester.events, QStringList({"Answered:fresh"}));
}

TEST_F(RequestTest, DefaultTimeoutEndsARequestWhoseRouteIsGone) {
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock(clock);
  Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  Requester requester(root.data);
  requester.request->SendRequest(QStringLiteral("Echo"), QString(), kNowhere);
  clock.Advance(clsRequest::kDefaultTimeoutMs);
  EXPECT_EQ(requester.events, QStringList({"Error(waiting)"}));
}

// Requests between nodes of a real tree on loopback: pcroot with pcb in slot
// 1 and pcc in slot 2.
class RequestTreeTest : public RequestTest {
 protected:
  void SetUp() override {
    root.OpenAsRoot();
    nodeB.ConnectTo(root);
    nodeC.ConnectTo(root);
    ASSERT_EQ(nodeC.data.ThisNodeAddress(), QStringLiteral("pcroot(2)pcc"));
    for (Node* node : {&root, &nodeB, &nodeC}) {
      AnswerEchoAndWhere(node->data);
      auto reply = std::make_unique<clsComputerReply>();
      reply->SetNetworkDataObject(&node->data);
      replies.push_back(std::move(reply));
    }
  }

  // Sends from `from` and waits for the outcome.
  QStringList Ask(Node& from, const QString& target, const QString& address) {
    Requester requester(from.data);
    requester.request->SendRequest(target, QStringLiteral("opt"), address);
    EXPECT_TRUE(WaitFor([&] { return !requester.events.isEmpty(); }));
    return requester.events;
  }

  Node root{QStringLiteral("pcroot")};
  Node nodeB{QStringLiteral("pcb")};
  Node nodeC{QStringLiteral("pcc")};
  std::vector<std::unique_ptr<clsComputerReply>> replies;
};

TEST_F(RequestTreeTest, RequestsReachTheAddressedNodeAndAnswersComeBack) {
  struct Case {
    Node* from;
    const char* address;
    const char* answeredBy;
  };
  const Case cases[] = {{&nodeB, "", "pcroot"},
                        {&nodeB, "pcroot", "pcroot"},
                        {&nodeB, "pcroot(2)pcc", "pcroot(2)pcc"},
                        {&root, "pcroot(1)pcb", "pcroot(1)pcb"},
                        {&nodeC, "pcroot(2)pcc", "pcroot(2)pcc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(Ask(*c.from, QStringLiteral("Where"), c.address),
              QStringList({QStringLiteral("Answered:") + c.answeredBy}));
  }
  EXPECT_EQ(Ask(nodeC, QStringLiteral("Echo"), QString()), QStringList({"Answered:opt"}));
}

TEST_F(RequestTreeTest, ComputerInfoGivesThreeLinesToTheExactWordOnly) {
  const QStringList info = Ask(nodeB, QStringLiteral("ComputerInfo"), "pcroot(2)pcc");
  ASSERT_EQ(info.size(), 1);
  EXPECT_EQ(info.first().mid(QStringLiteral("Answered:").size()).split("/ov2ld/").size(), 3);
  EXPECT_EQ(Ask(nodeB, QStringLiteral("computerinfo"), "pcroot(2)pcc"), QStringList({"Answered:"}));
}

TEST_F(RequestTreeTest, RequestFailsWhenTheLinkDropsWhileItWaits) {
  Requester requester(nodeB.data);
  // The root drops a request for a slot that is not in use; nothing answers.
  requester.request->SendRequest(QStringLiteral("Where"), QString(), kNowhere);
  Settle(50);
  ASSERT_TRUE(requester.request->IsWait());
  root.data.DisconnectFolder();  // the root's clients are put to sleep
  ASSERT_TRUE(WaitFor([&] { return !requester.events.isEmpty(); }));
  EXPECT_EQ(requester.events, QStringList({"Error(waiting)"}));
  EXPECT_FALSE(requester.request->IsWait());
}

}  // namespace
}  // namespace NetworkDataTest
