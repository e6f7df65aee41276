/*
 * Gives each grid call an empty body and answers 0, which is black, for each colour, so a host's
 * subclass need override just the calls its own grid supports.
 */
#include "lapanalysis/charts/clsGridObject.h"

namespace Telvane2 {

qint32 clsGridObject::Color(int) const {
  return 0;
}
void clsGridObject::setTextMatrix(int, int, const QString&) {}
void clsGridObject::Clear() {}
void clsGridObject::setVisible(bool) {}
void clsGridObject::setCols(int) {}
void clsGridObject::setRows(int) {}
void clsGridObject::setColWidth(int, int) {}
void clsGridObject::SelectCell(int, int, int, int) {}
void clsGridObject::setCellBackColor(qint32) {}
void clsGridObject::setCellAlignment(TvAlignTypeConst) {}
void clsGridObject::setColAlignment(int, TvAlignTypeConst) {}
void clsGridObject::setCellForeColor(qint32) {}

}  // namespace Telvane2
