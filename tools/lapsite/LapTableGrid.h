#pragma once

#include <QList>
#include <QRect>

#include "lapanalysis/charts/clsGridObject.h"

class QTableWidget;
class QTableWidgetItem;

namespace LapSiteTool {

// A host's grid for the library's grid drawing: a QTableWidget behind the
// library's grid interface, with the colours of each kind of cell. Colour 0
// leaves a cell in the table's own colours. Column widths are minimums in
// twips; a column grows to its widest text when the grid is shown.
class LapTableGrid : public Telvane2::clsGridObject {
 public:
  // The table stays the caller's.
  explicit LapTableGrid(QTableWidget& table);

  QTableWidget& Table() const { return table_; }

  qint32 Color(int colorType) const override;
  void setTextMatrix(int row, int col, const QString& text) override;
  void Clear() override;
  void setVisible(bool visible) override;
  void setCols(int count) override;
  void setRows(int count) override;
  void setColWidth(int index, int width) override;
  void SelectCell(int row, int col, int rowSel = -1, int colSel = -1) override;
  void setCellBackColor(qint32 color) override;
  void setCellAlignment(Telvane2::TvAlignTypeConst alignment) override;
  void setColAlignment(int index, Telvane2::TvAlignTypeConst alignment) override;
  void setCellForeColor(qint32 color) override;

 private:
  QTableWidgetItem& Cell(int row, int col);
  // Calls `apply` on every cell of the selection that lies in the table.
  template <typename Apply>
  void ForSelection(Apply apply);

  QTableWidget& table_;
  QRect selection_;
  QList<int> widthsTwips_;
  QList<int> columnAlignments_;
};

}  // namespace LapSiteTool
