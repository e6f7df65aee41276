// The change-log transfer window on a large event's journal (300,000 lines):
// the window collects the journal as the network hands it over on joining,
// then exports every line to a transfer file ("ms", target under 1 s). Beside
// it, in the same iterations, runs its reference: reading the exported file
// into lines ("read_lines_ms"); "ratio_to_read" is the window's time over the
// reading's.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include "bench/LargeEvent.h"
#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/system/ClientSystemWindows.h"
#include "common/CbasGeneralFiles.h"
#include "launcher/frmTransmitterMain.h"
#include "platform/ScriptedPrompt.h"

namespace {

using namespace LargeEvent;

// The first-run set-up is no part of the measure.
class NoSetupWindows : public OrvikClient2::ClientSystemWindows {
 public:
  NoSetupWindows() { SetCurrent(this); }
  ~NoSetupWindows() override { SetCurrent(nullptr); }
  void ShowSetupWindow(QWidget*, const QString&) override {}
};

void BM_CollectAndExport(benchmark::State& state) {
  BenchHome home;
  NoSetupWindows windows;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  QStringList journal;
  journal.reserve(kJournalLines);
  for (int line = 0; line < kJournalLines; ++line) journal << JournalRecord(line);
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("Changes_1-300000.dat"));
  OrvikMenu2::frmTransmitterMain window({QStringLiteral("/n")});
  window.ShowAndInit();
  // The network hands the journal to the window through this data.
  OrvikClient2::clsSyncData* changes =
      window.ClientSystemObject()->NetworkSystemObject()->SyncDataObject(QStringLiteral("CHANGES"));
  auto* exportAll = window.findChild<QPushButton*>(QStringLiteral("cmdExportAll"));
  qint64 windowNs = 0;
  qint64 readNs = 0;
  for (auto _ : state) {
    prompt.QueueFiles({path});
    QElapsedTimer timer;
    timer.start();
    emit changes->GotInitData(journal);
    exportAll->click();
    windowNs += timer.nsecsElapsed();
    state.PauseTiming();
    if (window.LastExportNumber() != kJournalLines) {
      state.SkipWithError("the export failed");
      break;
    }
    timer.restart();
    const std::optional<QStringList> lines = Common::CbasGeneral::ReadTextLines(path);
    readNs += timer.nsecsElapsed();
    benchmark::DoNotOptimize(lines);
    state.ResumeTiming();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ms"] = windowNs / 1e6 / iterations;
  state.counters["read_lines_ms"] = readNs / 1e6 / iterations;
  state.counters["ratio_to_read"] = static_cast<double>(windowNs) / readNs;
}
BENCHMARK(BM_CollectAndExport)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
