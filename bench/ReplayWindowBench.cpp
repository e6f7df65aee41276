// The change-log replay window on the large event's journal of 300,000 lines,
// sent over five hours of a race (about seventeen a second): the window reads
// the folder's "Changes.dat" into lines and lists the first step ("next": the
// first line and those within 5 seconds of it), as it does on connecting.
// Target: under 1 s. Beside it runs the reference, reading the same file into
// lines and nothing else.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QListWidget>

#include "bench/LargeEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "common/CbasGeneralFiles.h"
#include "launcher/frmReproduceMain.h"

namespace {

using namespace LargeEvent;

// 60 ms between lines from 9:00 on.
QString SentAt(int line) {
  return QDateTime(QDate(2026, 12, 17), QTime(9, 0))
      .addMSecs(qint64{line} * 60)
      .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QTemporaryDir& RaceJournalFolder() {
  static QTemporaryDir folder;
  static const bool written =
      (WriteJournal(QDir(folder.path()), [](int line) { return JournalRecord(line, SentAt(line)); }),
       true);
  (void)written;
  return folder;
}

void BM_ReplayWindowLoadsAndListsTheFirstStep(benchmark::State& state) {
  const QString folder = RaceJournalFolder().path();
  OrvikMenu2::frmReproduceMain window(QStringList{QStringLiteral("/n")}, nullptr);
  for (auto _ : state) window.LoadJournal(folder);
  state.counters["lines"] = window.Journal().LineCount();
  state.counters["listed_rows"] = window.findChild<QListWidget*>(QStringLiteral("lstMain"))->count();
}
BENCHMARK(BM_ReplayWindowLoadsAndListsTheFirstStep)->Unit(benchmark::kMillisecond);

void BM_ReadJournalIntoLines(benchmark::State& state) {
  const QString path = QDir(RaceJournalFolder().path()).filePath(kJournalFileName);
  qsizetype lines = 0;
  for (auto _ : state) lines = Common::CbasGeneral::ReadTextLines(path).value_or(QStringList()).size();
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReadJournalIntoLines)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
