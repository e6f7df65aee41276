// Changes relayed through a LAN tree on loopback in one process: a root, 20
// listening clients and one client below each of them. Every change starts at
// a leaf, climbs to the root and comes back down to all 41 nodes; the counters
// give the changes per second and the median and 99th-percentile time until
// every node holds a change. Each change is one journal record with its key,
// as a desk's flush sends it. With the argument 1 the root writes its journal
// to "Changes.dat" on disk and syncs the file before it relays each change;
// with 0 it keeps the journal in memory only.
//
// The burst sends 10,000 changes as fast as the leaves can; the paced run
// sends 5,000 a second from random leaves for 10 s, each counted from the
// moment it was due, so a sender that falls behind shows in the figures.
//
// Unlike the field, where every node is a computer of its own, all 41 nodes
// here share this one thread: every change costs the receives, stores and
// sends of all of them in turn, and each node's growing copy of the data
// (kept to serve the initial data of its clients) takes fresh memory, whose
// first touch is costly on a virtual machine. The nodes cannot simply move to
// threads of their own: the real clock keeps one table of timers for the
// whole process, unguarded, and every socket form starts timers in it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "bench/QtBenchmarkMain.h"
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
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * (values.size() - 1))];
}

// The 41 nodes joined into their tree: the root first, then each client with
// its leaf below it.
class RelayTree {
 public:
  // Empty when a node could not join.
  static std::unique_ptr<RelayTree> Build(bool journalOnDisk) {
    auto tree = std::unique_ptr<RelayTree>(new RelayTree);
    auto& root = *tree->nodes.emplace_back(std::make_unique<Node>(QStringLiteral("pcroot"), true));
    if (journalOnDisk) {
      clsFileData* journal = root.folder.FileData(kDataName);
      journal->setFileName(QStringLiteral("Changes.dat"));
      journal->setDefaultEncodeType(OrvikEncodeType::oecUnicode);
      journal->OpenFile(tree->journalFolder_.path(), false);
    }
    root.form.StartListen(0);
    for (int index = 1; index <= kClients; ++index) {
      auto& client = *tree->nodes.emplace_back(
          std::make_unique<Node>(QStringLiteral("pc%1").arg(index), false));
      if (!Join(client, root)) return nullptr;
      client.form.StartListen(0);
      auto& leaf = *tree->nodes.emplace_back(
          std::make_unique<Node>(QStringLiteral("leaf%1").arg(index), false));
      if (!Join(leaf, client)) return nullptr;
      tree->leaves.push_back(&leaf);
    }
    return tree;
  }

  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<Node*> leaves;

 private:
  RelayTree() = default;
  // In the build folder, on the machine's disk rather than a memory file system.
  QTemporaryDir journalFolder_{QStringLiteral("relay-bench-XXXXXX")};
};

// Times every change from when it left (or was due to leave) its leaf until
// the last node holds it.
class ArrivalClock {
 public:
  ArrivalClock(RelayTree& tree, int changeCount)
      : nodeCount_(static_cast<int>(tree.nodes.size())),
        sentAt_(changeCount),
        heldBy_(changeCount) {
    for (auto& node : tree.nodes)
      QObject::connect(node->folder.FileData(kDataName), &clsFileData::GotAdditionalData,
                       &node->form, [this](const QStringList& lines) {
                         for (const QString& line : lines) {
                           const int id = line.section(u',', -1).toInt();
                           if (++heldBy_[id] == nodeCount_)
                             latencyMs_.push_back((clock_.nsecsElapsed() - sentAt_[id]) / 1e6);
                         }
                       });
  }
  void Start() {
    std::fill(heldBy_.begin(), heldBy_.end(), 0);
    latencyMs_.clear();
    clock_.start();
  }
  qint64 Now() const { return clock_.nsecsElapsed(); }
  void Sent(int id, qint64 atNs) { sentAt_[id] = atNs; }
  bool AllArrived() const { return latencyMs_.size() == sentAt_.size(); }
  void Report(benchmark::State& state, double seconds) const {
    state.counters["records_per_s"] = static_cast<double>(latencyMs_.size()) / seconds;
    state.counters["median_ms"] = Percentile(latencyMs_, 0.5);
    state.counters["p99_ms"] = Percentile(latencyMs_, 0.99);
    state.counters["max_ms"] = Percentile(latencyMs_, 1.0);
    state.counters["nodes"] = nodeCount_;
  }

 private:
  int nodeCount_;
  QElapsedTimer clock_;
  std::vector<qint64> sentAt_;
  std::vector<int> heldBy_;
  std::vector<double> latencyMs_;
};

void BM_RelayFromLeaves(benchmark::State& state) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  const auto tree = RelayTree::Build(state.range(0) == 1);
  if (!tree) return state.SkipWithError("a node could not join");
  ArrivalClock arrivals(*tree, kChanges);
  QRandomGenerator random(2035);
  double seconds = 0;
  for (auto _ : state) {
    arrivals.Start();
    for (int id = 0; id < kChanges; ++id) {
      arrivals.Sent(id, arrivals.Now());
      tree->leaves[random.bounded(kClients)]->form.AddSyncData(kDataName, Record(id), false);
      if (id % 100 == 99) QCoreApplication::processEvents();
    }
    if (!RunUntil([&] { return arrivals.AllArrived(); }))
      return state.SkipWithError("not every change reached every node");
    seconds += arrivals.Now() / 1e9;
  }
  arrivals.Report(state, seconds);
}

BENCHMARK(BM_RelayFromLeaves)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

constexpr int kPacedRate = 5000;
constexpr int kPacedSeconds = 10;

void BM_RelayPacedFromLeaves(benchmark::State& state) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  const auto tree = RelayTree::Build(state.range(0) == 1);
  if (!tree) return state.SkipWithError("a node could not join");
  constexpr int kTotal = kPacedRate * kPacedSeconds;
  constexpr qint64 kGapNs = 1000000000LL / kPacedRate;
  ArrivalClock arrivals(*tree, kTotal);
  QRandomGenerator random(2035);
  double seconds = 0;
  for (auto _ : state) {
    int next = 0;
    // Every millisecond the leaves make the changes that have fallen due.
    QTimer pacer;
    pacer.setTimerType(Qt::PreciseTimer);
    pacer.setInterval(1);
    QObject::connect(&pacer, &QTimer::timeout, [&] {
      for (const qint64 now = arrivals.Now(); next < kTotal && next * kGapNs <= now; ++next) {
        arrivals.Sent(next, next * kGapNs);
        tree->leaves[random.bounded(kClients)]->form.AddSyncData(kDataName, Record(next), false);
      }
      if (next == kTotal) pacer.stop();
    });
    arrivals.Start();
    pacer.start();
    // A tree that falls behind the pace still drains its backlog in time to
    // report how far behind it fell.
    if (!RunUntil([&] { return next == kTotal && arrivals.AllArrived(); },
                  (kPacedSeconds + 170) * 1000LL))
      return state.SkipWithError("not every change reached every node");
    seconds += arrivals.Now() / 1e9;
  }
  arrivals.Report(state, seconds);
}

BENCHMARK(BM_RelayPacedFromLeaves)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
