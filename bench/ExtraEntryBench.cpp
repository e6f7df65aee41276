// The late-entry window of the event manager on the generated event of
// 20,000 entries, its document's name database holding 100,000 generated
// persons (names from pools, so many share a beginning; 2,000 clubs).
// Targets, each beside a plain reference measured in the same run and their
// "ratio": one keystroke into runner name 1 of the entry form (all four
// suggestion lists refilled) under 20 ms, against a plain scan of every
// person's search key for the typed prefix; the start number information of
// the 20,000 entries under 20 ms, against a plain scan of the same numbers
// for their largest.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "bench/LargeEventNode.h"
#include "bench/NameDatabaseHome.h"
#include "bench/RatioReport.h"
#include "client/entities/clsManagerRunner.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/network/clsConfigData.h"
#include "client/system/clsClientSystem.h"
#include "common/TextFileWriter.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/entries/StartNumberInfo.h"
#include "eventmanager/entries/ctlExtraEntry.h"

namespace {

using namespace LargeEvent;
using BenchSupport::Ms;
using OrvikClient2::clsLocalNameData;
using OrvikEventManager2::clsSingleEventManager;

constexpr int kLatePersons = 100000;
constexpr int kLateClubs = 2000;
const char* const kLateTyped = "Anna Berg12";

// The loaded document with its name database filled, and the entry form on it.
struct LateEntryDesk {
  LateEntryDesk() {
    document.DataSet(ManagerEventFolder(), &mainWindow, nullptr);
    document.LoadData();
    OrvikClient2::clsLocalSystem& local = *document.ClientSystemObject()->LocalSystemObject();
    local.ConfigDataObject()->setValue(QStringLiteral("ORIENTEER_DATABASE"), QStringLiteral("FILE_WAIT_MSEC"),
                                       QStringLiteral("0"));
    Common::TextFileWriter file(document.LocalNameDataObject()->DatabaseFolder() + QStringLiteral("/persons.csv"));
    file.WriteUnicodeLine(QStringLiteral("Name\tName2\tClub\tClub2\tCard"));
    for (int p = 0; p < kLatePersons; ++p) {
      const QString given = BenchSupport::PooledGivenName(p);
      const QString family = BenchSupport::PooledFamilyName(p);
      const QString name = given + u' ' + family;
      file.WriteUnicodeLine(QStringList{name, family + u' ' + given, QStringLiteral("Club %1").arg(p % kLateClubs),
                                        QStringLiteral("C%1").arg(p % kLateClubs), QString::number(100000 + p)}
                                .join(u'\t'));
      keys << clsLocalNameData::SearchKey(name);
      names << name;
    }
    file.Commit();
    local.ReloadLocalNameData();
    form.DataSet(&document, &mainWindow);
    form.SetStartNumber(30001);
  }
  ~LateEntryDesk() { document.PrepareTerminate(); }

  BenchHome home;
  QWidget mainWindow;
  clsSingleEventManager document;
  OrvikEventManager2::ctlExtraEntry form;
  QStringList keys;
  QStringList names;
};

// Made once for all runs and left to the end of the process, after which
// no widget may be destroyed.
LateEntryDesk& Desk() {
  static auto* desk = new LateEntryDesk;
  return *desk;
}

// Every person's key compared with the typed prefix, the matching names
// listed once each, without an index.
double PlainPrefixScanMs(const QString& typed) {
  QElapsedTimer timer;
  timer.start();
  const QString key = clsLocalNameData::SearchKey(typed);
  QStringList listed;
  for (qsizetype p = 0; p < Desk().keys.size(); ++p)
    if (Desk().keys.at(p).startsWith(key)) listed << Desk().names.at(p);
  listed.removeDuplicates();
  benchmark::DoNotOptimize(listed);
  return Ms(timer);
}

// Typing "Anna Berg12" letter by letter: the letter count is the range.
void BM_RunnerName1Keystroke(benchmark::State& state) {
  const QString typed = QString::fromLatin1(kLateTyped).left(static_cast<int>(state.range(0)));
  QLineEdit& box = *Desk().form.NameBox(OrvikEventManager2::ctlExtraEntry::Lists::kRunnerName1);
  double total = 0;
  for (auto _ : state) {
    box.setText(typed.chopped(1));
    QElapsedTimer timer;
    timer.start();
    box.setText(typed);
    total += Ms(timer);
  }
  state.SetLabel(typed.toStdString());
  BenchSupport::ReportRatio(state, "keystroke_ms", total, PlainPrefixScanMs(typed));
}
BENCHMARK(BM_RunnerName1Keystroke)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

// The plain reference: every start number looked at once for the largest.
double PlainNumberScanMs() {
  QElapsedTimer timer;
  timer.start();
  qint32 largest = 0;
  for (const auto& runner : Desk().document.RunnerTable()) largest = std::max(largest, runner->StartNumber());
  benchmark::DoNotOptimize(largest);
  return Ms(timer);
}

void BM_StartNumberInformation(benchmark::State& state) {
  double total = 0;
  qint32 next = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    const auto info = OrvikEventManager2::StartNumberInfo::Of(Desk().document.RunnerTable());
    benchmark::DoNotOptimize(info.Text(QStringLiteral("$1 $2")));
    next = info.Next();
    total += Ms(timer);
  }
  BenchSupport::ReportRatio(state, "info_ms", total, PlainNumberScanMs());
  state.counters["entries"] = Desk().document.RunnerTable().Count();
  state.counters["next"] = next;
}
BENCHMARK(BM_StartNumberInformation)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
