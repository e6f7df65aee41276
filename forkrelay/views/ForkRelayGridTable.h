#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <vector>

namespace OrvikForkRelay2 {

// The cells of a forked-relay view's grid: row 0 the heading row, every
// cell with its own text, weight and colours, every column with its cell and
// heading alignment. The texts are written once per fill, so drawing and
// scrolling read no data object.
class ForkRelayGridTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Cell {
    QString text;
    bool bold = false;
    QColor back = Qt::white;
    QColor fore = Qt::black;
  };

  explicit ForkRelayGridTable(QObject* parent = nullptr);

  // Every data cell plain and empty; the headings stay where columns stay.
  void Reset(int rows, int columns);
  void SetAlignment(int column, Qt::Alignment cells, Qt::Alignment heading);
  Cell& At(int row, int column) { return cells_[Index(row, column)]; }
  const Cell& At(int row, int column) const { return cells_[Index(row, column)]; }
  QString Text(int row, int column) const;
  // The face of the grid, whose bold form the bold cells take.
  void SetFont(const QFont& font);
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  size_t Index(int row, int column) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<Cell> cells_;
  QList<Qt::Alignment> cellAlignments_;
  QList<Qt::Alignment> headingAlignments_;
  QFont boldFont_;
};

}  // namespace OrvikForkRelay2
