#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

#include "client/data/clsRelayData.h"

namespace OrvikClient2 {
class clsChangesData;
class clsOperationData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class MergeGridTable;

// The times of the relay start times window, kept as the texts of its grid
// until OK: two header rows, a row per relay class, the start of leg 1 and
// a change-over limit and restart pair per later leg. Legs a class does not
// have show "---" and take no time.
class RelayStartTimeGrid {
 public:
  static inline const QString kMissingLeg = QStringLiteral("---");
  static constexpr int kFirstRow = 2;
  static constexpr int kStartColumn = 2;

  explicit RelayStartTimeGrid(MergeGridTable& table) : table_(table) {}

  // Writes the classes' present times (hours without a leading zero).
  void Fill(std::shared_ptr<const OrvikClient2::clsRelayData::RelayClassTable> classes);
  int ClassCount() const { return classes_ ? classes_->Count() : 0; }
  int LegCount() const { return legs_; }

  static int LimitColumn(int leg) { return 3 * leg - 2; }
  static int RestartColumn(int leg) { return 3 * leg - 1; }
  static bool IsTimeColumn(int column) { return column >= kStartColumn && column % 3 != 0; }
  // A body cell of a time column that the class has.
  bool IsTimeCell(int row, int column) const;
  // The prompt's title for the column: its two header texts.
  QString ColumnTitle(int column) const;

  // What a typed answer makes of a cell: the time in two-digit hours, or
  // empty when it reads as no time.
  static QString EditedText(const QString& answer);
  // A cell's time; empty for an empty cell or a text that is no time.
  static std::optional<double> CellTime(const QString& text);
  // Replaces every cell that holds the time `from` (in any form) by `to`.
  void Change(double from, const QString& to);
  // Writes a limit and a restart time (each only above 0) into the legs the
  // classes have.
  void Set(const QList<int>& classPositions, const QList<int>& legs, double limit, double restart);

  // The first limit or restart cell whose pair is neither both empty nor
  // both times.
  std::optional<QPoint> FirstFault() const;
  // Stocks what differs from the classes: the class records and, for a new
  // class start, the start of every team's first-leg member.
  void StockLogLines(OrvikClient2::clsOperationData& log) const;
  void StockChanges(OrvikClient2::clsChangesData& journal) const;

 private:
  std::optional<double> ChangedStart(int position) const;
  // A leg's pair as times, 0 for empty.
  std::pair<double, double> LegTimes(int row, int leg) const;

  MergeGridTable& table_;
  std::shared_ptr<const OrvikClient2::clsRelayData::RelayClassTable> classes_;
  int legs_ = 1;
};

}  // namespace OrvikClientCtrl2
