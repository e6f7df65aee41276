// The operator window's side panel and message bar on the large event
// (20,000 competitors). The first benchmark opens the event folder with its
// 300,000-line journal as the root, once with the panel and the bar given
// the client system before the folder opens (so that they listen through
// the whole initial replay) and once without, in the same iterations:
// "ratio" is the time with them over the time without (target within 1.1).
// The second has a desk joined on loopback send a result change every 20 ms
// (50 a second); each batch the root replays is timed from a slot bound to
// the main data's refresh before the panel and the bar to one bound after
// them, so the time is that of their handlers alone: "median_ms" and
// "p99_ms" (target: the 99th percentile under 2 ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/frmWinsock.h"
#include "client/system/clsClientSystem.h"
#include "controls/resultviews/ctlSidePanel.h"
#include "controls/shell/ctlMessageLabel.h"

namespace {

using namespace OrvikClient2;
using namespace LargeEvent;

constexpr double kPanelBenchSecond = 1.0 / 86400.0;
constexpr int kBatches = 250;
constexpr int kSendIntervalMs = 20;

// The event and its journal, written once; each opening copies them.
const QTemporaryDir& PreparedEvent() {
  static QTemporaryDir folder;
  static const bool written = [] {
    const QDir dir(folder.path());
    WriteEvent(dir, kClubs);
    WriteJournal(dir, [](int line) { return JournalRecord(line); });
    return true;
  }();
  (void)written;
  return folder;
}

// The operator window's two listeners, handed the client system.
struct Listeners {
  explicit Listeners(clsClientSystem& client) {
    panel.setClientSystemObject(&client);
    bar.setClientSystemObject(&client);
  }
  OrvikClientCtrl2::ctlSidePanel panel;
  OrvikClientCtrl2::ctlMessageLabel bar;
};

// Seconds from asking the root to open the event until it is connected,
// the journal replayed; -1 when it did not open.
double OpenSeconds(bool listening) {
  BenchHome home;
  QTemporaryDir folder;
  const QDir from(PreparedEvent().path());
  for (const QString& name : from.entryList(QDir::Files))
    QFile::copy(from.filePath(name), QDir(folder.path()).filePath(name));
  clsClientSystem client;
  client.Init(nullptr, QStringLiteral("Main"), true, true, false, false, false, false, false,
              false);
  std::unique_ptr<Listeners> listeners;
  if (listening) listeners = std::make_unique<Listeners>(client);
  ConnectionWatch opened(client);
  QElapsedTimer timer;
  timer.start();
  client.Connect(folder.path());
  if (!opened.Wait()) return -1.0;
  return timer.nsecsElapsed() / 1e9;
}

void BM_InitialReplayWithPanelAndBar(benchmark::State& state) {
  PreparedEvent();
  double with = 0.0;
  double without = 0.0;
  for (auto _ : state) {
    const double plain = OpenSeconds(false);
    const double listened = OpenSeconds(true);
    if (plain < 0.0 || listened < 0.0) {
      state.SkipWithError("the event did not open");
      return;
    }
    without += plain;
    with += listened;
  }
  state.counters["without_s"] = without / static_cast<double>(state.iterations());
  state.counters["with_s"] = with / static_cast<double>(state.iterations());
  state.counters["ratio"] = with / without;
}
BENCHMARK(BM_InitialReplayWithPanelAndBar)->Unit(benchmark::kSecond)->Iterations(2);

void BM_RefreshBatchHandlersWhileADeskSends(benchmark::State& state) {
  RootNode root;
  if (!root.Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  const quint16 port = root.Listen();
  if (port == 0) {
    state.SkipWithError("the root does not listen");
    return;
  }
  clsClientSystem& hq = root.ClientSystem();

  clsMainData* main = hq.DataSystemObject()->MainDataObject();
  QElapsedTimer handlers;
  std::vector<double> batchMs;
  QObject::connect(main, &clsMainData::Refreshed, [&] { handlers.start(); });
  Listeners listeners(hq);
  QObject::connect(main, &clsMainData::Refreshed,
                   [&] { batchMs.push_back(handlers.nsecsElapsed() / 1e6); });

  clsClientSystem desk;
  desk.Init(nullptr, QStringLiteral("Main"), true, false, false, false, false, false, false, false);
  desk.NetworkSystemObject()->NetworkDataObject()->findChild<frmWinsock*>()->setThisComputerName(
      QStringLiteral("desk2"));
  ConnectionWatch joined(desk);
  desk.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
  if (!joined.Wait()) {
    state.SkipWithError("the desk did not join");
    return;
  }
  clsChangesData& journal = *desk.DataSystemObject()->ChangesDataObject();
  int sent = 0;
  QTimer sender;
  QObject::connect(&sender, &QTimer::timeout, [&] {
    ++sent;
    journal.AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(sent % kRunners + 1),
                              QStringLiteral("OK"), (1800 + sent) * kPanelBenchSecond, 0,
                              (39600 + sent) * kPanelBenchSecond, 0);
    journal.FlashStock();
  });
  for (auto _ : state) {
    batchMs.clear();
    sent = 0;
    sender.start(kSendIntervalMs);
    const QDeadlineTimer deadline(120000);
    while (static_cast<int>(batchMs.size()) < kBatches && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    sender.stop();
  }
  if (batchMs.empty()) {
    state.SkipWithError("no batch arrived");
    return;
  }
  std::sort(batchMs.begin(), batchMs.end());
  const auto at = [&](double share) {
    return batchMs[std::min(batchMs.size() - 1, static_cast<size_t>(share * batchMs.size()))];
  };
  state.counters["batches"] = static_cast<double>(batchMs.size());
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
}
BENCHMARK(BM_RefreshBatchHandlersWhileADeskSends)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
