// The stage window on a large series: a raced stage of 20,000 runners whose
// 300,000-line journal holds 5,000 multi-day change lines, and two later
// stages of 20,000 runners. Targets: the import (connect, read, collect,
// disconnect) under 10 s; the start-list sync of 20,000 runners under
// 200 ms; filling the card change panel with 2,000 rows under 300 ms;
// carrying 5,000 changed entries into the two later stages under 10 s.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QTemporaryDir>

#include "bench/LargeEventNode.h"
#include "client/entities/clsManagerRunner.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "eventmanager/multiday/StageEntrySync.h"
#include "eventmanager/multiday/StageResultImport.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/ctlMultiCardResult.h"

namespace {

using OrvikClient2::clsMultiDayEntryData;
using OrvikEventManager2::clsMultiDayManager;
using OrvikEventManager2::StageResultImport;

// Three counts depend on this one: the card panel expects kRunners / kCardRows to divide evenly,
// the edits use entry ids up to kChangeLines * 4, and the second start list is offset by more than
// kRunners.
constexpr int kRunners = LargeEvent::kRunners;
constexpr int kChangeLines = 5000;
constexpr int kCardRows = 2000;
// The first stage is the raced one and the only one given a journal; the benchmarks address stages
// by these same names.
const QStringList kStages{"D1", "D2", "D3"};

// The large event as a stage: its runners carry entry ids 1 to 20,000.
void WriteStage(const QDir& dir) {
  LargeEvent::WriteEvent(dir);
  QFile file(dir.filePath(QStringLiteral("Startlist.dat")));
  file.open(QIODevice::ReadOnly);
  // A line end closing the file would leave an empty last part, which would be numbered as one
  // more runner, so empty parts are dropped.
  QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  file.close();
  for (int i = 0; i < lines.size(); ++i) lines[i] += i == 0 ? QStringLiteral(",Entry Id") : QStringLiteral(",%1").arg(i);
  LargeEvent::WriteTable(dir, "Startlist.dat", lines);
}

// Every 60th line a personal edit of another entry, the rest the large event's own records.
QString RacedJournalRecord(int line) {
  if (line % 60 != 0) return LargeEvent::JournalRecord(line);
  const int entry = line / 60 % kRunners + 1;
  return QStringLiteral("2026/12/17 09:05:03,K%1,MULTI_DAY,PERSONAL_EDIT,MULTI_ENTRY_%2,EID:%2,RN1:Edited %2")
      .arg(line)
      .arg(entry);
}

// The three stage folders and the 20,000 entries entered in all of them. Entry i has id i, card
// 1000000 + i and a class that cycles through kClasses; the start lists and results below repeat
// these formulas so that they match by id.
struct LargeSeries {
  LargeSeries() {
    manager.DataSet(folder.path(), nullptr, nullptr, nullptr);
    for (int s = 0; s < kStages.size(); ++s) {
      const QString stage = folder.path() + QStringLiteral("/stage%1").arg(s + 1);
      QDir().mkpath(stage);
      WriteStage(QDir(stage));
      if (s == 0) LargeEvent::WriteJournal(QDir(stage), RacedJournalRecord);
      manager.AddSingleEvent(kStages[s], stage, QString());
    }
    for (int i = 1; i <= kRunners; ++i) {
      auto entry = std::make_shared<clsMultiDayEntryData>();
      entry->setEntryId(QString::number(i));
      entry->setClassName(QStringLiteral("K%1").arg((i - 1) % LargeEvent::kClasses + 1));
      entry->setRunnerName1(QStringLiteral("Runner %1").arg(i));
      entry->setCardNumber(1000000 + i);
      for (const QString& stage : kStages) entry->EventEntryTable().Add(true, stage);
      manager.EntryDataTable().Add(entry, entry->ObjectId());
    }
  }
  LargeEvent::BenchHome home;
  // Members are destroyed in reverse order, so the manager goes before the folder holding its
  // stages is removed.
  QTemporaryDir folder;
  clsMultiDayManager manager;
};

// Built on the first call, which each benchmark makes before its timed loop. The one series serves
// them all, so what a benchmark changes stays for those that run after it.
LargeSeries& Series() {
  static LargeSeries series;
  return series;
}

void Report(benchmark::State& state, double targetMs) {
  state.counters["target_ms"] = targetMs;
}

// As the stage window does it: a private client system opens the folder
// read-only, the import collects, the link ends.
void BM_ImportRacedStage(benchmark::State& state) {
  LargeSeries& series = Series();
  int newLines = 0;
  int results = 0;
  for (auto _ : state) {
    OrvikClient2::clsClientSystem stage;
    stage.Init(nullptr, QStringLiteral("EventManager"), true, true, false, false, false, false, false, false);
    stage.NetworkSystemObject()->setNoRefreshLastFolder(true);
    stage.Connect(series.manager.SingleEventData("D1")->DataFolderPath(), true);
    StageResultImport import;
    // Collect runs only if the link stands as soon as Connect returns; otherwise the import stays
    // empty and "results" shows 0.
    if (stage.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect)
      import.Collect(stage, series.manager, "D1");
    stage.Disconnect();
    stage.PrepareTerminate();
    // Overwritten on each pass, so the counters show the last import, not a sum.
    newLines = import.NewEntryCommandCount;
    results = import.TempResultList ? import.TempResultList->Count() : 0;
  }
  state.counters["new_lines"] = newLines;
  state.counters["results"] = results;
  Report(state, 10000);
}
BENCHMARK(BM_ImportRacedStage)->Unit(benchmark::kMillisecond)->Iterations(2);

OrvikEventManager2::RunnerTableType StartList(int startNumberOffset) {
  OrvikEventManager2::RunnerTableType runners;
  for (int i = 1; i <= kRunners; ++i) {
    auto runner = std::make_shared<OrvikClient2::clsManagerRunner>();
    runner->setStartNumber(i + startNumberOffset);
    runner->setMultiDayEntryId(QString::number(i));
    runner->setClassName(QStringLiteral("K%1").arg((i - 1) % LargeEvent::kClasses + 1));
    // Times are fractions of a day: 0.4 is 09:36, and i % 300 adds up to 299 minutes, so the last
    // start is at 14:35.
    runner->setStartListStartTime(0.4 + (i % 300) / 1440.0);
    runners.Add(runner, runner->ObjectId());
  }
  return runners;
}

// Every runner's start number changes at each pass.
void BM_SyncEntryData(benchmark::State& state) {
  LargeSeries& series = Series();
  // Start numbers 1 to 20,000 and 30,001 to 50,000 never overlap, so alternating the lists leaves
  // no runner unchanged between passes. Both are built before the loop and stay out of the time.
  const OrvikEventManager2::RunnerTableType lists[] = {StartList(0), StartList(30000)};
  int pass = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(OrvikEventManager2::StageEntrySync::SyncEntryData(lists[pass++ % 2], series.manager,
                                                                              "D2", false));
  Report(state, 200);
}
BENCHMARK(BM_SyncEntryData)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_SyncCheckOnlyAgreeing(benchmark::State& state) {
  LargeSeries& series = Series();
  const auto list = StartList(0);
  // Untimed: this brings D2 to the start numbers of this list, whatever an earlier benchmark left
  // there, so that the timed passes compare data that agree.
  OrvikEventManager2::StageEntrySync::SyncEntryData(list, series.manager, "D2", false);
  for (auto _ : state)
    benchmark::DoNotOptimize(OrvikEventManager2::StageEntrySync::SyncEntryData(list, series.manager, "D2", true));
  Report(state, 200);
}
BENCHMARK(BM_SyncCheckOnlyAgreeing)->Unit(benchmark::kMillisecond)->Iterations(6);

// Every tenth entry ran with another card.
void BM_FillCardChangePanel(benchmark::State& state) {
  LargeSeries& series = Series();
  OrvikEventManager2::CardChangeList::ResultList results;
  for (int i = 1; i <= kRunners; ++i) {
    auto result = std::make_shared<OrvikClient2::clsMultiDayEventResult>();
    result->setMultiDayEntryId(QString::number(i));
    // 20,000 / 2,000 is 10, so runner 10 gets card 2000010 against the entry's 1000010, while
    // runner 11 keeps the entry's 1000011. That makes 2,000 differing cards.
    result->setCardNumber(i % (kRunners / kCardRows) == 0 ? 2000000 + i : 1000000 + i);
    results.Add(result, QStringLiteral("RUNNER_%1").arg(i));
  }
  OrvikEventManager2::ctlMultiCardResult panel;
  panel.DataSet(&series.manager, "D1");
  panel.show();
  const std::optional<OrvikEventManager2::CardChangeList::ResultList> imported(std::move(results));
  for (auto _ : state) {
    panel.RefreshView(imported, std::nullopt);
    // Events left pending by the refresh, such as repaints, are handled inside the timed pass and
    // count towards the fill.
    QApplication::processEvents();
  }
  state.counters["rows"] = panel.CardChangeTable().Count();
  Report(state, 300);
}
BENCHMARK(BM_FillCardChangePanel)->Unit(benchmark::kMillisecond)->Iterations(5);

// 5,000 personally edited entries carried into D2 and D3.
void BM_ApplyEntryChanges(benchmark::State& state) {
  LargeSeries& series = Series();
  StageResultImport import;
  import.PersonalEditedTable = OrvikClient2::MultiDayEntryTable();
  for (int i = 1; i <= kChangeLines; ++i) {
    // The double dereference copies the entry itself, so the new name is set on the copy and the
    // series keeps the old one until the changes are applied. Ids run 4, 8 and so on to 20,000,
    // the last entry.
    auto edit = std::make_shared<clsMultiDayEntryData>(**series.manager.EntryDataTable().Find(
        QStringLiteral("MULTI_ENTRY_%1").arg(i * 4)));
    edit->setRunnerName1(QStringLiteral("Edited %1").arg(i));
    import.PersonalEditedTable->Add(edit, edit->ObjectId());
  }
  for (auto _ : state) import.ApplyEntryChanges(series.manager, "D1", nullptr);
  Report(state, 10000);
}
// One pass only: the series is not rebuilt between passes, so a second would start from entries
// already carried over.
BENCHMARK(BM_ApplyEntryChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
