// The entry pages of the event manager on the generated event of 20,000
// entries in 300 classes. Each benchmark reports, beside its own time, a
// plain reference on the same rows measured in the same run and their
// "ratio". Targets: the entry list page's activation in the club view over
// all classes under 500 ms; switching the class under 50 ms; a text and a
// pattern search over all entries under 100 ms each; one card stored on the
// card assignment page, with its full rebuild and the step to the next line,
// under 200 ms; scrolling the card page's 20,000-row grid from top to bottom
// with no page drawn in more than 16 ms ("max_page_ms").
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "bench/LargeEventNode.h"
#include "bench/RatioReport.h"
#include "bench/ShownWindow.h"
#include "client/entities/clsManagerRunner.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/entries/EntryListRows.h"
#include "eventmanager/entries/ctlSingleEventCard.h"
#include "eventmanager/entries/ctlSingleEventRunner.h"

namespace {

using namespace LargeEvent;
using OrvikEventManager2::clsSingleEventManager;

using BenchSupport::Ms;

// The loaded document of the generated event, one per benchmark.
struct LoadedEvent {
  LoadedEvent() {
    document.DataSet(ManagerEventFolder(), &mainWindow, nullptr);
    document.LoadData();
  }
  ~LoadedEvent() { document.PrepareTerminate(); }
  BenchHome home;
  QWidget mainWindow;
  clsSingleEventManager document;
};

// The reference: every entry's texts formatted and the rows put in order by
// one plain sort, as any list of the entries must at least do.
double PlainSortMs(clsSingleEventManager& document) {
  QElapsedTimer timer;
  timer.start();
  std::vector<std::pair<int, QStringList>> rows;
  rows.reserve(static_cast<size_t>(document.RunnerTable().Count()));
  for (const auto& runner : document.RunnerTable())
    rows.emplace_back(Common::CbasGeneral::TimeToSeconds(runner->StartListStartTime()),
                      OrvikEventManager2::EntryListRows::RowTexts(*runner));
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  benchmark::DoNotOptimize(rows.data());
  return Ms(timer);
}

// The reference of a search: one plain look at the six fields of every entry.
double PlainScanMs(clsSingleEventManager& document, const QString& text) {
  QElapsedTimer timer;
  timer.start();
  int hits = 0;
  for (const auto& runner : document.RunnerTable())
    for (const QString& field : {runner->RunnerName1(), runner->RunnerName2(), runner->ClubName1(),
                                 runner->ClubName2(), runner->CountryName1(), runner->CountryName2()})
      if (field.contains(text, Qt::CaseInsensitive)) {
        ++hits;
        break;
      }
  benchmark::DoNotOptimize(hits);
  return Ms(timer);
}

void BM_EntryListClubViewActivation(benchmark::State& state) {
  LoadedEvent event;
  OrvikEventManager2::ctlSingleEventRunner page;
  page.DataSet(&event.document);
  page.ClubOption()->setChecked(true);
  BenchSupport::ShowExposed(page);
  double total = 0;
  for (auto _ : state) {
    page.setActive(false);
    QElapsedTimer timer;
    timer.start();
    page.setActive(true);
    total += Ms(timer);
  }
  BenchSupport::ReportRatio(state, "activation_ms", total, PlainSortMs(event.document));
  state.counters["clubs"] = page.ClubBox()->count();
}
BENCHMARK(BM_EntryListClubViewActivation)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EntryListSwitchClass(benchmark::State& state) {
  LoadedEvent event;
  OrvikEventManager2::ctlSingleEventRunner page;
  page.DataSet(&event.document);
  BenchSupport::ShowExposed(page);
  page.setActive(true);
  QComboBox& classes = *page.ClassBox();
  int index = 0;
  double total = 0;
  for (auto _ : state) {
    index = (index + 37) % classes.count();
    QElapsedTimer timer;
    timer.start();
    classes.setCurrentIndex(index);
    emit classes.activated(index);
    total += Ms(timer);
  }
  // A class is a 300th of the entries: its share of the plain sort.
  BenchSupport::ReportRatio(state, "switch_ms", total, PlainSortMs(event.document) / kClasses);
  state.counters["rows"] = page.Table().rowCount() - 1;
}
BENCHMARK(BM_EntryListSwitchClass)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_EntryListSearch(benchmark::State& state) {
  LoadedEvent event;
  const QString typed = state.range(0) == 0 ? QStringLiteral("runner 1999") : QStringLiteral("RUNNER 1?9*");
  int hits = 0;
  double total = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    hits = OrvikEventManager2::EntryListRows::Search(event.document.RunnerTable(),
                                                     OrvikEventManager2::EntryListRows::SearchText(typed))
               .size();
    total += Ms(timer);
  }
  BenchSupport::ReportRatio(state, "search_ms", total, PlainScanMs(event.document, QStringLiteral("runner 1999")));
  state.counters["hits"] = hits;
}
BENCHMARK(BM_EntryListSearch)->Arg(0)->Arg(1)->ArgNames({"pattern"})->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CardPageStoreAndStep(benchmark::State& state) {
  LoadedEvent event;
  // Half the entries without a card, so the step looks past filled rows.
  int n = 0;
  for (const auto& runner : event.document.RunnerTable())
    if (++n % 2 == 0) runner->setCardNumber(0);
  OrvikEventManager2::ctlSingleEventCard page;
  page.DataSet(&event.document);
  page.resize(1200, 700);
  BenchSupport::ShowExposed(page);
  page.setActive(true);
  int card = 3000000;
  double total = 0;
  for (auto _ : state) {
    page.DataBox(OrvikEventManager2::ctlSingleEventCard::kCardNumberBox)->setText(QString::number(++card));
    QElapsedTimer timer;
    timer.start();
    page.StoreCard();
    total += Ms(timer);
  }
  BenchSupport::ReportRatio(state, "store_ms", total, PlainSortMs(event.document));
  state.counters["row"] = page.CurrentRow();
}
BENCHMARK(BM_CardPageStoreAndStep)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CardPageScroll(benchmark::State& state) {
  LoadedEvent event;
  OrvikEventManager2::ctlSingleEventCard page;
  page.DataSet(&event.document);
  page.resize(1200, 700);
  BenchSupport::ShowExposed(page);
  page.setActive(true);
  QAbstractItemView& grid = *page.Grid();
  QScrollBar& bar = *grid.verticalScrollBar();
  double maxPage = 0;
  double total = 0;
  int pages = 0;
  for (auto _ : state) {
    bar.setValue(bar.minimum());
    grid.viewport()->repaint();
    pages = 0;
    while (bar.value() < bar.maximum()) {
      QElapsedTimer timer;
      timer.start();
      bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
      grid.viewport()->repaint();
      const double page_ms = Ms(timer);
      maxPage = std::max(maxPage, page_ms);
      total += page_ms;
      ++pages;
    }
  }
  const double meanPage = total / (static_cast<double>(pages) * static_cast<double>(state.iterations()));
  // The reference: one page's share of formatting and sorting every row.
  const double reference = PlainSortMs(event.document) / std::max(pages, 1);
  state.counters["pages"] = pages;
  state.counters["max_page_ms"] = maxPage;
  state.counters["page_ms"] = meanPage;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = meanPage / reference;
  state.counters["rows"] = page.Table().rowCount() - 1;
}
BENCHMARK(BM_CardPageScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
