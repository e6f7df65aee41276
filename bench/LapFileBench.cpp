// The lap-analysis library on a large own XML lap file: 20,000 runners in
// 300 classes, 25 legs each, on 100 courses that share stretches of controls.
// Load, save, the classes' SortLap and MakeSegmentSet over the 100 courses;
// the load also reports its time as a ratio to a bare libxml2 parse of the
// same file (counter "ratio_to_bare_parse").
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>

#include "bench/LargeLapModel.h"
#include "bench/QtBenchmarkMain.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/XmlDocument.h"

namespace {

using namespace Telvane2;

using namespace LargeLapModel;

struct LargeLapFile {
  QTemporaryDir dir;
  QString path;
  std::shared_ptr<clsTelvane2> root;

  LargeLapFile() {
    root = LargeLapModel::Build();
    path = dir.filePath(QStringLiteral("large.lxm"));
    root->FileControl().SaveLapFile(path);
  }
};

LargeLapFile& File() {
  static LargeLapFile file;
  return file;
}

double BareParseSeconds() {
  static const double seconds = [] {
    QFile file(File().path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QElapsedTimer timer;
    timer.start();
    constexpr int kRuns = 5;
    for (int i = 0; i < kRuns; ++i) {
      xmlDocPtr document = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                         Platform::XmlDocument::ParseOptions());
      xmlFreeDoc(document);
    }
    return timer.nsecsElapsed() / 1e9 / kRuns;
  }();
  return seconds;
}

void BM_BareLibxml2Parse(benchmark::State& state) {
  QFile file(File().path);
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  for (auto _ : state) {
    xmlDocPtr document = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                       Platform::XmlDocument::ParseOptions());
    benchmark::DoNotOptimize(document);
    xmlFreeDoc(document);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_LoadLapFile(benchmark::State& state) {
  auto& file = File();
  QElapsedTimer timer;
  qint64 nanoseconds = 0;
  int runs = 0;
  for (auto _ : state) {
    timer.start();
    const bool loaded = file.root->FileControl().LoadLapFile(file.path);
    nanoseconds += timer.nsecsElapsed();
    ++runs;
    if (!loaded) state.SkipWithError("the lap file did not load");
  }
  int runners = 0;
  for (int c = 1; c <= file.root->ClassCount(); ++c) runners += file.root->ClassData(c)->LapCount();
  state.counters["runners"] = runners;
  state.counters["segments"] = file.root->SegmentCount();
  state.counters["ratio_to_bare_parse"] = nanoseconds / 1e9 / runs / BareParseSeconds();
}

void BM_SaveLapFile(benchmark::State& state) {
  auto& file = File();
  const QString out = file.dir.filePath(QStringLiteral("saved.lxm"));
  for (auto _ : state) {
    if (!file.root->FileControl().SaveLapFile(out)) state.SkipWithError("the lap file was not saved");
  }
  state.counters["bytes"] = static_cast<double>(QFileInfo(out).size());
}

void BM_SortLap(benchmark::State& state) {
  auto& file = File();
  for (auto _ : state) file.root->SortLap();
}

void BM_MakeSegmentSet(benchmark::State& state) {
  auto& file = File();
  for (auto _ : state) file.root->MakeSegmentSet();
  state.counters["courses"] = file.root->CourseCount();
  state.counters["segments"] = file.root->SegmentCount();
}

}  // namespace

BENCHMARK(BM_BareLibxml2Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortLap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSegmentSet)->Unit(benchmark::kMillisecond);

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
