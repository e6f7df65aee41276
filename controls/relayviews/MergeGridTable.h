#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>
#include <vector>

namespace OrvikClientCtrl2 {

// The texts of a grid whose neighbouring cells of equal text may show as
// one: row 0 is the header, then the data rows. Each row has a height, a
// text colour and a mark that allows merging; while merging is on, every
// run of two or more neighbouring cells of one allowed row with the same
// text is one span. Cells take their column's alignment unless one is set
// for the cell. Texts are kept as written, so drawing reads no data object.
class MergeGridTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Span {
    int row;
    int column;
    int count;
    bool operator==(const Span&) const = default;
  };

  explicit MergeGridTable(QObject* parent = nullptr);

  // Starts a rewrite: `rows` rows (the header among them) and `columns`
  // columns, every text empty, every row 240 twips high, not mergeable and
  // in the grid's colour. The views see the new table at EndFill.
  void BeginFill(int rows, int columns);
  void EndFill();

  // A column of a grid whose header row names it by a resource key.
  struct HeadedColumn {
    const char* headingKey;
    int widthTwips;
    Qt::Alignment alignment;
  };
  // Widths, alignments (centred vertically) and header texts of the
  // first columns.
  void SetHeadedColumns(const QList<HeadedColumn>& columns);
  void SetColumnAlignment(int column, Qt::Alignment alignment);
  void SetColumnWidth(int column, int twips);
  int ColumnWidth(int column) const;
  void SetCellAlignment(int row, int column, Qt::Alignment alignment);
  Qt::Alignment Alignment(int row, int column) const;
  void SetText(int row, int column, const QString& text);
  QString Text(int row, int column) const;
  // The texts of one row, for a look at a whole row.
  QStringList RowTexts(int row) const;
  void SetRowHeight(int row, int twips);
  int RowHeight(int row) const;
  void SetRowMergeable(int row, bool mergeable);
  bool RowMergeable(int row) const;
  void SetRowTextColor(int row, const QColor& color);
  QColor RowTextColor(int row) const;
  // Merging within the allowed rows; off by default.
  void SetMerging(bool merging) { merging_ = merging; }
  bool Merging() const { return merging_; }
  // The spans shown, row by row from the left; none while merging is off.
  QList<Span> Spans() const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  struct RowFormat {
    int heightTwips = 240;
    bool mergeable = false;
    QColor text;
  };
  int CellIndex(int row, int column) const { return row * columns_ + column; }
  bool Inside(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
  }

  int rows_ = 2;
  int columns_ = 0;
  bool merging_ = false;
  std::vector<QString> texts_;
  // 0 where the cell takes its column's alignment.
  std::vector<Qt::Alignment> cellAlignments_;
  std::vector<RowFormat> rowFormats_;
  QList<Qt::Alignment> columnAlignments_;
  QList<int> columnWidths_;
};

}  // namespace OrvikClientCtrl2
