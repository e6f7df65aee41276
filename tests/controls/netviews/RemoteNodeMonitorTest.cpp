#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "client/network/LanRequestFields.h"
#include "client/network/SavedNodePassword.h"
#include "client/network/frmWinsock.h"
#include "common/basCommonFunctionResources.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/ctlNodeMonitor.h"
#include "controls/netviews/ctlNodePort.h"
#include "controls/netviews/frmRemoteMessage.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/CutTexts.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::IsConnected;
using NetViewsTest::WaitFor;
using TestSupport::OpenWindows;

// A node port on the client of a root and client pair: monitors at the root
// watch the client and call it back into the root's network.
class RemoteNodeMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(net.OpenRoot());
    port.setPortNumber(nodePort);
  }
  void TearDown() override {
    for (frmRemoteMessage* window : OpenWindows<frmRemoteMessage>()) delete window;
  }

  void BindPort(const QString& nodePassword = QString()) {
    net.client->NetworkDataObject()->setThisNodePassword(nodePassword);
    port.setNetworkSystemObject(net.client.get());
    ASSERT_TRUE(port.Link().IsListen());
  }

  // The panel at the root, pointed at the client's node port.
  void ShowMonitor() {
    monitor.setNetworkSystemObject(net.root.get());
    monitor.setRemotePort(nodePort);
    monitor.HostNameBox()->setText(QStringLiteral("127.0.0.1"));
    monitor.show();
  }

  static QStringList LogLines(const ctlNodeMonitor& panel) {
    QStringList lines;
    for (int row = 0; row < panel.LogList()->count(); ++row)
      lines << panel.LogList()->item(row)->text().mid(6);  // past "hh:mm "
    return lines;
  }

  InstalledTexts texts;
  NetViewsTest::RootAndClient net;
  qint32 nodePort = NetViewsTest::FreePort();
  ctlNodePort port;
  ctlNodeMonitor monitor;
};

TEST_F(RemoteNodeMonitorTest, AMonitorAsksTheStatusCallsTheNodeBackAndReleasesIt) {
  BindPort();
  EXPECT_EQ(port.Link().ListenAddress(), QHostAddress(QHostAddress::LocalHost))
      << "a node without password is reachable from this computer only";
  ShowMonitor();
  monitor.ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return monitor.RemoteArea()->isVisible(); }));
  EXPECT_TRUE(monitor.DisconnectButton()->isVisible());
  EXPECT_FALSE(monitor.ConnectButton()->isVisible());
  EXPECT_EQ(monitor.StatusText(), QStringLiteral("Offline"));
  EXPECT_EQ(monitor.StatusColor(), ctlNodeMonitor::kOffline);
  EXPECT_EQ(monitor.LogList()->count(), 0) << "the status answer writes no log line";
  EXPECT_EQ(net.root->ConfigDataObject()->Value(QStringLiteral("REMOTE_NODE"),
                                                QStringLiteral("HOST_NAME")),
            QStringLiteral("127.0.0.1"));

  monitor.CallBackButton()->click();
  EXPECT_FALSE(monitor.CallBackButton()->isEnabled());
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*net.client); }));
  ASSERT_TRUE(WaitFor([&] { return monitor.ReleaseButton()->isVisible(); }));
  EXPECT_EQ(monitor.StatusText(), QStringLiteral("Online"));
  EXPECT_EQ(monitor.StatusColor(), ctlNodeMonitor::kOnline);
  EXPECT_EQ(monitor.ReleaseButton()->text(), QStringLiteral("Release"))
      << "the node's parent is this monitor's computer";
  EXPECT_TRUE(LogLines(monitor).contains(QStringLiteral("Connect 127.0.0.1")))
      << LogLines(monitor).join(u'|').toStdString();
  ASSERT_EQ(OpenWindows<frmRemoteMessage>().size(), 1);
  EXPECT_EQ(OpenWindows<frmRemoteMessage>()[0]->MessageText(),
            QStringLiteral("The remote node is online."));
  SaveWindowScreenshot(monitor, QStringLiteral("RemoteNodeMonitor"));
  SaveWindowScreenshot(*OpenWindows<frmRemoteMessage>()[0], QStringLiteral("RemoteMessage"));

  monitor.ReleaseButton()->click();
  ASSERT_TRUE(WaitFor([&] { return monitor.StatusText() == QStringLiteral("Offline"); }));
  EXPECT_FALSE(IsConnected(*net.client));
  EXPECT_TRUE(monitor.CallBackButton()->isEnabled());
  EXPECT_FALSE(monitor.ReleaseButton()->isVisible());
  EXPECT_EQ(LogLines(monitor).first(), QStringLiteral("Disconnect"));
  ASSERT_EQ(OpenWindows<frmRemoteMessage>().size(), 1) << "one message window at a time";
  EXPECT_EQ(OpenWindows<frmRemoteMessage>()[0]->MessageText(),
            QStringLiteral("The remote node is offline."));

  // Closing the link from this side raises no message.
  monitor.DisconnectButton()->click();
  EXPECT_TRUE(monitor.ConnectButton()->isVisible());
  EXPECT_FALSE(monitor.RemoteArea()->isVisible());
  EXPECT_EQ(OpenWindows<frmRemoteMessage>()[0]->MessageText(),
            QStringLiteral("The remote node is offline."));
}

// A monitor that speaks to the port by hand and records answers and notices.
struct RawMonitor {
  explicit RawMonitor(qint32 portNumber) {
    QObject::connect(&link, &ctlSimpleNetwork::DataAnswered,
                     [this](qint32, const QString& answer) { answers << answer; });
    QObject::connect(&link, &ctlSimpleNetwork::DataRequested,
                     [this](const QString& target, const QString& option, int, QString&) {
                       notices << target + QStringLiteral(" ") + option;
                     });
    link.OpenLink(QStringLiteral("127.0.0.1"), portNumber, false);
  }
  QString Ask(const QString& target, const QString& option) {
    const qsizetype before = answers.size();
    link.SendRequestToRemote(target, option);
    if (!WaitFor([&] { return answers.size() > before; })) return QStringLiteral("<none>");
    return answers.last();
  }

  ctlSimpleNetwork link;
  QStringList answers;
  QStringList notices;
};

TEST_F(RemoteNodeMonitorTest, OnlyMonitorsThatGaveThePasswordSteerTheNodeAndHearIt) {
  BindPort(QStringLiteral("se,cret"));
  EXPECT_EQ(port.Link().ListenAddress(), QHostAddress(QHostAddress::Any));
  RawMonitor stranger(nodePort);
  RawMonitor owner(nodePort);
  ASSERT_TRUE(WaitFor([&] { return stranger.link.IsLink() && owner.link.IsLink(); }));

  struct Case {
    QString target;
    QString option;
    QString answer;
  };
  const std::vector<Case> refused{
      {QStringLiteral("StatusWithPassword"), QString(),
       QStringLiteral("StatusWithPassword:PasswordRequired")},
      {QStringLiteral("StatusWithPassword"), QStringLiteral("se"),
       QStringLiteral("StatusWithPassword:PasswordRequired")},
      {QStringLiteral("Connect"), QString(), QStringLiteral("Connect:PasswordRequired")},
      {QStringLiteral("Connect"), QStringLiteral("se,cret "), QStringLiteral("Connect:Failure")},
      {QStringLiteral("Disconnect"), QStringLiteral("se,cret"),
       QStringLiteral("Disconnect:Failure")},
      {QStringLiteral("RemoteHost"), QString(), QStringLiteral("RemoteHost:")},
      {QStringLiteral("Whatever"), QString(), QStringLiteral("Whatever:")},
  };
  for (const Case& c : refused)
    EXPECT_EQ(stranger.Ask(c.target, c.option), c.answer) << c.target.toStdString();
  EXPECT_FALSE(IsConnected(*net.client));

  EXPECT_EQ(owner.Ask(QStringLiteral("StatusWithPassword"), QStringLiteral("se,cret")),
            QStringLiteral("StatusWithPassword:Disconnect"));
  EXPECT_EQ(owner.Ask(QStringLiteral("ListenerInfo"), QStringLiteral("%1,").arg(net.port)),
            QStringLiteral("ListenerInfo:"));
  EXPECT_EQ(owner.Ask(QStringLiteral("Connect"), QStringLiteral("se,cret")),
            QStringLiteral("Connect:Success"));
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*net.client); }));
  ASSERT_TRUE(WaitFor([&] {
    return owner.notices.contains(QStringLiteral("Connected 127.0.0.1"));
  })) << owner.notices.join(u'|').toStdString();
  EXPECT_EQ(owner.Ask(QStringLiteral("RemoteHost"), QString()), QStringLiteral("RemoteHost:You"));
  EXPECT_EQ(owner.Ask(QStringLiteral("Connect"), QStringLiteral("se,cret")),
            QStringLiteral("Connect:Failure"))
      << "a connected node does not connect again";
  EXPECT_TRUE(stranger.notices.isEmpty()) << stranger.notices.join(u'|').toStdString();

  // A wrong password on "Status" closes the asking monitor.
  bool strangerLost = false;
  QObject::connect(&stranger.link, &ctlSimpleNetwork::Disconnected, [&] { strangerLost = true; });
  stranger.link.SendRequestToRemote(QStringLiteral("Status"), QStringLiteral("guess"));
  ASSERT_TRUE(WaitFor([&] { return strangerLost; }));

  EXPECT_EQ(owner.Ask(QStringLiteral("Disconnect"), QString()),
            QStringLiteral("Disconnect:Success"));
  ASSERT_TRUE(WaitFor([&] { return owner.notices.contains(QStringLiteral("Disconnected ")); }));
  EXPECT_FALSE(IsConnected(*net.client));
}

TEST_F(RemoteNodeMonitorTest, ThreeWrongPasswordsCloseTheLinkAndTheComputerWaits) {
  BindPort(QStringLiteral("secret"));
  RawMonitor guesser(nodePort);
  ASSERT_TRUE(WaitFor([&] { return guesser.link.IsLink(); }));
  bool lost = false;
  QObject::connect(&guesser.link, &ctlSimpleNetwork::Disconnected, [&] { lost = true; });
  EXPECT_EQ(guesser.Ask(QStringLiteral("StatusWithPassword"), QStringLiteral("a")),
            QStringLiteral("StatusWithPassword:PasswordRequired"));
  EXPECT_EQ(guesser.Ask(QStringLiteral("Connect"), QStringLiteral("b")), QStringLiteral("Connect:Failure"));
  guesser.link.SendRequestToRemote(QStringLiteral("StatusWithPassword"), QStringLiteral("c"));
  ASSERT_TRUE(WaitFor([&] { return lost; }));
  EXPECT_EQ(guesser.answers.size(), 2) << "no answer to the third";
  // The first guess is in the node's network error list at once; the others
  // of the minute are counted for one entry at its end.
  QStringList logged;
  for (const auto& entry : net.client->NetworkDataObject()->NetworkErrorList())
    if (entry.SocketDescription.startsWith(u'P')) logged << entry.ErrorDescription;
  using Common::basCommonFunction::GetResourceText;
  EXPECT_EQ(logged,
            QStringList{GetResourceText("RES_NETWORK_WRONG_NODE_PASSWORD") + " (127.0.0.1)"});
  // Meanwhile this computer is not let in, even with the right password.
  RawMonitor early(nodePort);
  bool earlyLinked = false;
  QObject::connect(&early.link, &ctlSimpleNetwork::Connected, [&] { earlyLinked = true; });
  bool earlyFailed = false;
  QObject::connect(&early.link, &ctlSimpleNetwork::ConnectFailed, [&] { earlyFailed = true; });
  ASSERT_TRUE(WaitFor([&] { return earlyFailed || earlyLinked; }));
  EXPECT_FALSE(earlyLinked);
}

// The node link spoken by hand from an address of its own: each message it
// gets goes to `heard`.
class HandLink {
 public:
  using Heard = std::function<void(const OrvikClient2::LanMessageFrame::Message&)>;
  HandLink(qint32 portNumber, const QHostAddress& from, Heard heard) : heard_(std::move(heard)) {
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
      buffer_.Append(socket_.readAll());
      for (const QString& frame : buffer_.TakeFrames())
        if (const auto message = OrvikClient2::LanMessageFrame::Parse(frame)) heard_(*message);
    });
    socket_.bind(from);
    socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(portNumber));
    WaitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState || !IsOpen(); });
  }
  bool IsOpen() const { return socket_.state() != QAbstractSocket::UnconnectedState; }
  void Send(const QString& command, const QString& option, const QString& data) {
    socket_.write(OrvikClient2::LanMessageFrame::ToWireBytes(
        OrvikClient2::LanMessageFrame::Build(command, option, data)));
  }

 private:
  Heard heard_;
  QTcpSocket socket_;
  OrvikClient2::Utf16FrameBuffer buffer_;
};

// A monitor at the node port.
class HandMonitor {
 public:
  HandMonitor(qint32 portNumber, const QHostAddress& from)
      : link_(portNumber, from, [this](const OrvikClient2::LanMessageFrame::Message& message) {
          answers_ << OrvikClient2::LanRequestFields::ParseAnswer(message.data).answerValue;
        }) {}
  bool IsOpen() const { return link_.IsOpen(); }
  const QStringList& Answers() const { return answers_; }
  void SendStatusRequest(const QString& password) {
    link_.Send(QStringLiteral("RequestData"), QStringLiteral("0"),
               OrvikClient2::LanRequestFields::Build(OrvikClient2::LanRequestFields::Request{
                   ++requests_, ctlNodePort::kStatusWithPassword, password, QStringLiteral("-1")}));
  }
  // The answer to a status request with the password; empty when the port
  // closed the link instead.
  QString AskStatus(const QString& password) {
    const qsizetype before = answers_.size();
    SendStatusRequest(password);
    WaitFor([&] { return answers_.size() > before || !IsOpen(); });
    return answers_.size() > before ? answers_.last() : QString();
  }

 private:
  QStringList answers_;
  qint32 requests_ = 0;
  HandLink link_;
};

// A node at the node listener: the commands it got, each with what it carries.
class HandDesk {
 public:
  HandDesk(qint32 portNumber, const QHostAddress& from)
      : link_(portNumber, from, [this](const OrvikClient2::LanMessageFrame::Message& message) {
          got_ << message.command + u' ' + message.data;
        }) {}
  void GivePassword(const QString& password) {
    link_.Send(QStringLiteral("RequestNodeAddressWithPassword"), password, QString());
  }
  // The next command it gets, or empty.
  QString Next() {
    WaitFor([&] { return got_.size() > taken_; });
    return got_.size() > taken_ ? got_[taken_++] : QString();
  }
  bool GotMore() const { return got_.size() > taken_; }

 private:
  QStringList got_;
  qsizetype taken_ = 0;
  HandLink link_;
};

TEST_F(RemoteNodeMonitorTest, GuessesFromManyAddressesShareThePortsBudgetAndANewComputerIsHeard) {
  BindPort(QStringLiteral("secret"));
  const QString status = ctlNodePort::kStatusWithPassword + QStringLiteral(":Disconnect");
  // True when one of the passwords, given one after another from the
  // address, was let in.
  const auto tries = [&](int number, const QStringList& passwords) {
    HandMonitor guesser(nodePort, QHostAddress(QStringLiteral("127.0.1.%1").arg(number)));
    for (const QString& password : passwords) {
      const QString answer = guesser.AskStatus(password);
      if (answer == status) return true;
      if (answer.isEmpty()) return false;
    }
    return false;
  };
  // Two computers and the first try of a third spend the port's budget down
  // to the tries kept for computers with few wrong passwords: those that
  // keep failing wait, the third, that mistyped once, is still heard.
  for (int number = 1; number <= 2; ++number)
    EXPECT_FALSE(tries(number, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  EXPECT_TRUE(tries(3, {QStringLiteral("a"), QStringLiteral("secret")}))
      << "a computer that mistyped once is heard at its next try";
  EXPECT_TRUE(tries(4, {QStringLiteral("secret")}))
      << "a computer that gave no wrong one is heard at once";
  EXPECT_FALSE(tries(1, {QStringLiteral("secret")})) << "one that kept failing waits";
}

// One computer that knows the password holds only its share of the port's
// links, so that a monitor of another computer is still served.
TEST_F(RemoteNodeMonitorTest, AComputerHoldsOnlyItsShareOfThePortsLinks) {
  BindPort(QStringLiteral("secret"));
  const QString status = ctlNodePort::kStatusWithPassword + QStringLiteral(":Disconnect");
  const auto served = [&](std::vector<std::unique_ptr<HandMonitor>>& links, int number, int tries) {
    int count = 0;
    for (int link = 0; link < tries; ++link) {
      links.push_back(
          std::make_unique<HandMonitor>(nodePort, QHostAddress(QStringLiteral("127.0.3.%1").arg(number))));
      count += links.back()->AskStatus(QStringLiteral("secret")) == status ? 1 : 0;
    }
    return count;
  };
  std::vector<std::unique_ptr<HandMonitor>> links;
  EXPECT_EQ(served(links, 1, ctlSimpleNetwork::kMaxClients), ctlNodePort::kLinksPerComputer);
  for (int number = 2; number <= 4; ++number)
    EXPECT_EQ(served(links, number, 1), 1) << "another computer's monitor " << number;
}

// Guesses at the node port spend the node listener's budget of compared
// passwords: the node password is one secret, whichever port takes it.
TEST_F(RemoteNodeMonitorTest, GuessesAtThePortSpendTheNodeListenersBudget) {
  QTemporaryDir noTables;  // loopback clients count as other users' computers
  auto* listener = net.root->NetworkDataObject()->findChild<OrvikClient2::frmWinsock*>();
  ASSERT_NE(listener, nullptr);
  listener->setLocalPeerUser(Platform::LocalPeerUser(noTables.path()));
  net.root->NetworkDataObject()->setThisNodePassword(QStringLiteral("secret"));
  port.setNetworkSystemObject(net.root.get());
  ASSERT_TRUE(port.Link().IsListen());
  const int tries = listener->Guard().limits().listenerTries;
  for (int number = 1; number <= tries; ++number) {
    HandMonitor guesser(nodePort, QHostAddress(QStringLiteral("127.0.4.%1").arg(number)));
    EXPECT_EQ(guesser.AskStatus(QStringLiteral("guess")),
              ctlNodePort::kStatusWithPassword + u':' + ctlNodePort::kPasswordRequired)
        << number;
  }
  // A fresh address's guess at the node listener now waits in line.
  HandDesk client(net.port, QHostAddress(QStringLiteral("127.0.4.%1").arg(tries + 1)));
  client.GivePassword(QStringLiteral("guess"));
  EXPECT_EQ(client.Next(), QStringLiteral("PasswordInLine 0"));
}

TEST_F(RemoteNodeMonitorTest, FreshAddressesPastThePortsBudgetAreAnsweredOneTryAtATime) {
  // A port of its own on the test clock, made after it so that it outlives
  // every timer of the port.
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
  ctlNodePort clocked;
  clocked.setPortNumber(nodePort);
  net.client->NetworkDataObject()->setThisNodePassword(QStringLiteral("secret"));
  clocked.setNetworkSystemObject(net.client.get());
  ASSERT_TRUE(clocked.Link().IsListen());
  const OrvikClient2::ListenerGuard::Limits limits = clocked.Link().Guard().limits();
  const auto from = [](int number) { return QHostAddress(QStringLiteral("127.0.2.%1").arg(number)); };
  for (int number = 1; number <= limits.listenerTries; ++number) {
    HandMonitor guesser(nodePort, from(number));
    EXPECT_NE(guesser.AskStatus(QStringLiteral("guess")),
              ctlNodePort::kStatusWithPassword + QStringLiteral(":Disconnect"));
  }
  // The budget is spent: the next monitors' requests wait unanswered, the
  // right password too, and are answered in turn as tries come back.
  HandMonitor owner(nodePort, from(limits.listenerTries + 1));
  owner.SendStatusRequest(QStringLiteral("secret"));
  HandMonitor later(nodePort, from(limits.listenerTries + 2));
  later.SendStatusRequest(QStringLiteral("guess"));
  HandMonitor last(nodePort, from(limits.listenerTries + 3));
  last.SendStatusRequest(QStringLiteral("guess"));
  TestSupport::RunEventsFor(30, 20);
  EXPECT_TRUE(owner.Answers().isEmpty());
  EXPECT_TRUE(owner.IsOpen());
  clock.Advance(limits.listenerTryMs);
  ASSERT_TRUE(WaitFor([&] { return !owner.Answers().isEmpty(); }));
  EXPECT_EQ(owner.Answers(),
            QStringList{ctlNodePort::kStatusWithPassword + QStringLiteral(":Disconnect")});
  // The try the right password left goes to the next guess, which spends
  // it and is answered, its computer having given only that one; the last
  // waits.
  ASSERT_TRUE(WaitFor([&] { return !later.Answers().isEmpty(); }));
  EXPECT_EQ(later.Answers(),
            QStringList{ctlNodePort::kStatusWithPassword + QStringLiteral(":PasswordRequired")});
  TestSupport::RunEventsFor(30, 20);
  EXPECT_TRUE(last.Answers().isEmpty());
  EXPECT_TRUE(last.IsOpen());
}

// The root's node listener and its node port with the node password, on the
// test clock; loopback clients count as other computers.
class NodePasswordLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(net.OpenRoot());
    listener = net.root->NetworkDataObject()->findChild<OrvikClient2::frmWinsock*>();
    ASSERT_NE(listener, nullptr);
    listener->setLocalPeerUser(Platform::LocalPeerUser(noTables.path()));
    net.root->NetworkDataObject()->setThisNodePassword(QStringLiteral("secret"));
    port.setPortNumber(nodePort);
    port.setNetworkSystemObject(net.root.get());
    ASSERT_TRUE(port.Link().IsListen());
  }

  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  InstalledTexts texts;
  NetViewsTest::RootAndClient net;
  QTemporaryDir noTables;
  OrvikClient2::frmWinsock* listener = nullptr;
  qint32 nodePort = NetViewsTest::FreePort();
  ctlNodePort port;
};

// Computers guessing at the node port while a desk at the node listener
// mistypes once and retypes two seconds after its answer.
struct GuessersAroundATypo {
  const char* name;
  int computers;
  // The wrong passwords of each computer compared before the desk came.
  int earlierWrong;
  // Whether each holds its next guess in line from before the desk came, or
  // gives it just after the try that compared the desk's typo.
  bool heldBeforeTheDesk;
  // The passwords in line before the desk's typo, and before its retype.
  int beforeTypo;
  int beforeRetype;
};

class NodePasswordLineOrderTest : public NodePasswordLineTest,
                                  public ::testing::WithParamInterface<GuessersAroundATypo> {};

// The passwords held at the node listener and at the node port wait in one
// line: each try that comes back goes to the first of them at that moment,
// whichever port it came to, and a password is told those before it at both.
// A computer with fewer wrong passwords compared is before one with more,
// and between equals the one that came first; the desk's retype keeps where
// its typo stood.
TEST_P(NodePasswordLineOrderTest, TheTriesThatComeBackGoToBothPortsPasswordsInTheirOrder) {
  const GuessersAroundATypo& guessers = GetParam();
  const OrvikClient2::ListenerGuard::Limits limits = listener->Guard().limits();
  const auto from = [](int number) {
    return QHostAddress(QStringLiteral("127.0.4.%1").arg(number));
  };
  const auto guesserAddress = [&](int guesser) { return from(200 + guesser); };
  const QString wrong = ctlNodePort::kStatusWithPassword + u':' + ctlNodePort::kPasswordRequired;
  // The guessers' earlier wrong passwords, and fresh addresses', spend the budget.
  int spent = 0;
  for (int guesser = 0; guesser < guessers.computers; ++guesser)
    for (int time = 0; time < guessers.earlierWrong; ++time, ++spent) {
      HandMonitor guess(nodePort, guesserAddress(guesser));
      EXPECT_EQ(guess.AskStatus(QStringLiteral("guess")), wrong) << guesser;
    }
  for (int number = 1; spent < limits.listenerTries; ++number, ++spent) {
    HandMonitor guess(nodePort, from(number));
    EXPECT_EQ(guess.AskStatus(QStringLiteral("guess")), wrong) << number;
  }
  std::vector<std::unique_ptr<HandMonitor>> held;
  const auto holdGuesses = [&] {
    for (int guesser = 0; guesser < guessers.computers; ++guesser) {
      held.push_back(std::make_unique<HandMonitor>(nodePort, guesserAddress(guesser)));
      held.back()->SendStatusRequest(QStringLiteral("guess"));
    }
    TestSupport::RunEventsFor(30, 10);
    for (const auto& guess : held) {
      EXPECT_TRUE(guess->Answers().isEmpty());
      EXPECT_TRUE(guess->IsOpen());
    }
  };
  if (guessers.heldBeforeTheDesk) holdGuesses();
  // A desk's typo waits in line at the listener, from a while after.
  clock.Advance(limits.listenerTryMs / 40);
  HandDesk desk(net.port, from(100));
  desk.GivePassword(QStringLiteral("typo"));
  EXPECT_EQ(desk.Next(), QStringLiteral("PasswordInLine %1").arg(guessers.beforeTypo));
  // The try comes back and compares the typo.
  clock.Advance(limits.listenerTryMs - limits.listenerTryMs / 40);
  EXPECT_EQ(desk.Next(), QStringLiteral("PasswordRequired "));
  if (!guessers.heldBeforeTheDesk) holdGuesses();
  const qint64 retypeMs = 2000;
  clock.Advance(retypeMs);
  desk.GivePassword(QStringLiteral("secret"));
  EXPECT_EQ(desk.Next(), QStringLiteral("PasswordInLine %1").arg(guessers.beforeRetype));
  clock.Advance(limits.listenerTryMs - retypeMs);
  // Those before the desk's retype take one try each, and then it joins.
  for (int before = 0; before < guessers.beforeRetype; ++before) {
    SCOPED_TRACE(before);
    TestSupport::RunEventsFor(30, 10);
    EXPECT_FALSE(desk.GotMore());
    const auto answered = std::count_if(held.cbegin(), held.cend(),
                                        [](const auto& guess) { return !guess->Answers().isEmpty(); });
    EXPECT_EQ(answered, before + 1);
    clock.Advance(limits.listenerTryMs);
  }
  EXPECT_TRUE(desk.Next().startsWith(QStringLiteral("AnswerNodeAddress ")));
}

INSTANTIATE_TEST_SUITE_P(
    Guessers, NodePasswordLineOrderTest,
    ::testing::Values(
        GuessersAroundATypo{"AFreshAddressJustAfterTheTry", 1, 0, false, 0, 0},
        GuessersAroundATypo{"AComputerThatGuessedTwiceJustAfterTheTry", 1, 2, false, 0, 0},
        GuessersAroundATypo{"ComputersComparedOnceInLineBefore", 5, 1, true, 0, 0},
        GuessersAroundATypo{"ComputersComparedTwiceInLineBefore", 5, 2, true, 0, 0}),
    [](const ::testing::TestParamInfo<GuessersAroundATypo>& info) { return info.param.name; });

TEST_F(RemoteNodeMonitorTest, HandshakesThatNeverEndFillingEverySlotNeverKeepAMonitorOut) {
  BindPort(QStringLiteral("secret"));
  // Five computers hold every slot, four each, and come back whenever one is shed.
  std::vector<std::pair<QHostAddress, std::unique_ptr<HandMonitor>>> strangers;
  for (int i = 0; i < ctlSimpleNetwork::kMaxClients; ++i) {
    const QHostAddress from(QStringLiteral("127.0.0.%1").arg(2 + i / 4));
    strangers.emplace_back(from, std::make_unique<HandMonitor>(nodePort, from));
  }
  ASSERT_TRUE(WaitFor([&] { return port.Link().IsClientInUse(ctlSimpleNetwork::kMaxClients); }));
  std::vector<std::unique_ptr<RawMonitor>> owners;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    owners.push_back(std::make_unique<RawMonitor>(nodePort));
    ASSERT_TRUE(WaitFor([&] { return owners.back()->link.IsLink(); }));
    EXPECT_EQ(owners.back()->Ask(ctlNodePort::kStatusWithPassword, QStringLiteral("secret")),
              ctlNodePort::kStatusWithPassword + QStringLiteral(":Disconnect"));
    for (int again = 0; again < 3; ++again)
      for (auto& [from, stranger] : strangers)
        if (!stranger->IsOpen()) stranger = std::make_unique<HandMonitor>(nodePort, from);
  }
  for (const auto& owner : owners)
    EXPECT_TRUE(owner->link.IsLink()) << "a monitor that gave the password stays";
}

TEST_F(RemoteNodeMonitorTest, AMissingPasswordClosesTheLinkQuietlyAsksAndLinksAgain) {
  BindPort(QStringLiteral("pw"));
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  prompt.QueueText(QStringLiteral("pw"));
  ShowMonitor();
  monitor.ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return monitor.RemoteArea()->isVisible(); }));
  // The password box, then, as no keyring runs here, the notice that the
  // password lasts only until the program ends.
  ASSERT_EQ(prompt.Records().size(), 2);
  EXPECT_TRUE(prompt.Records()[0].input.secret) << "the password is typed masked";
  EXPECT_TRUE(prompt.Records()[1].message.text.startsWith(QStringLiteral("The password is kept only until")));
  EXPECT_TRUE(OpenWindows<frmRemoteMessage>().isEmpty()) << "the quiet close shows no message";
  EXPECT_TRUE(monitor.IsLink());
  EXPECT_EQ(
      OrvikClient2::SavedNodePassword(net.root->ConfigDataObject(), QStringLiteral("REMOTE_NODE"),
                                      QStringLiteral("PASSWORD"))
          .Value(),
      QStringLiteral("pw"));
  EXPECT_EQ(net.root->ConfigDataObject()->Value(QStringLiteral("REMOTE_NODE"),
                                                QStringLiteral("PASSWORD")),
            QString())
      << "the password never rests in the settings file";

  // A lost link is announced.
  port.Link().StopListen();
  ASSERT_TRUE(WaitFor([&] { return !OpenWindows<frmRemoteMessage>().isEmpty(); }));
  EXPECT_EQ(OpenWindows<frmRemoteMessage>()[0]->MessageText(),
            QStringLiteral("The link to the remote node was lost."));
  EXPECT_TRUE(monitor.ConnectButton()->isVisible());
}

TEST_F(RemoteNodeMonitorTest, ACancelledPasswordLeavesThePanelOffline) {
  BindPort(QStringLiteral("pw"));
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  prompt.QueueText(std::nullopt);
  ShowMonitor();
  monitor.ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return prompt.Records().size() == 1; }));
  ASSERT_TRUE(WaitFor([&] { return monitor.ConnectButton()->isVisible(); }));
  EXPECT_FALSE(monitor.IsLink());
  EXPECT_FALSE(monitor.RemoteArea()->isVisible());
  EXPECT_TRUE(OpenWindows<frmRemoteMessage>().isEmpty());
}

TEST_F(RemoteNodeMonitorTest, ARemoteThatAsksForThePassivePortIsCalledBackThroughARelay) {
  // A remote side that announces "UsePasv" and grants "StartPasv".
  ctlSimpleNetwork remote;
  remote.StartListen(0, QHostAddress::LocalHost);
  QStringList asked;
  QObject::connect(&remote, &ctlSimpleNetwork::DataRequested,
                   [&](const QString& target, const QString&, int, QString& answer) {
                     asked << target;
                     answer = target + (target == QStringLiteral("StartPasv")
                                            ? QStringLiteral(":ACK")
                                            : QStringLiteral(":Disconnect"));
                   });
  NetViewsTest::RelayStandIn relay;
  monitor.PassivePort().setRelayPort(relay.server.serverPort());
  ShowMonitor();
  monitor.setRemotePort(remote.ListenPort());
  monitor.ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return monitor.RemoteArea()->isVisible(); }));
  bool noticed = false;
  QObject::connect(&remote, &ctlSimpleNetwork::DataAnswered, [&] { noticed = true; });
  remote.SendRequestToClient(QStringLiteral("UsePasv"), QString(), 1);
  ASSERT_TRUE(WaitFor([&] { return noticed; })) << "the monitor took the notice";

  monitor.CallBackButton()->click();
  ASSERT_TRUE(WaitFor([&] { return monitor.ReleaseButton()->isVisible(); }));
  EXPECT_TRUE(asked.contains(QStringLiteral("StartPasv")));
  EXPECT_FALSE(asked.contains(QStringLiteral("Connect"))) << "no direct call back";
  ASSERT_TRUE(WaitFor([&] { return !relay.frames.isEmpty(); }));
  EXPECT_EQ(relay.frames.first(), QStringLiteral("/ov2od/")) << "both passwords are empty here";

  monitor.ReleaseButton()->click();
  EXPECT_EQ(monitor.PassivePort().NetworkStatus(), OrvikClient2::OrvikNetworkStatus::onsDisconnect);
  EXPECT_FALSE(asked.contains(QStringLiteral("Disconnect"))) << "the release ends the bridge only";
}

// A remote side that answers every request with `answer`.
class AnsweringRemote {
 public:
  explicit AnsweringRemote(QString answer) {
    link.StartListen(0, QHostAddress::LocalHost);
    QObject::connect(&link, &ctlSimpleNetwork::DataRequested,
                     [this, answer](const QString& target, const QString&, int, QString& reply) {
                       asked << target;
                       reply = answer;
                     });
    QObject::connect(&link, &ctlSimpleNetwork::DataAnswered, [this] { ++noticesTaken; });
  }
  ctlSimpleNetwork link;
  QStringList asked;
  int noticesTaken = 0;
};

TEST_F(RemoteNodeMonitorTest, AnAnswerToAnythingButWhatWasAskedIsNotActedOn) {
  // Asked for its status, the remote grants a passive call back nobody asked for.
  AnsweringRemote remote(QStringLiteral("StartPasv:ACK"));
  NetViewsTest::RelayStandIn relay;
  monitor.PassivePort().setRelayPort(relay.server.serverPort());
  ShowMonitor();
  monitor.setRemotePort(remote.link.ListenPort());
  monitor.ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return remote.asked.contains(QStringLiteral("StatusWithPassword")); }));
  // A notice sent after the answer comes back after it too: by then the answer was handled.
  remote.link.SendRequestToClient(QStringLiteral("Initializing"), QStringLiteral("x"), 1);
  ASSERT_TRUE(WaitFor([&] { return remote.noticesTaken == 1; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(monitor.PassivePort().NetworkStatus(), OrvikClient2::OrvikNetworkStatus::onsDisconnect);
  EXPECT_TRUE(relay.frames.isEmpty());
  EXPECT_FALSE(monitor.RemoteArea()->isVisible()) << "no status was taken from it either";
}

TEST_F(RemoteNodeMonitorTest, ItsWaitNoticeShowsWholeWhileTheLinkIsMade) {
  ShowMonitor();
  monitor.ConnectButton()->click();
  ASSERT_TRUE(monitor.WaitLabel()->isVisible());
  EXPECT_THAT(TestSupport::CutTexts(monitor), ::testing::IsEmpty());
}

TEST_F(RemoteNodeMonitorTest, TheLogKeepsTheNewestLinesAndCutsLongReports) {
  AnsweringRemote remote(QStringLiteral("StatusWithPassword:Connect"));
  ShowMonitor();
  monitor.setRemotePort(remote.link.ListenPort());
  monitor.ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return monitor.RemoteArea()->isVisible(); }));
  const int notices = ctlNodeMonitor::kMaxLogLines + 5;
  // The last few reports are long.
  for (int i = 1; i <= notices; ++i)
    remote.link.SendRequestToClient(
        QStringLiteral("Initializing"),
        QString::number(i) + QString(i > ctlNodeMonitor::kMaxLogLines ? 3000 : 10, QLatin1Char('x')),
        1);
  ASSERT_TRUE(WaitFor([&] { return remote.noticesTaken == notices; }, 30000));
  const QStringList lines = LogLines(monitor);
  ASSERT_EQ(lines.size(), ctlNodeMonitor::kMaxLogLines);
  const QString prefix =
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_NODE_MONITOR_INITIALIZING")) +
      QStringLiteral(" ");
  EXPECT_TRUE(lines.first().startsWith(prefix + QString::number(notices) + QStringLiteral("x")));
  EXPECT_TRUE(lines.last().startsWith(prefix + QStringLiteral("6x"))) << "the oldest went first";
  for (const QString& line : lines) EXPECT_LE(line.size(), ctlNodeMonitor::kMaxLogLineLength);
}

}  // namespace
}  // namespace OrvikClientCtrl2
