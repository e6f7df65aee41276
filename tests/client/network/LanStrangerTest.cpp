// The node listener against strangers, tried on loopback: a computer that
// speaks from many addresses (several source addresses, 127.0.x.y) guessing
// passwords and holding slots with handshakes that never end, and a local
// client that is gone before it is asked who it is.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <memory>
#include <vector>

#include "LanTestSupport.h"
#include "common/basCommonFunctionResources.h"
#include "platform/LocalPeerUser.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using Common::basCommonFunction::FormatResourceText;
using Common::basCommonFunction::GetResourceText;
using LanTest::Node;
using LanTest::RawClient;
using NetworkTest::WaitFor;

const QString kNodePassword = QStringLiteral("secret");
const QStringList kThreeGuesses = {QStringLiteral("guess1"), QStringLiteral("guess2"),
                                   QStringLiteral("guess3")};

// One of the computers of a guesser that owns many addresses.
QHostAddress Address(int number) {
  return QHostAddress(QStringLiteral("127.0.1.%1").arg(number));
}

int CountOf(const RawClient& client, const QString& command) {
  return static_cast<int>(
      std::count_if(client.messages.cbegin(), client.messages.cend(),
                    [&](const auto& message) { return message.command == command; }));
}

// A root with a node password that takes no loopback client for this user's.
class LanStrangerTest : public ::testing::Test {
 protected:
  LanStrangerTest() {
    root_.form.setThisNodePassword(kNodePassword);
    root_.form.setLocalPeerUser(Platform::LocalPeerUser(noTables_.path()));
    root_.Listen();
  }

  // Gives the passwords one after another on one connection from `from`, as
  // long as it stays open; the answers it got.
  QStringList Answers(const QHostAddress& from, const QStringList& passwords) {
    RawClient client(root_.form.ListeningPort(), from);
    client.Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
                QStringLiteral("pcg"));
    const QStringList answers = {QStringLiteral("PasswordRequired"),
                                 QStringLiteral("AnswerNodeAddress"),
                                 QStringLiteral("PasswordInLine"), QStringLiteral("PasswordWait")};
    const auto answered = [&] {
      int count = 0;
      for (const QString& answer : answers) count += CountOf(client, answer);
      return count;
    };
    for (int sent = 1; sent <= passwords.size() && client.IsOpen(); ++sent) {
      client.Send(QStringLiteral("RequestNodeAddressWithPassword"), passwords[sent - 1]);
      WaitFor([&] { return answered() >= sent || !client.IsOpen(); });
      if (CountOf(client, QStringLiteral("AnswerNodeAddress")) > 0) break;
    }
    // A wait with its seconds, a place in line with the passwords before it.
    QStringList got;
    for (const auto& message : client.messages)
      if (answers.contains(message.command))
        got << (message.data.isEmpty() || message.command == answers.at(1)
                    ? message.command
                    : message.command + u' ' + message.data);
    return got;
  }
  // True when one of the passwords is let in.
  bool Tries(const QHostAddress& from, const QStringList& passwords) {
    return Answers(from, passwords).contains(QStringLiteral("AnswerNodeAddress"));
  }

  // A case of a test starts with a full budget, once the clients of the
  // case before are gone.
  void StartCase(const ListenerGuard::Limits& limits) {
    root_.form.Guard().setLimits(limits);
    NetworkTest::Settle(30);
  }

  // Every wrong password is compared at once, as long as the test lasts.
  void AllowManyGuesses() {
    ListenerGuard::Limits limits = root_.form.Guard().limits();
    limits.listenerTries = 100;
    root_.form.Guard().setLimits(limits);
  }

  LanTest::Environment env_;
  InstalledTexts texts_;
  QTemporaryDir noTables_;
  Node root_{QStringLiteral("pcroot"), true};
};

// Computers that keep failing wait, and are told for how long, while the
// tries reserved for computers with few wrong passwords stay theirs: each
// has the try kept for it when its own wait ends, however late it comes,
// and then waits for the listener's budget; a desk that mistyped once gets
// in at its next try, and the guessers' compared passwords stay within the
// listener's budget.
TEST_F(LanStrangerTest, ComputersThatKeepFailingWaitWhileADeskThatMistypedOnceGetsIn) {
  ListenerGuard::Limits limits = root_.form.Guard().limits();
  // Five computers' three guesses and their kept tries spend the budget
  // down to the tries reserved.
  limits.listenerTries = 5 * (limits.passwordTries + 1) + limits.reservedTries;
  root_.form.Guard().setLimits(limits);
  for (int number = 1; number <= 5; ++number)
    EXPECT_EQ(Answers(Address(number), kThreeGuesses),
              QStringList(limits.passwordTries, QStringLiteral("PasswordRequired")))
        << number;
  // A password is not compared while its computer waits: it is told how long.
  EXPECT_EQ(Answers(Address(1), {kNodePassword}),
            QStringList({QStringLiteral("PasswordWait %1").arg(limits.firstWaitMs / 1000)}));
  // Past its own wait its kept try is compared; then it waits for the
  // listener's budget, until it holds one more than the tries reserved.
  env_.clock.Advance(limits.firstWaitMs);
  EXPECT_EQ(Answers(Address(1), {QStringLiteral("guess4")}),
            QStringList({QStringLiteral("PasswordRequired")}));
  const QString budgetWait =
      QStringLiteral("PasswordWait %1").arg((limits.listenerTryMs - limits.firstWaitMs) / 1000);
  EXPECT_EQ(Answers(Address(1), {QStringLiteral("guess5")}), QStringList({budgetWait}));
  EXPECT_TRUE(Tries(Address(6), {QStringLiteral("guess1"), kNodePassword}))
      << "a desk that mistyped once";
  EXPECT_TRUE(Tries(Address(7), {kNodePassword})) << "a computer that gave none";
  // Two refills later the others' kept tries are still theirs, and the
  // budget holds more than those and the reserve: a right one costs no try,
  // and the guesses are compared until only the reserve is left.
  env_.clock.Advance(2 * limits.listenerTryMs - limits.firstWaitMs);
  EXPECT_TRUE(Tries(Address(2), {kNodePassword})) << "its kept try; a right one costs none";
  EXPECT_EQ(Answers(Address(3),
                    {QStringLiteral("guess4"), QStringLiteral("guess5"), QStringLiteral("guess6")}),
            QStringList({QStringLiteral("PasswordRequired"), QStringLiteral("PasswordRequired"),
                         QStringLiteral("PasswordRequired")}))
      << "its sixth wrong one makes it wait again";
  EXPECT_EQ(Answers(Address(4), {QStringLiteral("guess4")}),
            QStringList({QStringLiteral("PasswordRequired")}))
      << "its kept try";
  EXPECT_TRUE(Tries(Address(5), {kNodePassword})) << "its kept try, half a minute after its wait";
  EXPECT_EQ(Answers(Address(4), {QStringLiteral("guess5")}),
            QStringList({QStringLiteral("PasswordWait %1").arg(limits.listenerTryMs / 1000)}))
      << "only the reserve is left beside the kept try of the third";
}

// One computer that knows the password joins as only so many nodes, the
// default or as set; its next connection is closed unanswered, while
// other computers still join.
TEST_F(LanStrangerTest, AComputerHoldsOnlyItsShareOfTheNodeSlots) {
  const struct {
    const char* name;
    int set;  // 0: the default
    int nodes;
  } cases[] = {{"by default", 0, frmWinsock::kDefaultNodesPerComputer}, {"as set", 2, 2}};
  int number = 10;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.set > 0) root_.form.setNodesPerComputer(test.set);
    EXPECT_EQ(root_.form.NodesPerComputer(), test.nodes);
    const QHostAddress computer = Address(++number);
    std::vector<std::unique_ptr<RawClient>> held;
    for (int node = 0; node < test.nodes; ++node) {
      held.push_back(std::make_unique<RawClient>(root_.form.ListeningPort(), computer));
      held.back()->Send(QStringLiteral("RequestNodeAddressWithPassword"), kNodePassword);
      EXPECT_GE(held.back()->WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0) << node;
    }
    RawClient extra(root_.form.ListeningPort(), computer);
    EXPECT_TRUE(WaitFor([&] { return !extra.IsOpen(); }));
    EXPECT_TRUE(extra.messages.isEmpty());
    EXPECT_TRUE(Tries(Address(++number), {kNodePassword})) << "another computer";
  }
}

// A node whose computer must wait closes its link with the wait as its
// reason, which the desk shows, instead of asking the operator again.
TEST_F(LanStrangerTest, ANodeToldToWaitFailsWithTheSecondsItWaits) {
  LanTest::Node desk(QStringLiteral("pcdesk"), false);
  QStringList reasons;
  QObject::connect(&desk.form, &frmWinsock::ConnectFailed, &desk.form,
                   [&](const QString& reason) { reasons << reason; });
  const ListenerGuard::Limits& limits = root_.form.Guard().limits();
  const auto join = [&](const QString& password) {
    desk.failedCount = 0;
    return desk.Join(root_, password);
  };
  for (const QString& guess : kThreeGuesses) EXPECT_FALSE(join(guess));
  EXPECT_FALSE(join(kNodePassword));
  EXPECT_EQ(reasons,
            QStringList({QString(), QString(), QString(),
                         FormatResourceText(QStringLiteral("RES_NETWORK_PASSWORD_WAIT_LEFT"),
                                            QString::number(limits.firstWaitMs / 1000))}));
  env_.clock.Advance(limits.firstWaitMs);
  EXPECT_TRUE(join(kNodePassword));
}

// A guesser that takes a fresh address for every guess: once the budget is
// spent, first passwords wait unanswered for the tries that come back, one
// each refill time, in the order they came, and a new computer with the
// right password gets in at its turn.
TEST_F(LanStrangerTest, FirstPasswordsOfFreshAddressesWaitTheirTurnOnceTheBudgetIsSpent) {
  const ListenerGuard::Limits limits = root_.form.Guard().limits();
  const struct {
    const char* name;
    int guessersBefore;  // fresh addresses whose passwords wait before the new computer's
  } cases[] = {{"first in line", 0}, {"third in line", 2}};
  int number = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    StartCase(limits);
    for (int guess = 0; guess < limits.listenerTries; ++guess)
      EXPECT_FALSE(Tries(Address(++number), {QStringLiteral("guess")}));
    const auto guesser = [&] {
      auto client = std::make_unique<RawClient>(root_.form.ListeningPort(), Address(++number));
      client->Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
                   QStringLiteral("pcg"));
      client->Send(QStringLiteral("RequestNodeAddressWithPassword"), QStringLiteral("guess"));
      return client;
    };
    std::vector<std::unique_ptr<RawClient>> before;
    for (int waiting = 0; waiting < test.guessersBefore; ++waiting) before.push_back(guesser());
    RawClient newcomer(root_.form.ListeningPort(), Address(++number));
    newcomer.Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
                  QStringLiteral("pcnew"));
    newcomer.Send(QStringLiteral("RequestNodeAddressWithPassword"), kNodePassword);
    newcomer.Send(QStringLiteral("RequestProtocol"));
    const std::unique_ptr<RawClient> after[] = {guesser(), guesser()};
    const auto answered = [](const RawClient& client) {
      return CountOf(client, QStringLiteral("PasswordRequired")) +
             CountOf(client, QStringLiteral("AnswerNodeAddress"));
    };
    NetworkTest::Settle(30);
    for (const auto& client : before) EXPECT_EQ(answered(*client), 0);
    EXPECT_EQ(answered(newcomer), 0);
    // One try comes back each refill time, for the oldest password waiting;
    // the new computer's handshake time stands still meanwhile.
    for (int turn = 0; turn < test.guessersBefore; ++turn) {
      env_.clock.Advance(limits.listenerTryMs);
      EXPECT_TRUE(WaitFor([&] { return answered(*before[turn]) == 1; })) << turn;
      NetworkTest::Settle(30);
      EXPECT_EQ(answered(newcomer), 0) << turn;
    }
    env_.clock.Advance(limits.listenerTryMs);
    EXPECT_GE(newcomer.WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0);
    EXPECT_GE(newcomer.WaitForCommand(QStringLiteral("AnswerProtocol")), 0)
        << "what it sent while it waited is answered after";
    // A right password is no guess: its try goes to the next in line.
    EXPECT_TRUE(WaitFor([&] { return answered(*after[0]) == 1; }));
    NetworkTest::Settle(30);
    EXPECT_EQ(answered(*after[1]), 0) << "the next guess waits for the next try";
    EXPECT_TRUE(after[1]->IsOpen());
  }
}

// Once the budget is spent, passwords from computers below the bound of
// wrong ones wait in line, each told how many wait before it: a computer with
// fewer wrong ones compared goes before one with more, so that a desk that
// mistyped once is not put behind a computer that keeps guessing, and between
// equals the one that came first; a password in line whose computer must
// wait by now is refused at once, taking no try from those behind it.
TEST_F(LanStrangerTest, PasswordsInLineAreServedFewerWrongOnesFirstThenInTheOrderTheyCame) {
  const ListenerGuard::Limits limits = root_.form.Guard().limits();
  const struct {
    const char* name;
    int guesserWrong;  // the wrong ones of a computer whose passwords came before the desk's
    int guesserAhead;  // its passwords in line before the desk's
    QVector<int> told;  // each password's place as it came: the guesser's, the desk's, two after
    int refillsToJoin;
  } cases[] = {
      {"first in line, computers with as many wrong ones behind it", 0, 0, {0, 1, 2}, 1},
      {"behind a computer with as many wrong ones", 1, 1, {0, 1, 2, 3}, 2},
      {"before a computer that came before it with more wrong ones", 2, 2, {0, 1, 0, 1, 2}, 1}};
  int number = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    StartCase(limits);
    const QHostAddress desk = Address(++number);
    const QHostAddress guesser = Address(++number);
    EXPECT_FALSE(Tries(desk, {QStringLiteral("typo")}));
    for (int wrong = 0; wrong < test.guesserWrong; ++wrong)
      EXPECT_FALSE(Tries(guesser, {QStringLiteral("g%1").arg(wrong)}));
    // Computers that gave one wrong password each, as the desk did, spend the rest.
    QVector<QHostAddress> once;
    for (int spent = 1 + test.guesserWrong; spent < limits.listenerTries; ++spent) {
      once.append(Address(++number));
      EXPECT_FALSE(Tries(once.back(), {QStringLiteral("guess")}));
    }
    const auto held = [&](const QHostAddress& from, const QString& password) {
      auto client = std::make_unique<RawClient>(root_.form.ListeningPort(), from);
      client->Send(QStringLiteral("RequestNodeAddressWithPassword"), password);
      EXPECT_GE(client->WaitForCommand(QStringLiteral("PasswordInLine")), 0);
      return client;
    };
    std::vector<std::unique_ptr<RawClient>> line;
    for (int ahead = 0; ahead < test.guesserAhead; ++ahead)
      line.push_back(held(guesser, QStringLiteral("g%1").arg(test.guesserWrong + ahead)));
    line.push_back(held(desk, kNodePassword));
    for (int behind = 0; behind < 2; ++behind)
      line.push_back(held(once[behind], QStringLiteral("again")));
    ASSERT_EQ(line.size(), static_cast<size_t>(test.told.size()));
    for (int place = 0; place < static_cast<int>(line.size()); ++place)
      EXPECT_EQ(line[place]->messages.value(0).data, QString::number(test.told[place]))
          << "told its place, " << place;
    RawClient& deskClient = *line[test.guesserAhead];
    RawClient& firstAfter = *line[test.guesserAhead + 1];
    for (int refill = 1; refill <= test.refillsToJoin; ++refill) {
      env_.clock.Advance(limits.listenerTryMs);
      NetworkTest::Settle(30);
    }
    EXPECT_GE(deskClient.WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0);
    // The desk's right password left its try to the next in line.
    EXPECT_TRUE(WaitFor([&] { return CountOf(firstAfter, QStringLiteral("PasswordRequired")) == 1; }));
    if (test.guesserAhead < 2) continue;
    // The computer with more wrong ones is served after those with fewer:
    // its third is compared, and then its next is refused uncompared.
    for (int refill = 0; refill < 2; ++refill) {
      EXPECT_EQ(CountOf(*line[0], QStringLiteral("PasswordRequired")), 0) << refill;
      env_.clock.Advance(limits.listenerTryMs);
      NetworkTest::Settle(30);
    }
    EXPECT_TRUE(WaitFor([&] { return CountOf(*line[0], QStringLiteral("PasswordRequired")) == 1; }))
        << "its third, compared";
    EXPECT_TRUE(WaitFor([&] { return CountOf(*line[1], QStringLiteral("PasswordWait")) == 1; }))
        << "refused uncompared";
  }
}

// A computer told to wait after its third wrong password has its try when
// the wait ends, though others spent the budget down to the tries reserved
// for computers with few wrong ones; a password it gives before then is
// refused and told the rest of that wait.
TEST_F(LanStrangerTest, AComputerToldToWaitHasItsTryWhenTheWaitEnds) {
  const ListenerGuard::Limits& limits = root_.form.Guard().limits();
  const QHostAddress desk = Address(1);
  EXPECT_FALSE(Tries(desk, kThreeGuesses));
  const auto wait = [](qint64 ms) { return QStringLiteral("PasswordWait %1").arg(ms / 1000); };
  EXPECT_EQ(Answers(desk, {kNodePassword}), QStringList({wait(limits.firstWaitMs)}));
  // Fresh addresses spend the budget down to the tries reserved.
  int number = 1;
  for (int spent = limits.passwordTries; spent < limits.listenerTries - limits.reservedTries;
       ++spent)
    EXPECT_FALSE(Tries(Address(++number), {QStringLiteral("guess")}));
  env_.clock.Advance(limits.firstWaitMs / 2);
  EXPECT_EQ(Answers(desk, {kNodePassword}), QStringList({wait(limits.firstWaitMs / 2)}))
      << "the same wait, not a longer one";
  env_.clock.Advance(limits.firstWaitMs / 2);
  EXPECT_TRUE(Tries(desk, {kNodePassword}));
}

// The try kept for a computer told to wait after its third wrong password
// is its own from the end of that wait until its next password: fresh
// addresses take every other try and hold their passwords in line
// meanwhile, and its operator, back on time or later, is compared at once.
TEST_F(LanStrangerTest, AKeptTryIsComparedAtTheNextPasswordWhoeverCameMeanwhile) {
  const ListenerGuard::Limits limits = root_.form.Guard().limits();
  const struct {
    const char* name;
    qint64 lateMs;      // after the wait it was told
    qint64 newcomerMs;  // a fresh address holds a password in line this often
  } cases[] = {{"back on time, a newcomer every 2 s", 0, 2000},
               {"back on time, a newcomer every 4 s", 0, 4000},
               {"back half a minute late, a newcomer every 4 s", 30000, 4000}};
  int number = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    StartCase(limits);
    const QHostAddress desk = Address(++number);
    EXPECT_FALSE(Tries(desk, kThreeGuesses));
    const QString told = QStringLiteral("PasswordWait %1").arg(limits.firstWaitMs / 1000);
    EXPECT_EQ(Answers(desk, {kNodePassword}), QStringList({told}));
    // Every try but the kept one is spent, and the newcomers wait for theirs.
    for (int spent = limits.passwordTries; spent + 1 < limits.listenerTries; ++spent)
      EXPECT_FALSE(Tries(Address(++number), {QStringLiteral("guess")}));
    std::vector<std::unique_ptr<RawClient>> line;
    for (qint64 waited = 0; waited < limits.firstWaitMs + test.lateMs; waited += test.newcomerMs) {
      line.push_back(std::make_unique<RawClient>(root_.form.ListeningPort(), Address(++number)));
      line.back()->Send(QStringLiteral("RequestNodeAddressWithPassword"), QStringLiteral("guess"));
      EXPECT_GE(line.back()->WaitForCommand(QStringLiteral("PasswordInLine")), 0);
      env_.clock.Advance(test.newcomerMs);
    }
    EXPECT_EQ(Answers(desk, {kNodePassword}), QStringList({QStringLiteral("AnswerNodeAddress")}));
  }
}

// A password that waits in line longer than the listener lets a silent
// client stay is still answered at its turn: the silence is the listener's.
TEST_F(LanStrangerTest, APasswordWaitingInLineIsNotClosedAsSilent) {
  ListenerGuard::Limits limits = root_.form.Guard().limits();
  limits.listenerTryMs = 10 * 60 * 1000;  // the next try comes past the silence limit
  root_.form.Guard().setLimits(limits);
  int number = 0;
  for (int guess = 0; guess < limits.listenerTries; ++guess)
    EXPECT_FALSE(Tries(Address(++number), {QStringLiteral("guess")}));
  RawClient desk(root_.form.ListeningPort(), Address(++number));
  desk.Send(QStringLiteral("RequestNodeAddressWithPassword"), kNodePassword);
  ASSERT_GE(desk.WaitForCommand(QStringLiteral("PasswordInLine")), 0);
  constexpr qint64 kSilenceLimitMs = 180000;
  for (qint64 waited = 0; waited <= kSilenceLimitMs; waited += 30000) env_.clock.Advance(30000);
  NetworkTest::Settle(30);
  EXPECT_TRUE(desk.IsOpen());
  env_.clock.Advance(limits.listenerTryMs);
  EXPECT_GE(desk.WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0);
}

// Only the passwords compared count as wrong: those a computer gives while
// it waits are refused uncompared and logged apart, also counted once a period.
TEST_F(LanStrangerTest, PasswordsGivenWhileAComputerWaitsAreLoggedApartFromWrongOnes) {
  NetworkTest::NetworkErrorListStandIn errors(root_.form);
  const QHostAddress desk = Address(1);
  EXPECT_FALSE(Tries(desk, kThreeGuesses));
  for (int refused = 0; refused < 4; ++refused)
    EXPECT_EQ(Answers(desk, {kNodePassword}).size(), 1) << refused;
  const QString address = u'(' + desk.toString() + u')';
  QStringList expected = {GetResourceText("RES_NETWORK_WRONG_NODE_PASSWORD") + u' ' + address,
                          GetResourceText("RES_NETWORK_NODE_PASSWORD_WAIT") + u' ' + address};
  const auto descriptions = [&] {
    QStringList texts;
    for (const clsNetworkErrorItem& entry : errors.entries) texts << entry.ErrorDescription;
    return texts;
  };
  EXPECT_EQ(descriptions(), expected);
  env_.clock.Advance(root_.form.Guard().limits().logPeriodMs);
  expected << FormatResourceText(QStringLiteral("RES_NETWORK_WRONG_NODE_PASSWORDS_HELD"),
                                 QStringLiteral("2")) +
                  u' ' + address
           << FormatResourceText(QStringLiteral("RES_NETWORK_WAITING_NODE_PASSWORDS_HELD"),
                                 QStringLiteral("3")) +
                  u' ' + address;
  EXPECT_EQ(descriptions(), expected);
}

TEST_F(LanStrangerTest, WithEverySlotHeldByWaitingPasswordsOnlyTheLastInLineGivesWay) {
  const ListenerGuard::Limits limits = root_.form.Guard().limits();
  int number = 0;
  for (int guess = 0; guess < limits.listenerTries; ++guess)
    EXPECT_FALSE(Tries(Address(++number), {QStringLiteral("guess")}));
  // Every slot holds a password that waits for its turn, each from an address of its own.
  std::vector<std::unique_ptr<RawClient>> waiting;
  for (int slot = 0; slot < frmWinsock::kMaxClients; ++slot) {
    waiting.push_back(std::make_unique<RawClient>(root_.form.ListeningPort(), Address(++number)));
    waiting.back()->Send(QStringLiteral("RequestNodeAddressWithPassword"),
                         slot == 0 ? kNodePassword : QStringLiteral("guess"));
  }
  ASSERT_TRUE(WaitFor([&] { return root_.form.ClientSlotCount() == frmWinsock::kMaxClients; }));
  NetworkTest::Settle(30);
  // A newcomer takes the slot of the last in line; the others keep their places.
  env_.clock.Advance(limits.shedAfterMs);
  RawClient newcomer(root_.form.ListeningPort(), Address(++number));
  EXPECT_TRUE(WaitFor([&] { return !waiting.back()->IsOpen(); }));
  NetworkTest::Settle(30);
  for (int place = 0; place + 1 < frmWinsock::kMaxClients; ++place)
    EXPECT_TRUE(waiting[place]->IsOpen()) << place;
  env_.clock.Advance(limits.listenerTryMs - limits.shedAfterMs);
  EXPECT_GE(waiting[0]->WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0);
}

TEST_F(LanStrangerTest, PastTheAddressesItRemembersTheListenerCountsNewOnesAsGuessers) {
  ListenerGuard::Limits limits = root_.form.Guard().limits();
  limits.rememberedAddresses = 2;
  root_.form.Guard().setLimits(limits);
  // Two computers are remembered; the third and every one after it are
  // counted as one, which waits after the third's wrong passwords.
  for (int number = 1; number <= 3; ++number) EXPECT_FALSE(Tries(Address(number), kThreeGuesses));
  EXPECT_FALSE(Tries(Address(4), {kNodePassword})) << "a fourth counts as one that guessed";
}

TEST_F(LanStrangerTest, AComputersWrongPasswordsAreLoggedOncePerPeriodWithTheirCount) {
  AllowManyGuesses();
  NetworkTest::NetworkErrorListStandIn errors(root_.form);
  const auto descriptions = [&] {
    QStringList texts;
    for (const clsNetworkErrorItem& entry : errors.entries) texts << entry.ErrorDescription;
    return texts;
  };
  QStringList atOnce;
  QStringList counted;
  for (int number = 1; number <= 3; ++number) {
    EXPECT_FALSE(Tries(Address(number), kThreeGuesses));
    const QString address = u'(' + Address(number).toString() + u')';
    atOnce << GetResourceText("RES_NETWORK_WRONG_NODE_PASSWORD") + u' ' + address;
    counted << FormatResourceText(QStringLiteral("RES_NETWORK_WRONG_NODE_PASSWORDS_HELD"),
                                  QStringLiteral("2")) +
                   u' ' + address;
  }
  EXPECT_EQ(descriptions(), atOnce);
  env_.clock.Advance(root_.form.Guard().limits().logPeriodMs - 1000);
  EXPECT_EQ(descriptions(), atOnce);
  env_.clock.Advance(1000);
  QStringList later = descriptions().mid(atOnce.size());
  later.sort();
  EXPECT_EQ(later, counted);
}

TEST_F(LanStrangerTest, ManyComputersGetAFewEntriesAMinuteAndOneCountForTheRest) {
  AllowManyGuesses();
  NetworkTest::NetworkErrorListStandIn errors(root_.form);
  const int entries = root_.form.Guard().limits().listenerLogEntries;
  for (int number = 1; number <= entries + 4; ++number)
    EXPECT_FALSE(Tries(Address(number), {QStringLiteral("guess")}));
  // The first computers have an entry each, the others wait for the count.
  ASSERT_EQ(errors.entries.size(), entries);
  for (int number = 1; number <= entries; ++number)
    EXPECT_TRUE(errors.entries[number - 1].ErrorDescription.endsWith(
        u'(' + Address(number).toString() + u')'))
        << number;
  env_.clock.Advance(root_.form.Guard().limits().logPeriodMs);
  ASSERT_EQ(errors.entries.size(), entries + 1);
  EXPECT_EQ(errors.entries.last().ErrorDescription,
            FormatResourceText(QStringLiteral("RES_NETWORK_WRONG_NODE_PASSWORDS_ELSEWHERE"),
                               QStringLiteral("4"), QStringLiteral("4")));
}

TEST_F(LanStrangerTest, HandshakesThatNeverEndFillingEverySlotNeverKeepANodeOut) {
  const quint16 port = root_.form.ListeningPort();
  // Five computers hold every slot, four each, and come back whenever one is shed.
  std::vector<std::pair<QHostAddress, std::unique_ptr<RawClient>>> strangers;
  for (int i = 0; i < frmWinsock::kMaxClients; ++i) {
    const QHostAddress from(QStringLiteral("127.0.0.%1").arg(2 + i / 4));
    strangers.emplace_back(from, std::make_unique<RawClient>(port, from));
  }
  ASSERT_TRUE(WaitFor([&] { return root_.form.ClientSlotCount() == frmWinsock::kMaxClients; }));
  env_.clock.Advance(root_.form.Guard().limits().shedAfterMs);
  int shed = 0;
  QObject::connect(&root_.form, &frmWinsock::SocketClosed, &root_.form, [&](qint16) { ++shed; });
  std::vector<std::unique_ptr<Node>> nodes;
  for (int join = 0; join < 3; ++join) {
    SCOPED_TRACE(join);
    nodes.push_back(std::make_unique<Node>(QStringLiteral("pcn%1").arg(join), false));
    ASSERT_TRUE(nodes.back()->Join(root_, kNodePassword));
    for (int round = 0; round < 3; ++round)
      for (auto& [from, stranger] : strangers)
        if (!stranger->IsOpen()) stranger = std::make_unique<RawClient>(port, from);
  }
  for (const auto& node : nodes)
    EXPECT_TRUE(node->form.IsLinkConnected()) << "a node is never shed";
  EXPECT_EQ(root_.form.ClientSlotCount(), frmWinsock::kMaxClients);
  // Coming back at once, a stranger given up sheds none of its equals; later
  // it sheds one that has waited a while.
  EXPECT_EQ(shed, 3);
  env_.clock.Advance(root_.form.Guard().limits().shedAfterMs);
  for (auto& [from, stranger] : strangers)
    if (!stranger->IsOpen()) stranger = std::make_unique<RawClient>(port, from);
  EXPECT_TRUE(WaitFor([&] { return shed > 3; }));
}

// A client socket of this process written by hand, so that it can say its
// piece and shut its sending side before the listener has accepted it.
class HandClient {
 public:
  HandClient() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0)
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size);
    port_ = ntohs(local.sin_port);
  }
  ~HandClient() { ::close(fd_); }
  HandClient(const HandClient&) = delete;
  HandClient& operator=(const HandClient&) = delete;

  quint16 Port() const { return port_; }
  // Connects at once: the kernel completes it without the listener's event loop.
  bool Connect(quint16 port) {
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    remote.sin_port = htons(port);
    return ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0;
  }
  bool Write(const QByteArray& bytes) {
    return ::send(fd_, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL) ==
           bytes.size();
  }
  void ShutDownSending() { ::shutdown(fd_, SHUT_WR); }

 private:
  int fd_;
  quint16 port_ = 0;
};

// The socket table's row of the client's end, owned by `uid`.
void WriteClientRow(const QString& folder, quint16 clientPort, quint16 listenerPort, uint uid) {
  QFile file(folder + QStringLiteral("/tcp"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid\n");
  file.write(QStringLiteral("   0: 0100007F:%1 0100007F:%2 01 0:0 00:0 0 %3 0 1 1\n")
                 .arg(clientPort, 4, 16, QLatin1Char('0'))
                 .arg(listenerPort, 4, 16, QLatin1Char('0'))
                 .arg(uid)
                 .toUpper()
                 .toLatin1());
}

TEST_F(LanStrangerTest, AClientIsThisUsersOnlyWhenItIsOpenAndOursAsItIsAccepted) {
  if (!QFile::exists(QStringLiteral("/proc/net/tcp"))) GTEST_SKIP() << "no socket tables";
  enum class Peer { kOpen, kSendingShutBeforeAccepted, kOursOnlyAfterAccepted };
  const struct {
    const char* name;
    Peer peer;
    bool granted;
  } cases[] = {
      {"this user's client, open", Peer::kOpen, true},
      {"this user's client that shut its sending side first", Peer::kSendingShutBeforeAccepted,
       false},
      {"another user's client as accepted, this user's later", Peer::kOursOnlyAfterAccepted, false},
  };
  int record = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QTemporaryDir tables;
    HandClient client;
    const quint16 port = root_.form.ListeningPort();
    const bool fromTables = test.peer == Peer::kOursOnlyAfterAccepted;
    if (fromTables) WriteClientRow(tables.path(), client.Port(), port, ::getuid() + 1);
    root_.form.setLocalPeerUser(fromTables ? Platform::LocalPeerUser(tables.path())
                                           : Platform::LocalPeerUser());
    int opened = 0;
    const QMetaObject::Connection watch =
        QObject::connect(&root_.form, &frmWinsock::SocketOpened, &root_.form,
                         [&](qint16, const QString&) { ++opened; });
    // An address without a password, and a change in the same write.
    const QString line =
        QStringLiteral("2026/05/17 14:05:09,10pcx000%1,MAIN,RUNNER_MEMO_EDIT,RUNNER_1,x")
            .arg(++record);
    const QByteArray piece =
        NetworkTest::WireFrame(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
                               QStringLiteral("pcx")) +
        NetworkTest::WireFrame(QStringLiteral("RequestNodeAddress"), QString(), QString()) +
        NetworkTest::WireFrame(QStringLiteral("AddSyncData"), QStringLiteral("CHANGES"), line);
    ASSERT_TRUE(client.Connect(port));
    if (test.peer == Peer::kSendingShutBeforeAccepted) {
      ASSERT_TRUE(client.Write(piece));
      client.ShutDownSending();
    }
    ASSERT_TRUE(WaitFor([&] { return opened == 1; }));
    QObject::disconnect(watch);
    if (fromTables) WriteClientRow(tables.path(), client.Port(), port, ::getuid());
    if (test.peer != Peer::kSendingShutBeforeAccepted) {
      ASSERT_TRUE(client.Write(piece));
    }
    if (test.granted) {
      EXPECT_TRUE(WaitFor([&] { return root_.Joined(QStringLiteral("CHANGES")).contains(line); }));
    } else {
      ASSERT_TRUE(WaitFor([&] { return !root_.form.IsClientConnected(1); }));
      NetworkTest::Settle(30);
      EXPECT_FALSE(root_.Joined(QStringLiteral("CHANGES")).contains(line));
    }
    root_.form.CloseSocket(1);
    ASSERT_TRUE(WaitFor([&] { return !root_.form.IsClientConnected(1); }));
  }
}

}  // namespace
}  // namespace OrvikClient2
