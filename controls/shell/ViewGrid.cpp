/*
 * Sets up a table widget as a read-only list whose titles sit in row 0, with Qt's own headers
 * hidden. Items are made on first write by Cell, while the readers take a missing item as empty
 * text on white. An alignment reaches a cell only when its item is created, so SetColumns and then
 * SetColumnAlignment belong before the first text.
 */
#include "controls/shell/ViewGrid.h"

#include <QHeaderView>

#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"

namespace OrvikClientCtrl2 {

ViewGrid::ViewGrid(QWidget* parent) : QTableWidget(parent) {
  setObjectName(QStringLiteral("grdObject"));
  horizontalHeader()->hide();
  // The hidden header still governs the column widths; without this its style-dependent minimum
  // would stop narrow columns from getting the width asked for.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->hide();
  // 240 twips are a sixth of an inch, which is 16 pixels at 96 dpi.
  verticalHeader()->setDefaultSectionSize(Common::frmTwips::ToPixels(240));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
}

void ViewGrid::SetColumns(const QList<int>& widthsTwips) {
  setColumnCount(static_cast<int>(widthsTwips.size()));
  // Alignments set earlier are lost here, whatever the new number of columns.
  alignments_ = QList<Qt::Alignment>(columnCount(), Qt::AlignLeft | Qt::AlignVCenter);
  Common::ContentWidth::SetColumnWidths(this, widthsTwips);
}

void ViewGrid::SetColumnAlignment(int column, Qt::Alignment alignment) {
  // The column must be below the count given to SetColumns, since the list is indexed directly.
  alignments_[column] = alignment | Qt::AlignVCenter;
}

void ViewGrid::SetRows(int rows) {
  setRowCount(rows);
}

QTableWidgetItem* ViewGrid::Cell(int row, int column) {
  QTableWidgetItem* cell = item(row, column);
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    cell->setTextAlignment(row == 0 ? (Qt::AlignLeft | Qt::AlignVCenter)
                                    : alignments_.value(column, Qt::AlignLeft | Qt::AlignVCenter));
    // The table takes ownership of the item.
    setItem(row, column, cell);
  }
  return cell;
}

QString ViewGrid::Text(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell != nullptr ? cell->text() : QString();
}

void ViewGrid::SetText(int row, int column, const QString& text) {
  // A write past the last row or column is dropped; indexes must not be negative.
  if (row < rowCount() && column < columnCount()) Cell(row, column)->setText(text);
}

QColor ViewGrid::CellColor(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  const QBrush brush = cell != nullptr ? cell->background() : QBrush();
  // A brush without a style reports black as its colour, so an uncoloured cell is answered as
  // white here.
  return brush.style() == Qt::NoBrush ? QColor(Qt::white) : brush.color();
}

void ViewGrid::SetCellColor(int row, int column, const QColor& color) {
  if (row < rowCount() && column < columnCount()) Cell(row, column)->setBackground(color);
}

void ViewGrid::ClearRow(int row) {
  // Items that do not exist are not created, and colours stay as they are.
  for (int column = 0; column < columnCount(); ++column)
    if (QTableWidgetItem* cell = item(row, column)) cell->setText(QString());
}

// The header row looks like a fixed row and cannot be selected.
void ViewGrid::SetHeaderTexts(std::initializer_list<const char*> keys) {
  int column = 0;
  for (const char* key : keys) {
    // Row 0 and a column for each key must exist beforehand, as Cell makes no range test.
    QTableWidgetItem* cell = Cell(0, column++);
    cell->setText(Common::basCommonFunction::GetResourceText(QString::fromLatin1(key)));
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setBackground(QColor(224, 224, 224));
  }
}

void ViewGrid::SelectRow(int row) {
  setCurrentCell(row, 0);
  selectRow(row);
}

}  // namespace OrvikClientCtrl2
