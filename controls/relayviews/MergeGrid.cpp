/*
 * Keeps a table view in step with a MergeGridTable. A reset of the table runs ApplyTable, which
 * takes over widths, heights and spans and marks the rows as unmeasured. FitShownRows then
 * measures the header and the rows in view, and widens the columns whose texts need more room.
 * Resizing and vertical scrolling call FitShownRows again for newly shown rows, while a font
 * change starts over with ApplyTable.
 */
#include "controls/relayviews/MergeGrid.h"

#include <QEvent>
#include <QHeaderView>

#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGridTable.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

MergeGrid::MergeGrid(MergeGridTable* table, QWidget* parent) : QTableView(parent), table_(table) {
  setObjectName(QStringLiteral("grdObject"));
  horizontalHeader()->hide();
  // Qt raises smaller section sizes to this minimum, so 1 lets the table ask for very narrow
  // columns.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(ToPixels(240));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  setModel(table_);
  // Connected after setModel, so the view's own reset handling runs before ApplyTable sets sizes
  // and spans for the new rows.
  connect(table_, &QAbstractItemModel::modelReset, this, [this] { ApplyTable(); });
  ApplyTable();
}

void MergeGrid::SelectRow(int row) {
  if (row < 0 || row >= table_->rowCount()) return;
  setCurrentIndex(table_->index(row, 0));
  selectRow(row);
}

void MergeGrid::ApplyTable() {
  clearSpans();
  for (int column = 0; column < table_->columnCount(); ++column)
    setColumnWidth(column, ToPixels(table_->ColumnWidth(column)));
  const int standard = ToPixels(240);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const int height = ToPixels(table_->RowHeight(row));
    // Rows at the standard height on both sides are skipped, which spares a long table most calls.
    // The second test catches a row that is back at 240 twips while the view still shows it at
    // another height.
    if (height != standard || rowHeight(row) != standard) setRowHeight(row, height);
  }
  for (const MergeGridTable::Span& span : table_->Spans())
    setSpan(span.row, span.column, 1, span.count);
  measured_.assign(table_->rowCount(), false);
  FitShownRows();
}

void MergeGrid::FitShownRows() {
  const int rows = table_->rowCount();
  // An event between BeginFill and EndFill can arrive with a new row count before ApplyTable has
  // run; MeasureRow would then index past the old marks.
  if (static_cast<int>(measured_.size()) != rows) measured_.assign(rows, false);
  QList<int> widths;
  for (int column = 0; column < table_->columnCount(); ++column) widths << columnWidth(column);
  MeasureRow(0, widths);
  // Before the grid is laid out its viewport is not yet its size.
  const int first = std::max(rowAt(0), 0);
  const int bottom = std::max(viewport()->height(), height());
  for (int row = first; row < rows && rowViewportPosition(row) <= bottom; ++row)
    MeasureRow(row, widths);
  for (int column = 0; column < widths.size(); ++column)
    if (widths[column] > columnWidth(column)) setColumnWidth(column, widths[column]);
}

void MergeGrid::MeasureRow(int row, QList<int>& widths) {
  if (measured_[row]) return;
  measured_[row] = true;
  const bool merging = table_->Merging() && table_->RowMergeable(row);
  for (int column = 0; column < widths.size(); ++column) {
    const QString text = table_->Text(row, column);
    if (text.isEmpty()) continue;
    // The text is not empty here and Text gives an empty string outside the table, so the first
    // and last columns need no bounds check. In a mergeable row "A", "A", "B" only "B" is
    // measured.
    if (merging && (table_->Text(row, column - 1) == text || table_->Text(row, column + 1) == text))
      continue;
    widths[column] =
        std::max(widths[column], Common::ContentWidth::CellWidth(*this, table_->index(row, column)));
  }
}

// A new font measures the texts again, from the table's widths up.
void MergeGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // The constructor sets the font before the model, so a font change that early must not apply the
  // table yet.
  if (event->type() == QEvent::FontChange && model() == table_) ApplyTable();
}

void MergeGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  FitShownRows();
}

void MergeGrid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  if (dy != 0) FitShownRows();
}

}  // namespace OrvikClientCtrl2
