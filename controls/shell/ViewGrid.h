#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>

namespace OrvikClientCtrl2 {

// The grid of the network views: row 0 holds the header texts like every
// other row, so that row r of the view is row r here; whole rows are
// selected one at a time; texts are shown as plain text.
class ViewGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit ViewGrid(QWidget* parent = nullptr);

  // Widths in twips; a column grows to its widest text.
  void SetColumns(const QList<int>& widthsTwips);
  void SetColumnAlignment(int column, Qt::Alignment alignment);
  void SetRows(int rows);
  QString Text(int row, int column) const;
  void SetText(int row, int column, const QString& text);
  QColor CellColor(int row, int column) const;
  void SetCellColor(int row, int column, const QColor& color);
  // Every cell of the row emptied.
  void ClearRow(int row);
  // Row 0 gets the header texts of the keys, left-aligned.
  void SetHeaderTexts(std::initializer_list<const char*> keys);
  // Makes the row current and selects it across all columns.
  void SelectRow(int row);

 private:
  QTableWidgetItem* Cell(int row, int column);
  QList<Qt::Alignment> alignments_;
};

}  // namespace OrvikClientCtrl2
