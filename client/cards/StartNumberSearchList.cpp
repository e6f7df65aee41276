/*
 * Serves a flat Qt list model over object ids. SetObjectIds swaps in a new search result, rowCount
 * sizes it, and data looks the competitor up afresh for each request, so a changed name shows the
 * next time a view asks.
 */
#include "client/cards/StartNumberSearchList.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionSettings.h"

namespace OrvikClient2 {

StartNumberSearchList::StartNumberSearchList(QObject* parent) : QAbstractListModel(parent) {}

void StartNumberSearchList::SetObjectIds(const clsDataSystem* dataSystem,
                                         QStringList objectIds) {
  // The reset brackets both assignments, so attached views drop their old indexes before they ask
  // for rows of the new list.
  beginResetModel();
  dataSystem_ = dataSystem;
  objectIds_ = std::move(objectIds);
  endResetModel();
}

QString StartNumberSearchList::LineText(const clsRunnerData& runner) {
  return Common::basCommonFunction::ToControlText(
      QStringList{runner.ClassName(), runner.StartNumberToString(QStringLiteral("(000)")),
                  runner.RunnerName1(), runner.ClubName1()}
          .join(u' '));
}

int StartNumberSearchList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(objectIds_.size());
}

QVariant StartNumberSearchList::data(const QModelIndex& index, int role) const {
  // The data system is held by a QPointer, which turns null when that object is destroyed; the
  // rows then give no text.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= objectIds_.size() ||
      !dataSystem_ || !dataSystem_->MainDataObject())
    return {};
  const clsRunnerData* runner =
      dataSystem_->MainDataObject()->RunnerData(objectIds_.at(index.row()));
  return runner ? LineText(*runner) : QString();
}

}  // namespace OrvikClient2
