#pragma once

#include <QList>
#include <QStringList>

#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "support/WidgetInput.h"

namespace OrvikClientCtrl2::ShellTest {

// Every text of a grid table below its header, row by row; `Table` is a
// grid model with Text(row, column), such as ModelGridTable.
template <class Table = ModelGridTable>
QList<QStringList> DataRows(const Table& table) {
  QList<QStringList> rows;
  for (int row = 1; row < table.rowCount(); ++row) {
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column) texts << table.Text(row, column);
    rows << texts;
  }
  return rows;
}

// The data row whose cell in `column` shows the text; -1 for none.
template <class Table = ModelGridTable>
int RowShowing(const Table& table, const QString& text, int column = 0) {
  for (int row = 1; row < table.rowCount(); ++row)
    if (table.Text(row, column) == text) return row;
  return -1;
}

// A click, or a double-click, on a row of the grid as the window system
// delivers it; row 0 is the header.
inline void ClickRow(ModelGrid& grid, int row, bool twice = false) {
  grid.scrollTo(grid.model()->index(row, 0));
  const QPoint point = grid.visualRect(grid.model()->index(row, 1)).center();
  if (twice)
    DoubleClickWidgetAt(grid.viewport(), point);
  else
    ClickWidgetAt(grid.viewport(), point);
}

}  // namespace OrvikClientCtrl2::ShellTest
