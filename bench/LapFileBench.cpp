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
#include "lapanalysis/common/basTelvaneCommonFormat.h"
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

// Times loading, saving and model passes on a single lap model that all benchmarks here share
// through File(). Building the model saves it as large.lxm in a temporary folder, which is the
// input for the other loads and the source of the text and list files. Loads go into that same
// root, so a benchmark sees whatever the previous load left there. Reference times are measured
// once per process and turned into ratio counters.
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
  // Built on the first call, so each benchmark calls File() before its timed loop to keep the
  // build and the first save out of the measurement.
  static LargeLapFile file;
  return file;
}

double BareParseSeconds() {
  static const double seconds = [] {
    QFile file(File().path);
    file.open(QIODevice::ReadOnly);
    // The bytes are read before the timer starts, so the reference covers parsing and freeing but
    // no disk access.
    const QByteArray bytes = file.readAll();
    QElapsedTimer timer;
    timer.start();
    constexpr int kRuns = 5;
    for (int i = 0; i < kRuns; ++i) {
      xmlDocPtr document = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                         Platform::XmlDocument::ParseOptions());
      xmlFreeDoc(document);
    }
    // Dividing by 1e9 first makes this a floating-point mean in seconds, so nothing is truncated.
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

// Loads the file once per iteration into the large model's root; the
// seconds of one load, with the runners read as a counter.
double TimedLoads(benchmark::State& state, const QString& path) {
  // A separate timer runs beside the benchmark's own, because the callers need the mean load time
  // as a number to form their ratios.
  auto& file = File();
  QElapsedTimer timer;
  qint64 nanoseconds = 0;
  int runs = 0;
  for (auto _ : state) {
    timer.start();
    const bool loaded = file.root->FileControl().LoadLapFile(path);
    nanoseconds += timer.nsecsElapsed();
    ++runs;
    if (!loaded) state.SkipWithError("the lap file did not load");
  }
  int runners = 0;
  for (int c = 1; c <= file.root->ClassCount(); ++c) runners += file.root->ClassData(c)->LapCount();
  state.counters["runners"] = runners;
  // Without a completed iteration the result is 0, which avoids dividing by zero.
  return runs == 0 ? 0.0 : nanoseconds / 1e9 / runs;
}

void BM_LoadLapFile(benchmark::State& state) {
  auto& file = File();
  const double seconds = TimedLoads(state, file.path);
  state.counters["segments"] = file.root->SegmentCount();
  // The bare parse is measured here, after the timed loop has ended, so its five runs don't count
  // as load time.
  state.counters["ratio_to_bare_parse"] = seconds / BareParseSeconds();
}

double OwnXmlLoadSeconds() {
  static const double seconds = [] {
    auto& file = File();
    QElapsedTimer timer;
    timer.start();
    constexpr int kRuns = 3;
    for (int i = 0; i < kRuns; ++i) file.root->FileControl().LoadLapFile(file.path);
    return timer.nsecsElapsed() / 1e9 / kRuns;
  }();
  return seconds;
}

// The model as a SPORTident results list: per class a class line, one course
// line on the grid of eight columns, and two lines per runner.
QString SportIdentListText(clsTelvane2& root) {
  // Right-aligns text so that its last character falls on endColumn, counted from 1. A shorter
  // line is padded first; a longer one is overwritten in place. For example, "Pl" at 4 on an empty
  // line gives two blanks and then "Pl". The text must not be longer than endColumn.
  const auto at = [](QString& line, int endColumn, const QString& text) {
    if (line.size() < endColumn) line += QString(endColumn - line.size(), QLatin1Char(' '));
    line.replace(endColumn - text.size(), text.size(), text);
  };
  // End column of the k-th time field, counted from 0: 59, 67, 75 and so on. A text of more than
  // eight characters would run into the field before it.
  const auto field = [](int k) { return 59 + 8 * k; };
  QStringList lines{QStringLiteral("Results"), QStringLiteral("Large Event  Sun, 19.04.2026 14:22"),
                    QStringLiteral("SPORTident results"), QStringLiteral("SPORTident"), QString()};
  QString titles;
  at(titles, 4, QStringLiteral("Pl"));
  at(titles, 10, QStringLiteral("Stno"));
  at(titles, 15, QStringLiteral("Name"));
  at(titles, 34, QStringLiteral("Cl."));
  at(titles, 51, QStringLiteral("Time"));
  lines << titles;
  for (int c = 1; c <= root.ClassCount(); ++c) {
    clsClassData& cls = *root.ClassData(c);
    lines << QString(cls.ClassName()).remove(QLatin1Char(' ')) + QStringLiteral("  (24)  5.2  km  210  m");
    const clsCourseData& course = *root.CourseData(QString::number(cls.CourseNum));
    QString courseLine;
    for (int k = 0; k < cls.ControlCount; ++k)
      at(courseLine, field(k), QStringLiteral("%1(%2)").arg(k + 1).arg(course.ControlNum(k + 1)));
    // The finish takes the field after the last control. With 24 controls that is field(24),
    // column 251, where leg 25 also puts its times.
    at(courseLine, field(cls.ControlCount), QStringLiteral("F"));
    lines << courseLine;
    for (int r = 1; r <= cls.LapCount(); ++r) {
      clsLapData& runner = *cls.LapData(r);
      QString top;
      QString laps;
      at(top, 4, QString::number(r));
      at(top, 10, QString::number(runner.ID));
      top += QLatin1Char(' ') + runner.RunnerName;
      // Pads a short name so that the club starts in column 32. The name starts in column 12, so
      // up to 19 characters fit before this blank.
      at(top, 31, QStringLiteral(" "));
      top += runner.ClubName;
      at(top, 51, runner.Result() == QLatin1String("DNF") ? QStringLiteral("dnf") : runner.Result());
      double split = 0;
      for (int leg = 1; leg <= runner.LegCount(); ++leg) {
        split += runner.Lap(leg);
        // The upper line carries the running total and the lower one the single leg, both in the
        // same column. Legs of 60 and 120 seconds give 60 and 180 above, 60 and 120 below.
        at(top, field(leg - 1), basTelvaneCommon::FormatLapTime(split));
        at(laps, field(leg - 1), basTelvaneCommon::FormatLapTime(runner.Lap(leg)));
      }
      lines << top << laps;
    }
    lines << QString();
  }
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// One file of the large model in another lap-file type, loaded again and again.
void LoadOtherType(benchmark::State& state, const QString& path) {
  // Taken before the timed loads because the first call loads the own XML file into the shared
  // root; afterwards the root holds the contents of path.
  const double ownXml = OwnXmlLoadSeconds();
  const double seconds = TimedLoads(state, path);
  state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
  state.counters["ratio_to_own_xml_load"] = seconds / ownXml;
}

void BM_LoadTextLapFile(benchmark::State& state) {
  auto& file = File();
  const QString path = file.dir.filePath(QStringLiteral("large.lap"));
  // The library may call a benchmark function several times while it settles the iteration count,
  // so the file is written only once. The own XML is reloaded first, since another benchmark may
  // have left different contents in the root.
  if (!QFile::exists(path)) {
    file.root->FileControl().LoadLapFile(file.path);
    file.root->FileControl().SaveLapFile(path);
  }
  LoadOtherType(state, path);
}

void BM_LoadSportIdentList(benchmark::State& state) {
  auto& file = File();
  const QString path = file.dir.filePath(QStringLiteral("large-si.txt"));
  if (!QFile::exists(path)) {
    file.root->FileControl().LoadLapFile(file.path);
    // The file object ends with this block, which flushes and closes the list before LoadOtherType
    // reads it.
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(SportIdentListText(*file.root).toLatin1());
  }
  LoadOtherType(state, path);
}

void BM_SaveLapFile(benchmark::State& state) {
  auto& file = File();
  // A separate name keeps large.lxm, the input of the other benchmarks, untouched. Each iteration
  // writes to the same path.
  const QString out = file.dir.filePath(QStringLiteral("saved.lxm"));
  for (auto _ : state) {
    if (!file.root->FileControl().SaveLapFile(out)) state.SkipWithError("the lap file was not saved");
  }
  state.counters["bytes"] = static_cast<double>(QFileInfo(out).size());
}

void BM_SortLap(benchmark::State& state) {
  auto& file = File();
  // Nothing restores the order between iterations, so later passes start from what the previous
  // one left.
  for (auto _ : state) file.root->SortLap();
}

void BM_MakeSegmentSet(benchmark::State& state) {
  auto& file = File();
  for (auto _ : state) file.root->MakeSegmentSet();
  state.counters["courses"] = file.root->CourseCount();
  state.counters["segments"] = file.root->SegmentCount();
}

}  // namespace

// Benchmarks run in the order registered unless told otherwise, and with the shared root this
// order decides which loaded contents the save, sort and segment benchmarks work on.
BENCHMARK(BM_BareLibxml2Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTextLapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSportIdentList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortLap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSegmentSet)->Unit(benchmark::kMillisecond);

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
