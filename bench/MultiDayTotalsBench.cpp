// Totals and ranks of a five-stage series of 20,000 entries in 100 classes:
// from scratch (target 200 ms; "walk_ms", measured in the same run, is one
// pass reading every stage result's time, which no totals can go below), and
// kept up to date after one changed stage result. The "ratio" counter of the
// second is its time divided by a ranking from scratch measured in the same
// run.
#include <benchmark/benchmark.h>

#include <QString>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "client/multiday/basMultiDayResultCalc.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"

namespace {

using namespace OrvikClient2;

constexpr int kStages = 5;
constexpr int kEntries = 20000;
constexpr int kClasses = 100;

// Minutes and seconds are padded to two digits and milliseconds to three, hours not at all: 5025
// seconds and 300 ms give 1:23:45.300.
QString TimeText(int seconds, int milliSec) {
  return QStringLiteral("%1:%2:%3.%4")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'))
      .arg(milliSec, 3, 10, QLatin1Char('0'));
}

struct Series {
  MultiDayEventTable stages;
  MultiDayClassTable classes;
  MultiDayEntryTable entries;
  clsMultiDayRsltClcMethd method;
  // The fixed seed gives the same series at each construction, so the methods are compared on the
  // same results. It is initialised before the constructor body, which already draws from it
  // through SetResult.
  std::mt19937 random{11};

  // Method 0 simple-time, 1 simple-time with the best three stages, 2 race-point.
  explicit Series(int methodIndex) {
    // Indexed directly by methodIndex, so only 0 to 2 are valid. Indexes 0 and 1 share a name and
    // differ in the race count set below.
    const QString names[] = {clsMultiDayRsltClcMethd::kSimpleTime,
                             clsMultiDayRsltClcMethd::kSimpleTime,
                             clsMultiDayRsltClcMethd::kRacePoint};
    method.setMethodName(names[methodIndex]);
    method.setIncludeRaceCount(methodIndex == 1 ? 3 : 0);
    for (int s = 1; s <= kStages; ++s) {
      auto stage = std::make_shared<clsMultiDayEventData>();
      stage->setMultiDayEventId(QStringLiteral("D%1").arg(s));
      stages.Add(stage, stage->MultiDayEventId());
    }
    for (int c = 0; c < kClasses; ++c) {
      auto multiDayClass = std::make_shared<clsMultiDayClassData>();
      multiDayClass->setClassName(QStringLiteral("C%1").arg(c));
      classes.Add(multiDayClass, multiDayClass->ObjectId());
    }
    for (int i = 0; i < kEntries; ++i) {
      auto entry = std::make_shared<clsMultiDayEntryData>();
      entry->setEntryId(QString::number(i + 1));
      entry->setClassName(QStringLiteral("C%1").arg(i % kClasses));
      for (int s = 1; s <= kStages; ++s) SetResult(*entry, QStringLiteral("D%1").arg(s));
      entries.Add(entry, entry->ObjectId());
      // Item counts from 1 while the class names count from 0: entry index 250 has class C50,
      // found at position 51. The class table shares the entry object with the entries table, so a
      // result changed later through one is seen through the other.
      classes.Item(i % kClasses + 1)->EntryTable().Add(entry, entry->ObjectId());
    }
  }

  // A running time of 30 to 90 minutes, or now and then a status.
  void SetResult(clsMultiDayEntryData& entry, const QString& stageId) {
    // A new object is built for each change instead of editing the old one, so a status does not
    // inherit the rank or points of an earlier time.
    auto result = std::make_shared<clsMultiDayEventResult>();
    result->setMultiDayEventId(stageId);
    result->setClassName(entry.ClassName());
    // Out of 20 values one gives DNS, one MP and the other 18 a time, so about a tenth of the
    // results have no time.
    const int roll = static_cast<int>(random() % 20);
    if (roll == 0) {
      result->setResult(QStringLiteral("DNS"));
    } else if (roll == 1) {
      result->setResult(QStringLiteral("MP"));
    } else {
      result->setResult(TimeText(1800 + static_cast<int>(random() % 3600),
                                 static_cast<int>(random() % 10) * 100));
      // Rank and points are drawn independently of the time, so they can repeat within a class and
      // need not agree with the order of the times.
      result->setRank(1 + static_cast<int>(random() % 200));
      result->setRacePoint(static_cast<double>(random() % 1000));
    }
    entry.setEventResult(stageId, result);
  }

  // Ranks the whole series anew at each call. The one-change benchmark keeps one such ranking and
  // has RefreshEntryResult update it.
  std::shared_ptr<clsMultiDayResultData> Rank() const {
    return basMultiDayResultCalc::CalcMultiDayResult(entries, classes, method, nullptr, stages);
  }
};

template <class Action>
double Seconds(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_MultiDayTotalsFromScratch(benchmark::State& state) {
  Series series(static_cast<int>(state.range(0)));
  double rankSeconds = 0.0;
  // Timed by hand as well, because the counters need the total in seconds. The returned pointer is
  // released inside the action, so its release counts too.
  for (auto _ : state) rankSeconds += Seconds([&] { benchmark::DoNotOptimize(series.Rank()); });
  const double walkSeconds = Seconds([&] {
    // 64 bits are needed: 100,000 results of up to 5,399,900 ms can add up to about 5.4e11. A
    // result without a time adds 0.
    int64_t sum = 0;
    for (const auto& entry : series.entries)
      for (const auto& result : entry->EventResultTable()) sum += result->ResultMilliSec().value_or(0);
    benchmark::DoNotOptimize(sum);
  });
  const double perRank = rankSeconds / static_cast<double>(state.iterations());
  state.counters["entries"] = kEntries;
  state.counters["ms"] = 1000.0 * perRank;
  state.counters["target_ms"] = 200;
  state.counters["walk_ms"] = 1000.0 * walkSeconds;
}
// The argument is the methodIndex of Series.
BENCHMARK(BM_MultiDayTotalsFromScratch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_MultiDayTotalsOneChangedResult(benchmark::State& state) {
  Series series(static_cast<int>(state.range(0)));
  const auto ranking = series.Rank();
  // Measured on a second ranking, after the first has already gone through the same data.
  const double scratchSeconds = Seconds([&] { benchmark::DoNotOptimize(series.Rank()); });
  double refreshSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    // Item counts from 1, so the index runs from 1 to 20,000.
    const int entryIndex = 1 + static_cast<int>(series.random() % kEntries);
    const auto& entry = series.entries.Item(entryIndex);
    // The entry must hold its new result before the refresh. Changes are not undone, so each
    // refresh starts from the ranking the previous one left.
    series.SetResult(*entry, QStringLiteral("D%1").arg(1 + series.random() % kStages));
    state.ResumeTiming();
    // Only the refresh lies inside this measurement, so the cost of pausing and resuming the
    // library's timer stays out of the ratio.
    refreshSeconds += Seconds([&] {
      basMultiDayResultCalc::RefreshEntryResult(*ranking, entry, false, series.classes,
                                                series.method, series.stages);
    });
  }
  const double perRefresh = refreshSeconds / static_cast<double>(state.iterations());
  state.counters["scratch_ms"] = 1000.0 * scratchSeconds;
  // Below 1 when a refresh is cheaper than ranking anew: 0.5 ms against 100 ms gives 0.005.
  state.counters["ratio"] = perRefresh / scratchSeconds;
}
BENCHMARK(BM_MultiDayTotalsOneChangedResult)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
