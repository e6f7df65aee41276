// The forked-relay viewer on a generated relay of 2,000 teams in seven
// classes (six of 283 and one of 300), 3 stages of 3 members each, 18,000
// competitors: the first load with the computation of every team (target
// under 1 s), a refresh in which 200 members finish (under 20 ms) and the
// result view filled for the class of 300 teams (under 150 ms); the
// forked-relay nodes of the export document (under 2 s) and the stage
// result board's style sheet applied to one team of it (under 300 ms).
#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <map>
#include <memory>

#include "bench/QtBenchmarkMain.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/views/ForkRelayGridTable.h"
#include "forkrelay/views/ctlForkRelayResultView.h"
#include "forkrelay/xml/clsForkRelayXmlData.h"
#include "platform/StyleSheetTransform.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace {

using OrvikForkRelay2::clsForkRelayData;

constexpr int kTeams = 2000;
constexpr int kBigClassTeams = 300;

class GeneratedRelay {
 public:
  GeneratedRelay() {
    classLines = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,MEMBERCOUNT2,MEMBERCOUNT3,START")};
    for (int c = 0; c < 7; ++c) classLines.append(QStringLiteral("C%1,3,3,3,3,10:00").arg(c));
    teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,MEMBER2,MEMBER3")};
    int number = 1;
    for (int team = 1; team <= kTeams; ++team) {
      const int classIndex = team <= kBigClassTeams ? 0 : 1 + (team - kBigClassTeams - 1) % 6;
      QStringList stages;
      for (int stage = 0; stage < 3; ++stage) {
        QStringList members;
        for (int member = 0; member < 3; ++member) {
          auto runner = std::make_shared<OrvikClient2::clsRunnerData>();
          runner->setStartNumber(number);
          runner->setRunnerName1(QStringLiteral("Runner %1").arg(number));
          OrvikClient2::RunnerComputedValues values;
          values.Status = OrvikClient2::OrvikRunnerStatus::orsNotFinish;
          // Two thirds of the first and second stages are in.
          if (stage < 2 && number % 3 != 0) Finish(values, stage);
          runner->setComputedValues(values);
          runners.emplace(runner->ObjectId(), runner);
          members.append(QString::number(number++));
        }
        stages.append(members.join(u' '));
      }
      teamLines.append(QStringLiteral("%1,C%2,%3").arg(team).arg(classIndex).arg(stages.join(u',')));
    }
    OrvikForkRelay2::ForkRelaySources sources;
    sources.runner = [this](const QString& id) -> OrvikClient2::clsRunnerData* {
      auto found = runners.find(id);
      return found != runners.end() ? found->second.get() : nullptr;
    };
    sources.classLines = [this] { return classLines; };
    sources.teamLines = [this] { return teamLines; };
    sources.dataEvents = [this] { return events; };
    data.SetSources(std::move(sources));
  }
  void Finish(OrvikClient2::RunnerComputedValues& values, int stage) {
    values.Status = OrvikClient2::OrvikRunnerStatus::orsFinish;
    values.FinishTime = (10 * 3600 + (stage + 1) * 2400 + static_cast<int>(random.bounded(1200))) / 86400.0;
    values.RecordTime = values.FinishTime - 10.0 / 24;
    values.RankingPlaceFlag = true;
  }
  void Load() {
    events.clear();
    data.OnFinishInitData();
    data.OnFinishRefreshEvent();
  }

  QRandomGenerator random{20};
  std::map<QString, std::shared_ptr<OrvikClient2::clsRunnerData>> runners;
  QStringList classLines;
  QStringList teamLines;
  QList<std::pair<int, QString>> events;
  clsForkRelayData data;
};

GeneratedRelay& Relay() {
  static GeneratedRelay relay;
  return relay;
}

void BM_ForkRelayFirstLoad(benchmark::State& state) {
  GeneratedRelay& relay = Relay();
  for (auto _ : state) relay.Load();
  state.counters["teams"] = relay.data.ForkRelayTeamCount();
}
BENCHMARK(BM_ForkRelayFirstLoad)->Unit(benchmark::kMillisecond);

// Each round 200 third-stage members finish; the load before it is not timed.
void BM_ForkRelayRefresh200Finishes(benchmark::State& state) {
  GeneratedRelay& relay = Relay();
  for (auto _ : state) {
    state.PauseTiming();
    relay.Load();
    relay.events.clear();
    for (int i = 0; i < 200; ++i) {
      const int number = 7 + 9 * i * 10;  // a third-stage member of every tenth team
      auto& runner = *relay.runners.at(QStringLiteral("RUNNER_%1").arg(number));
      OrvikClient2::RunnerComputedValues values = runner.ComputedValues();
      relay.Finish(values, 2);
      runner.setComputedValues(values);
      relay.events.append({3, runner.ObjectId()});
      relay.events.append({6, runner.ObjectId()});
    }
    state.ResumeTiming();
    relay.data.OnFinishRefreshEvent();
  }
  state.counters["events"] = relay.data.DataEventHistory().size();
}
BENCHMARK(BM_ForkRelayRefresh200Finishes)->Unit(benchmark::kMillisecond);

void BM_ForkRelayResultViewFill(benchmark::State& state) {
  GeneratedRelay& relay = Relay();
  relay.Load();
  OrvikForkRelay2::ctlForkRelayResultView view;
  view.resize(1200, 900);
  view.show();
  OrvikForkRelay2::clsForkRelayClassData* big = relay.data.ForkRelayClassData(1);
  for (auto _ : state) {
    view.Fill(big);
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = view.Table().Rows();
}
BENCHMARK(BM_ForkRelayResultViewFill)->Unit(benchmark::kMillisecond);

// The classes and teams nodes of every class and team.
std::shared_ptr<Platform::XmlDocument> ForkRelayNodes(GeneratedRelay& relay) {
  OrvikForkRelay2::clsForkRelayXmlData xml;
  xml.SetForkRelayDataObject(&relay.data);
  auto document = Platform::XmlDocument::Create(QStringLiteral("orvik"));
  const Platform::XmlElement exportElement =
      Platform::XmlElement(document->Root()).AppendElement(QStringLiteral("export"));
  xml.AddForkRelayClassesNode(exportElement, nullptr);
  xml.AddForkRelayTeamsNode(exportElement, nullptr);
  return document;
}

void BM_ForkRelayExportDocument(benchmark::State& state) {
  GeneratedRelay& relay = Relay();
  relay.Load();
  for (auto _ : state) benchmark::DoNotOptimize(ForkRelayNodes(relay));
  state.counters["teams"] = relay.data.ForkRelayTeamCount();
}
BENCHMARK(BM_ForkRelayExportDocument)->Unit(benchmark::kMillisecond);

// The delivered stage board sheet over the whole document, for one team.
void BM_ForkRelayStageBoardOneTeam(benchmark::State& state) {
  GeneratedRelay& relay = Relay();
  relay.Load();
  const auto document = ForkRelayNodes(relay);
  QString error;
  const auto sheet = Platform::StyleSheetTransform::Load(
      QStringLiteral(ORVIK_SOURCE_DIR "/resources/Style/Print/ForkRelayStageBoard.xsl"), &error);
  if (!sheet) {
    state.SkipWithError(error.toStdString().c_str());
    return;
  }
  const Platform::StyleSheetTransform::Parameters parameters{
      {QStringLiteral("param-fork-relay-team"), QStringLiteral("FORK_RELAY_TEAM_1500")}};
  qsizetype bytes = 0;
  for (auto _ : state) {
    const auto board = sheet->Apply(*document, parameters, &error);
    bytes = board ? board->size() : 0;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ForkRelayStageBoardOneTeam)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
