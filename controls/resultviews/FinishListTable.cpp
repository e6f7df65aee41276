/*
 * Keeps the finishers in lines_, sorted by rising finish time, and serves them to a grid as a flat
 * table. Fill rebuilds the list, Add puts one runner into the sorted order, and both enter the
 * runner's address in listed_ for Holds. Line i is shown in row i + 1, below the header. Without
 * finishers one empty row stands in, so the table has at least two rows.
 */
#include "controls/resultviews/FinishListTable.h"

#include <algorithm>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/FinishListRows.h"
#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// Columns 4 to 6 are class, name and club.
bool FinishColumnIsLeft(int column) {
  return column >= 4 && column <= 6;
}

}  // namespace

// The order must match FinishListRows::Cell moved by one: column 0 is the running number, and
// column c shows cell c - 1.
FinishListTable::FinishListTable(QObject* parent)
    : QAbstractTableModel(parent),
      header_{QStringLiteral("#"),
              GetResourceText("RES_WINDOW_FINISH"),
              QStringLiteral("MMM:SS.0"),
              GetResourceText("RES_CLIENT_CONTROL_START_NUMBER"),
              GetResourceText("RES_CLIENT_CONTROL_CLASS"),
              GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME"),
              GetResourceText("RES_CLIENT_CONTROL_CLUB_NAME"),
              GetResourceText("RES_CLIENT_CONTROL_RESULT")} {}

void FinishListTable::Fill(const OrvikClient2::clsMainData* mainData) {
  beginResetModel();
  lines_.clear();
  listed_.clear();
  if (mainData != nullptr) {
    for (const auto& runner : *mainData->RunnerDataTable()) {
      if (!FinishListRows::IsListed(*runner)) continue;
      lines_.push_back({runner->FinishTime(), runner});
      listed_.insert(runner.get());
    }
  }
  // Of the runners of one second, the one later in the runner table first.
  std::reverse(lines_.begin(), lines_.end());
  // The sort must be stable to keep the reversed order among equal times: if A stands before B in
  // the runner table and both have the same time, B comes out above A.
  std::stable_sort(lines_.begin(), lines_.end(), [](const FinishLine& a, const FinishLine& b) {
    return a.finishTime < b.finishTime;
  });
  endResetModel();
}

// Checks neither IsListed nor Holds, so a runner already in the list would get a second line.
void FinishListTable::Add(const std::shared_ptr<OrvikClient2::clsRunnerData>& runner) {
  const double finishTime = runner->FinishTime();
  // Finds the first line that is not earlier, which puts the runner above those of equal time.
  // With 10:00, 10:05 and 10:05 in the list, another 10:05 goes to index 1, which is row 2.
  const auto place =
      std::lower_bound(lines_.begin(), lines_.end(), finishTime,
                       [](const FinishLine& line, double time) { return line.finishTime < time; });
  const int row = static_cast<int>(place - lines_.begin()) + 1;
  listed_.insert(runner.get());
  // The row count is 2 both before and after the first runner, so announcing an inserted row would
  // contradict rowCount; a reset is used instead.
  if (lines_.empty()) {
    // The empty row makes way for the first runner.
    beginResetModel();
    lines_.push_back({finishTime, runner});
    endResetModel();
    return;
  }
  beginInsertRows(QModelIndex(), row, row);
  lines_.insert(place, {finishTime, runner});
  endInsertRows();
}

bool FinishListTable::Holds(const OrvikClient2::clsRunnerData* runner) const {
  return listed_.contains(runner);
}

void FinishListTable::TextsChanged() {
  if (!lines_.empty()) emit dataChanged(index(1, 0), index(rowCount() - 1, columnCount() - 1));
}

QString FinishListTable::Text(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return QString();
  if (row == 0) return header_[column];
  if (lines_.empty()) return QString();
  if (column == 0) return QString::number(row);
  // The lock keeps the runner alive while its text is read.
  const auto runner = lines_[row - 1].runner.lock();
  return runner != nullptr ? FinishListRows::Cell(*runner, column - 1) : QString();
}

int FinishListTable::rowCount(const QModelIndex& parent) const {
  // 0 and 1 runners both give 2 rows, 5 runners give 6. A valid parent has no children, as the
  // table is flat.
  return parent.isValid() ? 0 : qMax(static_cast<int>(lines_.size()), 1) + 1;
}

int FinishListTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant FinishListTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  if (role == Qt::DisplayRole) return Text(index.row(), index.column());
  return ModelGridTable::CellLook(
      index.row(), FinishColumnIsLeft(index.column()) ? Qt::AlignLeft : Qt::AlignRight, role);
}

Qt::ItemFlags FinishListTable::flags(const QModelIndex& index) const {
  return ModelGridTable::CellFlags(index);
}

}  // namespace OrvikClientCtrl2
