/*
 * Sends requests through a small tree of nodes and checks that each reaches the node its address
 * names and that the answer finds its way back. The fixture wires every node to one shared list of
 * answers, and a helper sends a request and waits for that list to grow, so requests go one at a
 * time. The last two tests use a lone root with raw clients, to check how an address maps to a
 * slot and which requester addresses a client may use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LanTestSupport.h"

namespace OrvikClient2 {
namespace {

using LanTest::Node;
using LanTest::RawClient;

// pcroot with pcA (listening) in slot 1 and pcB in slot 2, pcC below pcA.
// Every node answers a request with its own name and the request's option,
// and records the answers to its own requests.
class LanRoutingTest : public ::testing::Test {
 protected:
  // Slots are given in the order of joining, so pcA must join before pcB for the addresses in the
  // tests to hold. pcA has to listen before pcC can join it.
  LanRoutingTest() {
    root_.Listen();
    EXPECT_TRUE(a_.Join(root_));
    EXPECT_TRUE(b_.Join(root_));
    a_.Listen();
    EXPECT_TRUE(c_.Join(a_));
    for (Node* node : {&root_, &a_, &b_, &c_}) {
      // The answer is filled through a reference, so the handler has to run inside the emit, hence
      // the direct connection. A target other than ECHO leaves it empty.
      QObject::connect(
          &node->form, &frmWinsock::DataRequested, &node->form,
          [node](const QString& target, const QString& option, const QString& from,
                 QString& answer) {
            if (target == QLatin1String("ECHO"))
              answer = node->form.ThisComputerName() + u':' + option + u':' + from;
          },
          Qt::DirectConnection);
      QObject::connect(&node->form, &frmWinsock::DataAnswered, &node->form,
                       [this, node](qint32 id, const QString& answer) {
                         answers_.append(node->form.ThisComputerName() + u'#' +
                                         QString::number(id) + u'=' + answer);
                       });
    }
  }

  // Sends a request from `from` to the node at `target` and waits for the answer.
  QString Ask(Node& from, const QString& target, qint32 id,
              const QString& targetValue = QStringLiteral("ECHO")) {
    // Counted before sending, so an answer that arrives during the send still ends the wait.
    const qsizetype before = answers_.size();
    from.form.SendRequest(id, targetValue, QStringLiteral("opt"), from.form.ThisNodeAddress(),
                          target);
    // A timeout gives an empty string, while an empty answer still gives its record, such as
    // "pcc#7=".
    return NetworkTest::WaitFor([&] { return answers_.size() > before; }, 2000) ? answers_.last()
                                                                                : QString();
  }

  // The environment and the answers are declared before the nodes, so they outlive them: the
  // nodes' handlers append to the list.
  LanTest::Environment env_;
  QStringList answers_;
  Node root_{QStringLiteral("pcroot"), true};
  Node a_{QStringLiteral("pcA"), false};
  Node b_{QStringLiteral("pcB"), false};
  Node c_{QStringLiteral("pcC"), false};
};

// An empty target reaches the root. In the third case pcB's request goes up to the root, down its
// slot 1 to pcA and down pcA's slot 1 to pcC.
TEST_F(LanRoutingTest, RequestsAndAnswersReachAnyNodeByItsAddress) {
  struct Case {
    Node* from;
    QString target;
    QString answer;
  } cases[] = {
      {&c_, QString(), "pcc#1=pcroot:opt:pcroot(1)pca(1)pcc"},
      {&c_, "pcroot", "pcc#2=pcroot:opt:pcroot(1)pca(1)pcc"},
      {&b_, "pcroot(1)pca(1)pcc", "pcb#3=pcc:opt:pcroot(2)pcb"},
      {&root_, "pcroot(1)pca(1)pcc", "pcroot#4=pcc:opt:pcroot"},
      {&c_, "pcroot(2)pcb", "pcc#5=pcb:opt:pcroot(1)pca(1)pcc"},
      {&a_, "pcroot(1)pca", "pca#6=pca:opt:pcroot(1)pca"},
  };
  // The ids count up with the cases, so each expected text carries its case's position.
  qint32 id = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.answer.toStdString());
    EXPECT_EQ(Ask(*test.from, test.target, ++id), test.answer);
  }
  // Nobody answers this target: the answer still comes, empty.
  EXPECT_EQ(Ask(c_, QString(), 7, QStringLiteral("NOBODY")), "pcc#7=");
}

TEST_F(LanRoutingTest, RequestToANodeThatIsGoneIsDropped) {
  const QString cAddress = c_.form.NodeAddress();
  c_.form.CloseLink();
  // Until pcA has noticed the closed link, its slot 1 still counts as connected.
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return !a_.form.IsClientConnected(1); }));
  EXPECT_EQ(Ask(b_, cAddress, 1), QString());
  EXPECT_EQ(Ask(b_, QStringLiteral("pcroot(7)pcz"), 2), QString());
  // A request that is answered after two dropped ones shows that pcB's link still works.
  EXPECT_EQ(Ask(b_, QString(), 3), "pcb#3=pcroot:opt:pcroot(2)pcb");
}

TEST(LanNodeDirectionTest, SlotNumberIsClosedSoSlotOneNeverClaimsSlotTwelve) {
  LanTest::Environment env;
  Node root(QStringLiteral("pcroot"), true);
  root.Listen();
  std::vector<std::unique_ptr<RawClient>> clients;
  // Each from a computer of its own: one computer holds only a few handshakes.
  for (int index = 1; index <= 12; ++index) {
    clients.push_back(std::make_unique<RawClient>(
        root.form.ListeningPort(), QHostAddress(QStringLiteral("127.0.0.%1").arg(index + 1))));
    // Waiting for each client before the next makes client number and slot number agree.
    ASSERT_TRUE(NetworkTest::WaitFor([&] { return root.form.IsClientConnected(index); }));
  }
  clients[2].reset();  // slot 3 goes away
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return !root.form.IsClientConnected(3); }));
  // The empty address and the root's own give -1, a connected slot gives its number, an
  // unconnected one -9, and an address that does not start with this node's exact name 0. Only the
  // first slot number counts: "pcroot(12)pcy(3)pcz" gives 12.
  struct Case {
    const char* address;
    qint32 direction;
  } cases[] = {{"", -1},
               {"pcroot", -1},
               {"pcroot(12)pcy", 12},
               {"pcroot(12)pcy(3)pcz", 12},
               {"pcroot(1)pcx", 1},
               {"pcroot(3)pcw", -9},
               {"pcroot(13)pcv", -9},
               {"PCROOT(1)pcx", 0},
               {"other(1)pcx", 0}};
  for (const Case& test : cases)
    EXPECT_EQ(root.form.NodeDirection(QString::fromLatin1(test.address)), test.direction)
        << test.address;
}

TEST(LanRequestCheckTest, RequestFromBelowMustNameARequesterBelowThatSlot) {
  LanTest::Environment env;
  Node root(QStringLiteral("pcroot"), true);
  root.Listen();
  QStringList requesters;
  QObject::connect(
      &root.form, &frmWinsock::DataRequested, &root.form,
      [&](const QString&, const QString&, const QString& from, QString& answer) {
        requesters.append(from);
        answer = QStringLiteral("yes");
      },
      Qt::DirectConnection);
  RawClient client(root.form.ListeningPort());
  client.Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
              QStringLiteral("pcx"));
  client.Send(QStringLiteral("RequestNodeAddressWithPassword"));
  ASSERT_GE(client.WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0);
  // Another slot, a slot whose number merely begins with 1, the root itself, no address and a bare
  // name: none lies below slot 1.
  const QStringList forged = {"pcroot(2)pcy", "pcroot(12)pcx", "pcroot", "", "pcx"};
  for (const QString& requester : forged)
    client.Send(QStringLiteral("RequestData"), QString(),
                QStringLiteral("5/ov2rd/T/ov2rd/O/ov2rd/") + requester);
  // This one leaves out the requester field altogether.
  client.Send(QStringLiteral("RequestData"), QString(), QStringLiteral("6/ov2rd/T/ov2rd/O"));
  client.Send(QStringLiteral("RequestData"), QString(),
              QStringLiteral("7/ov2rd/T/ov2rd/O/ov2rd/pcroot(1)pcx"));
  // The valid request is sent last on the same connection, so its answer shows that the earlier
  // ones have been handled.
  const int at = client.WaitForCommand(QStringLiteral("AnswerData"));
  ASSERT_GE(at, 0);
  EXPECT_EQ(client.messages[at].option, "pcroot(1)pcx");
  EXPECT_EQ(client.messages[at].data, "7/ov2rd/yes");
  EXPECT_EQ(requesters, QStringList{"pcroot(1)pcx"});
}

}  // namespace
}  // namespace OrvikClient2
