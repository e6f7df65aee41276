#pragma once

#include <QList>
#include <QTableView>
#include <vector>

namespace OrvikClientCtrl2 {

class ModelGridTable;

// A grid on a model of texts, for lists that may hold thousands of rows
// (the search result window, the large views). Like every grid its widths in twips are minimums and a column
// grows to its widest text, but only the rows that come into view are
// measured (each once until its texts change), so that a long list opens
// and refills without measuring every cell; no text on screen is cut.
// Columns only grow, until the font changes: then the rows measured so far
// are measured again in it. Whole rows are selected, one at
// a time.
class ModelGrid : public QTableView {
  Q_OBJECT

 public:
  struct Column {
    const char* headerKey;
    int widthTwips;
    Qt::Alignment alignment;
  };

  explicit ModelGrid(QWidget* parent = nullptr);

  void SetColumnWidths(const QList<int>& widthsTwips);
  // Shows `table`, given one column per entry: the header text of its key,
  // its data alignment and its least width.
  void SetTableColumns(ModelGridTable* table, const QList<Column>& columns);
  void setModel(QAbstractItemModel* model) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

 private:
  void ForgetMeasures();
  void ForgetMeasures(int firstRow, int lastRow);
  // Measures the rows in view not measured yet, and the header row.
  void FitShownRows();
  void MeasureAgain();
  void GrowColumns(const QList<int>& widths);
  void MeasureRow(int row, QList<int>& widths);

  QList<int> minimums_;
  std::vector<bool> measured_;
};

}  // namespace OrvikClientCtrl2
