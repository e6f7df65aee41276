/*
 * Serves the ranking to a grid, where row 0 is the header and data row r takes its look from
 * looks_[r - 1]. SetRankList replaces looks and texts together; data answers the font and colour
 * roles from the looks and leaves the other roles to ModelGridTable. GroupOf ties the looks to the
 * column layout of RunnerRankList.
 */
#include "controls/liveviews/RunnerRankTable.h"

namespace OrvikClientCtrl2 {

namespace {

const QColor kLastPointColor(0, 0, 128);
const QColor kRunningColor(128, 128, 128);

}  // namespace

RunnerRankTable::RunnerRankTable(QObject* parent) : ModelGridTable(parent) {}

void RunnerRankTable::SetGridFont(const QFont& font) {
  boldFont_ = font;
  boldFont_.setBold(true);
}

bool RunnerRankTable::SetRankList(const RunnerRankList& rankList) {
  // A refresh of the same class keeps its columns, so that the grid measures
  // its rows once.
  const QStringList header = rankList.HeaderTexts();
  QStringList shown;
  for (int column = 0; column < columnCount(); ++column) shown << Text(0, column);
  const bool newColumns = header != shown;
  if (newColumns) {
    groups_ = rankList.PointCount() + 1;
    SetColumns(header);
    for (int column = 0; column < 3 * groups_; ++column)
      SetColumnAlignment(column, Qt::AlignRight);
  }
  // Stored before SetRows, so that a data call made while the rows change finds the new looks.
  looks_ = rankList.Looks();
  SetRows(rankList.Rows());
  return newColumns;
}

int RunnerRankTable::GroupOf(int column, int part) const {
  // Columns count from 0: column 4 is part 1 (4 % 3) of group 2 (4 / 3 + 1).
  if (column < 0 || column >= 3 * groups_ || column % 3 != part) return 0;
  return column / 3 + 1;
}

QColor RunnerRankTable::CellColor(int row, int column) const {
  if (row < 1 || row > looks_.size()) return QColor();
  const RunnerRankList::RowLook& look = looks_[row - 1];
  // The test for a group above 0 is needed: GroupOf gives 0 for gap, name and club columns, which
  // would match a runningGroup of 0.
  if (look.runningGroup > 0 && GroupOf(column, 1) == look.runningGroup) return kRunningColor;
  if (IsCellBold(row, column)) return kLastPointColor;
  return QColor();
}

bool RunnerRankTable::IsCellBold(int row, int column) const {
  if (row < 1 || row > looks_.size()) return false;
  const int lastGroup = looks_[row - 1].lastGroup;
  return GroupOf(column, 0) == lastGroup || GroupOf(column, 1) == lastGroup;
}

QVariant RunnerRankTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  if (role == Qt::FontRole)
    return IsCellBold(index.row(), index.column()) ? QVariant(boldFont_) : QVariant();
  if (role == Qt::ForegroundRole) {
    const QColor color = CellColor(index.row(), index.column());
    return color.isValid() ? QVariant(color) : QVariant();
  }
  return ModelGridTable::data(index, role);
}

}  // namespace OrvikClientCtrl2
