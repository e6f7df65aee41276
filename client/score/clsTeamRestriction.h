#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "client/score/OrvikTeamTypes.h"

namespace OrvikClient2 {

class clsCardData;
class clsRunnerData;
class clsTeamData;

// One rule of a team class, read from the class's restriction columns: a
// maximum team time, controls the members must (or must not) punch between
// them, or no place until every member has finished. The result calculation
// asks it about each team after the team's time is known.
class clsTeamRestriction {
 public:
  // Sets the kind from its name ("Maximum Time", "share-control", ...) and
  // reads the parameter; an unknown name leaves otrstNone.
  void DataSet(const QString& aRestrictionType, const QString& aRestrictionParam);
  OrvikTeamRestrictionType RestrictionType() const { return type_; }
  // The limit of a maximum-time rule in days; 10.0 means none.
  double MaximumTime() const { return maximumTime_; }
  QString RestrictionTypeToString() const;
  QStringList RestrictionParamToStringList() const;

  // The team's time as the calculation has it (-1 for none); the cards are
  // the event's read-card registry, which only the shared-control rule reads.
  TeamRestrictionCheckResult CheckTeam(const clsCardData* cardData, const clsTeamData& aTeam,
                                       double aRecordTime, int32_t aRecordMilliSec) const;

  // The rule at a 1-based position as code and marker ("31<1+>"); empty outside.
  QString ShareControlToString(int aIndex) const;
  int ShareControlCount() const;
  const QList<TeamShareControlInfo>& ShareControlList() const;
  // Per rule, whether the runner's read card holds a punch of its control.
  QList<bool> ShareControlMemberPunchInfo(const clsCardData* aCardData,
                                          const clsRunnerData& aRunner) const;

 private:
  void ParseMaximumTime(const QString& param);
  void ParseShareControl(const QString& param);
  TeamRestrictionCheckResult CheckMaximumTime(double time, int32_t milliSec) const;
  TeamRestrictionCheckResult CheckShareControl(const clsCardData* cardData,
                                               const clsTeamData& team) const;
  static TeamRestrictionCheckResult CheckAllFinished(const clsTeamData& team);

  OrvikTeamRestrictionType type_ = otrstNone;
  double maximumTime_ = 0.0;
  std::optional<QList<TeamShareControlInfo>> shareControls_;
};

// Two notes as one text: the second appended to the first after the list
// separator and a space; either alone when the other is empty.
QString JoinTeamCheckInfo(const QString& first, const QString& second);

}  // namespace OrvikClient2
