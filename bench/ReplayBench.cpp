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
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QStringTokenizer>

#include "bench/LargeEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/MainChangesReplay.h"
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
    journal.GotInitData();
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

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
