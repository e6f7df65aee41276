// Changes relayed through a LAN tree on loopback in one process: a root, 20
// listening clients and one client below each of them. Every change starts at
// a leaf, climbs to the root and comes back down to all 41 nodes; the counters
// give the changes per second and the median and 99th-percentile time until
// every node holds a change. Each change is one journal record with its key,
// as a desk's flush sends it. With the argument 1 the root writes its journal
// to "Changes.dat" on disk and syncs the file before it relays each change;
// with 0 it keeps the journal in memory only.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/frmWinsock.h"
#include "platform/ScriptedPrompt.h"

namespace {

using OrvikClient2::clsFileData;
using OrvikClient2::clsFolderData;
using OrvikClient2::frmWinsock;
using OrvikClient2::OrvikEncodeType;

constexpr int kClients = 20;
constexpr int kChanges = 10000;
const QString kDataName = QStringLiteral("CHANGES");

struct Node {
  Node(const QString& name, bool isRoot) {
    folder.AddFile(kDataName, QString(), false, OrvikEncodeType::oecUnicode, false);
    form.setThisComputerName(name);
    form.setProtocolName(QStringLiteral("Orvik 2.0"));
    form.setFolderDataObject(&folder);
    form.setIsRootNode(isRoot);
    form.setIsAllowListen(true);
  }
  clsFolderData folder;
  frmWinsock form;
};

bool RunUntil(const std::function<bool()>& condition, qint64 limitMs = 60000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

bool Join(Node& child, Node& parent) {
  bool connected = false;
  QObject::connect(&child.form, &frmWinsock::Connected, &child.form, [&] { connected = true; });
  child.form.Connect(QStringLiteral("127.0.0.1"), parent.form.ListeningPort(), QString(),
                     QString());
  const bool ok = RunUntil([&] { return connected; });
  child.form.disconnect(&child.form);
  return ok;
}

// A runner edit as a desk's journal sends it: stamp, key, data class, command
// and fields, the change's number last.
QString Record(int id) {
  return QStringLiteral("2026/05/17 14:05:09,10BenchKey%1,MAIN,RUNNER_MEMO_EDIT,RUNNER_%2,%3")
      .arg(id, 5, 10, QLatin1Char('0'))
      .arg(id % 500)
      .arg(id);
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * (values.size() - 1))];
}

void BM_RelayFromLeaves(benchmark::State& state) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  std::vector<std::unique_ptr<Node>> nodes;
  nodes.push_back(std::make_unique<Node>(QStringLiteral("pcroot"), true));
  // In the build folder, on the machine's disk rather than a memory file system.
  QTemporaryDir journalFolder(QStringLiteral("relay-bench-XXXXXX"));
  if (state.range(0) == 1) {
    clsFileData* journal = nodes[0]->folder.FileData(kDataName);
    journal->setFileName(QStringLiteral("Changes.dat"));
    journal->setDefaultEncodeType(OrvikEncodeType::oecUnicode);
    journal->OpenFile(journalFolder.path(), false);
  }
  nodes[0]->form.StartListen(0);
  std::vector<Node*> leaves;
  for (int index = 1; index <= kClients; ++index) {
    auto& client =
        *nodes.emplace_back(std::make_unique<Node>(QStringLiteral("pc%1").arg(index), false));
    if (!Join(client, *nodes[0])) return state.SkipWithError("a client could not join");
    client.form.StartListen(0);
    auto& leaf =
        *nodes.emplace_back(std::make_unique<Node>(QStringLiteral("leaf%1").arg(index), false));
    if (!Join(leaf, client)) return state.SkipWithError("a leaf could not join");
    leaves.push_back(&leaf);
  }
  const int nodeCount = static_cast<int>(nodes.size());

  std::vector<qint64> sentAt(kChanges);
  std::vector<int> heldBy(kChanges);
  std::vector<double> latencyMs;
  QElapsedTimer clock;
  for (auto& node : nodes)
    QObject::connect(node->folder.FileData(kDataName), &clsFileData::GotAdditionalData, &node->form,
                     [&](const QStringList& lines) {
                       for (const QString& line : lines) {
                         const int id = line.section(u',', -1).toInt();
                         if (++heldBy[id] == nodeCount)
                           latencyMs.push_back((clock.nsecsElapsed() - sentAt[id]) / 1e6);
                       }
                     });
  QRandomGenerator random(2035);
  double seconds = 0;
  for (auto _ : state) {
    std::fill(heldBy.begin(), heldBy.end(), 0);
    latencyMs.clear();
    clock.start();
    for (int id = 0; id < kChanges; ++id) {
      sentAt[id] = clock.nsecsElapsed();
      leaves[random.bounded(kClients)]->form.AddSyncData(kDataName, Record(id), false);
      if (id % 100 == 99) QCoreApplication::processEvents();
    }
    if (!RunUntil([&] { return static_cast<int>(latencyMs.size()) == kChanges; }))
      return state.SkipWithError("not every change reached every node");
    seconds += clock.nsecsElapsed() / 1e9;
  }
  state.counters["records_per_s"] = kChanges * state.iterations() / seconds;
  state.counters["median_ms"] = Percentile(latencyMs, 0.5);
  state.counters["p99_ms"] = Percentile(latencyMs, 0.99);
  state.counters["nodes"] = nodeCount;
}

BENCHMARK(BM_RelayFromLeaves)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
