// The start-number search windows and the runner number box on the large
// event of 20,000 competitors, typed into a keystroke at a time: the time
// from one keystroke to the filled (and painted) list of matches, or to the
// name the box shows. Target: under 50 ms a keystroke; under 30 ms for the
// reading desk's search window. Beside them, in the
// same iterations, a plain scan of the runner table for the same texts
// ("scan_ms" a keystroke); "ratio_to_scan" is the window's or box's time
// over the scan's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <array>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/cards/frmEmitSearchStartNumber.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/RunnerSearch.h"
#include "client/entities/clsRunnerData.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "controls/shell/frmSearchStartNumber.h"

namespace {

using OrvikClientCtrl2::ctlRunnerTextBox;
using OrvikClientCtrl2::frmSearchStartNumber;

// What the operator types: a club (its first letter matches every
// competitor), a name, a card number and a start number.
constexpr std::array<const char*, 4> kKeywords{"Club 123", "Runner 4711", "1004711", "4711"};

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

const OrvikClient2::clsMainData& Main() {
  return *Node().ClientSystem().DataSystemObject()->MainDataObject();
}

// The floor: every competitor of the table looked at for the typed text
// (start or card number, name or club holding it), the identities of the
// found ones listed.
qint64 ScanRunnerTableNs(const QString& typed) {
  QElapsedTimer timer;
  timer.start();
  const QString key = OrvikClient2::RunnerSearch::Normalised(typed);
  bool numeric = false;
  const int number = key.toInt(&numeric);
  QStringList found;
  const auto& runners = *Main().RunnerDataTable();
  for (int position = 1; position <= runners.Count(); ++position) {
    const OrvikClient2::clsRunnerData& runner = *runners.Item(position);
    const bool matches =
        numeric ? runner.StartNumber() == number || runner.CardNumber() == number
                : OrvikClient2::RunnerSearch::Normalised(runner.RunnerName1()).contains(key) ||
                      OrvikClient2::RunnerSearch::Normalised(runner.ClubName1()).contains(key);
    if (matches) found << runner.ObjectId();
  }
  benchmark::DoNotOptimize(found.data());
  return timer.nsecsElapsed();
}

// One keystroke into a text box, as the operator's keyboard sends it.
void Type(QLineEdit* box, QChar character) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
  QApplication::sendEvent(box, &press);
}

// Types the text into the box a keystroke at a time, over and over, each
// keystroke timed until `painted` is painted again; the scan of the same
// text beside it.
void TypeEveryIteration(benchmark::State& state, QLineEdit* box, QWidget* painted,
                        const QString& text) {
  qint64 typedNs = 0;
  qint64 scanNs = 0;
  qint64 slowestNs = 0;
  qint64 keystrokes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    box->clear();
    state.ResumeTiming();
    for (qsizetype length = 1; length <= text.size(); ++length) {
      QElapsedTimer timer;
      timer.start();
      Type(box, text[length - 1]);
      painted->repaint();
      const qint64 keystrokeNs = timer.nsecsElapsed();
      typedNs += keystrokeNs;
      slowestNs = std::max(slowestNs, keystrokeNs);
      ++keystrokes;
      state.PauseTiming();
      scanNs += ScanRunnerTableNs(text.left(length));
      state.ResumeTiming();
    }
  }
  state.counters["ms_per_keystroke"] = typedNs / 1e6 / static_cast<double>(keystrokes);
  state.counters["slowest_ms"] = slowestNs / 1e6;
  state.counters["scan_ms"] = scanNs / 1e6 / static_cast<double>(keystrokes);
  state.counters["ratio_to_scan"] = static_cast<double>(typedNs) / static_cast<double>(scanNs);
}

// Types the keyword into a search window over and over; "listed" counts the
// competitors the whole keyword finds.
void SearchWindowKeystroke(benchmark::State& state, OrvikClient2::frmEmitSearchStartNumber& window,
                           const char* typed) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  const QString keyword = QString::fromLatin1(typed);
  state.SetLabel(keyword.toStdString());
  window.setClientSystemObject(&Node().ClientSystem());
  window.show();
  TypeEveryIteration(state, window.KeywordText(), window.ResultList()->viewport(), keyword);
  state.counters["listed"] = window.ResultList()->model()->rowCount();
}

void BM_SearchWindowKeystroke(benchmark::State& state) {
  frmSearchStartNumber window;
  SearchWindowKeystroke(state, window, kKeywords[state.range(0)]);
}
BENCHMARK(BM_SearchWindowKeystroke)
    ->DenseRange(0, kKeywords.size() - 1)
    ->Unit(benchmark::kMillisecond);

// What the reading desk's operator types: a name fragment, a wildcard
// pattern and a start number.
constexpr std::array<const char*, 3> kDeskKeywords{"unner 47", "RUNNER 4*", "4711"};

void BM_DeskSearchWindowKeystroke(benchmark::State& state) {
  OrvikClient2::frmEmitSearchStartNumber window;
  SearchWindowKeystroke(state, window, kDeskKeywords[state.range(0)]);
}
BENCHMARK(BM_DeskSearchWindowKeystroke)
    ->DenseRange(0, kDeskKeywords.size() - 1)
    ->Unit(benchmark::kMillisecond);

// The number box looks each typed number up as a start number.
void BM_NumberBoxKeystroke(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  ctlRunnerTextBox box;
  box.setClientSystemObject(&Node().ClientSystem());
  box.show();
  TypeEveryIteration(state, box.NumberText(), &box, QStringLiteral("14711"));
}
BENCHMARK(BM_NumberBoxKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
