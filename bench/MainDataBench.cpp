// The main data of a large event: 20,000 competitors in 300 classes on 100
// courses, written as table files into a temporary folder. Measures the
// initial load (reading the files and filling every table), the peak memory
// of the process after it ("peak_kB", from VmHWM) and the competitor search
// over 1,000 key words; the search's "ratio" counter is its time divided by a
// plain case-blind scan of the first names measured in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <map>
#include <memory>

#include "client/data/RunnerSearch.h"
#include "client/data/basTableFile.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"

namespace {

using namespace OrvikClient2;

constexpr int kRunners = 20000;
constexpr int kClasses = 300;
constexpr int kCourses = 100;
constexpr int kControls = 12;
constexpr int kQueries = 1000;

void WriteTable(const QDir& dir, const char* name, const QStringList& lines) {
  QFile file(dir.filePath(QString::fromLatin1(name)));
  file.open(QIODevice::WriteOnly);
  file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// The event's five table files.
void WriteEvent(const QDir& dir) {
  WriteTable(dir, "Intermediate.dat",
             {QStringLiteral("Point Name,Control"), QStringLiteral("Radio 1,150"),
              QStringLiteral("Radio 2,160")});
  QStringList courses{QStringLiteral("Course,Length,Climb,Controls,S")};
  for (int c = 1; c <= kControls; ++c) courses[0] += QStringLiteral(",%1").arg(c);
  courses[0] += QStringLiteral(",F");
  for (int course = 1; course <= kCourses; ++course) {
    QString line = QStringLiteral("C%1,%2,%3,%4,").arg(course).arg(2000 + 50 * course).arg(course).arg(kControls);
    for (int c = 1; c <= kControls; ++c) line += QStringLiteral(",%1").arg(31 + (course + c) % 60);
    courses << line + QStringLiteral(",F");
  }
  WriteTable(dir, "Course.dat", courses);
  QStringList classes{QStringLiteral("Class,Course,Intermediate:1,Prize")};
  for (int k = 1; k <= kClasses; ++k)
    classes << QStringLiteral("K%1,C%2,Radio 1,3").arg(k).arg((k - 1) % kCourses + 1);
  WriteTable(dir, "Class.dat", classes);
  QStringList runners{
      QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number,Name2,Country")};
  for (int n = 1; n <= kRunners; ++n) {
    const int minute = n % 300;
    runners << QStringLiteral("%1,K%2,Runner %1,Club %3,%4:%5:00,%6,Läufer %1,NOR")
                   .arg(n)
                   .arg((n - 1) % kClasses + 1)
                   .arg(n % 500)
                   .arg(9 + minute / 60)
                   .arg(minute % 60, 2, 10, QLatin1Char('0'))
                   .arg(1000000 + n);
  }
  WriteTable(dir, "Startlist.dat", runners);
  WriteTable(dir, "Openlist.dat", {QStringLiteral("Start Number,Class,Name,Card Number")});
}

long PeakMemoryKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QString text = QString::fromLatin1(status.readAll());
  const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+)")).match(text);
  return match.hasMatch() ? match.captured(1).toLong() : 0;
}

// A main data bound to channels whose lines are read from the folder.
class LoadedEvent {
 public:
  explicit LoadedEvent(const QDir& dir) {
    eventData.Init();
    main.SetEventDataObject(&eventData);
    const std::pair<const char*, const char*> tables[] = {{"INTERMEDIATE", "Intermediate.dat"},
                                                          {"COURSE", "Course.dat"},
                                                          {"CLASS", "Class.dat"},
                                                          {"STARTLIST", "Startlist.dat"},
                                                          {"OPENLIST", "Openlist.dat"}};
    for (const auto& [name, file] : tables) {
      auto& fileData = files_[name];
      fileData = std::make_unique<clsFileData>();
      fileData->setDataName(QString::fromLatin1(name));
      fileData->SetInitData(
          basTableFile::ReadTableFile(dir.filePath(QString::fromLatin1(file))).value_or(QStringList()));
      auto& channel = channels_[name];
      channel = std::make_unique<clsSyncData>();
      channel->SetFileDataObject(fileData.get());
    }
    main.SetIntermediateSyncDataObject(channels_["INTERMEDIATE"].get());
    main.SetCourseSyncDataObject(channels_["COURSE"].get());
    main.SetClassSyncDataObject(channels_["CLASS"].get());
    main.SetStartListSyncDataObject(channels_["STARTLIST"].get());
    main.SetOpenListSyncDataObject(channels_["OPENLIST"].get());
    main.Init();
    main.LoadInitData();
  }
  clsEventData eventData;
  clsMainData main;

 private:
  std::map<std::string, std::unique_ptr<clsFileData>> files_;
  std::map<std::string, std::unique_ptr<clsSyncData>> channels_;
};

QTemporaryDir& EventFolder() {
  static QTemporaryDir folder;
  static const bool written = (WriteEvent(QDir(folder.path())), true);
  (void)written;
  return folder;
}

void BM_LoadInitData(benchmark::State& state) {
  const QDir dir(EventFolder().path());
  int runners = 0;
  for (auto _ : state) {
    LoadedEvent event(dir);
    runners = event.main.RunnerDataTable()->Count();
    benchmark::DoNotOptimize(runners);
  }
  state.counters["runners"] = runners;
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_LoadInitData)->Unit(benchmark::kMillisecond)->Iterations(3);

// Start numbers, card numbers, names, clubs and patterns, in turn.
QStringList Queries() {
  QStringList queries;
  for (int q = 0; q < kQueries; ++q) {
    const int n = (q * 7919) % kRunners + 1;
    switch (q % 5) {
      case 0: queries << QString::number(n); break;
      case 1: queries << QString::number(1000000 + n); break;
      case 2: queries << QStringLiteral("runner %1").arg(n); break;
      case 3: queries << QStringLiteral("club %1").arg(n % 500); break;
      default: queries << QStringLiteral("RUNNER %1?*").arg(n % 100); break;
    }
  }
  return queries;
}

void BM_SearchResult(benchmark::State& state) {
  const LoadedEvent event{QDir(EventFolder().path())};
  const auto& runners = *event.main.RunnerDataTable();
  const QStringList queries = Queries();
  double searchSeconds = 0;
  double referenceSeconds = 0;
  long found = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const QString& query : queries)
      found += RunnerSearch::SearchResult(runners, query, nullptr).size();
    const auto middle = std::chrono::steady_clock::now();
    for (const QString& query : queries) {
      QStringList plain;
      for (const auto& runner : runners)
        if (runner->RunnerName1().contains(query, Qt::CaseInsensitive)) plain << runner->ObjectId();
      benchmark::DoNotOptimize(plain);
    }
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    searchSeconds += std::chrono::duration<double>(middle - start).count();
    referenceSeconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["queries"] = kQueries;
  state.counters["found"] = static_cast<double>(found) / state.iterations();
  state.counters["ratio"] = referenceSeconds > 0 ? searchSeconds / referenceSeconds : 0;
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_SearchResult)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
