/*
 * Serves formatted texts to a grid as a table whose row 0 is the header, so model row n reads
 * entry n - 1 of the data rows. Setting columns or rows resets the model, while a single text or a
 * column's alignment is reported as changed cells. Reads go through data(), which takes the text
 * first, then the row's own look, then the common look from CellLook. SetColumns puts the
 * alignments back to the left, so alignments have to be set after it.
 */
#include "controls/shell/ModelGridTable.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace OrvikClientCtrl2 {

ModelGridTable::ModelGridTable(QObject* parent) : QAbstractTableModel(parent) {}

void ModelGridTable::SetColumns(const QStringList& headerTexts) {
  beginResetModel();
  header_ = headerTexts;
  alignments_ = QList<Qt::Alignment>(header_.size(), Qt::AlignLeft);
  endResetModel();
}

void ModelGridTable::SetColumnAlignment(int column, Qt::Alignment alignment) {
  if (column < 0 || column >= alignments_.size()) return;
  alignments_[column] = alignment;
  // Starts at row 1 because the header stays left-aligned whatever the column's alignment is.
  if (rows_.size() > 0) emit dataChanged(index(1, column), index(rowCount() - 1, column));
}

// The looks are replaced together with the rows, so a call without looks drops the earlier ones.
// Their keys are model rows: key 1 dresses the first entry of `rows`.
void ModelGridTable::SetRows(QList<QStringList> rows, QHash<int, RowLook> looks) {
  beginResetModel();
  rows_ = std::move(rows);
  looks_ = std::move(looks);
  if (rows_.isEmpty()) rows_.append(QStringList());
  endResetModel();
}

void ModelGridTable::SetText(int row, int column, const QString& text) {
  if (row < 1 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  // A row may hold fewer texts than there are columns, so it is filled up first: with one text and
  // column 3, three empty texts are added and the fourth is then written.
  QStringList& texts = rows_[row - 1];
  while (texts.size() <= column) texts.append(QString());
  texts[column] = text;
  emit dataChanged(index(row, column), index(row, column));
}

QString ModelGridTable::Text(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return QString();
  const QStringList& texts = row == 0 ? header_ : rows_[row - 1];
  // A short row reads as empty beyond its last text.
  return column < texts.size() ? texts[column] : QString();
}

int ModelGridTable::rowCount(const QModelIndex& parent) const {
  // A cell has no children in a table, hence 0 under a valid parent.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size()) + 1;
}

int ModelGridTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant ModelGridTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  if (role == Qt::DisplayRole) return Text(index.row(), index.column());
  const auto look = looks_.constFind(index.row());
  if (look != looks_.cend()) {
    switch (role) {
      case Qt::ForegroundRole:
        return QBrush(look->text);
      case Qt::BackgroundRole:
        return QBrush(look->back);
      case Qt::FontRole: {
        // Leaves the switch, so other columns fall through to CellLook, which gives no font.
        if (index.column() != look->boldColumn) break;
        // Only the weight: the rest comes from the grid's font.
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      default:
        break;
    }
  }
  // Reached by rows without a look and by roles that the look does not answer, such as the
  // alignment.
  return CellLook(index.row(), alignments_[index.column()], role);
}

QVariant ModelGridTable::CellLook(int row, Qt::Alignment alignment, int role) {
  switch (role) {
    case Qt::TextAlignmentRole:
      return static_cast<int>((row == 0 ? Qt::Alignment(Qt::AlignLeft) : alignment) |
                              Qt::AlignVCenter);
    case Qt::BackgroundRole:
      return row == 0 ? QVariant(QBrush(QColor(224, 224, 224))) : QVariant();
    default:
      return QVariant();
  }
}

Qt::ItemFlags ModelGridTable::flags(const QModelIndex& index) const {
  return CellFlags(index);
}

Qt::ItemFlags ModelGridTable::CellFlags(const QModelIndex& index) {
  if (!index.isValid()) return Qt::NoItemFlags;
  return index.row() == 0 ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

}  // namespace OrvikClientCtrl2
