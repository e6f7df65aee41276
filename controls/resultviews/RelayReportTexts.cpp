/*
 * Puts together the relay pieces of a report line from language texts and the team's own rank and
 * result. The methods keep no state and can be called in any order; only TeamRankPart also looks
 * at the earlier snapshot held by the relay data.
 */
#include "controls/resultviews/RelayReportTexts.h"

#include "client/data/clsRelayData.h"
#include "client/data/clsRelayTeamSnapshot.h"
#include "client/entities/clsRelayTeamData.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::FormatRankText;
using Common::basCommonFunction::GetResourceText;

QString RelayReportTexts::LegText(int relayOrder) {
  // Blanks at the ends of both language texts are dropped, so the number touches them.
  return GetResourceText("RES_LEG_NUMBER_PREFIX").trimmed() + QString::number(relayOrder) +
         GetResourceText("RES_LEG_NUMBER_SUFFIX").trimmed();
}

QString RelayReportTexts::TeamResultPart(const OrvikClient2::clsRelayTeamData& team) {
  return QStringLiteral("    (") + GetResourceText("RES_RELAY_TEAM_RESULT") + QStringLiteral(") ") +
         team.ResultToString(-1, false);
}

QString RelayReportTexts::TeamRankPart(const OrvikClient2::clsRelayTeamData& team,
                                       const OrvikClient2::clsRelayData* relayData, bool live) {
  const QString rank = team.RankToString();
  const OrvikClient2::clsRelayTeamSnapshot* before =
      live && relayData != nullptr ? relayData->PreviousRelayTeamSnapshot(team.ObjectId())
                                   : nullptr;
  // The arrow form needs an earlier rank, an earlier result and a present rank. The two ranks are
  // not compared, so a team that stays 3rd is written with 3rd on both sides of the arrow.
  if (before == nullptr || before->RankToString.isEmpty() || before->ResultToString.isEmpty() ||
      rank.isEmpty())
    return FormatRankText(rank);
  return FormatRankText(before->RankToString) + u' ' + GetResourceText("RES_CONTROL_RIGHT_ARROW") +
         u' ' + FormatRankText(rank);
}

}  // namespace OrvikClientCtrl2
