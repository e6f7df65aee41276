/*
 * Holds the cell texts in one row-by-row array, with formats per row, per column and per cell, and
 * serves them to views as a read-only model. A rewrite runs BeginFill, then the setters, then
 * EndFill; the setters emit no change signal, so the reset closed by EndFill is what tells the
 * views. Spans works out the merged runs from the current texts when asked. Setters ignore
 * positions outside the table, and getters answer them with a neutral value.
 */
#include "controls/relayviews/MergeGridTable.h"

#include "common/basCommonFunctionResources.h"
#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

MergeGridTable::MergeGridTable(QObject* parent) : QAbstractTableModel(parent) {
  BeginFill(2, 0);
  EndFill();
}

// Opens a model reset that EndFill must close. Texts, cell alignments and row formats start
// afresh, but columns that remain keep their width and alignment from the previous fill. Going
// from 3 to 5 columns keeps the first three and gives the other two 1200 twips and left alignment;
// a dropped column that returns later starts with these defaults too.
void MergeGridTable::BeginFill(int rows, int columns) {
  beginResetModel();
  rows_ = std::max(rows, 1);
  columns_ = std::max(columns, 0);
  texts_.assign(static_cast<size_t>(rows_) * columns_, QString());
  cellAlignments_.assign(texts_.size(), Qt::Alignment());
  rowFormats_.assign(rows_, RowFormat());
  while (columnAlignments_.size() < columns_) columnAlignments_.append(Qt::AlignLeft);
  columnAlignments_.resize(columns_);
  while (columnWidths_.size() < columns_) columnWidths_.append(1200);
  columnWidths_.resize(columns_);
}

void MergeGridTable::EndFill() {
  endResetModel();
}

// Must follow BeginFill, which fixes the number of columns and clears the header texts. Entries
// beyond the last column have no effect.
void MergeGridTable::SetHeadedColumns(const QList<HeadedColumn>& columns) {
  for (int column = 0; column < columns.size(); ++column) {
    SetColumnWidth(column, columns.at(column).widthTwips);
    SetColumnAlignment(column, columns.at(column).alignment | Qt::AlignVCenter);
    SetText(0, column, Common::basCommonFunction::GetResourceText(columns.at(column).headingKey));
  }
}

void MergeGridTable::SetColumnAlignment(int column, Qt::Alignment alignment) {
  if (column >= 0 && column < columns_) columnAlignments_[column] = alignment;
}

void MergeGridTable::SetCellAlignment(int row, int column, Qt::Alignment alignment) {
  if (Inside(row, column)) cellAlignments_[CellIndex(row, column)] = alignment;
}

void MergeGridTable::SetColumnWidth(int column, int twips) {
  if (column >= 0 && column < columns_) columnWidths_[column] = twips;
}

int MergeGridTable::ColumnWidth(int column) const {
  return column >= 0 && column < columns_ ? columnWidths_.at(column) : 0;
}

// The header is left-aligned whatever its column says. Elsewhere a cell's own alignment replaces
// the column's flags as a whole: a cell set to AlignHCenter in a column with AlignRight and
// AlignVCenter gets AlignHCenter alone.
Qt::Alignment MergeGridTable::Alignment(int row, int column) const {
  if (!Inside(row, column)) return Qt::AlignLeft;
  if (row == 0) return Qt::AlignLeft;
  const Qt::Alignment own = cellAlignments_[CellIndex(row, column)];
  return own != Qt::Alignment() ? own : columnAlignments_.at(column);
}

void MergeGridTable::SetText(int row, int column, const QString& text) {
  if (Inside(row, column)) texts_[CellIndex(row, column)] = text;
}

QString MergeGridTable::Text(int row, int column) const {
  return Inside(row, column) ? texts_[CellIndex(row, column)] : QString();
}

QStringList MergeGridTable::RowTexts(int row) const {
  QStringList texts;
  for (int column = 0; column < columns_; ++column) texts << Text(row, column);
  return texts;
}

void MergeGridTable::SetRowHeight(int row, int twips) {
  if (row >= 0 && row < rows_) rowFormats_[row].heightTwips = twips;
}

int MergeGridTable::RowHeight(int row) const {
  return row >= 0 && row < rows_ ? rowFormats_[row].heightTwips : 0;
}

void MergeGridTable::SetRowMergeable(int row, bool mergeable) {
  if (row >= 0 && row < rows_) rowFormats_[row].mergeable = mergeable;
}

bool MergeGridTable::RowMergeable(int row) const {
  return row >= 0 && row < rows_ && rowFormats_[row].mergeable;
}

void MergeGridTable::SetRowTextColor(int row, const QColor& color) {
  if (row >= 0 && row < rows_) rowFormats_[row].text = color;
}

QColor MergeGridTable::RowTextColor(int row) const {
  return row >= 0 && row < rows_ ? rowFormats_[row].text : QColor();
}

QList<MergeGridTable::Span> MergeGridTable::Spans() const {
  QList<Span> spans;
  if (!merging_) return spans;
  for (int row = 0; row < rows_; ++row) {
    if (!rowFormats_[row].mergeable) continue;
    int first = 0;
    // The loop goes one step past the last column to close the final run. For "A", "A", "B", "B",
    // "B", column 2 closes a span of 2 at column 0, and column 5 closes a span of 3 at column 2.
    // Neighbouring empty texts count as equal and form a span as well.
    for (int column = 1; column <= columns_; ++column) {
      if (column < columns_ && texts_[CellIndex(row, column)] == texts_[CellIndex(row, first)])
        continue;
      if (column - first > 1) spans.append({row, first, column - first});
      first = column;
    }
  }
  return spans;
}

int MergeGridTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int MergeGridTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant MergeGridTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !Inside(index.row(), index.column())) return {};
  if (role == Qt::DisplayRole) return texts_[CellIndex(index.row(), index.column())];
  if (role == Qt::ForegroundRole) {
    const QColor& color = rowFormats_[index.row()].text;
    // An empty value leaves the choice of text colour to the view.
    return color.isValid() ? QVariant(color) : QVariant();
  }
  return ModelGridTable::CellLook(index.row(), Alignment(index.row(), index.column()), role);
}

Qt::ItemFlags MergeGridTable::flags(const QModelIndex& index) const {
  return ModelGridTable::CellFlags(index);
}

}  // namespace OrvikClientCtrl2
