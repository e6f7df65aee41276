// The punch server core with ten logged-in clients and a store of 50,000
// records: a new client's "InitData" (target under 200 ms), and 100 punches a
// second for a minute, each broadcast to the ten clients (target under 5 ms),
// reported beside the same bytes written to one socket; and what a client
// that sends "Connect" 2,000 times costs the server's memory and day log,
// beside one plain login.
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include <unistd.h>

#include "QtBenchmarkMain.h"
#include "client/readers/EmitLiveWireBuffer.h"
#include "liveservers/clsLiveServerCore.h"

namespace {

constexpr int kStoredRecords = 50000;
constexpr int kResidentClients = 9;  // the tenth is the one logging in, or a resident in the broadcast

QString Record(int i) {
  return QStringLiteral("%1:%2:%3,%4,500,31")
      .arg(9 + i / 3600 % 10, 2, 10, QLatin1Char('0'))
      .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(i % 60, 2, 10, QLatin1Char('0'))
      .arg(100000 + i);
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// A logged-in client that reads and counts what it is sent.
struct LinkClient {
  QTcpSocket socket;
  qint64 received = 0;
  bool LogIn(quint16 port) {
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll().size(); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; })) return false;
    socket.write(OrvikClient2::EmitLiveWireBuffer::Encode(QStringLiteral("Connect:Bench")));
    // The server answers "Connect" with its name once it counts the client as
    // logged in; it drops a client not yet logged in when the next one comes.
    return WaitFor([&] { return received > 0; });
  }
};

struct Server {
  QTemporaryDir dir;
  std::unique_ptr<LiveServers::clsLiveServerCore> core;
  std::vector<std::unique_ptr<LinkClient>> residents;
  qint64 initDataBytes = 0;

  Server() {
    core = std::make_unique<LiveServers::clsLiveServerCore>(dir.path(), dir.filePath(QStringLiteral("s.ini")), 0);
    // Every client of the benchmark comes from this one computer.
    OrvikClient2::ListenerGuard::Limits limits;
    limits.pendingPerAddress = LiveServers::clsLiveServerCore::kMaxClients + 1;
    core->Guard().setLimits(limits);
    core->Start();
    // The store as a day of punches leaves it (the day file written as it would be).
    for (int i = 0; i < kStoredRecords; ++i) core->AddData(Record(i));
    initDataBytes = OrvikClient2::EmitLiveWireBuffer::Encode(QStringLiteral("InitData:") + core->AllData()).size();
    for (int i = 0; i < kResidentClients; ++i) {
      residents.push_back(std::make_unique<LinkClient>());
      residents.back()->LogIn(core->ListeningPort());
    }
    WaitFor([&] {
      for (const auto& client : residents)
        if (client->received < initDataBytes) return false;
      return true;
    });
  }
};

// Made at its first use and ended with the application, whose event loop its
// sockets need to the last.
Server& SharedServer() {
  static Server* server = [] {
    auto* made = new Server;
    qAddPostRoutine([] { delete server; });
    return made;
  }();
  return *server;
}

void BM_NewClientInitData(benchmark::State& state) {
  Server& server = SharedServer();
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    LinkClient client;
    if (!client.LogIn(server.core->ListeningPort()) ||
        !WaitFor([&] { return client.received >= server.initDataBytes; })) {
      state.SkipWithError("InitData did not arrive");
      return;
    }
    state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    client.socket.disconnectFromHost();
    WaitFor([&] { return server.core->ClientCount() == kResidentClients; });
  }
  state.counters["records"] = kStoredRecords;
  state.counters["bytes"] = static_cast<double>(server.initDataBytes);
}
BENCHMARK(BM_NewClientInitData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// 6000 punches (a minute at 100 a second) to ten logged-in clients.
void BM_BroadcastToTenClients(benchmark::State& state) {
  Server& server = SharedServer();
  LinkClient tenth;
  tenth.LogIn(server.core->ListeningPort());
  WaitFor([&] { return tenth.received >= server.initDataBytes; });

  // The reference: the same bytes written to one socket and flushed.
  QTcpServer sink;
  sink.listen(QHostAddress::LocalHost, 0);
  QTcpSocket writer;
  writer.connectToHost(QHostAddress::LocalHost, sink.serverPort());
  WaitFor([&] { return sink.hasPendingConnections(); });
  std::unique_ptr<QTcpSocket> accepted(sink.nextPendingConnection());
  QObject::connect(accepted.get(), &QTcpSocket::readyRead, [&] { accepted->readAll(); });

  int punch = kStoredRecords;
  qint64 broadcastNs = 0;
  qint64 referenceNs = 0;
  int broadcasts = 0;
  for (auto _ : state) {
    const QString record = Record(punch++);
    QElapsedTimer timer;
    timer.start();
    server.core->AddData(record);
    QCoreApplication::processEvents();  // the writes leave with the event loop
    broadcastNs += timer.nsecsElapsed();

    const QByteArray bytes = OrvikClient2::EmitLiveWireBuffer::Encode(QStringLiteral("NewData:") + record);
    timer.restart();
    writer.write(bytes);
    writer.flush();
    referenceNs += timer.nsecsElapsed();
    ++broadcasts;
    if (broadcasts % 100 == 0) QCoreApplication::processEvents();
  }
  state.counters["broadcast_ms"] = broadcastNs / 1e6 / broadcasts;
  state.counters["one_socket_ms"] = referenceNs / 1e6 / broadcasts;
  state.counters["ratio"] = static_cast<double>(broadcastNs) / static_cast<double>(referenceNs);
  tenth.socket.disconnectFromHost();
  WaitFor([&] { return server.core->ClientCount() == kResidentClients; });
}
BENCHMARK(BM_BroadcastToTenClients)->Iterations(6000)->Unit(benchmark::kMillisecond);

double ResidentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0) : 0;
}

qint64 DayLogBytes(const Server& server) {
  return QFileInfo(QDir(server.dir.path())
                       .filePath(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log")))
      .size();
}

// A client that sends "Connect|" as many times as the argument says (1: the
// reference, one plain login; 2000: 32 KB of them), then asks for the
// battery: how much the server's memory and its day log grow by until that
// answer has arrived (the server handles a client's messages in order).
void BM_ConnectFlood(benchmark::State& state) {
  Server& server = SharedServer();
  const int connects = static_cast<int>(state.range(0));
  QByteArray flood;
  for (int i = 0; i < connects; ++i) flood += OrvikClient2::EmitLiveWireBuffer::Encode(QStringLiteral("Connect"));
  flood += OrvikClient2::EmitLiveWireBuffer::Encode(QStringLiteral("RequestBatteryInfo:"));
  const QByteArray answer = OrvikClient2::EmitLiveWireBuffer::Encode(QStringLiteral("BatteryInfo:")).left(24);
  double rssGrowth = 0;
  double logGrowth = 0;
  double received = 0;
  for (auto _ : state) {
    const double rssBefore = ResidentMegabytes();
    const qint64 logBefore = DayLogBytes(server);
    QTcpSocket client;
    QByteArray got;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { got += client.readAll(); });
    client.connectToHost(QHostAddress::LocalHost, server.core->ListeningPort());
    if (!WaitFor([&] { return client.state() == QAbstractSocket::ConnectedState; })) {
      state.SkipWithError("no connection");
      return;
    }
    client.write(flood);
    if (!WaitFor([&] { return got.contains(answer); }, 120000)) {
      state.SkipWithError("no answer");
      return;
    }
    rssGrowth += ResidentMegabytes() - rssBefore;
    logGrowth += (DayLogBytes(server) - logBefore) / 1024.0;
    received += got.size() / 1024.0;
    client.disconnectFromHost();
    WaitFor([&] { return server.core->ClientCount() == kResidentClients; });
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["rss_growth_MB"] = rssGrowth / runs;
  state.counters["log_growth_KB"] = logGrowth / runs;
  state.counters["received_KB"] = received / runs;
}
BENCHMARK(BM_ConnectFlood)->Arg(1)->Arg(2000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
