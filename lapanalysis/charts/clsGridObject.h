#pragma once

#include <QString>
#include <QtGlobal>

#include "lapanalysis/model/TelvaneConstants.h"

namespace Telvane2 {

// The grid a host owns, as the library fills it: size, column widths, cell
// texts, alignments and colours. A host implements it over its own grid and
// answers through Color which colour each kind of cell gets, so the colour
// scheme stays the host's. This class itself is the null grid: it answers 0
// for every colour and takes every call without effect. Rows and columns are
// 0-based; colours are Windows RGB values.
class clsGridObject {
 public:
  virtual ~clsGridObject() = default;

  // `colorType` is a TvColorTypeConst; values outside it are the host's to answer.
  virtual qint32 Color(int colorType) const;
  virtual void setTextMatrix(int row, int col, const QString& text);
  virtual void Clear();
  virtual void setVisible(bool visible);
  virtual void setCols(int count);
  virtual void setRows(int count);
  virtual void setColWidth(int index, int width);
  // The cells from (row, col) to (rowSel, colSel) for the cell settings that
  // follow; -1 for rowSel or colSel means the first row or column.
  virtual void SelectCell(int row, int col, int rowSel = -1, int colSel = -1);
  virtual void setCellBackColor(qint32 color);
  virtual void setCellAlignment(TvAlignTypeConst alignment);
  virtual void setColAlignment(int index, TvAlignTypeConst alignment);
  virtual void setCellForeColor(qint32 color);
};

}  // namespace Telvane2
