// The launcher's lap-file import on the 20,000-competitor event: a lap file
// of all 20,000 competitors with 30 legs each (own XML), compared with the
// event and its records stocked as one import (BM_CompareAndStock; target
// under 2 s), beside the library's load of the same file (BM_LoadLapFile).
// Every competitor differs, so every record becomes a lap edit and a
// secondary result.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/LargeEventNode.h"
#include "bench/LargeLapModel.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "lapanalysis/files/clsFileControl.h"
#include "launcher/LapFileImport.h"

namespace {

constexpr int kLegs = 30;

struct ImportSetup {
  LargeEvent::RootNode node;
  QTemporaryDir dir;
  QString path;

  ImportSetup() {
    // The benchmarks' large model, with five more legs.
    auto model = LargeLapModel::Build();
    for (int c = 1; c <= model->ClassCount(); ++c) {
      Telvane2::clsClassData& classData = *model->ClassData(c);
      classData.ControlCount = kLegs - 1;
      for (int r = 1; r <= classData.LapCount(); ++r)
        for (int leg = LargeLapModel::kControls + 2; leg <= kLegs; ++leg)
          classData.LapData(r)->SetLap(leg, (60 + leg) / 86400.0);
    }
    path = dir.filePath(QStringLiteral("large.lxm"));
    model->FileControl().SaveLapFile(path);
  }
};

ImportSetup& Setup() {
  static ImportSetup setup;
  return setup;
}

void BM_LoadLapFile(benchmark::State& state) {
  ImportSetup& setup = Setup();
  for (auto _ : state) {
    auto library = Telvane2::clsTelvane2::Create();
    if (!library->FileControl().LoadLapFile(setup.path))
      state.SkipWithError("the lap file was not loaded");
  }
}

// The comparison alone, to tell it from the journal's stocking.
void BM_Compare(benchmark::State& state) {
  ImportSetup& setup = Setup();
  auto library = Telvane2::clsTelvane2::Create();
  if (!setup.node.Connected() || !library->FileControl().LoadLapFile(setup.path)) {
    state.SkipWithError("the event or the lap file did not open");
    return;
  }
  const OrvikClient2::clsMainData& main =
      *setup.node.ClientSystem().DataSystemObject()->MainDataObject();
  for (auto _ : state) benchmark::DoNotOptimize(OrvikMenu2::LapFileImport::Compare(*library, main));
}

void BM_CompareAndStock(benchmark::State& state) {
  ImportSetup& setup = Setup();
  if (!setup.node.Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  OrvikClient2::clsClientSystem& system = setup.node.ClientSystem();
  auto library = Telvane2::clsTelvane2::Create();
  if (!library->FileControl().LoadLapFile(setup.path)) {
    state.SkipWithError("the lap file was not loaded");
    return;
  }
  qsizetype updates = 0;
  for (auto _ : state) {
    const OrvikMenu2::LapFileComparison comparison =
        OrvikMenu2::LapFileImport::Compare(*library, *system.DataSystemObject()->MainDataObject());
    OrvikMenu2::LapFileImport::Stock(comparison, *system.DataSystemObject()->ChangesDataObject(),
                                     *system.OperationDataObject());
    updates = comparison.updates.size();
    state.PauseTiming();
    system.DataSystemObject()->ChangesDataObject()->KillStock();
    system.OperationDataObject()->KillStock();
    state.ResumeTiming();
  }
  state.counters["updates"] = static_cast<double>(updates);
}

}  // namespace

BENCHMARK(BM_LoadLapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareAndStock)->Unit(benchmark::kMillisecond);

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
