/*
 * Holds the search result texts as a table with a fixed number of columns, the header being row 0
 * and entry n - 1 of the rows being model row n. New rows either reset the model, when their
 * number differs, or are compared with the old ones and reported in runs of changed rows. Cell
 * looks come from ModelGridTable, so both kinds of grid look alike.
 */
#include "controls/shell/SearchResultTable.h"

#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

SearchResultTable::SearchResultTable(QObject* parent) : QAbstractTableModel(parent) {
  alignments_.fill(Qt::AlignLeft);
}

void SearchResultTable::SetColumns(const Row& headerTexts,
                                   const std::array<Qt::Alignment, kColumns>& alignments) {
  header_ = headerTexts;
  alignments_ = alignments;
  emit dataChanged(index(0, 0), index(0, kColumns - 1));
}

void SearchResultTable::SetRows(std::vector<Row> rows) {
  // A different row count changes the table's shape, which dataChanged cannot express.
  if (rows.size() != rows_.size()) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    return;
  }
  // Each run of changed rows is reported once.
  int firstChanged = -1;
  // If positions 1, 2 and 4 of five rows changed, the unchanged position 3 closes the first run as
  // model rows 2 to 3, and the call after the loop reports row 5.
  for (int position = 0; position < static_cast<int>(rows.size()); ++position) {
    const bool changed = rows[position] != rows_[position];
    if (changed) {
      rows_[position] = std::move(rows[position]);
      if (firstChanged < 0) firstChanged = position;
    } else if (firstChanged >= 0) {
      // `position` is one past the run's last entry, which is just that entry's model row, as the
      // header shifts rows by one.
      ReportChanged(firstChanged + 1, position);
      firstChanged = -1;
    }
  }
  if (firstChanged >= 0) ReportChanged(firstChanged + 1, static_cast<int>(rows_.size()));
}

void SearchResultTable::ReportChanged(int firstRow, int lastRow) {
  emit dataChanged(index(firstRow, 0), index(lastRow, kColumns - 1));
}

QString SearchResultTable::Text(int row, int column) const {
  // RowAt does not check its row, so the range is tested before it.
  if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns) return QString();
  return RowAt(row)[column];
}

int SearchResultTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size()) + 1;
}

int SearchResultTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant SearchResultTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  if (role == Qt::DisplayRole) return RowAt(index.row())[index.column()];
  return ModelGridTable::CellLook(index.row(), alignments_[index.column()], role);
}

Qt::ItemFlags SearchResultTable::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return index.row() == 0 ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

}  // namespace OrvikClientCtrl2
