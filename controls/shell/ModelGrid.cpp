/*
 * Shows a model in a table without editing, whose columns start at minimum widths and grow to the
 * widest text measured so far. Measuring is limited mainly to the first row and the rows in view,
 * so a long model stays cheap; `measured_` marks the rows already done and `minimums_` holds the
 * starting widths in pixels. Model signals clear marks and fit again, while resizing and vertical
 * scrolling measure the rows that came into view. Only ForgetMeasures without arguments takes
 * columns back to their minimums.
 */
#include "controls/shell/ModelGrid.h"

#include <QEvent>
#include <QHeaderView>

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

ModelGrid::ModelGrid(QWidget* parent) : QTableView(parent) {
  setObjectName(QStringLiteral("grdObject"));
  horizontalHeader()->hide();
  // Lets a column be as narrow as its given minimum, which the header's default limit could
  // otherwise widen.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->hide();
  // Rows of one fixed height are what lets FitShownRows count the shown rows by a division.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(ToPixels(240));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
}

void ModelGrid::SetColumnWidths(const QList<int>& widthsTwips) {
  minimums_.clear();
  for (int twips : widthsTwips) minimums_.append(ToPixels(twips));
  ForgetMeasures();
}

void ModelGrid::SetTableColumns(ModelGridTable* table, const QList<Column>& columns) {
  QStringList headers;
  QList<int> widths;
  for (const Column& column : columns) {
    headers << Common::basCommonFunction::GetResourceText(column.headerKey);
    widths << column.widthTwips;
  }
  table->SetColumns(headers);
  for (int column = 0; column < columns.size(); ++column)
    table->SetColumnAlignment(column, columns[column].alignment);
  setModel(table);
  // Comes last because setModel has just fitted the columns with the minimums of before; this
  // replaces them and measures again.
  SetColumnWidths(widths);
}

void ModelGrid::setModel(QAbstractItemModel* model) {
  // Otherwise signals of the old model would go on clearing the measures taken for the new one.
  if (QAbstractItemModel* previous = this->model()) previous->disconnect(this);
  QTableView::setModel(model);
  if (model == nullptr) return;
  const auto forgetAll = [this] { ForgetMeasures(); };
  connect(model, &QAbstractItemModel::modelReset, this, forgetAll);
  connect(model, &QAbstractItemModel::layoutChanged, this, forgetAll);
  connect(model, &QAbstractItemModel::rowsInserted, this, forgetAll);
  connect(model, &QAbstractItemModel::rowsRemoved, this, forgetAll);
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            ForgetMeasures(topLeft.row(), bottomRight.row());
          });
  ForgetMeasures();
}

// The columns start again from their minimums.
void ModelGrid::ForgetMeasures() {
  // Without a model the list becomes empty, and FitShownRows then returns at once.
  measured_.assign(model() ? model()->rowCount() : 0, false);
  for (int column = 0; column < minimums_.size(); ++column)
    if (columnWidth(column) != minimums_[column]) setColumnWidth(column, minimums_[column]);
  FitShownRows();
}

void ModelGrid::ForgetMeasures(int firstRow, int lastRow) {
  // The range is cut to the known rows: for rows 3 to 5 of a grid of four, only row 3 is cleared.
  // The columns keep their width, so a changed text can widen them but a shorter one does not
  // narrow them.
  for (int row = std::max(firstRow, 0); row <= lastRow && row < static_cast<int>(measured_.size());
       ++row)
    measured_[row] = false;
  FitShownRows();
}

void ModelGrid::FitShownRows() {
  const int rows = static_cast<int>(measured_.size());
  if (rows == 0 || minimums_.isEmpty()) return;
  QList<int> widths(minimums_.size(), 0);
  MeasureRow(0, widths);
  // Before the grid is laid out its viewport is not yet its size.
  const int first = std::max(rowAt(0), 0);
  // The loop below goes up to and including `first + shown`, to take in a row cut off at the
  // bottom: a height of 100 pixels and rows of 16 give 6, so seven rows are measured.
  const int shown =
      std::max(viewport()->height(), height()) / verticalHeader()->defaultSectionSize();
  for (int row = first; row < rows && row <= first + shown; ++row) MeasureRow(row, widths);
  GrowColumns(widths);
}

// In a new font the rows measured so far are measured again: a row that was
// in view keeps its texts whole when it comes back.
void ModelGrid::MeasureAgain() {
  // Copied first, since ForgetMeasures clears the marks. It also measures the rows now in view,
  // which MeasureRow then skips in the loop below.
  const std::vector<bool> seen = measured_;
  ForgetMeasures();
  if (minimums_.isEmpty()) return;
  QList<int> widths(minimums_.size(), 0);
  for (int row = 0; row < static_cast<int>(seen.size()) && row < static_cast<int>(measured_.size()); ++row)
    if (seen[row]) MeasureRow(row, widths);
  GrowColumns(widths);
}

void ModelGrid::GrowColumns(const QList<int>& widths) {
  for (int column = 0; column < widths.size(); ++column)
    if (widths[column] > columnWidth(column)) setColumnWidth(column, widths[column]);
}

void ModelGrid::MeasureRow(int row, QList<int>& widths) {
  // A row already measured adds nothing to `widths`, and need not: GrowColumns compares with the
  // present column width, which its texts have already widened.
  if (measured_[row]) return;
  measured_[row] = true;
  // The grid line takes one pixel of the column, which the cell's size hint does not include.
  const int gridLine = showGrid() ? 1 : 0;
  for (int column = 0; column < widths.size(); ++column)
    widths[column] =
        std::max(widths[column], sizeHintForIndex(model()->index(row, column)).width() + gridLine);
}

void ModelGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  FitShownRows();
}

void ModelGrid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  // Sideways scrolling brings no new rows into view, so there is nothing to measure.
  if (dy != 0) FitShownRows();
}

void ModelGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) MeasureAgain();
}

}  // namespace OrvikClientCtrl2
