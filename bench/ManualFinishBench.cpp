// The manual finish window's list on a finish line of the large event that
// holds 5,000 paired lines and 50 times still waiting for their numbers: one
// redraw of the grid (the last 21 lines, filled and painted) as the data's
// refresh or a key press gives it. Target: under 5 ms a redraw.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsManualFinishData.h"
#include "client/journal/clsChangesData.h"
#include "common/DelimiterTokens.h"
#include "controls/setup/frmManualFinish.h"
#include "controls/shell/ViewGrid.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"

namespace {

using OrvikClient2::clsManualFinishData;

constexpr int kPairedLines = 5000;
constexpr int kWaitingTimes = 50;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

clsManualFinishData& FinishData() {
  return *dynamic_cast<clsManualFinishData*>(Node().ClientSystem().DataSystemObject()->DataObject(
      OrvikClient2::DataObjectRole::ManualFinish));
}

// The primary line's times a second apart from 11:00:00, then the numbers
// of the first 5,000 of them, sent once as one batch; true once paired.
bool FillPrimaryLine() {
  OrvikClient2::clsChangesData& journal =
      *Node().ClientSystem().DataSystemObject()->ChangesDataObject();
  const QString& delimiter = Common::DelimiterTokens::kItemDelimiter;
  for (int line = 0; line < kPairedLines + kWaitingTimes; ++line) {
    const double time =
        Platform::DateSerial::FromTime(11, 0, 0) + line * Platform::DateSerial::kSecond;
    journal.AddStock(QStringLiteral("MANUAL_FINISH"), QStringLiteral("FINISH_TIME_2"),
                     QStringLiteral("1") + delimiter +
                         Platform::Format::Value(time, QStringLiteral("hh:nn:ss")));
  }
  for (int line = 1; line <= kPairedLines; ++line)
    journal.AddStock(QStringLiteral("MANUAL_FINISH"), QStringLiteral("FINISH_NUMBER_2"),
                     QStringLiteral("1") + delimiter + QString::number(line));
  journal.FlashStock();
  const QDeadlineTimer deadline(600000);
  while (FinishData().FinishTimeList(1).size() < kPairedLines && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return FinishData().FinishTimeList(1).size() == kPairedLines &&
         FinishData().UnpairedFinishTimeList(1).size() == kWaitingTimes;
}

void BM_ManualFinishRedraw(benchmark::State& state) {
  static const bool filled = Node().Connected() && FillPrimaryLine();
  if (!filled) {
    state.SkipWithError("the event or its finish line did not open");
    return;
  }
  auto window = std::make_unique<OrvikClientCtrl2::frmManualFinish>();
  window->DataSet(&Node().ClientSystem());
  BenchSupport::ShowExposed(*window);
  OrvikClientCtrl2::ViewGrid& grid = *window->Grid();
  for (auto _ : state) {
    // Every cell is written anew, as when the lines move on.
    state.PauseTiming();
    for (int row = 1; row < grid.rowCount(); ++row) grid.ClearRow(row);
    state.ResumeTiming();
    window->RefreshList();
    grid.viewport()->repaint();
  }
  state.counters["lines"] = static_cast<double>(FinishData().FinishTimeList(1).size() +
                                                FinishData().UnpairedFinishTimeList(1).size());
}
BENCHMARK(BM_ManualFinishRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
