/*
 * Runs a forked-relay data object whose sources are lambdas that read the fixture's own members. A
 * test fills competitors, class lines and team lines, then calls Load, which gives the notice that
 * initial data is complete and then a refresh notice without events. Later results go in through
 * Finish or SetStatus, followed by Refresh, which queues events for the changed runners and gives
 * the refresh notice again. Changing a member sends no notice by itself, so one of these two calls
 * must follow it.
 */
#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <map>
#include <memory>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "platform/RuntimeError.h"

namespace OrvikForkRelay2::ForkRelayTest {

using OrvikClient2::OrvikRunnerStatus;

// A time of day as a date value.
inline double Clock(int hours, int minutes, int seconds = 0) {
  // Dividing by 86400.0 keeps the fraction that integer division would drop: Clock(10, 30) is
  // 37800 / 86400.0 = 0.4375.
  return (hours * 3600 + minutes * 60 + seconds) / 86400.0;
}

// A forked-relay data set over competitors, lap times and table lines of the
// test's own; Load and Refresh play the data system's two notices.
class ForkRelayDataFixture : public ::testing::Test {
 public:
  // The lambdas capture this and read the members when called, so a later change is seen without
  // calling SetSources again. A derived SetUp must call this one before Load.
  void SetUp() override {
    ForkRelaySources sources;
    sources.runner = [this](const QString& id) -> OrvikClient2::clsRunnerData* {
      // Tested before the look-up, so the chosen id throws even when that runner is registered.
      if (id == throwingRunner)
        throw Platform::RuntimeError(Platform::ErrorCode::ObjectNotSet, id);
      auto found = runners.find(id);
      // The map keeps ownership and the caller gets a bare pointer; an unknown id gives null.
      return found != runners.end() ? found->second.get() : nullptr;
    };
    sources.lapData = [this](const QString& id, bool) { return laps.value(id); };
    sources.classLines = [this] { return classLines; };
    sources.teamLines = [this] { return teamLines; };
    sources.dataEvents = [this] { return events; };
    sources.milliSecOrder = [this] { return milliSecOrder; };
    sources.useMsecForRank = [this] { return useMsecForRank; };
    sources.disqualifyExpression = [this] { return disqualifyText; };
    sources.personalItem = [this](const QString& name, const QString& defaultValue) {
      return personal.value(name, defaultValue);
    };
    sources.showErrors = [this](const QStringList& errors) { shownErrors = errors; };
    data.SetSources(std::move(sources));
  }

  // Creates the runner on first use, not finished, and returns the same object for that number
  // afterwards.
  OrvikClient2::clsRunnerData& Runner(int startNumber) {
    const QString id = QStringLiteral("RUNNER_") + QString::number(startNumber);
    auto& runner = runners[id];
    if (!runner) {
      runner = std::make_shared<OrvikClient2::clsRunnerData>();
      runner->setStartNumber(startNumber);
      runner->setRunnerName1(QStringLiteral("Runner %1").arg(startNumber));
      OrvikClient2::RunnerComputedValues values;
      values.Status = OrvikRunnerStatus::orsNotFinish;
      runner->setComputedValues(values);
    }
    return *runner;
  }
  void AddRunners(int first, int last) {
    for (int number = first; number <= last; ++number) Runner(number);
  }
  // A finish at the time of day, with its milliseconds; the run starts at 10:00.
  void Finish(int startNumber, double finish, int milliSec = 0, bool disqualified = false) {
    // Working on a copy and setting it back keeps the fields that are not named here.
    OrvikClient2::RunnerComputedValues values = Runner(startNumber).ComputedValues();
    values.Status = OrvikRunnerStatus::orsFinish;
    values.FinishTime = finish;
    values.FinishMilliSec = milliSec;
    // A finish at 10:30 gives 0.4375 less Clock(10, 0), which is 30 minutes. The milliseconds stay
    // in their own field and are not added.
    values.RecordTime = finish - Clock(10, 0);
    values.DisqualifyFlag = disqualified;
    values.RankingPlaceFlag = !disqualified;
    Runner(startNumber).setComputedValues(values);
  }
  void SetStatus(int startNumber, OrvikRunnerStatus status) {
    OrvikClient2::RunnerComputedValues values = Runner(startNumber).ComputedValues();
    values.Status = status;
    Runner(startNumber).setComputedValues(values);
  }
  void Load() {
    data.OnFinishInitData();
    // Events left by an earlier Refresh must not be reported again with the new load.
    events.clear();
    data.OnFinishRefreshEvent();
  }
  // A refresh in which these runners' results changed and they finished.
  void Refresh(std::initializer_list<int> changed) {
    // Refresh({11}) leaves two entries for RUNNER_11, first 3 and then 6. The result itself is not
    // touched, so Finish has to come before.
    events.clear();
    for (int number : changed) {
      const QString id = QStringLiteral("RUNNER_") + QString::number(number);
      events.append({3, id});
      events.append({6, id});
    }
    data.OnFinishRefreshEvent();
  }
  clsForkRelayTeamData& Team(int number) {
    clsForkRelayTeamData* team =
        data.ForkRelayTeamData(QStringLiteral("FORK_RELAY_TEAM_") + QString::number(number));
    // Throwing ends the test with a message, where returning a reference through null would be
    // undefined.
    if (team == nullptr) throw std::runtime_error("no such team");
    return *team;
  }

  std::map<QString, std::shared_ptr<OrvikClient2::clsRunnerData>> runners;
  QHash<QString, ForkRelayFirstLaps> laps;
  QStringList classLines;
  QStringList teamLines;
  QList<std::pair<int, QString>> events;
  int milliSecOrder = 0;
  bool useMsecForRank = false;
  QString disqualifyText;
  QHash<QString, QString> personal;
  QStringList shownErrors;
  // A competitor whose look-up fails, as a broken record would.
  QString throwingRunner;
  // Declared last and so destroyed first, while the members its source lambdas read still exist.
  clsForkRelayData data;
};

}  // namespace OrvikForkRelay2::ForkRelayTest
