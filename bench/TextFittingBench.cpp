// What fitting texts to their controls costs. A shown combo box fitted to its
// items filled with 100 to 3,000 class names, one item at a time (as windows
// refill theirs after they show) and in one batch; the reference, measured in
// the same run, is the same fill of a combo box that is not fitted (what the
// box itself costs). Target: 3,000 items under 20 ms either way ("fill_ms").
// The message bar showing a notice of 4,000,000 characters, as one chat line
// of another node can be, until it is drawn, in CPU time of the bar's
// thread; the reference is a notice of an ordinary length. Target: under
// 50 ms ("notice_ms").
// A grid of 10,000 to 200,000 rows of names, clubs, numbers and times, nearly
// every text its own, fitted to its texts, then refilled with the same rows
// (as a list is at every change): the refill a small fraction of the first
// fit whatever the rows, under 0.2 of it ("ratio", in CPU time of the
// thread); "scan_ms" is one read of every cell's text, what a refill cannot
// do without; "bytes_per_row" what the fitted grid holds beyond an unfitted
// one of the same rows (its measured widths), from the heap in use.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <malloc.h>

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <memory>

#include "bench/RatioReport.h"
#include "bench/ShownWindow.h"
#include "bench/ThreadCpuTime.h"
#include "common/ContentWidth.h"
#include "controls/shell/NoticeCycle.h"
#include "controls/shell/ctlMessageLabel.h"

namespace {

constexpr double kFillTargetMs = 20;
constexpr double kNoticeTargetMs = 50;
constexpr double kRefitTargetRatio = 0.2;

QStringList ClassNames(int count) {
  QStringList names;
  for (int item = 0; item < count; ++item) names << QStringLiteral("Class %1 (%2 km)").arg(item).arg(item % 17 + 2);
  return names;
}

// The milliseconds of one fill of a new combo box on a shown window.
double FillMs(const QStringList& names, bool fitted, bool oneBatch) {
  QWidget window;
  window.resize(400, 100);
  auto* combo = new QComboBox(&window);
  combo->setGeometry(10, 10, 60, 24);
  if (fitted) Common::ContentWidth::FitText(combo);
  BenchSupport::ShowExposed(window);
  const double seconds = BenchTime::CpuSecondsOf([&] {
    if (oneBatch) {
      combo->addItems(names);
    } else {
      for (const QString& name : names) combo->addItem(name);
    }
    QCoreApplication::processEvents();
  });
  benchmark::DoNotOptimize(combo->width());
  return seconds * 1000;
}

// state.range(0): the items; state.range(1): 1 for one batch.
void BM_ComboFill(benchmark::State& state) {
  const QStringList names = ClassNames(static_cast<int>(state.range(0)));
  const bool oneBatch = state.range(1) == 1;
  double total = 0;
  double reference = 0;
  for (auto _ : state) {
    total += FillMs(names, true, oneBatch);
    reference += FillMs(names, false, oneBatch);
  }
  BenchSupport::ReportRatio(state, "fill_ms", total, reference / static_cast<double>(state.iterations()));
  state.counters["target_ms"] = kFillTargetMs;
}
BENCHMARK(BM_ComboFill)
    ->ArgsProduct({{100, 300, 1000, 3000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The CPU milliseconds from the notice to the bar drawn with it.
double NoticeMs(const QString& text) {
  QWidget window;
  window.resize(1200, 60);
  auto* bar = new OrvikClientCtrl2::ctlMessageLabel(&window);
  bar->setGeometry(0, 0, 1200, 40);
  BenchSupport::ShowExposed(window);
  auto* notices = bar->findChild<OrvikClientCtrl2::NoticeCycle*>();
  const double seconds = BenchTime::CpuSecondsOf([&] {
    notices->Add(text);
    QCoreApplication::processEvents();
    window.repaint();
  });
  benchmark::DoNotOptimize(bar->NoticeText().size());
  return seconds * 1000;
}

void BM_MessageBarLongNotice(benchmark::State& state) {
  QString line = QStringLiteral("Anna > ");
  while (line.size() < 4000000) line += QStringLiteral("the start clock is five seconds late ");
  const QString ordinary = QStringLiteral("Anna > the start clock is five seconds late");
  double total = 0;
  double reference = 0;
  for (auto _ : state) {
    total += NoticeMs(line);
    reference += NoticeMs(ordinary);
  }
  BenchSupport::ReportRatio(state, "notice_ms", total, reference / static_cast<double>(state.iterations()));
  state.counters["target_ms"] = kNoticeTargetMs;
  state.counters["characters"] = static_cast<double>(line.size());
}
BENCHMARK(BM_MessageBarLongNotice)->Unit(benchmark::kMillisecond)->Iterations(3);

// Rows of a large event's list, each text made when it is read, as a list's
// model makes them: a start number, a name, a club and a time, nearly all
// distinct.
class EventRows : public QAbstractTableModel {
 public:
  explicit EventRows(int rows) : rows_(rows) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 4; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return QVariant();
    const int row = index.row() + 1;
    switch (index.column()) {
      case 0: return QString::number(row);
      case 1: return QStringLiteral("Runner %1").arg(row * 7919 % rows_);
      case 2: return QStringLiteral("Club %1").arg(row % (rows_ / 2 + 1));
      default: return QStringLiteral("%1:%2").arg(row / 60).arg(row % 60, 2, 10, QLatin1Char('0'));
    }
  }
  // The same rows again, as a list refilled.
  void Refill() {
    beginResetModel();
    endResetModel();
  }

 private:
  int rows_;
};

// Blocks of the heap's arenas and those mapped on their own (large tables).
qint64 HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<qint64>(heap.uordblks + heap.hblkhd);
}

double ScanMs(const QAbstractItemModel& model) {
  qsizetype characters = 0;
  const double seconds = BenchTime::CpuSecondsOf([&] {
    for (int row = 0; row < model.rowCount(); ++row)
      for (int column = 0; column < model.columnCount(); ++column)
        characters += model.data(model.index(row, column), Qt::DisplayRole).toString().size();
  });
  benchmark::DoNotOptimize(characters);
  return seconds * 1000;
}

// state.range(0): the rows.
void BM_GridRefitSameRows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  EventRows model(rows);
  double first = 0;
  double refill = 0;
  double scan = 0;
  qint64 heldBytes = 0;
  for (auto _ : state) {
    const qint64 before = HeapInUse();
    auto unfitted = std::make_unique<QTableView>();
    unfitted->setModel(&model);
    const qint64 unfittedBytes = HeapInUse() - before;
    unfitted.reset();
    const qint64 start = HeapInUse();
    QTableView view;
    view.setModel(&model);
    first += 1000 * BenchTime::CpuSecondsOf([&] { Common::ContentWidth::SetColumnWidths(&view, {600, 1500, 1500, 600}); });
    heldBytes = HeapInUse() - start - unfittedBytes;
    refill += 1000 * BenchTime::CpuSecondsOf([&] { model.Refill(); });
    scan += ScanMs(model);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["first_ms"] = first / iterations;
  state.counters["refill_ms"] = refill / iterations;
  state.counters["scan_ms"] = scan / iterations;
  state.counters["ratio"] = refill / first;
  state.counters["target_ratio"] = kRefitTargetRatio;
  state.counters["bytes_per_row"] = static_cast<double>(heldBytes) / rows;
}
BENCHMARK(BM_GridRefitSameRows)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
