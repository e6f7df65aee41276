// The node listener under strangers on loopback: how long twenty connections
// that never finish their handshake hold its slots, and how many node
// passwords one computer can try a minute when it reconnects as soon as it
// is let in.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "QtBenchmarkMain.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/frmWinsock.h"
#include "platform/LocalPeerUser.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"

namespace {

using OrvikClient2::frmWinsock;
namespace Frame = OrvikClient2::LanMessageFrame;
using TestSupport::WaitFor;

QByteArray Wire(const QString& command, const QString& option, const QString& data) {
  return Frame::ToWireBytes(Frame::Build(command, option, data));
}

// A root with a node password that trusts no loopback peer as this user's.
struct Root {
  QTemporaryDir noTables;
  frmWinsock form;
  int closed = 0;

  Root() {
    form.setThisComputerName(QStringLiteral("benchroot"));
    form.setIsRootNode(true);
    form.setThisNodePassword(QStringLiteral("secret"));
    form.setLocalPeerUser(Platform::LocalPeerUser(noTables.path()));
    QObject::connect(&form, &frmWinsock::SocketClosed, [this](qint16) { ++closed; });
    form.StartListen(0);
  }
};

// Twenty strangers from five computers fill every slot and say something
// now and then; timed from the last one's arrival until all are gone. The
// reference is the handshake time itself.
void BM_ShedTwentySilentConnections(benchmark::State& state) {
  Root root;
  const qint64 limitMs = root.form.Guard().limits().handshakeMs;
  for (auto _ : state) {
    std::vector<std::unique_ptr<QTcpSocket>> strangers;
    const int closedBefore = root.closed;
    for (int i = 0; i < frmWinsock::kMaxClients; ++i) {
      auto socket = std::make_unique<QTcpSocket>();
      socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i / 4)));
      socket->connectToHost(QHostAddress::LocalHost, root.form.ListeningPort());
      strangers.push_back(std::move(socket));
    }
    if (!WaitFor([&] { return root.form.ClientSlotCount() == frmWinsock::kMaxClients; })) {
      state.SkipWithError("the strangers did not get in");
      return;
    }
    QElapsedTimer timer;
    timer.start();
    const QByteArray chatter = Wire(QStringLiteral("RequestRemoteInfo"), QStringLiteral("ComputerName"), QString());
    qint64 lastChatter = 0;
    const auto chatAndCount = [&] {
      if (timer.elapsed() - lastChatter > 2000) {
        for (auto& socket : strangers)
          if (socket->state() == QAbstractSocket::ConnectedState) socket->write(chatter);
        lastChatter = timer.elapsed();
      }
      return root.closed - closedBefore == frmWinsock::kMaxClients;
    };
    const bool shed = WaitFor(chatAndCount, static_cast<int>(3 * limitMs));
    state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    if (!shed) state.SkipWithError("the strangers were not shed");
  }
  state.counters["handshake_limit_s"] = limitMs / 1000.0;
}
BENCHMARK(BM_ShedTwentySilentConnections)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// One computer guesses the node password without pause for ten minutes of
// the test clock: it sends ten guesses on every connection it is let in
// with, and tries again a second later when it is turned away. Counts the
// guesses the root compared (each answered "PasswordRequired").
void BM_PasswordGuessesPerMinute(benchmark::State& state) {
  constexpr int kMinutes = 10;
  for (auto _ : state) {
    Platform::TestClock clock;
    Platform::ScopedClock scoped(clock);
    Root root;
    std::vector<int> perMinute(kMinutes, 0);
    QByteArray guesses = Wire(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"), QStringLiteral("x"));
    for (int i = 0; i < 10; ++i)
      guesses += Wire(QStringLiteral("RequestNodeAddressWithPassword"), QStringLiteral("guess%1").arg(i), QString());
    const QByteArray required = Frame::ToWireBytes(Frame::Build(QStringLiteral("PasswordRequired"), {}, {}));
    int attempts = 0;
    while (clock.TickCount() < kMinutes * 60000) {
      QTcpSocket socket;
      QByteArray got;
      QObject::connect(&socket, &QTcpSocket::readyRead, [&] { got += socket.readAll(); });
      socket.connectToHost(QHostAddress::LocalHost, root.form.ListeningPort());
      WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState ||
                           socket.state() == QAbstractSocket::UnconnectedState; });
      if (socket.state() == QAbstractSocket::ConnectedState) socket.write(guesses);
      WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000);
      got += socket.readAll();
      perMinute[clock.TickCount() / 60000] += static_cast<int>(got.count(required));
      ++attempts;
      clock.Advance(1000);
    }
    state.counters["first_minute"] = perMinute[0];
    double later = 0;
    for (int minute = 5; minute < kMinutes; ++minute) later += perMinute[minute];
    state.counters["per_minute_from_5th"] = later / (kMinutes - 5);
    int total = 0;
    for (int count : perMinute) total += count;
    state.counters["in_10_minutes"] = total;
    state.counters["connection_attempts"] = attempts;
  }
}
BENCHMARK(BM_PasswordGuessesPerMinute)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
