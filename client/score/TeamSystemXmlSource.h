#pragma once

#include <QPointer>

#include "client/score/clsTeamSystem.h"
#include "client/styles/TeamXmlSource.h"

namespace OrvikClient2 {

// The team system as the event document reads it: each call copies the
// current classes, categories and teams into the document's plain records.
// Once the team system is gone the event has no team data.
class TeamSystemXmlSource : public TeamXmlSource {
 public:
  explicit TeamSystemXmlSource(clsTeamSystem& teamSystem) : teamSystem_(&teamSystem) {}

  bool IsDataExists() const override;
  QList<TeamXmlClass> TeamClasses() const override;
  QList<TeamXmlCategory> TeamCategories() const override;
  QList<TeamXmlTeam> Teams() const override;
  QStringList RelatedTeamObjectIds(const clsRunnerData& runner) const override;

 private:
  QPointer<clsTeamSystem> teamSystem_;
};

}  // namespace OrvikClient2
