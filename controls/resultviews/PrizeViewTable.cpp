/*
 * Adds a bold flag per data row to the base table and answers the font and mark-column alignment
 * itself, leaving other roles to the base. The flag of row r is item r - 1 of bold_.
 */
#include "controls/resultviews/PrizeViewTable.h"

namespace OrvikClientCtrl2 {

PrizeViewTable::PrizeViewTable(QObject* parent) : ModelGridTable(parent) {}

void PrizeViewTable::SetGridFont(const QFont& font) {
  boldFont_ = font;
  boldFont_.setBold(true);
}

void PrizeViewTable::SetRows(QList<QStringList> rows, QList<bool> bold) {
  // The flags go in first, so that a view reading the new rows already finds them.
  bold_ = std::move(bold);
  ModelGridTable::SetRows(std::move(rows));
}

void PrizeViewTable::SetRowBold(int row, bool bold) {
  // A row without a flag or an unchanged flag causes no repaint.
  if (row < 1 || row > bold_.size() || bold_[row - 1] == bold) return;
  bold_[row - 1] = bold;
  emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::FontRole});
}

bool PrizeViewTable::IsRowBold(int row) const {
  return row >= 1 && row <= bold_.size() && bold_[row - 1];
}

QVariant PrizeViewTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  // No font for a plain row means the view uses its own.
  if (role == Qt::FontRole) return IsRowBold(index.row()) ? QVariant(boldFont_) : QVariant();
  if (role == Qt::TextAlignmentRole && index.column() == 0)
    return static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter);
  return ModelGridTable::data(index, role);
}

}  // namespace OrvikClientCtrl2
