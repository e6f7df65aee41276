// The start-list replacement on the large event: a file of its 20,000
// competitors, a tenth of them with a memo that changes at every run, read,
// checked, compared and stocked, then sent in one flush; and the export of
// the event's start list. Target: under 2 s each. The reference reads the
// same file into lines only.
// Counter: the rows of the file.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/basTableFile.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "controls/setup/clsStartListReplace.h"

namespace {

using namespace OrvikClientCtrl2;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

OrvikClient2::clsDataSystem& Data() {
  return *Node().ClientSystem().DataSystemObject();
}

// The event's own list with a memo column, every tenth row's memo `memo`.
class ReplacementFile {
 public:
  ReplacementFile() {
    clsStartListReplace::ExportFile(*Data().MainDataObject(), exported_);
    QFile file(exported_);
    file.open(QIODevice::ReadOnly);
    rows_ =
        QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  const QString& Path() const { return path_; }
  qsizetype Rows() const { return rows_.size() - 1; }
  void Write(const QString& memo) const {
    QStringList lines{rows_.first() + QStringLiteral(",Memo")};
    for (qsizetype k = 1; k < rows_.size(); ++k)
      lines << rows_[k] + QLatin1Char(',') + (k % 10 == 0 ? memo : QString());
    QFile file(path_);
    file.open(QIODevice::WriteOnly);
    file.write(lines.join(QStringLiteral("\r\n")).toLocal8Bit() + "\r\n");
  }

 private:
  QTemporaryDir dir_;
  QString exported_ = dir_.filePath(QStringLiteral("export.csv"));
  QString path_ = dir_.filePath(QStringLiteral("replace.csv"));
  QStringList rows_;
};

ReplacementFile& File() {
  static ReplacementFile file;
  return file;
}

// One replacement into `changes`, the file written anew outside the timing.
bool ReplaceOnce(benchmark::State& state, OrvikClient2::clsChangesData& changes, int run) {
  state.PauseTiming();
  File().Write(QStringLiteral("m%1").arg(run));
  state.ResumeTiming();
  clsStartListReplace replacement(*Data().MainDataObject());
  if (replacement.ReadFile(File().Path()) != clsStartListReplace::Reading::Ready) {
    state.SkipWithError("the file did not read");
    return false;
  }
  replacement.StockChanges(changes);
  changes.FlashStock();
  return true;
}

// What the window does until its records leave: the flush goes to a
// journal of its own, whose records wait for their echo as a desk's do.
void BM_ReplaceStartList(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  int run = 0;
  for (auto _ : state) {
    OrvikClient2::clsChangesData changes;
    if (!ReplaceOnce(state, changes, ++run)) return;
  }
  state.counters["rows"] = static_cast<double>(File().Rows());
}
BENCHMARK(BM_ReplaceStartList)->Unit(benchmark::kMillisecond);

// The same on the root, whose flush replays the records at once and takes
// each off its wait list as it comes back.
void BM_ReplaceStartListThroughTheRoot(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  int run = 1000;
  for (auto _ : state)
    if (!ReplaceOnce(state, *Data().ChangesDataObject(), ++run)) return;
  state.counters["rows"] = static_cast<double>(File().Rows());
}
BENCHMARK(BM_ReplaceStartListThroughTheRoot)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reference: the same file into lines.
void BM_ReadFileLines(benchmark::State& state) {
  File().Write(QStringLiteral("m"));
  for (auto _ : state)
    benchmark::DoNotOptimize(OrvikClient2::basTableFile::ReadTableFile(File().Path()));
  state.counters["rows"] = static_cast<double>(File().Rows());
}
BENCHMARK(BM_ReadFileLines)->Unit(benchmark::kMillisecond);

void BM_ExportStartList(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Startlist.csv"));
  for (auto _ : state) clsStartListReplace::ExportFile(*Data().MainDataObject(), path);
  state.counters["rows"] = static_cast<double>(Data().MainDataObject()->RunnerDataTable()->Count());
}
BENCHMARK(BM_ExportStartList)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
