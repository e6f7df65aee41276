/*
 * Serves an ExtraViewSheet to Qt views as a read-only table. SetSheet copies the shown columns,
 * their alignments and the rows; the other methods answer from these copies until the next
 * SetSheet or Clear.
 */
#include "controls/print/ExtraViewSheetModel.h"

namespace OrvikClientCtrl2 {

using OrvikClient2::ExtraViewTable::ColumnAlignment;

void ExtraViewSheetModel::SetSheet(const OrvikClient2::ExtraViewSheet& sheet) {
  // The reset pair tells views to drop their old indexes. Columns and alignments must change
  // together, as both are looked up by the same column number.
  beginResetModel();
  columns_ = OrvikClient2::ExtraViewTable::ShownColumns(sheet);
  alignments_.clear();
  for (const auto& column : columns_) alignments_.append(ColumnAlignment(column.align));
  rows_ = sheet.rows;
  endResetModel();
}

void ExtraViewSheetModel::Clear() {
  beginResetModel();
  columns_.clear();
  alignments_.clear();
  rows_.clear();
  endResetModel();
}

int ExtraViewSheetModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || columns_.isEmpty()) return 0;
  // A sheet with columns but no rows still reports one row, which data fills with empty text.
  return rows_.isEmpty() ? 1 : static_cast<int>(rows_.size());
}

int ExtraViewSheetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ExtraViewSheetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignments_.value(index.column()));
  if (role != Qt::DisplayRole) return {};
  if (index.row() >= rows_.size()) return QString();
  // A row with fewer cells than columns yields an empty value here.
  return rows_.at(index.row()).value(index.column());
}

QVariant ExtraViewSheetModel::headerData(int section, Qt::Orientation orientation,
                                         int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
  // Headings stay left-aligned whatever the alignment of their column's cells.
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
  if (role == Qt::DisplayRole) return columns_.at(section).heading;
  return {};
}

}  // namespace OrvikClientCtrl2
