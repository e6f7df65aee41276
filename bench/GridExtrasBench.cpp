// The grid controls on large tables: an editable matrix of 20,000 records by
// 10 fields filled through MatrixValue, one range update of a field's colour,
// keyboard moves that commit an edit each, scrolling from top to bottom, and a
// multi-column list of 20,000 rows filled and repainted. The reference is the
// bare table filled with the same texts.
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include "bench/QtBenchmarkMain.h"
#include "gridextras/EditableMatrix.h"
#include "gridextras/FlexGrid.h"
#include "gridextras/MultiColList.h"

namespace {

using namespace GridExtras;

constexpr int kRecords = 20000;
constexpr int kFields = 10;

// Gives the same text for the same record and field, so record 7, field 3 reads "7-3" in the bare
// table and in the matrix alike.
QString CellText(int record, int field) {
  return QStringLiteral("%1-%2").arg(record).arg(field);
}

// Records count from 1 as in the matrix: the one extra row leaves row 0 without items, and column
// f takes the text of field f + 1. The table owns the items and deletes them with itself, inside
// the timed pass.
void BM_BareTableFill(benchmark::State& state) {
  for (auto _ : state) {
    QTableWidget table;
    table.setRowCount(kRecords + 1);
    table.setColumnCount(kFields);
    for (int r = 1; r <= kRecords; ++r)
      for (int f = 0; f < kFields; ++f) table.setItem(r, f, new QTableWidgetItem(CellText(r, f + 1)));
    benchmark::DoNotOptimize(table.item(kRecords, 0));
  }
}

// The field and record counts are set before any format or value is addressed by its number. The
// matrix comes back not yet shown; callers that need it on screen call show().
std::unique_ptr<EditableMatrix> FilledMatrix() {
  auto matrix = std::make_unique<EditableMatrix>();
  matrix->resize(800, 600);
  matrix->SetFieldCount(kFields);
  matrix->SetRecordCount(kRecords);
  for (int f = 1; f <= kFields; ++f) matrix->FieldFormat(f)->SetEditType(emeTextBox);
  matrix->MainGrid()->hide();
  for (int r = 1; r <= kRecords; ++r)
    for (int f = 1; f <= kFields; ++f) matrix->SetMatrixValue(r, f, CellText(r, f));
  // Undoes the hide() above; a child widget hidden explicitly would stay hidden when its parent is
  // shown.
  matrix->MainGrid()->show();
  return matrix;
}

void BM_MatrixFill(benchmark::State& state) {
  // The matrix is a temporary, so each pass times its construction and destruction as well as the
  // fill.
  for (auto _ : state) benchmark::DoNotOptimize(FilledMatrix());
}

void BM_MatrixFieldColour(benchmark::State& state) {
  auto matrix = FilledMatrix();
  matrix->show();
  unsigned colour = 1;
  // The low byte changes with each pass (0x00FF01, then 0x00FF02), so no update repeats the colour
  // before it.
  for (auto _ : state) matrix->FieldFormat(3)->SetBackColor(0x00FF00u + (colour++ & 0xFF));
}

void BM_MatrixMoveWithCommit(benchmark::State& state) {
  auto matrix = FilledMatrix();
  matrix->show();
  matrix->ChangeSelection(1, 1);
  int step = 0;
  for (auto _ : state) {
    matrix->TxtEdit()->setText(QStringLiteral("v%1").arg(step++));
    // step was already raised above, so the first key sees 1: steps 1 to 49 go down, 50 to 99 up,
    // 100 to 149 down again.
    QKeyEvent press(QEvent::KeyPress, (step / 50) % 2 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(matrix->TxtEdit(), &press);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_MatrixScrollTopToBottom(benchmark::State& state) {
  auto matrix = FilledMatrix();
  matrix->show();
  for (auto _ : state) {
    QScrollBar* bar = matrix->MainGrid()->verticalScrollBar();
    for (int value = 0; value <= bar->maximum(); value += 25) {
      bar->setValue(value);
      // repaint() paints at once; update() would merge the stops into one later paint.
      matrix->MainGrid()->viewport()->repaint();
    }
  }
}

void BM_MultiColListFillAndRepaint(benchmark::State& state) {
  for (auto _ : state) {
    MultiColList list;
    list.resize(600, 400);
    list.SetCols(4);
    list.SetListCount(kRecords);
    for (int r = 0; r < kRecords; ++r)
      for (int c = 0; c < 4; ++c) list.SetList(r, c, CellText(r, c));
    list.SetBackColorDark(0xE0E0E0u);
    list.show();
    list.repaint();
  }
}

}  // namespace

BENCHMARK(BM_BareTableFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MatrixFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MatrixFieldColour)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MatrixMoveWithCommit)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_MatrixScrollTopToBottom)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MultiColListFillAndRepaint)->Unit(benchmark::kMillisecond)->Iterations(2);

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
