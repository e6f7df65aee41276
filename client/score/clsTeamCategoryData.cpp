/*
 * Renaming a team category rebuilds its object id, and its result list is ranked only while its
 * changed flag is set.
 */
#include "client/score/clsTeamCategoryData.h"

#include "client/base/basObjectId.h"

namespace OrvikClient2 {

void clsTeamCategoryData::setTeamCategoryName(const QString& name) {
  name_ = name;
  objectId_ = basObjectId::MakeObjectId(basObjectId::kTeamCategoryPrefix, name);
}

void clsTeamCategoryData::RefreshResultList() {
  if (resultListRefreshed_) resultList_.SetRanks();
}

}  // namespace OrvikClient2
