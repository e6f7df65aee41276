// The multi-day desk on a series of 20,000 entries over 5 days, on a root
// node of the large event holding today's day: opening the entry list,
// switching its four orders, a typed and a wildcard filter, scrolling to the
// end; and filling the totals view for the largest class (the whole
// standing worked out afresh). Targets: opening and each order switch under
// 300 ms, each filter under 150 ms, the totals fill under 1.5 s, the first
// opening after the load too ("first_ms"). The series is parsed with its
// load; "parse_ms", the in-run reference beside opening and the totals fill,
// is one such parse.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringEncoder>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/ShownWindow.h"
#include "client/multiday/basMultiDayResultCalc.h"
#include "client/data/clsDataSystem.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "client/styles/clsXmlData.h"
#include "controls/multiscore/ctlMultiDayRsltLstView.h"
#include "controls/multiscore/frmMultiDayEntryList.h"
#include "controls/shell/ModelGrid.h"

namespace {

using namespace OrvikClient2;

constexpr int kEntries = 20000;
constexpr int kDays = 5;
// The 18,500 entries outside the largest class spread over the other 99 classes, about 187 in
// each.
constexpr int kMultiDayClasses = 100;
// The first class holds this many entries, the others share the rest.
constexpr int kLargestClass = 1500;
// Has to be one of the ids "D1" to "D5" that PrecedingResults gives its stages.
const QString kToday = QStringLiteral("D3");

// Entries 1 to 1,500 go to K1. For the rest, the remainder by 99 plus 2 lands in K2 to K100: entry
// 1501 leaves 16 and goes to K18. No name falls outside the classes PrecedingResults creates,
// which its class lookup relies on.
QString ClassOf(int entry) {
  return QStringLiteral("K%1").arg(entry <= kLargestClass ? 1 : entry % (kMultiDayClasses - 1) + 2);
}

// The preceding results the event manager puts into today's data folder.
QString PrecedingResults() {
  auto stages = std::make_shared<MultiDayEventTable>();
  for (int day = 1; day <= kDays; ++day) {
    auto stage = std::make_shared<clsMultiDayEventData>();
    stage->setMultiDayEventId(QStringLiteral("D%1").arg(day));
    stage->setEventName1(QStringLiteral("Day %1").arg(day));
    stages->Add(stage, stage->MultiDayEventId());
  }
  auto classes = std::make_shared<MultiDayClassTable>();
  for (int c = 1; c <= kMultiDayClasses; ++c) {
    auto multiDayClass = std::make_shared<clsMultiDayClassData>();
    multiDayClass->setClassName(QStringLiteral("K%1").arg(c));
    classes->Add(multiDayClass, multiDayClass->ObjectId());
  }
  auto entries = std::make_shared<MultiDayEntryTable>();
  // Counting from 1 lets one number serve as the entry id, as the start number on all five days
  // and, with 1,000,000 added, as a distinct card number.
  for (int i = 1; i <= kEntries; ++i) {
    auto entry = std::make_shared<clsMultiDayEntryData>();
    entry->setEntryId(QString::number(i));
    entry->setClassName(ClassOf(i));
    entry->setRunnerName1(QStringLiteral("Runner %1").arg(i));
    entry->setClubName1(QStringLiteral("Club %1").arg(i % 500));
    entry->setCardNumber(1000000 + i);
    for (int day = 1; day <= kDays; ++day) {
      const QString id = QStringLiteral("D%1").arg(day);
      entry->EventEntryTable().Add(true, id);
      entry->EventStartNumberTable().Add(i, id);
      // A fraction of a day: 0.4 is 09:36 and the remainder by 300 adds up to 299 minutes, so
      // starts run from 09:36 to 14:35 with 66 or 67 entries on the same minute.
      entry->EventStartTimeTable().Add(0.4 + (i % 300) / 1440.0, id);
    }
    // One shared entry object goes into both the series table and the table of its class. The
    // class is looked up by "MULTI_CLASS_" and its name, so that prefix has to agree with the
    // ObjectId the classes were added under.
    entries->Add(entry, entry->ObjectId());
    (*classes->Find(QStringLiteral("MULTI_CLASS_") + entry->ClassName()))
        ->EntryTable()
        .Add(entry, entry->ObjectId());
  }
  auto method = std::make_shared<clsMultiDayRsltClcMethd>();
  clsXmlData xml;
  clsMultiDayXmlData writer;
  // The standing is calculated while the arguments are built, from the same tables the writer
  // receives, so entries, classes and stages must be complete before this call.
  writer.DataSet(QStringLiteral("Large Week"), classes, entries, nullptr,
                 basMultiDayResultCalc::CalcMultiDayResult(*entries, *classes, *method, nullptr,
                                                           *stages),
                 method, stages, 1, 1, 1);
  return writer.GetPrecedingResults(xml, kToday);
}

// Built on the first call and then shared by all the benchmarks here. Each of them asks for
// Connected() before its timing loop, so the cost of generating the series and loading the event
// stays out of the measured times. The callback adds the series document to the event's folder.
LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, [](const QDir& dir) {
    QFile file(dir.filePath(QStringLiteral("MultiDay.dat")));
    if (!file.open(QIODevice::WriteOnly)) return;
    // The file is UTF-16 little endian, and the encoder puts the byte order mark in front of the
    // text.
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    file.write(encoder(PrecedingResults()));
  });
  return node;
}

// Wall time of the action together with the events it leaves pending: without the processEvents
// call, posted layout and paint work would fall outside the measurement.
template <class Action>
double Milliseconds(Action action) {
  QElapsedTimer timer;
  timer.start();
  action();
  QApplication::processEvents();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One parse of the whole series document the multi-day data holds.
double ParseMs() {
  const auto* multiDay = dynamic_cast<const clsMultiDayData*>(
      Node().ClientSystem().DataSystemObject()->DataObject(DataObjectRole::MultiDay));
  // A "parse_ms" of 0 therefore means that the node has no multi-day data object, not a fast
  // parse.
  if (!multiDay) return 0.0;
  return Milliseconds([&] {
    // A new object for each call, so the document is read from its file again; destroying it is
    // part of the time too.
    clsMultiDayParsed parsed;
    parsed.DataSet(multiDay->TempFilePath());
    benchmark::DoNotOptimize(parsed.EntryDataTable().Count());
  });
}

// Turns the summed milliseconds into a mean per iteration: 900 ms over 3 iterations gives "ms"
// 300, and against a target of 300 a ratio of 1. It has to be called after the loop, when the
// iteration count is final; the reference parse then runs outside the timed part.
void Report(benchmark::State& state, double totalMs, double targetMs, bool parses = false) {
  const double perRun = totalMs / static_cast<double>(state.iterations());
  state.counters["ms"] = perRun;
  state.counters["target_ms"] = targetMs;
  state.counters["ratio_to_target"] = perRun / targetMs;
  if (!parses) return;
  const double parse = ParseMs();
  state.counters["parse_ms"] = parse;
}

// Sent straight to the box and handled before sendEvent returns, so it needs no keyboard focus and
// the work it sets off falls inside a surrounding Milliseconds call.
void PressEnter(QWidget* box) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
}

void BM_OpenEntryList(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the node did not connect");
  double total = 0;
  for (auto _ : state) {
    // A new window for each pass, so each one pays for filling the list. Its destruction counts in
    // the benchmark's own time but not in "ms".
    OrvikClientCtrl2::frmMultiDayEntryList list;
    const double ms = Milliseconds([&] {
      list.DataSet(&Node().ClientSystem());
      BenchSupport::ShowExposed(list);
    });
    // The total is still 0 only in the first pass, which makes this the first opening after the
    // load as long as no other benchmark has used the node before.
    if (total == 0) state.counters["first_ms"] = ms;
    total += ms;
    state.counters["lines"] = static_cast<double>(list.ShownEntries().size());
  }
  Report(state, total, 300, true);
}
// UseRealTime makes the benchmark report wall time, the kind of time Milliseconds takes.
BENCHMARK(BM_OpenEntryList)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// state.range(0): the order switched to (after the entry-id order).
void BM_SwitchOrder(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the node did not connect");
  OrvikClientCtrl2::frmMultiDayEntryList list;
  list.DataSet(&Node().ClientSystem());
  BenchSupport::ShowExposed(list);
  const int order = static_cast<int>(state.range(0));
  double total = 0;
  for (auto _ : state) {
    total += Milliseconds([&] {
      list.OrderCombo()->setCurrentIndex(order);
      // Setting the index from code does not emit activated, which Qt keeps for a choice by the
      // user, so the signal is emitted by hand.
      emit list.OrderCombo()->activated(order);
    });
    state.PauseTiming();
    // Back to order 0 outside the timing, so that the next pass switches from the same order
    // again. With range 0 the index does not change at all and only the signal is repeated.
    list.OrderCombo()->setCurrentIndex(0);
    emit list.OrderCombo()->activated(0);
    state.ResumeTiming();
  }
  Report(state, total, 300);
}
BENCHMARK(BM_SwitchOrder)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// state.range(0): 0 a text contained in the fields, 1 a wildcard pattern.
void BM_Filter(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the node did not connect");
  OrvikClientCtrl2::frmMultiDayEntryList list;
  list.DataSet(&Node().ClientSystem());
  BenchSupport::ShowExposed(list);
  list.FilterCheck()->click();
  // Ignoring case, the first text occurs in 111 of the generated names: Runner 123, 1230 to 1239
  // and 12300 to 12399.
  const QString text = state.range(0) == 0 ? QStringLiteral("runner 123") : QStringLiteral("runner 1*5");
  double total = 0;
  for (auto _ : state) {
    list.FilterBox()->setText(text);
    // Only the key press is in "ms"; the text is set before it.
    total += Milliseconds([&] { PressEnter(list.FilterBox()); });
    state.counters["lines"] = static_cast<double>(list.ShownEntries().size());
    // The emptied filter is applied untimed, after the lines were counted, so the next pass starts
    // from the unfiltered list.
    state.PauseTiming();
    list.FilterBox()->clear();
    PressEnter(list.FilterBox());
    state.ResumeTiming();
  }
  Report(state, total, 150);
}
BENCHMARK(BM_Filter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ScrollToEnd(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the node did not connect");
  OrvikClientCtrl2::frmMultiDayEntryList list;
  list.DataSet(&Node().ClientSystem());
  BenchSupport::ShowExposed(list);
  double total = 0;
  for (auto _ : state) {
    total += Milliseconds([&] {
      list.Grid()->scrollToBottom();
      // Paints at once, so the rows at the end are drawn within the measured action.
      list.Grid()->viewport()->repaint();
    });
    state.PauseTiming();
    list.Grid()->scrollToTop();
    // Handles the events of the way back while the timing is paused, so they do not add to the
    // next pass.
    QApplication::processEvents();
    state.ResumeTiming();
  }
  Report(state, total, 150);
}
BENCHMARK(BM_ScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_TotalViewFillLargestClass(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the node did not connect");
  OrvikClientCtrl2::ctlMultiDayRsltLstView view;
  view.resize(800, 600);
  view.setClientSystemObject(&Node().ClientSystem());
  BenchSupport::ShowExposed(view);
  double total = 0;
  for (auto _ : state) total += Milliseconds([&] { view.RefreshButton()->click(); });
  // The class size the series was built with, not a count taken from the view.
  state.counters["lines"] = kLargestClass;
  Report(state, total, 1500, true);
}
BENCHMARK(BM_TotalViewFillLargestClass)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
