// Replay of the change journal into the main data of a large event (20,000
// competitors). The initial replay reads a 300,000-line journal of timing and
// field records from "Changes.dat" as the root opens it and replays it through
// the journal into the main data ("lines_per_s", and the process's peak memory
// "peak_kB" from VmHWM). Beside it, in the same iterations, runs its floor:
// reading the same file and splitting every line into fields (each its own
// text), nothing applied ("floor_lines_per_s"); "ratio_to_floor" is the
// replay's time over the floor's. The last benchmark is one more live batch of
// a single read card, replayed and then refreshed, as every node does for each
// card read during the race.
//
// A load that marks most runners suspicious, as a wrong course file at a
// large event does: 100,000 competitors, each named by one record of the
// journal in an order of its own, nine in ten given the result "?" (which
// lists them among the suspicious) and the others a mispunch, in CPU time of
// the thread from the first record to the refresh after the last. Beside it
// in the same iterations, the same load with a mispunch for every one,
// nobody suspicious ("reference_ms"). Target: within 1.25 times of it
// ("ratio").
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QStringTokenizer>
#include <memory>
#include <vector>

#include "bench/LargeEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/RatioReport.h"
#include "bench/ThreadCpuTime.h"
#include "client/data/MainChangesReplay.h"
#include "client/journal/ChangesRecordFields.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"
#include "common/CclsSplit.h"

namespace {

using namespace OrvikClient2;
using namespace LargeEvent;

std::vector<Common::CclsSplit> Journal() {
  std::vector<Common::CclsSplit> lines(kJournalLines);
  for (int i = 0; i < kJournalLines; ++i)
    lines[i].setExpression(QStringLiteral(","), JournalRecord(i));
  return lines;
}

// The journal file, every record sent at the same moment.
QTemporaryDir& JournalFolder() {
  static QTemporaryDir folder;
  static const bool written =
      (WriteJournal(QDir(folder.path()), [](int line) { return JournalRecord(line); }), true);
  (void)written;
  return folder;
}

// The floor: the file read, decoded, cut into lines and every line into its
// fields; nothing applied. Gives the nanoseconds taken.
qint64 ReadAndSplitNs(const QString& path) {
  QElapsedTimer timer;
  timer.start();
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  const QString text = QStringDecoder(QStringDecoder::Utf16LE)(QByteArrayView(bytes).sliced(2));
  qsizetype fieldCount = 0;
  for (const QStringView line : QStringTokenizer(text, u"\r\n", Qt::SkipEmptyParts))
    fieldCount += line.toString().split(u',').size();
  benchmark::DoNotOptimize(fieldCount);
  return timer.nsecsElapsed();
}

// A node's initial replay of the journal file into a freshly loaded event:
// the file read as the root opens its folder, every line replayed by the
// journal, then the one refresh after the replay.
void BM_InitialReplay(benchmark::State& state) {
  const QString folder = JournalFolder().path();
  qint64 replayNs = 0;
  qint64 floorNs = 0;
  qint64 openNs = 0;
  qint64 gotNs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto event = std::make_unique<LoadedEvent>(QDir(EventFolder().path()));
    MainChangesReplay replay;
    event->main.SetRecordApplier(&replay);
    clsFileData file;
    file.setDataName(QStringLiteral("CHANGES"));
    file.setFileName(kJournalFileName);
    file.setIsLoad(true);
    clsSyncData channel;
    channel.SetFileDataObject(&file);
    clsChangesData journal;
    journal.SetMainDataObject(&event->main);
    journal.SetSyncDataObject(&channel);
    floorNs += ReadAndSplitNs(QDir(folder).filePath(kJournalFileName));
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    file.OpenFile(folder, true);
    openNs += timer.nsecsElapsed();
    journal.GotInitData();
    gotNs += timer.nsecsElapsed();
    journal.CheckRefreshEvent(true);
    journal.ClearFlag();
    replayNs += timer.nsecsElapsed();
    state.PauseTiming();
    event.reset();
    state.ResumeTiming();
  }
  const double lines = static_cast<double>(kJournalLines) * state.iterations();
  state.counters["lines_per_s"] = lines / (replayNs / 1e9);
  state.counters["floor_lines_per_s"] = lines / (floorNs / 1e9);
  state.counters["ratio_to_floor"] = static_cast<double>(replayNs) / floorNs;
  state.counters["open_ms"] = openNs / 1e6 / state.iterations();
  state.counters["apply_ms"] = (gotNs - openNs) / 1e6 / state.iterations();
  state.counters["refresh_ms"] = (replayNs - gotNs) / 1e6 / state.iterations();
  state.counters["floor_ms"] = floorNs / 1e6 / state.iterations();
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_InitialReplay)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OneCardBatch(benchmark::State& state) {
  LoadedEvent event{QDir(EventFolder().path())};
  MainChangesReplay replay;
  for (const auto& line : Journal()) replay.Apply(event.main, line, true);
  event.main.CheckRefreshEvent(true);
  event.main.ClearFlag();
  int card = 0;
  for (auto _ : state) {
    Common::CclsSplit line;
    line.setExpression(QStringLiteral(","), JournalRecord(3 * (++card % 10000)));
    replay.Apply(event.main, line, false);
    event.main.CheckRefreshEvent(false);
    event.main.ClearFlag();
  }
}
BENCHMARK(BM_OneCardBatch)->Unit(benchmark::kMicrosecond);

constexpr int kSuspiciousLoadRunners = 100000;
constexpr double kSuspiciousLoadTargetRatio = 1.25;

QTemporaryDir& SuspiciousLoadFolder() {
  static QTemporaryDir folder;
  static const bool written = (WriteEvent(QDir(folder.path()), kClubs, kSuspiciousLoadRunners), true);
  (void)written;
  return folder;
}

// Every competitor's result once, in the order of a step through them all: a
// mispunch, or with `indefinite` for nine in ten of them "?".
std::vector<Common::CclsSplit> ResultJournal(bool indefinite) {
  using ChangesRecordFields::Time;
  std::vector<Common::CclsSplit> lines(kSuspiciousLoadRunners);
  for (int i = 0; i < kSuspiciousLoadRunners; ++i) {
    const int runner = static_cast<int>(static_cast<qint64>(i) * 7919 % kSuspiciousLoadRunners) + 1;
    const QString result = indefinite && i % 10 != 0 ? QStringLiteral("?") : QStringLiteral("MP");
    lines[i].setExpression(QStringLiteral(","),
                           QStringLiteral("2026/12/17 09:05:03,K%1,MAIN,COMPULSORY_RESULT_EDIT,RUNNER_%2,%3,%4,0,%4,0,%5,0")
                               .arg(i)
                               .arg(runner)
                               .arg(result, Time(-1.0), Time(0.0)));
  }
  return lines;
}

struct JournalLoad {
  double seconds;
  int suspicious;
};

// The journal replayed into a freshly loaded event, as a node loads it.
JournalLoad LoadJournal(const std::vector<Common::CclsSplit>& journal) {
  auto event = std::make_unique<LoadedEvent>(QDir(SuspiciousLoadFolder().path()));
  MainChangesReplay replay;
  const double seconds = BenchTime::CpuSecondsOf([&] {
    for (const auto& line : journal) replay.Apply(event->main, line, true);
    event->main.CheckRefreshEvent(true);
    event->main.ClearFlag();
  });
  return {seconds, event->main.SuspiciousRunnerTable()->Count()};
}

void BM_LoadMarkingMostSuspicious(benchmark::State& state) {
  const std::vector<Common::CclsSplit> marking = ResultJournal(true);
  const std::vector<Common::CclsSplit> plain = ResultJournal(false);
  double markingSeconds = 0;
  double plainSeconds = 0;
  JournalLoad marked{};
  JournalLoad unmarked{};
  for (auto _ : state) {
    marked = LoadJournal(marking);
    unmarked = LoadJournal(plain);
    markingSeconds += marked.seconds;
    plainSeconds += unmarked.seconds;
  }
  BenchSupport::ReportRatio(state, "load_ms", 1000 * markingSeconds,
                            1000 * plainSeconds / static_cast<double>(state.iterations()));
  state.counters["runners"] = kSuspiciousLoadRunners;
  state.counters["suspicious"] = marked.suspicious;
  state.counters["reference_suspicious"] = unmarked.suspicious;
  state.counters["target_ratio"] = kSuspiciousLoadTargetRatio;
}
BENCHMARK(BM_LoadMarkingMostSuspicious)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
