#pragma once

#include <QTableWidget>

#include "gridextras/OleColor.h"

namespace GridExtras {

// The flex grid both controls draw with: a table whose cells are numbered from
// 0 in both directions, fixed rows and columns included (at most one fixed row
// or one fixed column, shown as the table's headers so that they stay in view).
// Sizes are in twips. The cells are the store of the texts.
class FlexGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const { return rowCount() + fixedRows_; }
  int Cols() const { return columnCount() + fixedCols_; }
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  // Changes the fixed rows and columns (0 or 1 each) keeping every text where it stands.
  void SetFixed(int fixedRows, int fixedCols);

  // Raise Platform::RuntimeError(SubscriptOutOfRange) for a cell outside the grid.
  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  // -1 restores the default height.
  void SetRowHeight(int row, int twips);

  int Row() const { return row_; }
  int Col() const { return col_; }
  // Moves the current cell; RowColChange when it changed.
  void SetCurrent(int row, int col);
  void SetRow(int row) { SetCurrent(row, col_); }
  void SetCol(int col) { SetCurrent(row_, col); }

  int TopRow() const;
  void SetTopRow(int row);
  int LeftCol() const;
  void SetLeftCol(int col);
  bool RowIsVisible(int row) const;
  bool ColIsVisible(int col) const;
  int WidthTwips() const;
  int HeightTwips() const;
  // The current cell's place and size inside the grid, in twips.
  QRect CellRectTwips() const;
  QRect CellRectPixels(int row, int col) const;

  // Cell attributes; a colour of 0 means the grid's own.
  OleColor CellBackColor(int row, int col) const;
  void SetCellBackColor(int row, int col, OleColor colour);
  OleColor CellForeColor(int row, int col) const;
  void SetCellForeColor(int row, int col, OleColor colour);
  int CellAlignment(int row, int col) const;
  void SetCellAlignment(int row, int col, int alignment);
  bool CellUnderline(int row, int col) const;
  void SetCellUnderline(int row, int col, bool underline);
  // Every text and attribute gone; the dimensions stay.
  void ClearCells();

  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor colour);
  OleColor ForeColor() const { return foreColor_; }
  void SetForeColor(OleColor colour);
  OleColor BackColorFixed() const { return backColorFixed_; }
  void SetBackColorFixed(OleColor colour);
  OleColor ForeColorFixed() const { return foreColorFixed_; }
  void SetForeColorFixed(OleColor colour);
  OleColor BackColorSel() const { return backColorSel_; }
  void SetBackColorSel(OleColor colour) { backColorSel_ = colour; }
  OleColor ForeColorSel() const { return foreColorSel_; }
  void SetForeColorSel(OleColor colour) { foreColorSel_ = colour; }
  OleColor BackColorBkg() const { return backColorBkg_; }
  void SetBackColorBkg(OleColor colour);
  OleColor GridColor() const { return gridColor_; }
  void SetGridColor(OleColor colour);
  OleColor GridColorFixed() const { return gridColorFixed_; }
  void SetGridColorFixed(OleColor colour);

 signals:
  void RowColChange();
  void GridClick();
  void GridDblClick();
  // The user scrolled (scroll bar or wheel).
  void UserScroll();

 protected:
  bool event(QEvent* event) override;

 private:
  QTableWidgetItem* Item(int row, int col, bool create) const;
  void CheckCell(int row, int col) const;
  void ApplyLook();
  void OnTableCurrentChanged(int row, int col);

  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int row_ = 1;
  int col_ = 1;
  int defaultRowPixels_ = 18;
  OleColor backColor_ = 0xFFFFFFu;
  OleColor foreColor_ = kSysWindowText;
  OleColor backColorFixed_ = 0x80000005u;
  OleColor foreColorFixed_ = kSysButtonText;
  OleColor backColorSel_ = 0xFFFFFFu;
  OleColor foreColorSel_ = 0;
  OleColor backColorBkg_ = 0x808080u;
  OleColor gridColor_ = 0xC0C0C0u;
  OleColor gridColorFixed_ = 0;
  bool syncing_ = false;
  // By column of the table: the width each was given, in twips, a minimum
  // that its texts widen; fitted once the widths given in a row are known.
  QList<int> widthTwips_;
  bool fitPending_ = false;
};

}  // namespace GridExtras
