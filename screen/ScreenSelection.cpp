/*
 * Interprets point selections and fetches the event tables behind the live pages. A null data
 * system or table passes through as null or false, so calls such as RelayMode on the result of
 * RelayDataOf need no check in between.
 */
#include "screen/ScreenSelection.h"

#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "screen/basScreenConst.h"

namespace OrvikScreen2::ScreenSelection {

bool FinishSelected(const std::optional<QStringList>& points) {
  return Holds(points, basScreenConst::kFinishPointId);
}

bool PointsWanted(const std::optional<QStringList>& points) {
  // No selection stands for all points. Otherwise a selection of the finish alone gives false, and
  // the finish plus one other point gives true.
  if (!points || points->isEmpty()) return true;
  return std::any_of(points->cbegin(), points->cend(),
                     [](const QString& id) { return id != basScreenConst::kFinishPointId; });
}

OrvikClient2::clsMainData* MainDataOf(const OrvikClient2::clsDataSystem* dataSystem) {
  return dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
}

OrvikClient2::clsRelayData* RelayDataOf(const OrvikClient2::clsDataSystem* dataSystem) {
  // The cast gives null if the object in the relay role is of another type, which callers see as
  // no relay data.
  return dataSystem != nullptr ? dynamic_cast<OrvikClient2::clsRelayData*>(
                                     dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay))
                               : nullptr;
}

bool RelayMode(const OrvikClient2::clsRelayData* relayData) {
  if (relayData == nullptr) return false;
  const auto table = relayData->RelayClassDataTable();
  return table != nullptr && table->Count() > 0;
}

}  // namespace OrvikScreen2::ScreenSelection
