// The guard of every listening socket, on a table of peers that each connect
// and give passwords as a desk or a guesser does, with the test clock
// standing in for time: the sockets are never connected, only their peer
// addresses count.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpSocket>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/network/ComputerAddress.h"
#include "client/network/ListenerGuard.h"
#include "platform/TestClock.h"

namespace OrvikClient2 {
namespace {

TEST(ListenerGuardTest, AComputerIsItsWholeAddressAndItsNetworkElsewhereItsSlash64) {
  const struct {
    const char* address;
    const char* key;
    const char* networkKey;  // null: a v4 address, which has none
  } cases[] = {
      {"192.168.1.20", "192.168.1.20", nullptr},
      {"::ffff:192.168.1.20", "192.168.1.20", nullptr},
      {"2001:db8:7:1::5", "2001:db8:7:1::5", "2001:db8:7:1::/64"},
      {"2001:db8:7:1:ffff:ffff:ffff:ffff", "2001:db8:7:1:ffff:ffff:ffff:ffff", "2001:db8:7:1::/64"},
      {"fe80::1%1", "fe80::1%1", "fe80::%1/64"},
  };
  for (const auto& test : cases) {
    const QHostAddress address(QString::fromLatin1(test.address));
    EXPECT_EQ(ComputerAddress::Key(address), test.key) << test.address;
    EXPECT_EQ(ComputerAddress::IsV6(address), test.networkKey != nullptr) << test.address;
    if (test.networkKey) {
      EXPECT_EQ(ComputerAddress::NetworkKey(address), test.networkKey) << test.address;
    }
  }
}

TEST(ListenerGuardTest, TheListenersOwnNetworksAreLoopbackLinkLocalUniqueLocalAndItsPrefixes) {
  OwnNetworks networks({{QHostAddress(QStringLiteral("2001:db8:7:1::9")), 64}});
  const struct {
    const char* address;
    bool own;
  } cases[] = {{"::1", true},
               {"fe80::1%1", true},
               {"fd42:d6:10::2", true},
               {"2001:db8:7:1::5", true},
               {"2001:db8:7:2::5", false},
               {"2a00:1450::1", false}};
  for (const auto& test : cases)
    EXPECT_EQ(networks.Holds(QHostAddress(QString::fromLatin1(test.address))), test.own)
        << test.address;
}

// A connection whose only real part is the address it comes from.
class PeerSocket : public QTcpSocket {
 public:
  explicit PeerSocket(const QString& address) { setPeerAddress(QHostAddress(address)); }
};

// What the node listener answers a password: held for its turn, let in,
// compared and found wrong, or not compared since its computer waits.
enum class Answer { kHeld, kJoined, kPasswordRequired, kWait };

// A listener of twenty slots around the guard, answering passwords as the
// node listener does (a computer that waits is told so at its password), on
// the test clock.
class GuardedListener {
 public:
  static constexpr int kSlots = 20;

  explicit GuardedListener(ListenerGuard::Limits limits = {},
                           OwnNetworks networks = OwnNetworks(QList<OwnNetworks::Prefix>())) {
    limits.slotCount = kSlots;
    limits.admitWaiting = true;
    guard_.setLimits(limits);
    guard_.setOwnNetworks(std::move(networks));
    QObject::connect(&guard_, &ListenerGuard::PasswordTurnCame, [this](const QTcpSocket* socket) {
      const auto held = held_.find(socket);
      if (held == held_.end()) return;
      const bool right = held->second;
      held_.erase(held);
      answers_[socket] = Give(*socket, right);
    });
    QObject::connect(&guard_, &ListenerGuard::HandshakeExpired,
                     [this](const QTcpSocket* socket) { Close(*socket); });
  }

  ListenerGuard& guard() { return guard_; }
  Platform::TestClock& clock() { return clock_; }

  // The new connection, or null when the guard gives it no slot.
  const QTcpSocket* Connect(const QString& address, bool ownUser = false) {
    auto socket = std::make_unique<PeerSocket>(address);
    const auto freeSlot = [this] {
      for (int slot = 1; slot <= kSlots; ++slot)
        if (!slots_.count(slot)) return slot;
      return 0;
    };
    const auto closeSlotOf = [this](const QTcpSocket& shed) {
      for (const auto& [slot, socket] : slots_)
        if (socket.get() == &shed) {
          Close(shed);
          return slot;
        }
      return 0;
    };
    const int slot = guard_.Seat(*socket, freeSlot, closeSlotOf, ownUser);
    if (slot == 0) return nullptr;
    // What a closed connection at the same place in memory left is not this one's.
    answers_.erase(socket.get());
    return (slots_[slot] = std::move(socket)).get();
  }
  bool IsOpen(const QTcpSocket* socket) const {
    for (const auto& [slot, open] : slots_)
      if (open.get() == socket) return true;
    return false;
  }
  void Close(const QTcpSocket& socket) {
    guard_.Forget(socket);
    held_.erase(&socket);
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
      if (it->second.get() == &socket) {
        // Kept until the listener ends: a peer that still names its closed
        // connection must not find another peer's new one at its address.
        closed_.push_back(std::move(it->second));
        slots_.erase(it);
        return;
      }
  }

  Answer Give(const QTcpSocket& socket, bool right) {
    const ListenerGuard::PasswordTurn turn = guard_.TakePasswordTurn(socket);
    if (turn == ListenerGuard::PasswordTurn::kHold) {
      held_[&socket] = right;
      return Answer::kHeld;
    }
    const bool refused = turn == ListenerGuard::PasswordTurn::kRefuse;
    if (right && !refused) {
      guard_.HandshakeDone(socket);
      guard_.PasswordPassed(socket);
      return Answer::kJoined;
    }
    if (!refused) ++comparedWrong_;
    const ListenerGuard::PasswordFailure failure =
        refused ? guard_.PasswordRefused(socket) : guard_.PasswordFailed(socket);
    lastWaitMs_ = failure.waitMs;
    if (refused || failure.close) Close(socket);
    return refused ? Answer::kWait : Answer::kPasswordRequired;
  }
  // The answer a held password got at its turn, once it came.
  std::optional<Answer> TakeAnswer(const QTcpSocket* socket) {
    const auto found = answers_.find(socket);
    if (found == answers_.end()) return std::nullopt;
    const Answer answer = found->second;
    answers_.erase(found);
    return answer;
  }
  bool IsHeld(const QTcpSocket* socket) const { return held_.count(socket) > 0; }
  int ComparedWrong() const { return comparedWrong_; }
  qint64 LastWaitMs() const { return lastWaitMs_; }

 private:
  Platform::TestClock clock_;
  Platform::ScopedClock scopedClock_{clock_};
  ListenerGuard guard_;
  std::map<int, std::unique_ptr<PeerSocket>> slots_;
  std::vector<std::unique_ptr<PeerSocket>> closed_;
  std::map<const QTcpSocket*, bool> held_;
  std::map<const QTcpSocket*, Answer> answers_;
  int comparedWrong_ = 0;
  qint64 lastWaitMs_ = 0;
};

// One peer of a table: a guesser gives a wrong password whenever it may,
// reconnecting a second after it was turned away; a desk gives one wrong
// password and then the right one every two seconds, each on a new
// connection, as the operator types it again.
class TablePeer {
 public:
  TablePeer(QString address, bool guesser) : address_(std::move(address)), guesser_(guesser) {}

  // One second of the peer; true once it joined.
  bool Step(GuardedListener& listener) {
    if (joined_) return true;
    if (connection_ && listener.IsHeld(connection_)) return false;
    if (connection_) {
      const std::optional<Answer> answer = listener.TakeAnswer(connection_);
      if (answer) Note(*answer);
      if (joined_) return true;
    }
    if (!guesser_ && ++second_ % 2 != 0) return false;
    if (!guesser_ || !connection_ || !listener.IsOpen(connection_)) {
      if (connection_ && listener.IsOpen(connection_)) listener.Close(*connection_);
      connection_ = listener.Connect(address_);
    }
    if (!connection_) return false;
    const bool right = !guesser_ && given_++ > 0;
    Note(listener.Give(*connection_, right));
    return joined_;
  }

 private:
  void Note(Answer answer) { joined_ = joined_ || answer == Answer::kJoined; }

  QString address_;
  bool guesser_;
  const QTcpSocket* connection_ = nullptr;
  int second_ = 0;
  int given_ = 0;
  bool joined_ = false;
};

// Guessers that keep failing make only themselves wait: a desk that
// mistyped once, and desks of the guesser's own IPv6 network, are heard
// within seconds, while the guessers' compared passwords stay within the
// listener's budget.
TEST(ListenerGuardTest, DesksJoinWithinSecondsWhileComputersThatKeepFailingGuess) {
  const struct {
    const char* name;
    std::vector<const char*> guessers;
    std::vector<const char*> desks;
  } cases[] = {
      {"a desk that mistyped once beside five guessers",
       {"192.168.1.11", "192.168.1.12", "192.168.1.13", "192.168.1.14", "192.168.1.15"},
       {"192.168.1.20"}},
      {"desks of the guesser's unique-local /64",
       {"fd42:d6:10::66"},
       {"fd42:d6:10::2", "fd42:d6:10::3", "fd42:d6:10::4"}},
      {"desks of the guesser's /64, one of the listener's own prefixes",
       {"2001:db8:7:1::66"},
       {"2001:db8:7:1::2", "2001:db8:7:1::3"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    GuardedListener listener({},
                             OwnNetworks({{QHostAddress(QStringLiteral("2001:db8:7:1::9")), 64}}));
    std::vector<TablePeer> guessers;
    for (const char* address : test.guessers) guessers.emplace_back(address, true);
    const auto second = [&] {
      for (TablePeer& guesser : guessers) guesser.Step(listener);
      listener.clock().Advance(1000);
    };
    // Long enough for every guesser to have shown that it keeps failing.
    constexpr int kGuessingSeconds = 300;
    for (int elapsed = 0; elapsed < kGuessingSeconds; ++elapsed) second();
    std::vector<TablePeer> desks;
    for (const char* address : test.desks) desks.emplace_back(address, false);
    std::vector<int> joinedAfter(desks.size(), -1);
    constexpr int kDeskSeconds = 60;
    for (int elapsed = 0; elapsed < kDeskSeconds; ++elapsed) {
      for (size_t desk = 0; desk < desks.size(); ++desk)
        if (desks[desk].Step(listener) && joinedAfter[desk] < 0) joinedAfter[desk] = elapsed;
      second();
    }
    for (size_t desk = 0; desk < desks.size(); ++desk)
      EXPECT_TRUE(joinedAfter[desk] >= 0 && joinedAfter[desk] < 10)
          << test.desks[desk] << " joined after " << joinedAfter[desk] << " s";
    const ListenerGuard::Limits& limits = listener.guard().limits();
    const qint64 refills = (kGuessingSeconds + kDeskSeconds) * 1000 / limits.listenerTryMs;
    EXPECT_LE(listener.ComparedWrong(), limits.listenerTries + refills)
        << "the listener compares no more wrong passwords than its budget";
  }
}

// An IPv6 network from elsewhere waits as one computer; a right password
// forgets the wrong ones of its own address only, so the guesser beside the
// desk goes on to its next, longer wait.
TEST(ListenerGuardTest, ARightPasswordForgetsOnlyItsOwnAddresssWrongOnes) {
  const ListenerGuard::Limits limits;
  const struct {
    const char* name;
    const char* guesser;
    const char* desk;
    bool deskWaitsWithGuesser;
  } cases[] = {{"one network of the listener's own", "fd42:d6:10::66", "fd42:d6:10::2", false},
               {"one network elsewhere", "2001:db8:9:1::66", "2001:db8:9:1::2", true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    GuardedListener listener;
    const auto guessThrice = [&] {
      const QTcpSocket* guesser = listener.Connect(test.guesser);
      ASSERT_NE(guesser, nullptr);
      for (int guess = 1; guess <= limits.passwordTries && listener.IsOpen(guesser); ++guess)
        listener.Give(*guesser, false);
    };
    guessThrice();
    EXPECT_EQ(listener.LastWaitMs(), limits.firstWaitMs);
    const QTcpSocket* desk = listener.Connect(test.desk);
    ASSERT_NE(desk, nullptr);
    if (test.deskWaitsWithGuesser) {
      EXPECT_EQ(listener.Give(*desk, true), Answer::kWait);
      listener.clock().Advance(limits.firstWaitMs);
      desk = listener.Connect(test.desk);
      ASSERT_NE(desk, nullptr);
    }
    EXPECT_EQ(listener.Give(*desk, true), Answer::kJoined);
    // The budget is back, so that only the guesser's own count decides.
    listener.clock().Advance(limits.listenerTries * limits.listenerTryMs);
    guessThrice();
    EXPECT_EQ(listener.LastWaitMs(), 2 * limits.firstWaitMs);
  }
}

// While others spend the budget, a password of an address with few wrong
// ones waits for its turn, those of addresses with fewer first; an address
// told to wait after its third wrong one has its own try when the wait ends,
// kept from then on, and is compared before the passwords in line.
TEST(ListenerGuardTest, HeldPasswordsTakeTheirTurnsFewerWrongOnesFirst) {
  ListenerGuard::Limits limits;
  limits.listenerTries = 4;
  limits.reservedTries = 2;
  GuardedListener listener(limits);
  // Two wrong passwords of one address spend the budget down to what is kept.
  const QTcpSocket* twice = listener.Connect(QStringLiteral("10.0.0.2"));
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(listener.Give(*twice, false), Answer::kPasswordRequired);
  EXPECT_EQ(listener.Give(*twice, false), Answer::kPasswordRequired);
  // The kept tries go to addresses with few wrong ones, the second address's too.
  const QTcpSocket* once = listener.Connect(QStringLiteral("10.0.0.3"));
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(listener.Give(*once, false), Answer::kPasswordRequired);
  EXPECT_EQ(listener.Give(*twice, false), Answer::kPasswordRequired);
  EXPECT_EQ(listener.LastWaitMs(), limits.listenerTryMs)
      << "its third: it waits until the budget holds a try for it";
  EXPECT_FALSE(listener.IsOpen(twice));
  // The budget is spent and its next try kept: the next passwords wait in line.
  const QTcpSocket* later = listener.Connect(QStringLiteral("10.0.0.3"));
  const QTcpSocket* fresh = listener.Connect(QStringLiteral("10.0.0.4"));
  ASSERT_NE(later, nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(listener.Give(*later, true), Answer::kHeld);
  EXPECT_EQ(listener.Give(*fresh, false), Answer::kHeld);
  listener.clock().Advance(limits.listenerTryMs);
  EXPECT_EQ(listener.TakeAnswer(later), std::nullopt) << "the try that came back is kept";
  twice = listener.Connect(QStringLiteral("10.0.0.2"));
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(listener.Give(*twice, false), Answer::kPasswordRequired)
      << "its kept try, before the line";
  listener.clock().Advance(limits.listenerTryMs);
  EXPECT_EQ(listener.TakeAnswer(fresh), Answer::kPasswordRequired)
      << "the address without a wrong one, though it came second";
  EXPECT_EQ(listener.TakeAnswer(later), std::nullopt);
  listener.clock().Advance(limits.listenerTryMs);
  EXPECT_EQ(listener.TakeAnswer(later), Answer::kJoined);
}

// The connections of one computer are bounded by its whole address, v6 too:
// a computer that holds its unfinished handshakes or its nodes leaves the
// others of its network their own, and the last slots go to computers that
// hold none. A process of the listener's own user counts against nobody.
TEST(ListenerGuardTest, AComputersConnectionsAreBoundedByItsWholeAddress) {
  ListenerGuard::Limits limits;
  limits.openPerAddress = 4;
  limits.headroomSlots = 2;
  const struct {
    const char* name;
    const char* computer;
    const char* neighbour;
  } cases[] = {{"v4", "192.168.1.30", "192.168.1.31"},
               {"v6 of a network of the listener's", "fd42:d6:10::30", "fd42:d6:10::31"},
               {"v6 from elsewhere", "2001:db8:9:1::30", "2001:db8:9:1::31"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    GuardedListener listener(limits);
    for (int handshake = 0; handshake < limits.pendingPerAddress; ++handshake)
      EXPECT_NE(listener.Connect(test.computer), nullptr) << handshake;
    EXPECT_EQ(listener.Connect(test.computer), nullptr) << "a fifth unfinished handshake";
    EXPECT_NE(listener.Connect(test.neighbour), nullptr);
  }
  // Four computers hold four nodes each, a fifth two: the last two slots are
  // kept for computers that hold none.
  GuardedListener listener(limits);
  const auto join = [&](const QString& address, bool ownUser = false) {
    const QTcpSocket* socket = listener.Connect(address, ownUser);
    if (socket && listener.Give(*socket, true) != Answer::kJoined) return false;
    return socket != nullptr;
  };
  for (int computer = 1; computer <= 4; ++computer) {
    const QString address = QStringLiteral("192.168.1.%1").arg(computer);
    for (int node = 0; node < limits.openPerAddress; ++node) EXPECT_TRUE(join(address)) << node;
    EXPECT_FALSE(join(address)) << "a fifth node of computer " << computer;
  }
  EXPECT_TRUE(join(QStringLiteral("192.168.1.5")));
  EXPECT_TRUE(join(QStringLiteral("192.168.1.5")));
  EXPECT_FALSE(join(QStringLiteral("192.168.1.5"))) << "the last slots are kept";
  EXPECT_TRUE(join(QStringLiteral("192.168.1.5"), true)) << "this user's own program";
  EXPECT_TRUE(join(QStringLiteral("192.168.1.6")));
}

}  // namespace
}  // namespace OrvikClient2
