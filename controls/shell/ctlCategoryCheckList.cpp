/*
 * Supplies a check list with category names as rows and translates between a row and the category
 * identity kept in the selection.
 */
#include "controls/shell/ctlCategoryCheckList.h"

#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlCategoryCheckList::ctlCategoryCheckList(QWidget* parent)
    : SelectionCheckList(QStringLiteral("lstCategory"), AllRowsClick::Once, parent) {}

QStringList ctlCategoryCheckList::LoadRows(const OrvikClient2::clsMainData& mainData) {
  return NamesOf(*mainData.CategoryDataTable(), &OrvikClient2::clsCategoryData::CategoryName);
}

int ctlCategoryCheckList::RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                                        const QString& identity) const {
  const OrvikClient2::clsCategoryData* category = mainData.CategoryData(identity);
  // The row is found through the name, not the table position, so it depends on the row texts
  // being the category names that LoadRows returned. An identity the main data doesn't know gives
  // -1.
  return category != nullptr ? RowWithText(category->CategoryName()) : -1;
}

QString ctlCategoryCheckList::IdentityOfRow(int row) const {
  return IdentityAtPlace(&OrvikClient2::clsMainData::CategoryData, row);
}

ORVIK_REGISTER_CONTROL(ctlCategoryCheckList)

}  // namespace OrvikClientCtrl2
