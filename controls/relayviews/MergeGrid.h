#pragma once

#include <QTableView>
#include <vector>

namespace OrvikClientCtrl2 {

class MergeGridTable;

// The grid of a MergeGridTable: after every rewrite of the table it takes
// the table's column widths (as minimums), row heights and spans. A column
// grows to the widest text of its cells that merge with no neighbour, but
// only the rows that come into view are measured (each once a rewrite), so
// that a long table refills without measuring every cell. Whole rows are
// selected, one at a time; texts show as plain text.
class MergeGrid : public QTableView {
  Q_OBJECT

 public:
  explicit MergeGrid(MergeGridTable* table, QWidget* parent = nullptr);

  MergeGridTable* Table() const { return table_; }
  // Makes the row current and selects it across all columns.
  void SelectRow(int row);

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void ApplyTable();
  void FitShownRows();
  void MeasureRow(int row, QList<int>& widths);
  std::vector<bool> measured_;

  MergeGridTable* table_;
};

}  // namespace OrvikClientCtrl2
