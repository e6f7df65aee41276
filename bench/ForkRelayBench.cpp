// The forked-relay viewer on a generated relay of 2,000 teams in seven
// classes (six of 283 and one of 300), 3 stages of 3 members each, 18,000
// competitors: the first load with the computation of every team (target
// under 1 s), a refresh in which 200 members finish (under 20 ms) and the
// result view filled for the class of 300 teams (under 150 ms); the
// forked-relay nodes of the export document (under 2 s) and the stage
// result board's style sheet applied to one team of it (under 300 ms). The
// workspace: the report view rebuilt from a history of over 20,000 events
// (under 500 ms), a refresh that adds 200 report lines (under 30 ms) and
// the layout of 12 panes saved with its bars (under 10 ms).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "bench/QtBenchmarkMain.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/views/ForkRelayGridTable.h"
#include "forkrelay/views/ctlForkRelayReportView.h"
#include "forkrelay/views/ctlForkRelayResultView.h"
#include "forkrelay/views/ctlForkRelaySmartView.h"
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
// A relay of its own in which every runner finishes, refresh by refresh, so
// that its history holds every finish and completed stage.
struct FinishedRelay {
  FinishedRelay() {
    for (auto& [id, runner] : relay.runners) {
      OrvikClient2::RunnerComputedValues values;
      values.Status = OrvikClient2::OrvikRunnerStatus::orsNotFinish;
      runner->setComputedValues(values);
    }
    relay.Load();
    system.SetForkRelayDataObject(&relay.data);
  }
  // The next `count` runners finish in one refresh.
  void FinishNext(int count) {
    relay.events.clear();
    for (int i = 0; i < count && next <= static_cast<int>(relay.runners.size()); ++i, ++next) {
      auto& runner = *relay.runners.at(QStringLiteral("RUNNER_%1").arg(next));
      OrvikClient2::RunnerComputedValues values = runner.ComputedValues();
      relay.Finish(values, (next - 1) % 9 / 3);
      runner.setComputedValues(values);
      relay.events.append({3, runner.ObjectId()});
      relay.events.append({6, runner.ObjectId()});
    }
    relay.data.OnFinishRefreshEvent();
  }

  GeneratedRelay relay;
  OrvikForkRelay2::clsForkRelaySystem system;
  int next = 1;
};

void BM_ForkRelayReportRebuild(benchmark::State& state) {
  FinishedRelay finished;
  while (finished.relay.data.DataEventHistory().size() < 20000) finished.FinishNext(1000);
  OrvikForkRelay2::ctlForkRelayReportView view;
  view.resize(1200, 600);
  view.show();
  for (auto _ : state) view.setForkRelaySystemObject(&finished.system);
  state.counters["history"] = finished.relay.data.DataEventHistory().size();
  state.counters["lines"] = view.List()->count();
}
BENCHMARK(BM_ForkRelayReportRebuild)->Unit(benchmark::kMillisecond);

// Each round 200 further runners finish; only the report's own refresh is
// timed, between a listener of the data set before the view's and one after it.
void BM_ForkRelayReportRefresh200Lines(benchmark::State& state) {
  FinishedRelay finished;
  OrvikForkRelay2::ctlForkRelayReportView view;
  view.resize(1200, 600);
  view.show();
  QElapsedTimer clock;
  double seconds = 0;
  QObject::connect(&finished.relay.data, &OrvikForkRelay2::clsForkRelayData::Refreshed,
                   [&] { clock.start(); });
  view.setForkRelaySystemObject(&finished.system);
  QObject::connect(&finished.relay.data, &OrvikForkRelay2::clsForkRelayData::Refreshed,
                   [&] { seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9; });
  int added = 0;
  for (auto _ : state) {
    if (finished.next > static_cast<int>(finished.relay.runners.size()) - 200) {
      finished.next = 1;
      finished.relay.Load();
    }
    const int before = view.List()->count();
    finished.FinishNext(200);
    state.SetIterationTime(seconds);
    added = view.List()->count() - before;
  }
  state.counters["lines_added"] = added;
  state.counters["lines"] = view.List()->count();
}
// A fixed count: the untimed refresh of the data set is far longer than the timed one.
BENCHMARK(BM_ForkRelayReportRefresh200Lines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// A workspace of 12 panes (four across, three down) stored and its bars
// built anew, as every Show of the workspace does.
void BM_ForkRelaySaveLayout12Panes(benchmark::State& state) {
  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
  OrvikClient2::clsClientSystem client;
  client.Init(nullptr, QStringLiteral("Bench"), true, false, false, false, false, false, false,
              false);
  OrvikForkRelay2::clsForkRelaySystem system;
  system.Init(&client, nullptr);
  QString layout = QStringLiteral("15120,9720");
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      layout += QStringLiteral(";ctlForkRelayReportView,%1,%2,3780,3240").arg(3780 * column).arg(3240 * row);
  client.ConfigDataObject()->setValue(QStringLiteral("FORK_RELAY_SMART_VIEW"), QStringLiteral("BENCH"),
                                      layout);
  OrvikForkRelay2::ctlForkRelaySmartView view;
  view.setViewID(QStringLiteral("BENCH"));
  view.setForkRelaySystem(&system);
  view.resize(15120 / 15 + 2 * view.frameWidth(), 9720 / 15 + 2 * view.frameWidth());
  view.Init();
  for (auto _ : state) {
    view.hide();
    view.show();
  }
  state.counters["panes"] = static_cast<double>(view.Layout().Panes().size());
  state.counters["bars"] = static_cast<double>(view.Layout().Bars().size());
}
BENCHMARK(BM_ForkRelaySaveLayout12Panes)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
