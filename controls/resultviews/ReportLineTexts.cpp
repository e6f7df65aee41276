/*
 * Supplies separate text pieces that a report view can join into one line, for individuals and
 * relay teams alike. Each piece brings its own spacing or brackets, so the order of joining is
 * left to the caller. Nothing is stored between calls.
 */
#include "controls/resultviews/ReportLineTexts.h"

#include "client/data/clsRelayData.h"
#include "client/data/clsRelayTeamSnapshot.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::FormatRankText;
using Common::basCommonFunction::GetResourceText;

QString ReportLineTexts::IndividualHead(const OrvikClient2::clsRunnerData& runner) {
  const QString gap = QStringLiteral("   ");
  // An empty club or country still leaves its gap, and the closing gap lets the next piece follow
  // directly.
  return runner.StartNumberToString(QStringLiteral("(000)")) + gap + runner.ClassName() + gap +
         runner.RunnerName() + gap + runner.ClubName() + gap + runner.CountryName() + gap;
}

QString ReportLineTexts::LegText(int relayOrder) {
  return GetResourceText("RES_LEG_NUMBER_PREFIX").trimmed() + QString::number(relayOrder) +
         GetResourceText("RES_LEG_NUMBER_SUFFIX").trimmed();
}

QString ReportLineTexts::TeamResultPart(const OrvikClient2::clsRelayTeamData& team) {
  return QStringLiteral("    (") + GetResourceText("RES_RELAY_TEAM_RESULT") + QStringLiteral(") ") +
         team.ResultToString(-1, false);
}

QString ReportLineTexts::TeamRankPart(const OrvikClient2::clsRelayTeamData& team,
                                      const OrvikClient2::clsRelayData* relayData, bool live) {
  const QString rank = team.RankToString();
  // The snapshot is looked up only for a live line with relay data; otherwise before stays null
  // and the present rank stands alone.
  const OrvikClient2::clsRelayTeamSnapshot* before =
      live && relayData != nullptr ? relayData->PreviousRelayTeamSnapshot(team.ObjectId())
                                   : nullptr;
  // The null test has to come first, as the later ones read through before. A snapshot with a rank
  // but no result counts as no earlier standing: rank 4 before and 2 now gives 4, arrow, 2 only if
  // a result was there too.
  if (before == nullptr || before->RankToString.isEmpty() || before->ResultToString.isEmpty() ||
      rank.isEmpty())
    return FormatRankText(rank);
  return FormatRankText(before->RankToString) + u' ' + GetResourceText("RES_CONTROL_RIGHT_ARROW") +
         u' ' + FormatRankText(rank);
}

}  // namespace OrvikClientCtrl2
