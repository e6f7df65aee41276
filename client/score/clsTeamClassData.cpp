/*
 * Derives a team class's id and file name from its name, passes team calculation to a calculator
 * it owns, and ranks its result list while that list is flagged as changed. Until CreateResultCalc
 * has run, CalculateTeam leaves the team untouched.
 */
#include "client/score/clsTeamClassData.h"

#include "client/base/basObjectId.h"
#include "client/score/clsTeamResultCalc.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {

clsTeamClassData::clsTeamClassData() = default;

// Defined here, where clsTeamResultCalc is a complete type, because the unique_ptr member must be
// able to delete it.
clsTeamClassData::~clsTeamClassData() = default;

QString clsTeamClassData::FileName() const {
  return Common::basCommonFunction::NameToFileName(name_);
}

void clsTeamClassData::setTeamClassName(const QString& name) {
  name_ = name;
  objectId_ = basObjectId::MakeObjectId(basObjectId::kTeamClassPrefix, name);
}

void clsTeamClassData::CreateResultCalc(const clsTeamSystem* teamSystem,
                                        const QString& rankingType, const QString& rankingParam,
                                        QList<std::shared_ptr<clsTeamRestriction>> restrictions) {
  resultCalc_ = std::make_unique<clsTeamResultCalc>();
  resultCalc_->Init(teamSystem, rankingType, rankingParam, std::move(restrictions));
}

void clsTeamClassData::CalculateTeam(clsTeamData& team) const {
  if (resultCalc_) resultCalc_->CalculateTeam(team);
}

void clsTeamClassData::RefreshResultList() {
  if (resultListRefreshed_) resultList_.SetRanks();
}

}  // namespace OrvikClient2
