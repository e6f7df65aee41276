#pragma once
// The refresh of a view after a batch of one finish, measured against
// filling a plain item model with the same cells, for the benchmarks of the
// views that show their texts in a model grid table.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QStandardItemModel>
#include <functional>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ModelGridTable.h"

namespace BenchSupport {

// The reference: the same cells, each an item of a plain item model.
// `Table` is a grid model with Text(row, column), such as ModelGridTable.
template <class Table>
qint64 FillPlainModelNs(const Table& table) {
  QElapsedTimer timer;
  timer.start();
  QStandardItemModel model(table.rowCount(), table.columnCount());
  for (int row = 0; row < table.rowCount(); ++row)
    for (int column = 0; column < table.columnCount(); ++column)
      model.setItem(row, column, new QStandardItem(table.Text(row, column)));
  benchmark::DoNotOptimize(model.rowCount());
  return timer.nsecsElapsed();
}

// Binds the shown `view` to the client system, then each iteration finishes
// the runner `nextRunner` names in one batch; the time is that of the view's
// refresh alone: from a slot bound to the sender's `signal` before the view
// to one bound after it. Counters: the rows, the plain model's time and the
// ratio of the two ("ratio_to_plain_model").
template <class View, class Sender, class Signal>
void MeasureRefreshAfterOneFinish(benchmark::State& state,
                                  OrvikClient2::clsClientSystem& clientSystem, Sender* sender,
                                  Signal signal, View& view,
                                  const std::function<QString(const View&)>& nextRunner) {
  constexpr double kDaySecond = 1.0 / 86400.0;
  OrvikClient2::clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  QElapsedTimer refresh;
  qint64 refreshNs = -1;
  auto started = QObject::connect(sender, signal, [&] { refresh.start(); });
  view.setClientSystemObject(&clientSystem);
  auto ended = QObject::connect(sender, signal, [&] { refreshNs = refresh.nsecsElapsed(); });
  qint64 viewNs = 0;
  qint64 plainNs = 0;
  for (auto _ : state) {
    const QString runner = nextRunner(view);
    if (runner.isEmpty()) {
      state.SkipWithError("nobody is out any more");
      break;
    }
    journal.AddGotPrimaryTime(runner, QStringLiteral("OK"), 1800 * kDaySecond, 0,
                              39600 * kDaySecond, 0);
    refreshNs = -1;
    journal.FlashStock();
    while (refreshNs < 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    view.repaint();
    state.SetIterationTime(refreshNs / 1e9);
    viewNs += refreshNs;
    plainNs += FillPlainModelNs(view.Table());
  }
  QObject::disconnect(started);
  QObject::disconnect(ended);
  state.counters["rows"] = view.Table().rowCount() - 1;
  state.counters["plain_model_ms"] = plainNs / 1e6 / static_cast<double>(state.iterations());
  state.counters["ratio_to_plain_model"] = static_cast<double>(viewNs) / plainNs;
}

}  // namespace BenchSupport
