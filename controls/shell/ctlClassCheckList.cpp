/*
 * Supplies a check list with class names as rows and translates between a row and the class
 * identity kept in the selection.
 */
#include "controls/shell/ctlClassCheckList.h"

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlClassCheckList::ctlClassCheckList(QWidget* parent)
    : SelectionCheckList(QStringLiteral("lstClass"), AllRowsClick::Once, parent) {}

QStringList ctlClassCheckList::LoadRows(const OrvikClient2::clsMainData& mainData) {
  return NamesOf(*mainData.ClassDataTable(), &OrvikClient2::clsClassData::ClassName);
}

int ctlClassCheckList::RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                                     const QString& identity) const {
  const OrvikClient2::clsClassData* classData = mainData.ClassData(identity);
  // ClassIndex counts from 1 and rows from 0, so class index 3 is row 2. This holds only while
  // LoadRows keeps the rows in class table order, without sorting or leaving any out.
  return classData != nullptr ? classData->ClassIndex() - 1 : -1;
}

QString ctlClassCheckList::IdentityOfRow(int row) const {
  return IdentityAtPlace(&OrvikClient2::clsMainData::ClassData, row);
}

ORVIK_REGISTER_CONTROL(ctlClassCheckList)

}  // namespace OrvikClientCtrl2
