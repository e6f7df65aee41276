#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>

namespace OrvikClientCtrl2 {

// The texts of a view's grid as one model, for a ModelGrid: row 0 the
// header, left-aligned on a grey band and not selectable, then the data
// rows with each column aligned as set. The texts are kept formatted, so
// drawing and scrolling read no data object, and no cell is an object of
// its own.
class ModelGridTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ModelGridTable(QObject* parent = nullptr);

  // One header text per column; the data alignments default to the left.
  void SetColumns(const QStringList& headerTexts);
  void SetColumnAlignment(int column, Qt::Alignment alignment);
  // A data row that stands out: its text and back colours over the whole
  // row, and one column in bold face (-1 for none).
  struct RowLook {
    QColor text;
    QColor back;
    int boldColumn = -1;
  };
  // The data rows, each with a text per column (missing ones empty); an
  // empty list leaves one blank data row under the header. `looks` gives
  // the rows (from 1) that stand out; the others keep the grid's look.
  void SetRows(QList<QStringList> rows, QHash<int, RowLook> looks = {});
  // One data cell's text (row from 1); a cell outside the data rows is left alone.
  void SetText(int row, int column, const QString& text);
  // Row 0 is the header; empty outside the table.
  QString Text(int row, int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The look of a cell of a grid whose row 0 is the header: its alignment
  // and background for those roles, nothing for the others.
  static QVariant CellLook(int row, Qt::Alignment alignment, int role);
  // The flags of such a grid's cell: the header row is not selectable.
  static Qt::ItemFlags CellFlags(const QModelIndex& index);

 private:
  QStringList header_;
  QList<Qt::Alignment> alignments_;
  QList<QStringList> rows_{QStringList()};
  QHash<int, RowLook> looks_;
};

}  // namespace OrvikClientCtrl2
