/*
 * Fills a check list with the intermediate points and, if asked, the finish. Each load records the
 * identity of every row, since the finish is not in the point table and cannot be looked up there.
 */
#include "controls/shell/ctlInterPointCheckList.h"

#include "client/base/basObjectId.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

ctlInterPointCheckList::ctlInterPointCheckList(QWidget* parent)
    : SelectionCheckList(QStringLiteral("lstInterPoint"), AllRowsClick::PerChangedRow, parent) {}

QStringList ctlInterPointCheckList::LoadRows(const OrvikClient2::clsMainData& mainData) {
  QStringList names;
  // Names and identities must grow in step, or a row would answer with another row's identity.
  rowIdentities_.clear();
  for (const auto& point : *mainData.IntermediatePointTable()) {
    names << point->PointName();
    rowIdentities_ << point->ObjectId();
  }
  if (addFinish_) {
    names << Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CONTROL_FINISH"));
    rowIdentities_ << OrvikClient2::basObjectId::kFinishPoint;
  }
  return names;
}

int ctlInterPointCheckList::RowOfIdentity(const OrvikClient2::clsMainData& mainData,
                                          const QString& identity) const {
  // The finish is the last row: with three points it is row 3, the size 4 less 1.
  if (identity == OrvikClient2::basObjectId::kFinishPoint)
    return addFinish_ ? static_cast<int>(rowIdentities_.size()) - 1 : -1;
  const OrvikClient2::clsInterPointData* point = mainData.IntermediatePointData(identity);
  return point != nullptr ? point->PointIndex() - 1 : -1;
}

QString ctlInterPointCheckList::IdentityOfRow(int row) const {
  // A row outside the list gives an empty string.
  return rowIdentities_.value(row);
}

ORVIK_REGISTER_CONTROL(ctlInterPointCheckList)

}  // namespace OrvikClientCtrl2
