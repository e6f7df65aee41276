#pragma once

#include <QStringList>
#include <memory>
#include <random>
#include <vector>

#include "client/data/clsManagerClass.h"
#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralTime.h"
#include "eventmanager/classes/StartTimeDraw.h"

namespace OrvikEventManager2::StartDrawTest {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerRunner;
using RunnerPointer = std::shared_ptr<clsManagerRunner>;

// A runner of a made-up class: club and start time ("" for none).
struct PlannedRunner {
  QString club;
  QString time;
};
// A plan: first slot ("" for none), interval, every N, leading and trailing vacancies.
struct SlotPlan {
  QString begin;
  double interval = 1;
  int everyN = 0;
  int leading = 0;
  int trailing = 0;
};

inline double TimeOf(const QString& text) {
  return text.isEmpty() ? Common::CbasGeneral::kNoTime
                        : Common::CbasGeneral::TextToTime(text, false, false, Common::CbasGeneral::kNoTime);
}

inline void SetPlan(clsManagerClass& record, const SlotPlan& plan) {
  record.setStartSlotBegin(plan.begin.isEmpty() ? 0.0 : TimeOf(plan.begin));
  record.setStartSlotInterval(plan.interval);
  record.setStartSlotVacantInterval(plan.everyN);
  record.setStartSlotVacantBeginSize(plan.leading);
  record.setStartSlotVacantEndSize(plan.trailing);
}

// Start numbers from `firstNumber` in list order; each runner in the list its time says.
inline std::shared_ptr<clsManagerClass> MakeClass(const QString& name, const SlotPlan& plan,
                                                  const std::vector<PlannedRunner>& runners, int firstNumber = 1) {
  auto record = std::make_shared<clsManagerClass>();
  record->setClassName(name);
  record->setStartTimeSettledRunnerList(std::make_shared<clsManagerClass::RunnerList>());
  record->setStartTimeNoneRunnerList(std::make_shared<clsManagerClass::RunnerList>());
  SetPlan(*record, plan);
  int number = firstNumber;
  for (const PlannedRunner& planned : runners) {
    auto runner = std::make_shared<clsManagerRunner>();
    runner->setStartNumber(number);
    runner->setClassName(name);
    runner->setClubName1(planned.club);
    runner->setStartListStartTime(TimeOf(planned.time));
    (planned.time.isEmpty() ? record->StartTimeNoneRunnerList() : record->StartTimeSettledRunnerList())
        .Add(runner, QString::number(number));
    ++number;
  }
  return record;
}

// Keys rising in list order, so the draw order is the list order.
inline StartTimeDraw::KeySourceFactory ListOrderKeys() {
  return [] {
    auto next = std::make_shared<double>(0.0);
    return StartTimeDraw::KeySource([next] { return *next += 0.001; });
  };
}
// A generator seeded the same for every draw: every draw repeats the first.
inline StartTimeDraw::KeySourceFactory SeededKeys(unsigned seed) {
  return [seed] {
    auto generator = std::make_shared<std::mt19937_64>(seed);
    return StartTimeDraw::KeySource([generator] { return std::uniform_real_distribution<double>(0, 1)(*generator); });
  };
}

// Every runner of the class, by start number.
inline std::vector<RunnerPointer> Runners(clsManagerClass& record) {
  std::vector<RunnerPointer> all;
  for (auto* list : {&record.StartTimeSettledRunnerList(), &record.StartTimeNoneRunnerList()})
    for (const RunnerPointer& runner : *list) all.push_back(runner);
  std::sort(all.begin(), all.end(),
            [](const RunnerPointer& a, const RunnerPointer& b) { return a->StartNumber() < b->StartNumber(); });
  return all;
}

inline QString TimeText(double time) {
  return time == Common::CbasGeneral::kNoTime ? QStringLiteral("-") : StartTimeDraw::TimeText(time);
}

}  // namespace OrvikEventManager2::StartDrawTest
