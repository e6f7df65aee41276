#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

#include "client/network/OwnNetworks.h"
#include "client/network/PasswordFailureLog.h"
#include "client/network/PasswordLine.h"
#include "platform/Timer.h"

class QTcpSocket;

namespace OrvikClient2 {

// What every listening socket holds against a peer that is careless or
// hostile, however many addresses it speaks from: an accepted connection has
// a short time to finish its handshake, one computer may keep only a few
// unfinished handshakes (and, where the listener asks, only a few
// connections) at a time, and when every slot is taken the oldest unfinished
// handshake makes room for a new connection. Wrong passwords are bounded for
// each computer and for the listener as a whole: every third wrong password
// of a computer makes it wait, longer each time, before it may try again,
// and the listener compares only a few wrong ones at once and one more each
// refill time, from all computers together. The last few tries of that
// budget are kept for computers with few wrong passwords (fewer than three
// since their last right one): the computers that keep failing wait while
// only those are left, so that an honest desk that mistyped once is still
// heard while others guess; once those are spent too, a password from a
// computer with few wrong ones waits in line for the next try, fewer wrong
// ones first and then in the order they came, a connection keeping for its
// later passwords where its first one stood, and is told how many wait
// before it; a right one leaves its try
// to the next in line, and a password in line whose computer must wait by
// now is refused at once. A computer told to wait after its third wrong
// password has a try kept for it, its own from the end of the wait it is
// told until its next password (within the longest wait), whoever guesses or
// waits in line meanwhile. A connection that gave three wrong ones, or one
// while its computer waits, is closed. Only passwords compared count as
// wrong; the failures and, apart, the passwords refused while a computer
// waits go into the listener's error list once a period for each computer
// and a few times a period for the listener, counted. Listeners that take
// the same password share one budget, one line and the kept tries (a
// PasswordLine). A computer is its whole
// address on a network the listener's computer is on; an IPv6 peer from
// elsewhere counts its passwords under its /64 as well, which one computer
// there may take whole, and a right password forgets only its own address's
// wrong ones. The listener keeps its slots; this object decides who takes
// one, whose password is compared when, and tells which connections ran out
// of time.
class ListenerGuard : public QObject {
  Q_OBJECT

 public:
  struct Limits {
    qint64 handshakeMs = 20000;
    // With every slot taken, a newcomer takes the slot of an unfinished
    // handshake from an address that holds more of them than its own, or,
    // between equals, of one that has waited this long, unless one of the
    // newcomer's own was given up within this time.
    qint64 shedAfterMs = 10000;
    // Per computer (its whole address).
    int pendingPerAddress = 4;
    int openPerAddress = 0;  // 0: as many as the listener has slots
    // The last `headroomSlots` of the listener's `slotCount` are kept for a
    // computer that holds no connection yet (0: none kept): one that holds
    // one gets another only while more are free or held by unfinished
    // handshakes, which a newcomer may take.
    int slotCount = 0;
    int headroomSlots = 0;
    // Silence after the handshake that ends a connection; 0 where the
    // listener watches silence itself.
    qint64 idleMs = 0;
    int passwordTries = 3;
    // A computer that waits still connects, so that the handshake can tell
    // it how long when it gives a password; else it is refused at once.
    bool admitWaiting = false;
    qint64 firstWaitMs = 10000;
    // Also how long the try kept for a computer after its wait stays its
    // own while it gives no password.
    qint64 longestWaitMs = 300000;
    // The wrong passwords all addresses together may give at once, and the
    // time after which the budget holds one more; the last `reservedTries`
    // of them are kept for addresses that gave fewer than `passwordTries`
    // since their last right one.
    int listenerTries = 10;
    qint64 listenerTryMs = 20000;
    int reservedTries = 3;
    // How long an address is remembered after its last wrong password (or
    // its last try while it waits), and how many addresses at most; past
    // those, new addresses are counted together, as ones that gave wrong
    // passwords.
    qint64 failureMemoryMs = 3600000;
    int rememberedAddresses = 4096;
    // The failures of one address go into one log entry per period, the
    // first at once and the rest counted in one entry at the period's end;
    // the listener writes at most `listenerLogEntries` such entries a
    // period, and counts the failures past them in one entry of its own.
    qint64 logPeriodMs = 60000;
    int listenerLogEntries = 10;

    // A listener of `slotCount` slots where one computer holds at most
    // `perComputer` connections and the last `keptForNew` slots are kept for
    // computers that hold none.
    static Limits SharedSlots(int slotCount, int perComputer, int keptForNew);
  };
  enum class PasswordTurn {
    kCompare,  // compare the password now
    kHold,     // keep it unanswered until PasswordTurnCame
    kRefuse,   // the address waits: refuse it uncompared, as a wrong one
  };
  struct PasswordFailure {
    bool close = false;  // the connection must be closed now
    // The network error list's entry, with the peer's address; empty while
    // the address's failures of this period are counted for a later entry.
    QString text;
    // How long the address now waits before a password of it is compared
    // again (about, where it waits for the listener's budget); 0 when it
    // need not wait.
    qint64 waitMs = 0;
  };

  explicit ListenerGuard(QObject* parent = nullptr);
  ~ListenerGuard() override;

  const Limits& limits() const { return limits_; }
  // Set before the listener takes connections: the failures held for the
  // error list start again.
  void setLimits(const Limits& limits);
  // The connections one computer may hold (0: as many as there are slots);
  // the connections open now stay.
  void setOpenPerAddress(int connections) { limits_.openPerAddress = connections; }
  // The networks this listener's computer is on; its interfaces' unless set.
  void setOwnNetworks(OwnNetworks networks) { ownNetworks_ = std::move(networks); }
  // From now on the passwords given here and at `other` wait in one line
  // for one budget of compared tries: a guesser at both listeners gets no
  // more tries than at one, nor gets ahead of a password held at the other.
  // The passwords held here join the end of that line.
  void SharePasswordBudget(const ListenerGuard& other);

  // Decides on a new connection and finds it a slot: `freeSlot` gives a free
  // one, or 0 when every slot is taken; then `closeSlotOf` closes the slot
  // of the connection given up for the newcomer (the oldest of those that
  // have not finished their handshake and hold no password in line, from the
  // address that holds the most of them; failing those, the last in line but
  // the first; as `shedAfterMs` allows) and gives its number. The slot, or 0
  // when the connection gets none and is to be closed. One that got a slot
  // is watched until Forget. The connection of a process of the listener's
  // own user (`ownUser`), which holds the user's own settings, counts
  // against no computer's connections.
  int Seat(const QTcpSocket& socket, const std::function<int()>& freeSlot,
           const std::function<int(const QTcpSocket&)>& closeSlotOf, bool ownUser = false);
  // The connection finished its handshake: its time limit no longer applies.
  void HandshakeDone(const QTcpSocket& socket);
  bool IsHandshakeDone(const QTcpSocket& socket) const;
  // A whole message after the handshake: the connection is not silent.
  void Heard(const QTcpSocket& socket);
  // What to do with a password the connection gives now. A connection whose
  // password is held keeps its place in the line, and its handshake time
  // stands still meanwhile.
  PasswordTurn TakePasswordTurn(const QTcpSocket& socket);
  // True while a password of the connection waits for its turn.
  bool IsHeld(const QTcpSocket& socket) const;
  // The passwords held in line before the connection's, here and at the
  // listeners that share the line.
  int PasswordsBefore(const QTcpSocket& socket) const;
  // Hands the connection's frames to `handle` in order; `handle` returns
  // false once the connection is closed. When one of them made its password
  // wait for its turn, that frame and those after it are kept, and the
  // listener takes no more of the connection's frames until the turn.
  void HandFrames(const QTcpSocket& socket, const QStringList& frames,
                  const std::function<bool(const QString&)>& handle);
  // The frames kept for the turn, once it came.
  QStringList TakeHeldFrames(const QTcpSocket& socket);
  // Counts a wrong password, one that was compared.
  PasswordFailure PasswordFailed(const QTcpSocket& socket);
  // A password refused uncompared because its computer waits (kRefuse): it
  // is logged apart and counts as no wrong one; the connection is closed.
  PasswordFailure PasswordRefused(const QTcpSocket& socket);
  // A right password: the wrong ones of its address are forgotten, and no
  // other address's.
  void PasswordPassed(const QTcpSocket& socket);
  void Forget(const QTcpSocket& socket);

 signals:
  // The held password's turn came: the listener hands the kept frames over
  // again (TakeHeldFrames), and the password is compared at once.
  void PasswordTurnCame(const QTcpSocket* socket);
  // The connection did not finish its handshake in time; the listener closes it.
  void HandshakeExpired(const QTcpSocket* socket);
  // The connection was silent for longer than `idleMs`; the listener closes it.
  void SilenceExpired(const QTcpSocket* socket);
  // An entry that counts failures held back during a log period (an
  // address's, or the listener's own past its entries), for the listener's
  // error list.
  void HeldFailuresLogged(const QString& text);

 private:
  friend class PasswordLine;

  struct Connection {
    // The key of its computer, which its connections count under, and of
    // the /64 its passwords count under too (empty but for an IPv6 peer
    // from elsewhere).
    QString computer;
    QString network;
    bool countsOpen = true;  // one of its computer's open connections
    quint64 serial = 0;      // the order of admission
    qint64 openedTick = 0;
    qint64 heardTick = 0;
    bool done = false;
    int failures = 0;
    // Its place in the line of held passwords (0: none), since when, and the
    // frames kept for its turn.
    quint64 place = 0;
    qint64 heldTick = 0;
    QStringList heldFrames = {};
    bool turnGiven = false;  // its turn came: its next password is compared
    // Where it stands in the line, as its first password held found it: the
    // wrong ones of its computer then, and that password's place. Its later
    // passwords keep it, so that a retype is not put behind the passwords
    // that came after its first.
    std::pair<int, quint64> standing = {0, 0};
  };
  struct Peer {
    int pending = 0;
    int open = 0;
    int failures = 0;
    int waits = 0;
    bool counted = false;  // one of the addresses counted together
    qint64 waitUntilTick = 0;
    qint64 lastFailureTick = 0;
    qint64 shedUntilTick = 0;  // one of its connections was given up for a newcomer
  };

  bool Admit(const QTcpSocket& socket, bool ownUser);
  // The connections through their handshake.
  int DoneCount() const;
  // Null when no connection but the newcomer may give way.
  const QTcpSocket* ShedFor(const QTcpSocket& newcomer) const;
  bool GivesWayBefore(const Connection& one, int onePending, const Connection& other,
                      int otherPending) const;
  static qint64 Ticks();
  // The key the connection's passwords are judged under.
  static const QString& PasswordKey(const Connection& connection);
  // The record of a key, made when missing, and a copy of it.
  Peer& Record(const QString& key);
  Peer RecordOf(const QString& key) const;
  bool HasFewFailures(const Peer& peer) const;
  // `key` names the record `peer`.
  bool IsWaiting(const QString& key, const Peer& peer) const;
  qint64 WaitLeftMs(const QString& key, const Peer& peer) const;
  // After its wait ends the computer's next password is compared whoever
  // else guesses, while the kept tries leave the reserve to the others.
  void KeepTryAfterWait(const QString& key, Peer& peer, qint64 now);
  // The first of this listener's connections held in line, or null.
  const QTcpSocket* FirstHeldHere() const;
  // For the line: where the held password's connection stands, whether its
  // computer must wait by now, and its turn.
  std::pair<int, quint64> StandingInLine(const QTcpSocket& socket) const;
  bool MustWaitInLine(const QTcpSocket& socket) const;
  void GiveTurn(const QTcpSocket* socket, qint64 now);
  // The key a new connection is counted under, and its record.
  QString CountedKey(const QString& key);
  void CheckTimes();
  bool NeedsChecks() const;
  void ForgetQuietPeers(qint64 now);
  static PasswordFailureLog RefusalLog(const Limits& limits);
  // A wrong password (`compared`) or one refused while its computer waits.
  PasswordFailure NotePassword(const QTcpSocket& socket, bool compared);
  // The entry and wait of a password after which the computer waits.
  PasswordFailure WaitNotice(const QString& key, const Peer& peer, PasswordFailureLog& log,
                             qint64 now);

  Limits limits_;
  OwnNetworks ownNetworks_;
  QHash<const QTcpSocket*, Connection> connections_;
  QHash<QString, Peer> peers_;
  quint64 nextSerial_ = 0;
  std::shared_ptr<PasswordLine> line_ = std::make_shared<PasswordLine>(
      limits_.listenerTries, limits_.listenerTryMs, limits_.longestWaitMs);
  PasswordFailureLog failureLog_{limits_.logPeriodMs, limits_.listenerLogEntries};
  PasswordFailureLog refusalLog_ = RefusalLog(limits_);
  Platform::Timer check_;
};

}  // namespace OrvikClient2
