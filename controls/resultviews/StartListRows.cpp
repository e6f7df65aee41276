/*
 * Turns a start list into rows of display text, one per runner in list order. Whether
 * `scoreRunnerOf` holds a function settles for the whole list if the results come from score data
 * or from the runners themselves.
 */
#include "controls/resultviews/StartListRows.h"

#include "client/entities/clsRunnerData.h"
#include "client/entities/clsStartList.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/resultviews/RunnerRowCells.h"

namespace OrvikClientCtrl2 {

namespace {

// The first flag that is set wins, so a substitute who is also an open entry is marked as a
// substitute. Trimming keeps spaces of the resource text out of the parentheses ResultCell adds.
QString EntryMark(const OrvikClient2::clsRunnerData& runner) {
  const char* key = runner.SubstitutionEntryFlag() ? "RES_CLIENT_RANK_SUBSTITUTE"
                    : runner.NotCompeteFlag()      ? "RES_CLIENT_RANK_NOT_COMPETE"
                    : runner.OpenEntryFlag()       ? "RES_CLIENT_RANK_OPEN_ENTRY"
                                                   : nullptr;
  return key != nullptr ? Common::basCommonFunction::GetResourceText(key).trimmed() : QString();
}

}  // namespace

QList<QStringList> StartListRows::Rows(const OrvikClient2::clsStartList& startList,
                                       const ScoreRunnerOf& scoreRunnerOf, int milliSecOrder) {
  QList<QStringList> rows;
  rows.reserve(startList.Count());
  // Calling an empty std::function throws, so this flag also guards the call below.
  const bool scoreClass = static_cast<bool>(scoreRunnerOf);
  for (int position = 1; position <= startList.Count(); ++position) {
    const OrvikClient2::clsRunnerData& runner = *startList.RunnerData(position);
    rows.append({RunnerRowCells::StartNumberCell(runner),
                 runner.StartTimeToString(Common::CbasGeneral::kTimePatternH, milliSecOrder),
                 runner.RunnerName(), runner.ClubName(), runner.CourseName(),
                 ResultCell(runner, scoreClass, scoreClass ? scoreRunnerOf(runner) : nullptr,
                            milliSecOrder)});
  }
  return rows;
}

QString StartListRows::ResultCell(const OrvikClient2::clsRunnerData& runner, bool scoreClass,
                                  const OrvikClient2::clsScoreRunnerData* scoreRunner,
                                  int milliSecOrder) {
  // Must come before the score result is read through the pointer.
  if (scoreClass && scoreRunner == nullptr) return QString();
  const QString result =
      scoreClass ? scoreRunner->Result() : runner.ResultToString(milliSecOrder, false);
  const QString mark = EntryMark(runner);
  // Mark and result are joined without a space: mark "X" and result "45:10" give "(X)45:10".
  return mark.isEmpty() ? result : QLatin1Char('(') + mark + QLatin1Char(')') + result;
}

}  // namespace OrvikClientCtrl2
