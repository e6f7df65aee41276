/*
 * Turns the lines of a category's result list into rows of display texts, from position 1 to
 * Count(), and keeps no state between calls. Individual and team rows ask the runner or team for
 * its rank, passing the list's category index, since one runner or team may stand in several
 * categories; score rows take it from the list's line. TeamNumberCell and TeamObjectId form a
 * pair: the second reads back what the first writes, so a new bracket format has to be changed in
 * both.
 */
#include "controls/resultviews/CategoryViewRows.h"

#include <limits>

#include "client/entities/clsResultList.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreResultList.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamResultList.h"
#include "common/CbasGeneralTime.h"
#include "controls/resultviews/RunnerRowCells.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2 {

namespace {

// The event's own millisecond setting.
constexpr int kEventMilliSecOrder = -1;

}  // namespace

QList<QStringList> CategoryViewRows::IndividualRows(const OrvikClient2::clsResultList& results,
                                                    const ResultListRows::Symbols& symbols) {
  QList<QStringList> rows;
  rows.reserve(results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    // The lists count from 1, and each position must hold a runner, as the pointer is dereferenced
    // directly.
    const OrvikClient2::clsRunnerData& runner = *results.RunnerData(position);
    // Which of the runner's categories this list is.
    const int slot = results.CategoryIndex(position);
    rows.append(
        {runner.FlagInCategoryToString(slot, QString(), symbols.rankFix, symbols.irregular,
                                       symbols.timeOver, symbols.percentOver, symbols.disqualify),
         runner.RankInCategoryToString(slot), runner.ResultToString(kEventMilliSecOrder, false),
         RunnerRowCells::StartNumberCell(runner), runner.RunnerName(), runner.ClubName(),
         runner.CourseName()});
  }
  return rows;
}

QList<QStringList> CategoryViewRows::ScoreRows(const OrvikClient2::clsScoreResultList& results) {
  QList<QStringList> rows;
  rows.reserve(results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const OrvikClient2::clsScoreRunnerData& scoreRunner = *results.ScoreRunnerData(position);
    // A category's list ranks into its lines, not into the runners.
    QStringList row{results.ScoreResultLine(position).RankToString(), scoreRunner.Result()};
    // A line without a runner object stays at two texts, rank and result, where the others have
    // six.
    if (const OrvikClient2::clsRunnerData* runner = scoreRunner.RunnerDataObject())
      row << RunnerRowCells::StartNumberCell(*runner) << runner->RunnerName() << runner->ClubName()
          << runner->RecordTimeToString(Common::CbasGeneral::kTimePatternH, kEventMilliSecOrder);
    rows.append(row);
  }
  return rows;
}

QList<QStringList> CategoryViewRows::TeamRows(const OrvikClient2::clsTeamResultList& results) {
  QList<QStringList> rows;
  rows.reserve(results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const OrvikClient2::clsTeamData& team = *results.TeamData(position);
    // Teams not competing, over the time or disqualified show no rank.
    rows.append({team.RankInCategoryToString(results.CategoryIndex(position)), team.Result(),
                 QString::number(team.RankedMemberCount()), TeamNumberCell(team), team.TeamName(),
                 team.Memo()});
  }
  return rows;
}

QString CategoryViewRows::TeamNumberCell(const OrvikClient2::clsTeamData& team) {
  // The backslashes make the brackets literal characters of the number pattern.
  return team.TeamNumberToString(QStringLiteral("\\[00\\]"));
}

QString CategoryViewRows::TeamObjectId(const QString& teamNumberCell) {
  QString rest = teamNumberCell;
  // Only the opening bracket has to go, because the number is read from the front: "[12]" becomes
  // "12]", which gives 12 and so "TEAM_TEAM_12". "[00]" gives 0 and ends as an empty identity.
  rest.remove(QLatin1Char('['));
  const double teamNumber = Platform::NumberText::LeadingNumber(rest);
  // The range is tested while the number is still a double, since converting one too large for an
  // int is undefined.
  if (teamNumber < 1 || teamNumber > std::numeric_limits<int>::max()) return QString();
  return QStringLiteral("TEAM_TEAM_%1").arg(static_cast<int>(teamNumber));
}

}  // namespace OrvikClientCtrl2
