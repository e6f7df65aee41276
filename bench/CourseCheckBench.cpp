// The course check and the lap ranks: a 60-punch card checked against each
// of 100 courses of 20 to 40 controls (the course search of a bare card), the
// worst case of 128 punches against the longest course of 199 controls, and
// the lap ranks of a 1,000-runner class on a course of 30 legs. The checks'
// "ratio" is their time divided by a plain greedy in-order scan of the same
// card and courses measured in the same run; the lap ranks' "ratio" is their
// time divided by building the runners' lap data alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "client/entities/clsClassData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsLapRankData.h"
#include "client/entities/clsResultList.h"
#include "client/entities/clsSIChecker.h"
#include "tests/client/entities/CourseCheckTestSupport.h"
#include "tests/client/entities/LapDataTestSupport.h"

namespace {

using namespace OrvikClient2;
using namespace OrvikClient2::CourseCheckTest;

std::vector<std::shared_ptr<clsCourseData>> RandomCourses(int count, int minControls,
                                                          int maxControls, int codes,
                                                          std::mt19937& random) {
  std::vector<std::shared_ptr<clsCourseData>> courses;
  for (int c = 0; c < count; ++c) {
    CourseOutline outline = WithFinish(CourseOutline{}, {9999});
    const int controls = minControls + c % (maxControls - minControls + 1);
    for (int k = 0; k < controls; ++k) outline.controls.push_back({31 + int(random() % codes)});
    courses.push_back(MakeCourse(outline));
  }
  return courses;
}

std::shared_ptr<clsSICardData> RandomCard(int punches, int codes, std::mt19937& random) {
  SICardOutline card;
  card.start = Hms(10, 0, 0);
  for (int i = 0; i < punches; ++i)
    card.punches.push_back(Punch{31 + int(random() % codes), Hms(10, 1, 0) + i * Hms(0, 0, 40)});
  card.finish = Hms(11, 0, 0);
  return SICard(card);
}

// Controls found by taking, in course order, the next punch that fits.
int GreedyMatches(const clsSICardData& card, const clsCourseData& course) {
  int found = 0;
  int next = 1;
  for (int k = 1; k <= course.ControlCount(); ++k) {
    for (int p = next; p <= card.PunchCount(); ++p) {
      if (card.ControlCode(p) != course.UnitCode(k, 1)) continue;
      ++found;
      next = p + 1;
      break;
    }
  }
  return found;
}

void CheckAgainstCourses(benchmark::State& state, int punches, int courseCount, int minControls,
                         int maxControls, int codes) {
  std::mt19937 random(20240512);
  const auto courses = RandomCourses(courseCount, minControls, maxControls, codes, random);
  const auto card = RandomCard(punches, codes, random);
  double checkSeconds = 0;
  double referenceSeconds = 0;
  long missing = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    clsSIChecker check;
    for (const auto& course : courses)
      missing += check.Check(card, nullptr, course, nullptr, false, false, false);
    const auto middle = std::chrono::steady_clock::now();
    for (const auto& course : courses) benchmark::DoNotOptimize(GreedyMatches(*card, *course));
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    checkSeconds += std::chrono::duration<double>(middle - start).count();
    referenceSeconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["checks"] = courseCount;
  state.counters["punches"] = card->PunchCount();
  state.counters["missing"] = static_cast<double>(missing) / state.iterations() / courseCount;
  state.counters["ratio"] = referenceSeconds > 0 ? checkSeconds / referenceSeconds : 0;
}

void BM_CardAgainstEveryCourse(benchmark::State& state) {
  CheckAgainstCourses(state, 60, 100, 20, 40, 60);
}
BENCHMARK(BM_CardAgainstEveryCourse)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Few codes on a long course: every control has many candidate punches.
void BM_WorstCaseLongestCourse(benchmark::State& state) {
  CheckAgainstCourses(state, 128, 1, 199, 199, 12);
}
BENCHMARK(BM_WorstCaseLongestCourse)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A class of 1,000 finished runners on a course of 29 controls, each with a
// read card that misses a control now and then.
struct LargeClass {
  FakeLapSource source;
  std::shared_ptr<clsCourseData> course;
  std::shared_ptr<clsClassData> classData;
};

LargeClass MakeLargeClass() {
  constexpr int kRunners = 1000;
  constexpr int kControls = 29;
  std::mt19937 random(20240512);
  LargeClass event;
  CourseOutline outline;
  for (int k = 0; k < kControls; ++k) outline.controls.push_back({31 + k});
  event.course = event.source.AddCourse(MakeCourse(outline));
  event.classData = std::make_shared<clsClassData>();
  event.classData->setClassName(QStringLiteral("M21"));
  event.classData->setCourseData(event.course);
  for (int n = 1; n <= kRunners; ++n) {
    const double start = Hms(10, 0, 0) + (n % 120) * Hms(0, 1, 0);
    SICardOutline card;
    card.number = 1000000 + n;
    card.start = start;
    double time = start;
    for (int k = 0; k < kControls; ++k) {
      time += Hms(0, 2, 0) + int(random() % 120) * Hms(0, 0, 1);
      if (random() % 50 != 0) card.punches.push_back(Punch{31 + k, time});
    }
    card.finish = time + Hms(0, 1, 0);
    const double record = card.finish - start;
    auto runner = event.source.AddRunner(n, event.course, start, card.finish, record);
    runner->setClassData(event.classData);
    RunnerComputedValues values = runner->ComputedValues();
    values.Status = OrvikRunnerStatus::orsFinish;
    values.GrossRecordTime = record;
    values.BasicResult = QStringLiteral("OK");
    values.RankingPlaceFlag = true;
    runner->setComputedValues(values);
    event.source.AddCard(QStringLiteral("CARD_S%1").arg(card.number), ocdSI, card.number,
                         SICardText(card), runner.get());
    event.classData->ResultList().AddRunner(*runner);
  }
  return event;
}

void BM_LapRanksOfALargeClass(benchmark::State& state) {
  static const LargeClass event = MakeLargeClass();
  double rankSeconds = 0;
  double referenceSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    clsLapRankData ranks;
    ranks.SetDataSystemObject(&event.source);
    ranks.SetClassData(event.classData);
    benchmark::DoNotOptimize(ranks.TotalUpperTime());
    const auto middle = std::chrono::steady_clock::now();
    for (const auto& runner : event.source.runners) {
      clsLapData laps;
      laps.SetDataSystemObject(&event.source);
      laps.SetRunnerData(runner, false);
      benchmark::DoNotOptimize(laps.LapCount());
    }
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    rankSeconds += std::chrono::duration<double>(middle - start).count();
    referenceSeconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["runners"] = event.source.runners.size();
  state.counters["legs"] = event.course->ControlCount() + 1;
  state.counters["ratio"] = referenceSeconds > 0 ? rankSeconds / referenceSeconds : 0;
}
BENCHMARK(BM_LapRanksOfALargeClass)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
