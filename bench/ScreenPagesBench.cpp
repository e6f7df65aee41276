// The result screen's pages on the large event (20,000 competitors in 300
// classes, every one finished by the journal): one whole cycle of the result
// pager over every class, and one page built and drawn at 1024 x 768.
#include <benchmark/benchmark.h>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "screen/ScreenPicture.h"
#include "screen/clsScreenContents.h"
#include "screen/clsScreenController.h"
#include "screen/clsScreenResultManager.h"

namespace {

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, [](const QDir& dir) {
    LargeEvent::WriteJournal(dir, [](int line) { return LargeEvent::JournalRecord(line); });
  });
  return node;
}

// Pages of one cycle: every class's pages at 12 lines a page.
int PagesOfACycle(OrvikClient2::clsClientSystem& system) {
  int pages = 0;
  for (const auto& classData : *system.DataSystemObject()->MainDataObject()->ClassDataTable())
    pages += (classData->ResultList().Count() + 11) / 12;
  return pages;
}

void BM_ResultPagerCycleOverEveryClass(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the large event did not open");
  OrvikScreen2::clsScreenResultManager pager;
  pager.setClientSystemObject(&Node().ClientSystem());
  const int pages = PagesOfACycle(Node().ClientSystem());
  for (auto _ : state) {
    pager.Init();
    for (int i = 0; i < pages; ++i) benchmark::DoNotOptimize(pager.NextContents(1, std::nullopt));
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_ResultPagerCycleOverEveryClass)->Unit(benchmark::kMillisecond);

// A class's turn: its pages built from the event data, the first drawn.
void BM_BuildAndDrawOnePage(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the large event did not open");
  OrvikScreen2::clsScreenResultManager pager;
  pager.setClientSystemObject(&Node().ClientSystem());
  OrvikScreen2::ScreenPicture picture;
  picture.resize(1024, 768);
  OrvikScreen2::clsScreenController drawer;
  // List pages need no web view.
  drawer.DataSet(&Node().ClientSystem(), &picture, nullptr);
  const std::optional<QStringList> oneClass = QStringList{QStringLiteral("CLASS_K150")};
  for (auto _ : state) {
    pager.Init();
    const OrvikScreen2::ScreenPage page = pager.NextContents(1, oneClass);
    drawer.DrawContents(page.get());
  }
}
BENCHMARK(BM_BuildAndDrawOnePage)->Unit(benchmark::kMillisecond);

// A full result page whose every name and club is `length` characters long,
// as one change record could once make them: drawn with every text fitted
// to its column. Target: under 100 ms a page at 20,000 characters (a page
// stays 10 s); the reference is the same page with names of 20 characters.
void BM_DrawPageOfNamesOfLength(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the large event did not open");
  OrvikScreen2::ScreenPicture picture;
  picture.resize(1024, 768);
  OrvikScreen2::clsScreenController drawer;
  drawer.DataSet(&Node().ClientSystem(), &picture, nullptr);
  OrvikScreen2::clsScreenContents page;
  page.InitByResultList(QStringLiteral("CLASS_K150"), 1, 1, 12);
  OrvikScreen2::clsScreenResultItem line;
  line.RunnerName = QString(state.range(0), u'N');
  line.ClubName = QString(state.range(0), u'C');
  line.RankToString = QStringLiteral("1");
  line.ResultToString = QStringLiteral("1:02:03");
  page.ResultItems.assign(12, line);
  for (auto _ : state) drawer.DrawContents(&page);
}
BENCHMARK(BM_DrawPageOfNamesOfLength)->Arg(20)->Arg(20000)->Unit(benchmark::kMillisecond);

// A page another node sent in the remote mode, read and drawn: one line of a
// 20,000-character name, or 20,000 lines of 200-character names (9 MB of
// text). Target: under 1 s a page (a page stays 10 s); the reference is one
// line of a 20-character name.
void BM_ReadAndDrawRemotePage(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the large event did not open");
  OrvikScreen2::ScreenPicture picture;
  picture.resize(1024, 768);
  OrvikScreen2::clsScreenController drawer;
  drawer.DataSet(&Node().ClientSystem(), &picture, nullptr);
  OrvikScreen2::clsScreenContents sent;
  sent.InitByRealTimeIndivFinish(QStringLiteral("CLASS_K150"), 6);
  OrvikScreen2::clsScreenResultItem line;
  line.RunnerName = QString(state.range(1), u'N');
  line.RankToString = QStringLiteral("1");
  sent.ResultItems.assign(state.range(0), line);
  const QString text = sent.SerializedExpression();
  for (auto _ : state) {
    OrvikScreen2::clsScreenContents page;
    page.setSerializedExpression(text);
    drawer.DrawContents(&page);
  }
  state.counters["MB"] = text.size() * 2 / 1e6;
}
BENCHMARK(BM_ReadAndDrawRemotePage)
    ->Args({1, 20})
    ->Args({1, 20000})
    ->Args({20000, 200})
    ->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
