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
// With the journal on disk its reference is the disk itself: one record
// appended to a file in the same folder and synced, a thousand times before
// the paced run and a thousand after it ("sync_median_ms", "sync_p99_ms",
// "sync_max_ms").
//
// In the field every node is a computer of its own; here every node runs in
// a thread of its own with its own event loop, and the machine's cores are
// shared among the 41 of them. The main thread only paces the leaves and
// waits.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "bench/QtBenchmarkMain.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/frmWinsock.h"
#include "platform/FileSync.h"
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

// A node made, used and destroyed in a thread of its own.
class NodeThread {
 public:
  NodeThread(const QString& name, bool isRoot,
             QThread::Priority priority = QThread::InheritPriority) {
    context_.moveToThread(&thread_);
    thread_.start(priority);
    Run([&] { node_ = std::make_unique<Node>(name, isRoot); });
  }
  ~NodeThread() {
    Run([&] {
      node_.reset();
      context_.moveToThread(QCoreApplication::instance()->thread());
    });
    thread_.quit();
    thread_.wait();
  }
  NodeThread(const NodeThread&) = delete;
  NodeThread& operator=(const NodeThread&) = delete;

  // Runs `work` in the node's thread and waits until it is done.
  void Run(const std::function<void()>& work) {
    QMetaObject::invokeMethod(&context_, work, Qt::BlockingQueuedConnection);
  }
  // Hands `work` to the node's thread without waiting.
  void Post(std::function<void()> work) {
    QMetaObject::invokeMethod(&context_, std::move(work), Qt::QueuedConnection);
  }
  // Only to be used in the node's thread (or through Run).
  Node& node() { return *node_; }

 private:
  QThread thread_;
  QObject context_;
  std::unique_ptr<Node> node_;
};

// Runs the main thread's event loop until `condition` holds; false when it
// did not within `limitMs`.
bool RunUntil(const std::function<bool()>& condition, qint64 limitMs = 60000) {
  QElapsedTimer elapsed;
  elapsed.start();
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (condition() || elapsed.elapsed() > limitMs) loop.quit();
  });
  check.start(1);
  if (!condition()) loop.exec();
  return condition();
}

bool Join(NodeThread& child, NodeThread& parent) {
  quint16 port = 0;
  parent.Run([&] { port = parent.node().form.ListeningPort(); });
  std::atomic<bool> connected = false;
  QMetaObject::Connection watch;
  child.Run([&] {
    watch = QObject::connect(&child.node().form, &frmWinsock::Connected, &child.node().form,
                             [&] { connected = true; });
    child.node().form.Connect(QStringLiteral("127.0.0.1"), port, QString(), QString());
  });
  const bool ok = RunUntil([&] { return connected.load(); });
  child.Run([&] { QObject::disconnect(watch); });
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
    auto& root =
        *tree->nodes.emplace_back(std::make_unique<NodeThread>(QStringLiteral("pcroot"), true));
    const QString journalFolder = tree->journalFolder_.path();
    root.Run([&] {
      if (journalOnDisk) {
        clsFileData* journal = root.node().folder.FileData(kDataName);
        journal->setFileName(QStringLiteral("Changes.dat"));
        journal->setDefaultEncodeType(OrvikEncodeType::oecUnicode);
        journal->OpenFile(journalFolder, false);
      }
      root.node().form.StartListen(0);
    });
    for (int index = 1; index <= kClients; ++index) {
      auto& client = *tree->nodes.emplace_back(
          std::make_unique<NodeThread>(QStringLiteral("pc%1").arg(index), false));
      if (!Join(client, root)) return nullptr;
      client.Run([&] { client.node().form.StartListen(0); });
      auto& leaf = *tree->nodes.emplace_back(
          std::make_unique<NodeThread>(QStringLiteral("leaf%1").arg(index), false));
      if (!Join(leaf, client)) return nullptr;
      tree->leaves.push_back(&leaf);
    }
    return tree;
  }

  QString JournalFolder() const { return journalFolder_.path(); }

  // A leaf makes change `id`, in its own thread.
  void SendFromLeaf(int leaf, int id) {
    NodeThread& sender = *leaves[leaf];
    sender.Post([&sender, id] { sender.node().form.AddSyncData(kDataName, Record(id), false); });
  }

  std::vector<std::unique_ptr<NodeThread>> nodes;
  std::vector<NodeThread*> leaves;

 private:
  RelayTree() = default;
  // In the build folder, on the machine's disk rather than a memory file system.
  QTemporaryDir journalFolder_{QStringLiteral("relay-bench-XXXXXX")};
};

// Times every change from when it left (or was due to leave) its leaf until
// the last node holds it. The nodes count in their own threads; the last one
// to receive a change stamps its arrival.
class ArrivalClock {
 public:
  ArrivalClock(RelayTree& tree, int changeCount)
      : tree_(tree),
        nodeCount_(static_cast<int>(tree.nodes.size())),
        sentAt_(changeCount),
        arrivedAt_(changeCount),
        heldBy_(std::make_unique<std::atomic<int>[]>(changeCount)) {
    for (auto& node : tree.nodes)
      node->Run([this, &node] {
        counting_.push_back(QObject::connect(node->node().folder.FileData(kDataName),
                                             &clsFileData::GotAdditionalData, &node->node().form,
                                             [this](const QStringList& lines) {
                                               for (const QString& line : lines) {
                                                 const int id = line.section(u',', -1).toInt();
                                                 if (heldBy_[id].fetch_add(1) + 1 == nodeCount_) {
                                                   arrivedAt_[id] = clock_.nsecsElapsed();
                                                   arrived_.fetch_add(1, std::memory_order_release);
                                                 }
                                               }
                                             }));
      });
  }
  ~ArrivalClock() {
    for (size_t index = 0; index < counting_.size(); ++index)
      tree_.nodes[index]->Run([&] { QObject::disconnect(counting_[index]); });
  }
  ArrivalClock(const ArrivalClock&) = delete;
  ArrivalClock& operator=(const ArrivalClock&) = delete;
  // Only while no change is on its way.
  void Start() {
    for (size_t id = 0; id < sentAt_.size(); ++id) heldBy_[id] = 0;
    arrived_ = 0;
    clock_.start();
  }
  qint64 Now() const { return clock_.nsecsElapsed(); }
  void Sent(int id, qint64 atNs) { sentAt_[id] = atNs; }
  bool AllArrived() const {
    return arrived_.load(std::memory_order_acquire) == static_cast<int>(sentAt_.size());
  }
  // Once all arrived.
  void Report(benchmark::State& state, double seconds) const {
    std::vector<double> latencyMs(sentAt_.size());
    for (size_t id = 0; id < sentAt_.size(); ++id)
      latencyMs[id] = (arrivedAt_[id] - sentAt_[id]) / 1e6;
    state.counters["records_per_s"] = static_cast<double>(latencyMs.size()) / seconds;
    state.counters["median_ms"] = Percentile(latencyMs, 0.5);
    state.counters["p99_ms"] = Percentile(latencyMs, 0.99);
    state.counters["max_ms"] = Percentile(latencyMs, 1.0);
    state.counters["nodes"] = nodeCount_;
  }

 private:
  RelayTree& tree_;
  std::vector<QMetaObject::Connection> counting_;  // one per node, in the tree's order
  const int nodeCount_;
  QElapsedTimer clock_;
  std::vector<qint64> sentAt_;
  std::vector<qint64> arrivedAt_;
  std::unique_ptr<std::atomic<int>[]> heldBy_;
  std::atomic<int> arrived_ = 0;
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
      tree->SendFromLeaf(random.bounded(kClients), id);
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

// Appends a journal record to a file of `folder` and syncs it, `count`
// times; the milliseconds each sync took.
std::vector<double> SyncAloneMs(const QString& folder, int count) {
  QFile file(QDir(folder).filePath(QStringLiteral("SyncAlone.dat")));
  std::vector<double> ms;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return ms;
  const QString line = Record(0) + QStringLiteral("\r\n");
  const QByteArray bytes(reinterpret_cast<const char*>(line.utf16()), line.size() * 2);
  QElapsedTimer timer;
  for (int k = 0; k < count; ++k) {
    file.write(bytes);
    file.flush();
    timer.start();
    Platform::SyncFileData(file);
    ms.push_back(timer.nsecsElapsed() / 1e6);
  }
  file.remove();
  return ms;
}

constexpr int kPacedRate = 5000;
constexpr int kPacedSeconds = 10;

void BM_RelayPacedFromLeaves(benchmark::State& state) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  const bool journalOnDisk = state.range(0) == 1;
  const auto tree = RelayTree::Build(journalOnDisk);
  if (!tree) return state.SkipWithError("a node could not join");
  constexpr int kSyncsAlone = 1000;
  std::vector<double> syncMs;
  if (journalOnDisk) syncMs = SyncAloneMs(tree->JournalFolder(), kSyncsAlone);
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
        tree->SendFromLeaf(random.bounded(kClients), next);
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
  if (journalOnDisk) {
    const std::vector<double> after = SyncAloneMs(tree->JournalFolder(), kSyncsAlone);
    syncMs.insert(syncMs.end(), after.begin(), after.end());
    state.counters["sync_median_ms"] = Percentile(syncMs, 0.5);
    state.counters["sync_p99_ms"] = Percentile(syncMs, 0.99);
    // One stall of the disk holds every record that arrives meanwhile.
    state.counters["sync_max_ms"] = Percentile(syncMs, 1.0);
  }
}

BENCHMARK(BM_RelayPacedFromLeaves)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Four desks join a root whose journal holds `state.range(0)` records while
// one desk already joined makes a change every 2 ms; each change is timed
// until a second joined desk holds it. The reference is the same pace for
// a second just before, with nobody joining. Goal: the p99 while the desks
// join stays within 20 ms.
//
// The joining desks run at idle priority. Each takes in its load as fast as
// it can, so four of them keep every core of a small machine busy, and each
// thread on the change's way (pacer, sender, root, receiver) would wait its
// turn for a core behind them, a slice at a time. In the field the desks are
// computers of their own; at idle priority they take only the time the
// relay leaves, as they would there, and "join_s" still shows how fast their
// loads arrive.
constexpr int kJoiningDesks = 4;
constexpr qint64 kJoinGapNs = 2000000;

// The changes one desk makes and the other receives, timed in the main thread's clock.
class PacedChanges {
 public:
  PacedChanges(NodeThread& sender, NodeThread& receiver) : sender_(sender), receiver_(receiver) {
    clock_.start();
    receiver.Run([this] {
      watch_ = QObject::connect(receiver_.node().folder.FileData(kDataName),
                                &clsFileData::GotAdditionalData, &receiver_.node().form,
                                [this](const QStringList& lines) {
                                  const qint64 now = clock_.nsecsElapsed();
                                  for (const QString& line : lines) {
                                    const int id = line.section(u',', -1).toInt();
                                    if (id >= kFirstId) arrivedAt_[id - kFirstId] = now;
                                  }
                                });
    });
  }
  ~PacedChanges() {
    receiver_.Run([this] { QObject::disconnect(watch_); });
  }
  PacedChanges(const PacedChanges&) = delete;
  PacedChanges& operator=(const PacedChanges&) = delete;

  // Makes the changes that fell due until `done` holds and at least
  // `minimumMs` passed, then waits for the last to arrive; the 99th
  // percentile and the largest time, in ms, of this run's changes.
  std::pair<double, double> Run(const std::function<bool()>& done, qint64 minimumMs) {
    const int first = next_;
    const qint64 start = clock_.nsecsElapsed();
    QTimer pacer;
    pacer.setTimerType(Qt::PreciseTimer);
    pacer.setInterval(1);
    bool stopped = false;
    QObject::connect(&pacer, &QTimer::timeout, [&] {
      const qint64 now = clock_.nsecsElapsed();
      for (; next_ < kMaxChanges && start + (next_ - first) * kJoinGapNs <= now; ++next_) {
        const int id = next_ + kFirstId;
        sentAt_[next_] = start + (next_ - first) * kJoinGapNs;
        sender_.Post([this, id] { sender_.node().form.AddSyncData(kDataName, Record(id), false); });
      }
      if ((now - start) / 1000000 >= minimumMs && done()) {
        pacer.stop();
        stopped = true;
      }
    });
    pacer.start();
    RunUntil([&] { return stopped || next_ == kMaxChanges; }, 600000);
    const int last = next_;
    RunUntil([&] { return arrivedAt_[last - 1].load() > 0; }, 60000);
    std::vector<double> latencyMs;
    for (int index = first; index < last; ++index)
      latencyMs.push_back(arrivedAt_[index] > 0 ? (arrivedAt_[index] - sentAt_[index]) / 1e6 : 60000.0);
    return {Percentile(latencyMs, 0.99), Percentile(latencyMs, 1.0)};
  }

 private:
  static constexpr int kFirstId = 10000000;
  static constexpr int kMaxChanges = 300000;
  NodeThread& sender_;
  NodeThread& receiver_;
  QMetaObject::Connection watch_;
  QElapsedTimer clock_;
  int next_ = 0;
  std::vector<qint64> sentAt_ = std::vector<qint64>(kMaxChanges);
  std::unique_ptr<std::atomic<qint64>[]> arrivedAt_ = std::make_unique<std::atomic<qint64>[]>(kMaxChanges);
};

void BM_RelayWhileDesksJoin(benchmark::State& state) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  const int records = static_cast<int>(state.range(0));
  NodeThread root(QStringLiteral("pcroot"), true);
  root.Run([&] {
    QStringList journal;
    journal.reserve(records);
    for (int id = 0; id < records; ++id) journal << Record(id);
    root.node().folder.SetJoinedData(kDataName, journal.join(QStringLiteral("/ov2ld/")));
    root.node().form.StartListen(0);
  });
  NodeThread sender(QStringLiteral("sender"), false);
  NodeThread receiver(QStringLiteral("receiver"), false);
  if (!Join(sender, root) || !Join(receiver, root)) return state.SkipWithError("a desk could not join");
  PacedChanges changes(sender, receiver);
  for (auto _ : state) {
    const auto [referenceP99, referenceMax] = changes.Run([] { return true; }, 1000);
    std::atomic<int> joined = 0;  // before the desks, which count into it
    std::vector<std::unique_ptr<NodeThread>> desks;
    quint16 port = 0;
    root.Run([&] { port = root.node().form.ListeningPort(); });
    QElapsedTimer joining;
    joining.start();
    for (int index = 0; index < kJoiningDesks; ++index) {
      NodeThread& desk = *desks.emplace_back(
          std::make_unique<NodeThread>(QStringLiteral("desk%1").arg(index), false,
                                       QThread::IdlePriority));
      desk.Run([&] {
        QObject::connect(&desk.node().form, &frmWinsock::Connected, &desk.node().form,
                         [&] { joined.fetch_add(1); });
        desk.node().form.Connect(QStringLiteral("127.0.0.1"), port, QString(), QString());
      });
    }
    const auto [joinP99, joinMax] = changes.Run([&] { return joined.load() == kJoiningDesks; }, 0);
    if (joined.load() != kJoiningDesks) return state.SkipWithError("a desk did not finish its load");
    state.counters["join_s"] = joining.elapsed() / 1e3;
    state.counters["p99_ms"] = joinP99;
    state.counters["max_ms"] = joinMax;
    state.counters["reference_p99_ms"] = referenceP99;
    state.counters["reference_max_ms"] = referenceMax;
    state.counters["goal_p99_ms"] = 20;
  }
  state.counters["records"] = records;
}

BENCHMARK(BM_RelayWhileDesksJoin)
    ->Arg(100000)
    ->Arg(400000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
