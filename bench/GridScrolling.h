#pragma once

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QScrollBar>

namespace BenchSupport {

// Each iteration scrolls a shown grid from the top to the bottom a page at
// a time, drawing every page. Counters: the pages of one pass ("pages"),
// the widgets on the grid's viewport ("row_widgets", none when rows are
// drawn rather than made) and the time of a page ("us_per_page").
inline void ScrollThroughPages(benchmark::State& state, QAbstractItemView& grid) {
  QScrollBar& bar = *grid.verticalScrollBar();
  int pages = 0;
  qint64 scrollNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    pages = 0;
    bar.setValue(bar.minimum());
    grid.viewport()->repaint();
    while (bar.value() < bar.maximum()) {
      bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
      grid.viewport()->repaint();
      ++pages;
    }
    scrollNs += timer.nsecsElapsed();
  }
  state.counters["pages"] = pages;
  state.counters["row_widgets"] =
      static_cast<double>(grid.viewport()->findChildren<QWidget*>().size());
  state.counters["us_per_page"] =
      scrollNs / 1e3 / (static_cast<double>(pages) * static_cast<double>(state.iterations()));
}

}  // namespace BenchSupport
