#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <array>
#include <vector>

namespace OrvikClientCtrl2 {

// The texts of the search result grid: row 0 the header, left-aligned on a
// grey band and not selectable, then one row per listed identity with each
// column aligned as set. The texts are kept formatted, so drawing and
// scrolling read no competitor.
class SearchResultTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kColumns = 7;
  using Row = std::array<QString, kColumns>;

  explicit SearchResultTable(QObject* parent = nullptr);

  void SetColumns(const Row& headerTexts, const std::array<Qt::Alignment, kColumns>& alignments);
  // The rows below the header. With as many rows as before, only the rows
  // whose texts changed are reported, so a view measures and draws just those.
  void SetRows(std::vector<Row> rows);
  QString Text(int row, int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const Row& RowAt(int row) const { return row == 0 ? header_ : rows_[row - 1]; }
  void ReportChanged(int firstRow, int lastRow);

  Row header_;
  std::array<Qt::Alignment, kColumns> alignments_{};
  std::vector<Row> rows_;
};

}  // namespace OrvikClientCtrl2
