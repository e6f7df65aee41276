/*
 * Walks a result list from position 1 to Count and turns each entry into a row of cell texts, in
 * one of three layouts. The cells have no names, so their order must agree with the columns of the
 * grid that shows them. The class layout alone sends its result through ResultText, which may add
 * parentheses; the course layout writes the plain result and the score layout the score entry's
 * own.
 */
#include "controls/resultviews/ResultListRows.h"

#include "client/entities/clsResultList.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreResultList.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/RunnerRowCells.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::CbasGeneral::kTimePatternH;

// The texts are held from construction on, so a set made before a change of language keeps the old
// symbols.
ResultListRows::Symbols::Symbols()
    : disqualify(GetResourceText("RES_CONTROL_DISQUALIFY_SYMBOL")),
      timeOver(GetResourceText("RES_CONTROL_TIME_OVER_SYMBOL")),
      percentOver(GetResourceText("RES_CONTROL_PERCENT_OVER_SYMBOL")),
      irregular(GetResourceText("RES_CONTROL_IRREGULAR_SYMBOL")),
      rankFix(GetResourceText("RES_CONTROL_RANK_FIX_SYMBOL")) {}

QList<QStringList> ResultListRows::ClassRows(const OrvikClient2::clsResultList& results,
                                             const Symbols& symbols, const ResultForm& form) {
  QList<QStringList> rows;
  rows.reserve(results.Count());
  // Positions count from 1, so the row at index 0 holds position 1.
  for (int position = 1; position <= results.Count(); ++position) {
    // Dereferenced without a test: the list must give a runner for every position up to Count.
    const OrvikClient2::clsRunnerData& runner = *results.RunnerData(position);
    rows.append({runner.FlagToString(QString(), symbols.rankFix, symbols.irregular,
                                     symbols.timeOver, symbols.percentOver, symbols.disqualify),
                 runner.RankToString(), ResultText(runner, form),
                 RunnerRowCells::StartNumberCell(runner), runner.RunnerName(), runner.ClubName(),
                 runner.CourseName()});
  }
  return rows;
}

QList<QStringList> ResultListRows::ScoreRows(const OrvikClient2::clsScoreResultList& results,
                                             int milliSecOrder) {
  QList<QStringList> rows;
  rows.reserve(results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const OrvikClient2::clsScoreRunnerData& scoreRunner = *results.ScoreRunnerData(position);
    const OrvikClient2::clsRunnerData* runner = scoreRunner.RunnerDataObject();
    // A score entry may have no runner behind it. It still gets a row, so that row index and
    // position stay in step, but one of two cells instead of six; code reading the later cells
    // must allow for the short row.
    if (runner == nullptr) {
      rows.append({scoreRunner.RankToString(), scoreRunner.Result()});
      continue;
    }
    rows.append({scoreRunner.RankToString(), scoreRunner.Result(),
                 RunnerRowCells::StartNumberCell(*runner), runner->RunnerName(), runner->ClubName(),
                 runner->RecordTimeToString(kTimePatternH, milliSecOrder)});
  }
  return rows;
}

// The list is built at the first call and shared from then on. Its order has to follow the cells
// of ScoreRows; the start number is third in both, which is index 2, the value of
// kScoreStartNumberColumn. Moving a column means changing all three places.
const QList<ModelGrid::Column>& ResultListRows::ScoreColumns() {
  static const QList<ModelGrid::Column> columns{
      {"RES_CLIENT_CONTROL_RANK", 600, Qt::AlignRight},
      {"RES_WINDOW_RESULT", 900, Qt::AlignRight},
      {"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
      {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
      {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft},
      {"RES_WINDOW_RECORD_TIME", 900, Qt::AlignRight}};
  return columns;
}

QList<QStringList> ResultListRows::CourseRows(const OrvikClient2::clsResultList& results,
                                              int milliSecOrder) {
  QList<QStringList> rows;
  rows.reserve(results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const OrvikClient2::clsRunnerData& runner = *results.RunnerData(position);
    // The rank here is the one within the course, and the last cell names the class, since runners
    // of a course may come from different classes.
    rows.append({runner.RankInCourseToString(), runner.ResultToString(milliSecOrder, false),
                 RunnerRowCells::StartNumberCell(runner), runner.RunnerName(), runner.ClubName(),
                 runner.ClassName()});
  }
  return rows;
}

QString ResultListRows::ResultText(const OrvikClient2::clsRunnerData& runner,
                                   const ResultForm& form) {
  const QString result = runner.ResultToString(form.milliSecOrder, false);
  const bool disqualified = runner.DisqualifyFlag();
  // The plain result is returned unless three things hold together: the runner is disqualified or
  // over time, such runners rank lower, and a running time exists. The last test also keeps a
  // missing time from being written in the parentheses below.
  if (!(disqualified || runner.TimeOverFlag()) || !form.rankTimeOverLower ||
      runner.RecordTime() == OrvikClient2::kNoRecordTime)
    return result;
  // Disqualification is tested before the time limit, so a runner with both flags gets this form.
  // With a result text R and a running time T it gives "R (T)"; a runner who is only over time
  // gets "(R)".
  if (disqualified)
    return result + QStringLiteral(" (") +
           runner.RecordTimeToString(kTimePatternH, form.milliSecOrder) + QLatin1Char(')');
  return QLatin1Char('(') + result + QLatin1Char(')');
}

}  // namespace OrvikClientCtrl2
