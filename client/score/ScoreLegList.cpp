/*
 * Derives the legs between consecutive checks of the score runners and ranks the runs on one leg.
 * A leg id is two names joined by "-", with S standing for the start and F for the finish. LegIds
 * builds the ids from the check lists, and RankedLegs splits such an id again, gathers the
 * matching runs through CollectRuns and sorts them. The results hold pointers to the score
 * runners, so they must not outlive the score data.
 */
#include "client/score/ScoreLegList.h"

#include <QSet>
#include <algorithm>

#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"

namespace OrvikClient2::ScoreLegList {

namespace {

constexpr double kNoTime = -1.0;
constexpr double kNoStartTime = 10.0;

QString LegId(const QString& from, const QString& to) { return from + QLatin1Char('-') + to; }

// The runs of one runner on the leg from `from` to `to`.
void CollectRuns(clsScoreRunnerData& scoreRunner, const ScoreCheckList& checks, const QString& from,
                 const QString& to, QList<clsScoreLegData>& legs) {
  const clsRunnerData* runner = scoreRunner.RunnerDataObject();
  if (!runner || checks.isEmpty()) return;
  auto add = [&](const QString& route, double time) {
    legs << clsScoreLegData{route, &scoreRunner, time, true};
  };
  if (from == QLatin1String("S")) {
    const clsScoreCheckData& first = checks.first();
    // Without a start time, or with a first check at 0.0, there is nothing to measure from or to,
    // and the runner adds no run.
    if (runner->StartTime() == kNoStartTime || first.CheckTime == 0.0) return;
    if (to == first.ControlName && first.CheckTime != kNoTime)
      add(LegId(from, first.ControlName), first.CheckTime - runner->StartTime());
    return;
  }
  // The finish leg can only begin at the last check, so no other check is compared.
  if (to == QLatin1String("F")) {
    const clsScoreCheckData& last = checks.last();
    if (runner->FinishTime() == kNoTime || last.CheckTime == 0.0) return;
    if (from == last.ControlName && last.CheckTime != kNoTime)
      add(LegId(last.ControlName, to), runner->FinishTime() - last.CheckTime);
    return;
  }
  // Looks at each neighbouring pair, so a runner with the checks 31, 45, 31, 45 adds two runs to
  // the leg 31-45.
  for (qsizetype i = 0; i + 1 < checks.size(); ++i) {
    const clsScoreCheckData& here = checks.at(i);
    const clsScoreCheckData& next = checks.at(i + 1);
    if (here.ControlName != from || here.CheckTime == kNoTime || next.CheckTime == 0.0) continue;
    if (to == next.ControlName && next.CheckTime != kNoTime)
      add(LegId(from, next.ControlName), next.CheckTime - here.CheckTime);
  }
}

}  // namespace

QStringList LegIds(const clsScoreData& scoreData) {
  QStringList ids;
  QSet<QString> seen;
  auto add = [&](const QString& id) {
    // Ids that differ only in letter case count as one, and the spelling met first is kept.
    if (!seen.contains(id.toCaseFolded())) {
      seen.insert(id.toCaseFolded());
      ids << id;
    }
  };
  for (const auto& scoreRunner : scoreData.ScoreRunnerTable()) {
    const ScoreCheckList* checks = scoreRunner->ControlCheckList();
    if (!checks) continue;
    // The checks 31 and 45 give S-31, 31-45 and 45-F.
    QString previous = QStringLiteral("S");
    for (const clsScoreCheckData& check : *checks) {
      add(LegId(previous, check.ControlName));
      previous = check.ControlName;
    }
    add(LegId(previous, QStringLiteral("F")));
  }
  return ids;
}

QList<RankedLeg> RankedLegs(const clsScoreData& scoreData, const QString& legId) {
  const QStringList ends = legId.split(QLatin1Char('-'));
  // value() yields an empty string for a missing piece, so an id without "-" does not read past
  // the list.
  const QString from = ends.value(0);
  const QString to = ends.value(1);
  QList<clsScoreLegData> legs;
  for (const auto& scoreRunner : scoreData.ScoreRunnerTable())
    if (const ScoreCheckList* checks = scoreRunner->ControlCheckList())
      CollectRuns(*scoreRunner, *checks, from, to, legs);
  legs.removeIf([](const clsScoreLegData& leg) { return leg.LegTime < 0.0; });
  // A run of a time already listed goes before the earlier ones.
  std::reverse(legs.begin(), legs.end());
  std::stable_sort(legs.begin(), legs.end(),
                   [](const clsScoreLegData& a, const clsScoreLegData& b) {
                     return a.LegTime < b.LegTime;
                   });
  QList<RankedLeg> ranked;
  for (qsizetype i = 0; i < legs.size(); ++i) {
    // Rank is the position unless the time equals the one before. Runs of 60, 75 and 60 in table
    // order become 60 (third), 60 (first) and 75, ranked 1, 1 and 3.
    const bool tie = i > 0 && legs.at(i).LegTime == legs.at(i - 1).LegTime;
    ranked << RankedLeg{legs.at(i), tie ? ranked.last().Rank : static_cast<int>(i + 1)};
  }
  return ranked;
}

}  // namespace OrvikClient2::ScoreLegList
