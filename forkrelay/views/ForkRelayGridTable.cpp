/*
 * Holds a grid's cells in one flat vector and serves them to a Qt view, with row 0 as the heading.
 * A filler calls Reset to size the table, then writes texts and styles through At, and data()
 * answers from those stored cells. Writing through At raises no model signal; only Reset announces
 * a change.
 */
#include "forkrelay/views/ForkRelayGridTable.h"


namespace OrvikForkRelay2 {

namespace {

const QColor kHeadingBack(0xE0, 0xE0, 0xE0);

}  // namespace

ForkRelayGridTable::ForkRelayGridTable(QObject* parent) : QAbstractTableModel(parent) {
  boldFont_.setBold(true);
}

void ForkRelayGridTable::Reset(int rows, int columns) {
  beginResetModel();
  // Headings are copied out first, because assign wipes the cells and At computes its index from
  // columns_. Going from 3 columns to 6 keeps three headings and adds three blank ones; going back
  // to 3 keeps the first three.
  std::vector<Cell> headings;
  for (int column = 0; column < columns; ++column)
    headings.push_back(column < columns_ && rows_ > 0 ? At(0, column) : Cell());
  rows_ = rows;
  columns_ = columns;
  cells_.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), Cell());
  for (int column = 0; column < columns && rows > 0; ++column) At(0, column) = headings[column];
  // The alignment lists only grow, so a column that goes and comes back keeps its alignment.
  while (cellAlignments_.size() < columns) {
    cellAlignments_.append(Qt::AlignLeft | Qt::AlignVCenter);
    headingAlignments_.append(Qt::AlignLeft | Qt::AlignVCenter);
  }
  endResetModel();
}

void ForkRelayGridTable::SetAlignment(int column, Qt::Alignment cells, Qt::Alignment heading) {
  while (cellAlignments_.size() <= column) {
    cellAlignments_.append(Qt::AlignLeft | Qt::AlignVCenter);
    headingAlignments_.append(Qt::AlignLeft | Qt::AlignVCenter);
  }
  cellAlignments_[column] = cells;
  headingAlignments_[column] = heading;
}

QString ForkRelayGridTable::Text(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return QString();
  return At(row, column).text;
}

void ForkRelayGridTable::SetFont(const QFont& font) {
  boldFont_ = font;
  boldFont_.setBold(true);
}

int ForkRelayGridTable::rowCount(const QModelIndex& parent) const {
  // A cell has no children, so a valid parent gets zero rows.
  return parent.isValid() ? 0 : rows_;
}

int ForkRelayGridTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant ForkRelayGridTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) return QVariant();
  const Cell& cell = At(index.row(), index.column());
  const bool heading = index.row() == 0;
  switch (role) {
    case Qt::DisplayRole:
      return cell.text;
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(heading ? headingAlignments_.value(index.column())
                                         : cellAlignments_.value(index.column()));
    case Qt::BackgroundRole:
      return heading ? kHeadingBack : cell.back;
    case Qt::ForegroundRole:
      return cell.fore;
    case Qt::FontRole:
      // An empty variant leaves the font of a plain cell to the view.
      return cell.bold ? QVariant(boldFont_) : QVariant();
    default:
      return QVariant();
  }
}

}  // namespace OrvikForkRelay2
