/*
 * Drives one listening root node and its clients over loopback sockets while the test clock stands
 * in for time, checking sleep and wake, refused listens, keep-alives and the closing of silent
 * links. The sockets work in real time but the supervision timers move only with the clock, so the
 * tests alternate clock ticks with waits for the traffic each tick caused. Signals are recorded
 * into locals through lambdas, and the expectations compare those records with the forms' state.
 * Slots are numbered from 1 in the order clients join, which is why the tests can name them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LanTestSupport.h"
#include "StreamProxy.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using LanTest::Node;
using LanTest::RawClient;

// Ten seconds in milliseconds. Spans passed to Run are multiples of it, and it is also the
// precision with which a timeout can be located.
constexpr qint64 kTick = 10000;

class LanSupervisionTest : public ::testing::Test {
 protected:
  // The root already listens when a test body starts, so clients can join at once and a further
  // StartListen is a second one.
  LanSupervisionTest() { root_.Listen(); }

  // Moves the clock on one timer tick at a time; after each tick, waits until
  // `arrived` tells that what the tick sent has come in.
  void Run(
      qint64 milliseconds, const std::function<bool()>& arrived = [] { return true; }) {
    // A single jump over the whole span would let silence pile up with no answer read in between.
    // A span that is no multiple of the tick is rounded up: 15000 would run two ticks.
    for (qint64 done = 0; done < milliseconds; done += kTick) {
      env_.clock.Advance(kTick);
      NetworkTest::Settle(2);
      // The result is dropped, so a wait that runs out does not fail here; the expectations after
      // Run have to show it.
      NetworkTest::WaitFor(arrived, 2000);
    }
  }

  // Declared before root_, so the test clock and prompt are in place before the root's form is
  // built and outlast it.
  LanTest::Environment env_;
  Node root_{QStringLiteral("pcroot"), true};
};

TEST_F(LanSupervisionTest, SleptClientsAreWokenOneAtATimeEachReloadingFirst) {
  Node a(QStringLiteral("pcA"), false);
  Node b(QStringLiteral("pcB"), false);
  Node c(QStringLiteral("pcC"), false);
  // Each Join finishes before the next starts, which gives a, b and c the slots 1, 2 and 3.
  for (Node* node : {&a, &b, &c}) ASSERT_TRUE(node->Join(root_));
  QStringList events;
  int sleptDisconnects = 0;
  QObject scope;  // ends the connections below before the records
  QObject::connect(&root_.form, &frmWinsock::SocketOpened, &scope,
                   [&](qint16 slot, const QString&) { events << "wake " + QString::number(slot); });
  QObject::connect(&root_.form, &frmWinsock::ClientConnected, &scope,
                   [&](qint16 slot) { events << "loaded " + QString::number(slot); });
  for (Node* node : {&a, &b, &c})
    QObject::connect(&node->form, &frmWinsock::Disconnected, &scope, [&] { ++sleptDisconnects; });

  root_.form.StartSleep();
  EXPECT_TRUE(root_.form.IsListenSleep());
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return sleptDisconnects == 3; }));
  for (Node* node : {&a, &b, &c}) EXPECT_TRUE(node->form.IsLinkSleep());
  {
    RawClient refused(root_.form.ListeningPort());  // a sleeping listener takes nobody
    NetworkTest::Settle(30);
    // Slots 1 to 3 belong to the slept clients, so a client let in now would take slot 4.
    EXPECT_FALSE(root_.form.IsClientConnected(4));
  }
  // Added while no client is linked, so the clients can hold this entry at the end only if waking
  // reloads their data.
  root_.form.AddSyncData(QStringLiteral("CLASS"), QStringLiteral("while asleep"), false);

  root_.form.StartListen(root_.form.ListeningPort());
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return events.size() == 6; }));
  // Strict alternation is the point: "wake 2" before "loaded 1" would mean that two clients were
  // loading at once.
  EXPECT_EQ(events,
            QStringList({"wake 1", "loaded 1", "wake 2", "loaded 2", "wake 3", "loaded 3"}));
  for (Node* node : {&a, &b, &c}) {
    EXPECT_TRUE(node->form.IsLinkConnected());
    // One Connected came from Join and the second from the wake.
    EXPECT_EQ(node->connectedCount, 2);
    EXPECT_EQ(node->Joined(QStringLiteral("CLASS")), root_.Joined(QStringLiteral("CLASS")));
  }
}

TEST_F(LanSupervisionTest, ListeningAgainOnAnotherPortClosesTheSleptClients) {
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  QList<qint16> closed;
  QObject scope;
  QObject::connect(&root_.form, &frmWinsock::SocketClosed, &scope,
                   [&](qint16 slot) { closed << slot; });
  root_.form.StartSleep();
  root_.form.StartListen(0);
  // Checked without a wait, so the slept slot must be reported closed before StartListen returns.
  EXPECT_EQ(closed, QList<qint16>{1});
  EXPECT_TRUE(root_.form.IsListen());
  EXPECT_FALSE(root_.form.IsListenSleep());
}

TEST_F(LanSupervisionTest, ListeningTwiceOrWithoutAnAddressFails) {
  InstalledTexts texts;
  QStringList failures;
  Node a(QStringLiteral("pcA"), false);
  QObject scope;
  for (Node* node : {&root_, &a})
    QObject::connect(&node->form, &frmWinsock::ListenFailed, &scope,
                     [&](const QString& text) { failures << text; });
  root_.form.StartListen(0);
  // This node never joined a parent, so it fails for want of an address, while the root fails
  // because it already listens.
  a.form.StartListen(0);
  EXPECT_EQ(failures, QStringList({QStringLiteral("This node is listening already."),
                                    QStringLiteral("This node has no address in the event network: "
                                                   "the computer has no name, or its parent has "
                                                   "not given it one yet.")}));
  EXPECT_FALSE(a.form.IsListen());
}

TEST_F(LanSupervisionTest, KeepAliveHoldsTheSlotOpenAndSilenceClosesIt) {
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  // Granted its address, then silent.
  RawClient silent(root_.form.ListeningPort());
  silent.Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"), QStringLiteral("pcs"));
  silent.Send(QStringLiteral("RequestNodeAddressWithPassword"));
  // Waiting for the grant puts the client in slot 2 before the clock first moves, so its silence
  // is counted from there.
  ASSERT_GE(silent.WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0);
  QStringList events;
  int clocks = 0;
  QObject scope;
  QObject::connect(&root_.form, &frmWinsock::SocketTimeout, &scope,
                   [&](qint16 slot) { events << "timeout " + QString::number(slot); });
  QObject::connect(&root_.form, &frmWinsock::SocketClosed, &scope,
                   [&](qint16 slot) { events << "closed " + QString::number(slot); });
  QObject::connect(&root_.form, &frmWinsock::Clock, &scope, [&] { ++clocks; });

  // The first tick sends a keep-alive at once, then one leaves every 40 s.
  const double start = root_.form.ClientLastAccessTime(1);
  // Now and the access time are in days, hence 40 s written as 40/86400.
  const auto keptAlive = [&] {
    return env_.clock.Now() - root_.form.ClientLastAccessTime(1) <= 40.0 / 86400.0;
  };
  // Needs its own condition: after one tick the access time is only 10 s old, so keptAlive would
  // hold before any answer came.
  Run(kTick, [&] { return root_.form.ClientLastAccessTime(1) > start; });
  EXPECT_GT(root_.form.ClientLastAccessTime(1), start);
  Run(170000, keptAlive);
  EXPECT_TRUE(events.isEmpty());  // 180 s of silence are not yet too long
  // Brings the silence to 190 s, the first tick past the 180 s that are still allowed.
  Run(kTick, keptAlive);
  EXPECT_EQ(events, QStringList({"timeout 2", "closed 2"}));
  // Slot 2 must not be reported again, and the total is now 610 s, in which Clock is expected 10
  // times, once for each full minute.
  Run(420000, keptAlive);
  EXPECT_EQ(events.size(), 2);
  EXPECT_TRUE(root_.form.IsClientConnected(1));
  EXPECT_EQ(clocks, 10);
}

// The idle check counts on the monotonic counter: a clock set forward (by
// the operator, or by the network time) closes no client.
TEST_F(LanSupervisionTest, AClockSetForwardClosesNoClient) {
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  int timeouts = 0;
  QObject scope;
  QObject::connect(&root_.form, &frmWinsock::SocketTimeout, &scope, [&] { ++timeouts; });

  // An hour is far beyond the 180 s limit, so an idle check on the calendar time would close the
  // client within the next ticks.
  env_.clock.SetDateTime(env_.clock.CurrentDateTime().addSecs(3600));
  Run(2 * kTick);
  EXPECT_EQ(timeouts, 0);
  EXPECT_TRUE(root_.form.IsClientConnected(1));
}

// A link frozen without a close (a switch gone down) counts as lost once the
// parent has been silent for more than a minute, as after a cut; a link whose
// keep-alives are answered stays however long nothing else comes.
TEST_F(LanSupervisionTest, AParentSilentForMoreThanAMinuteIsALostLink) {
  InstalledTexts texts;
  NetworkTest::StreamProxy proxy(root_.form.ListeningPort());
  Node a(QStringLiteral("pcA"), false);
  // Connects by hand because Join would dial the root's own port and bypass the proxy.
  a.form.Connect(QStringLiteral("127.0.0.1"), proxy.Port(), QString(), QString());
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return a.connectedCount == 1; }));
  int disconnects = 0;
  QStringList errors;
  QObject scope;
  QObject::connect(&a.form, &frmWinsock::Disconnected, &scope, [&] { ++disconnects; });
  QObject::connect(&a.form, &frmWinsock::SocketErrorToRemote, &scope,
                   [&](const QString&, const QString& text) { errors << text; });
  // A keep-alive leaves 40 s after the last; each tick waits for its answer.
  const auto answered = [&] { return a.form.Link().SilentMs() < 40000; };

  Run(300000, answered);
  EXPECT_EQ(disconnects, 0) << "five minutes of keep-alives alone";

  // Frozen just after an answer came.
  for (int tick = 0; tick < 5 && a.form.Link().SilentMs() != 0; ++tick) Run(kTick, answered);
  ASSERT_EQ(a.form.Link().SilentMs(), 0);
  proxy.setHeld(true);
  qint64 silentMs = 0;
  while (disconnects == 0 && silentMs < 120000) {
    // No condition is passed, as no answer can get through the held proxy.
    Run(kTick);
    silentMs += kTick;
  }
  EXPECT_EQ(disconnects, 1);
  EXPECT_GT(silentMs, 60000);
  EXPECT_LE(silentMs, 90000);
  EXPECT_FALSE(a.form.IsLinkConnected());
  // The message carries the silence in whole seconds, so a loss noticed at 70000 ms must read 70.
  EXPECT_EQ(errors,
            QStringList{Common::basCommonFunction::FormatResourceText(
                QStringLiteral("RES_NETWORK_PARENT_SILENT"), QString::number(silentMs / 1000))});
}

TEST_F(LanSupervisionTest, KeepAliveWithCallBackIsAnsweredOnlyToAGrantedSlot) {
  RawClient client(root_.form.ListeningPort());
  client.Send(QStringLiteral("KeepConnect"), QStringLiteral("CallBack"));
  client.Send(QStringLiteral("RequestNodeAddressWithPassword"));
  client.Send(QStringLiteral("KeepConnect"), QStringLiteral("CallBack"));
  const int granted = client.WaitForCommand(QStringLiteral("AnswerNodeAddress"));
  ASSERT_GE(granted, 0);
  const int answer = client.WaitForCommand(QStringLiteral("AnswerKeepConnect"));
  // An answer to the first KeepConnect, sent before the grant, would stand ahead of it and be
  // found first. With the grant at index 0, the answer must be at 1.
  EXPECT_EQ(answer, granted + 1);
}

}  // namespace
}  // namespace OrvikClient2
