#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace OrvikClient2 {
class clsDataSystem;
class clsMainData;
class clsRelayData;
}  // namespace OrvikClient2

// What a screen's class and point selections let through, and the event
// tables its live pages read.
namespace OrvikScreen2::ScreenSelection {

// A selection that is none or empty lets everything through.
inline bool Holds(const std::optional<QStringList>& selection, const QString& objectId) {
  return !selection || selection->isEmpty() || selection->contains(objectId);
}
// The finish counts as selected point "FINISH_POINT".
bool FinishSelected(const std::optional<QStringList>& points);
// Some intermediate point is selected.
bool PointsWanted(const std::optional<QStringList>& points);

OrvikClient2::clsMainData* MainDataOf(const OrvikClient2::clsDataSystem* dataSystem);
OrvikClient2::clsRelayData* RelayDataOf(const OrvikClient2::clsDataSystem* dataSystem);
// One relay class in the event makes the live pages follow relay teams only.
bool RelayMode(const OrvikClient2::clsRelayData* relayData);

}  // namespace OrvikScreen2::ScreenSelection
