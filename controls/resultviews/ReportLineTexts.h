#pragma once

#include <QString>

namespace OrvikClient2 {
class clsRelayData;
class clsRelayTeamData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The pieces the report lines share, whichever report view writes them.
class ReportLineTexts {
 public:
  // Start number, class, name, club and country of an individual, each
  // followed by three blanks.
  static QString IndividualHead(const OrvikClient2::clsRunnerData& runner);
  // The leg of a member, written together ("Leg 2", "2走").
  static QString LegText(int relayOrder);
  // Four blanks, the team result label in parentheses, one blank and the
  // team's result.
  static QString TeamResultPart(const OrvikClient2::clsRelayTeamData& team);
  // The team's rank as an ordinal; a live line of a team ranked with a
  // result before the batch shows that rank and the arrow first. Not
  // competing, time over, percent over and disqualified show no rank.
  static QString TeamRankPart(const OrvikClient2::clsRelayTeamData& team,
                              const OrvikClient2::clsRelayData* relayData, bool live);
};

}  // namespace OrvikClientCtrl2
