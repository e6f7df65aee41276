// One batch of 5,000 start card records replayed on a root node of the large
// event of 20,000 competitors while a start check window is open on it: the
// batch comes back, the list grows and the window compares once. The plain
// reference is the same batch replayed with no window open, in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "controls/cardreader/frmEmitStartCheck.h"

namespace {

constexpr int kBatch = 5000;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

OrvikClient2::clsCardData& Cards(OrvikClient2::clsClientSystem& client) {
  return *dynamic_cast<OrvikClient2::clsCardData*>(
      client.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
}

// Stocks and flushes the records, then waits until the list shows `count`.
bool Replay(OrvikClient2::clsClientSystem& client, const std::function<void()>& stock, int count) {
  stock();
  client.DataSystemObject()->ChangesDataObject()->FlashStock();
  const QDeadlineTimer deadline(60000);
  while (Cards(client).StartCardNumberList()->Count() != count && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return Cards(client).StartCardNumberList()->Count() == count;
}

qint64 TimedBatch(OrvikClient2::clsClientSystem& client, int first) {
  auto& journal = *client.DataSystemObject()->ChangesDataObject();
  Replay(client, [&] { journal.AddDeleteAllStartCard(); }, 0);
  QElapsedTimer timer;
  timer.start();
  Replay(client, [&] {
    for (int n = 0; n < kBatch; ++n) journal.AddGotStartCard(1000001 + (first + n) % 20000);
  }, kBatch);
  return timer.nsecsElapsed();
}

void BM_StartCardBatchWithWindowOpen(benchmark::State& state) {
  LargeEvent::RootNode& node = Node();
  if (!node.Connected()) {
    state.SkipWithError("the root node did not open");
    return;
  }
  OrvikClient2::clsClientSystem& client = node.ClientSystem();
  qint64 windowNs = 0;
  qint64 referenceNs = 0;
  int comparisons = 0;
  int round = 0;
  for (auto _ : state) {
    referenceNs += TimedBatch(client, round * 7);
    auto* window = new OrvikClientCtrl2::frmEmitStartCheck();
    window->DataSet(&client);
    const int before = window->ComparisonCount();
    windowNs += TimedBatch(client, round * 7 + 3);
    // The delete-all and the batch: one comparison each.
    comparisons = window->ComparisonCount() - before;
    delete window;
    ++round;
  }
  const double iterations = static_cast<double>(state.iterations());
  const double ms = windowNs / 1e6 / iterations;
  const double referenceMs = referenceNs / 1e6 / iterations;
  state.counters["ms"] = ms;
  state.counters["reference_ms"] = referenceMs;
  state.counters["ratio"] = referenceMs > 0 ? ms / referenceMs : 0;
  state.counters["comparisons_per_two_batches"] = comparisons;
}
BENCHMARK(BM_StartCardBatchWithWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
