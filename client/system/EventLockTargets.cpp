/*
 * Decides from the record's kind and the event's current data whether an id may be locked. The id
 * passes the named areas first, then one test for each known kind, and whatever matches none of
 * them is allowed.
 */
#include "client/system/EventLockTargets.h"

#include "client/base/basObjectId.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

bool EventLockTargets::IsLockable(const QString& objectId) const {
  namespace Id = basObjectId;
  const clsDataSystem* data = clientSystem_.DataSystemObject();
  const clsMainData* main = data != nullptr ? data->MainDataObject() : nullptr;
  if (main == nullptr) return true;
  // Named areas, some of which begin as a record's kind does.
  for (const QString& area :
       {Id::kEvent, Id::kRelayTeamAttribute, Id::kRelayStartTime, Id::kSystemCheck})
    if (objectId == area) return true;
  // Only the number is read from the id; the runner is not looked up.
  if (Id::HasKind(objectId, Id::kRunnerPrefix)) return Id::StartNumberOf(objectId).has_value();
  if (Id::HasKind(objectId, Id::kClassPrefix)) return main->ClassData(objectId) != nullptr;
  if (Id::HasKind(objectId, Id::kCoursePrefix)) return main->CourseData(objectId) != nullptr;
  if (Id::HasKind(objectId, Id::kCardPrefix)) {
    const auto* cards = dynamic_cast<const clsCardData*>(data->DataObject(DataObjectRole::Card));
    // Without card data there is nothing to check against, so the id passes; only a card data
    // object that lacks the card refuses it. The relay team test below follows the same rule.
    return cards == nullptr || cards->CardItem(objectId) != nullptr;
  }
  if (Id::HasKind(objectId, Id::kRelayTeamPrefix)) {
    const auto* relay = dynamic_cast<const clsRelayData*>(data->DataObject(DataObjectRole::Relay));
    return relay == nullptr || relay->RelayTeamData(objectId) != nullptr;
  }
  return true;
}

}  // namespace OrvikClient2
