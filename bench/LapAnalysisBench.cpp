// The split analysis on the large lap-analysis model (20,000 runners, 300
// classes, 100 courses): every data set of ClassAndCourseList, classes first,
// then each shared course, analysed (Execute) and ranked (a results holder's
// CalcRank). The run also reports its time as a ratio to sorting the same
// records by result alone (counter "ratio_to_result_sort"). The runner map
// on 50, 100 and 200 runners, one figure per size.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "bench/LargeLapModel.h"
#include "bench/QtBenchmarkMain.h"
#include "common/CclsSort.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"

namespace {

using namespace Telvane2;

std::shared_ptr<clsTelvane2>& Model() {
  static std::shared_ptr<clsTelvane2> root = LargeLapModel::Build();
  return root;
}

template <class DataSet>
void Fill(DataSet& dataSet, const clsTelvane2::DataSetValue& value) {
  if (value.ClassIndex > 0)
    dataSet.AddClass(QVariant(value.ClassIndex));
  else
    dataSet.AddCourse(value.CourseNum);
}

// Every data set analysed and ranked; returns the runners seen.
int AnalyseAll(const QStringList& dataSets) {
  int runners = 0;
  for (const QString& line : dataSets) {
    const clsTelvane2::DataSetValue value = clsTelvane2::SeparateClassAndCourseValue(line);
    auto analyzer = Model()->NewAnalyzer();
    Fill(*analyzer, value);
    analyzer->Execute();
    auto holder = Model()->NewResultsHolder();
    Fill(*holder, value);
    holder->CalcRank();
    runners += analyzer->Count() + holder->Count();
  }
  return runners;
}

// The baseline: each data set's records sorted by result alone.
int SortAll(const QStringList& dataSets) {
  int runners = 0;
  for (const QString& line : dataSets) {
    const clsTelvane2::DataSetValue value = clsTelvane2::SeparateClassAndCourseValue(line);
    Common::CclsSort sort;
    for (int c = 1; c <= Model()->ClassCount(); ++c) {
      const auto classData = Model()->ClassData(c);
      if (value.ClassIndex > 0 ? c != value.ClassIndex : classData->CourseNum != value.CourseNum) continue;
      for (int r = 1; r <= classData->LapCount(); ++r) {
        clsLapData* runner = classData->LapData(r).get();
        sort.AddObject(Common::SortKey(clsDataSetBase::ResultKey(runner->Result())), runner);
      }
    }
    sort.CalcRankOrder();
    runners += sort.Count();
  }
  return runners;
}

void BM_AnalyseEveryDataSet(benchmark::State& state) {
  const QStringList dataSets = Model()->ClassAndCourseList();
  double analysed = 0.0;
  double sorted = 0.0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(AnalyseAll(dataSets));
    analysed += static_cast<double>(timer.nsecsElapsed());
    state.PauseTiming();
    timer.restart();
    benchmark::DoNotOptimize(SortAll(dataSets));
    sorted += static_cast<double>(timer.nsecsElapsed());
    state.ResumeTiming();
  }
  state.counters["data_sets"] = dataSets.size();
  state.counters["ratio_to_result_sort"] = sorted > 0 ? analysed / sorted : 0.0;
}
BENCHMARK(BM_AnalyseEveryDataSet)->Unit(benchmark::kMillisecond)->Iterations(3);

// An executed class of `runners` runners whose losses fall on different legs.
std::unique_ptr<clsAnalyzer> MapClass(int runners) {
  static std::shared_ptr<clsTelvane2> root;
  root = clsTelvane2::Create();
  auto classData = root->AddClass(QStringLiteral("Map"));
  classData->ControlCount = 14;
  for (int n = 0; n < runners; ++n) {
    auto runner = classData->AddLap();
    int total = 0;
    for (int leg = 1; leg <= 15; ++leg) {
      const int seconds = 100 + (n * 31 + leg * 17) % 23 + ((n + leg) % 7 == 0 ? 40 + n % 60 : 0);
      total += seconds;
      runner->SetLap(leg, seconds / 86400.0);
    }
    runner->SetResult(QStringLiteral("0:%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0')));
  }
  auto analyzer = root->NewAnalyzer();
  analyzer->AddClass(QVariant(1));
  analyzer->Execute();
  return analyzer;
}

void BM_RunnerMap(benchmark::State& state) {
  auto analyzer = MapClass(static_cast<int>(state.range(0)));
  for (auto _ : state) analyzer->Quillon();
  state.counters["runners"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RunnerMap)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
