/*
 * Keeps score runners sorted by one number computed from their points, flags and running time, and
 * derives their ranks from that order. The number is fixed when a runner is added, so a runner
 * whose result changes has to be replaced, or the list re-sorted, before the order is right again.
 * Ranking is a separate pass over the finished order, which writes either into the runners or into
 * the lines.
 */
#include "client/score/clsScoreResultList.h"

#include <QList>

#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

namespace {

// One point (10 in a key) outweighs any running time under ten days, so the
// running time only breaks ties between equal points.
constexpr double kBase = 100000000.0;
// The constants set up bands that do not meet for ordinary scores. 50 points in 0.05 days give
// 100000000 - 500 + 0.05 = 99999500.05, and the same result in the late band gives 199999500.05,
// behind every timely runner.
constexpr double kLateBase = 200000000.0;
constexpr double kTimeOverKey = 20000000000.0;
// Ten above the time-over key, so a time-over runner with a running time under ten days still
// stands before the disqualified.
constexpr double kDisqualifiedSortKey = 20000000010.0;

double RecordTime(const clsScoreRunnerData& scoreRunner) {
  const clsRunnerData* runner = scoreRunner.RunnerDataObject();
  return runner ? runner->RecordTime() : kNoRecordTime;
}

bool NotCompeting(const clsScoreRunnerData& scoreRunner) {
  const clsRunnerData* runner = scoreRunner.RunnerDataObject();
  return runner && runner->NotCompeteFlag();
}

}  // namespace

QString ScoreRankText(int32_t rank, const clsRunnerData* runner) {
  if (rank >= 1) return QString::number(rank);
  if (rank != -1) return QString();
  const bool substitute = runner && runner->SubstitutionEntryFlag();
  return Common::basCommonFunction::GetResourceText(
             substitute ? QStringLiteral("RES_CLIENT_RANK_SUBSTITUTE")
                        : QStringLiteral("RES_CLIENT_RANK_NOT_COMPETE"))
      .trimmed();
}

QString clsScoreResultLine::RankToString() const {
  return ScoreRankText(Rank, ScoreRunnerData ? ScoreRunnerData->RunnerDataObject() : nullptr);
}

clsScoreResultList::Line clsScoreResultList::NewLine(clsScoreRunnerData& scoreRunner) const {
  auto line = std::make_shared<clsScoreResultLine>();
  line->ScoreRunnerData = &scoreRunner;
  // Tested first, so a runner who is both disqualified and over time stands with the disqualified.
  if (scoreRunner.DisqualifyFlag()) {
    line->RankKey = kTimeOverKey;
    line->SortKey = kDisqualifiedSortKey;
  } else if (scoreRunner.TimeOverFlag()) {
    line->RankKey = kTimeOverKey;
    line->SortKey = kTimeOverKey + RecordTime(scoreRunner);
  } else {
    // Unless the flag is set, late and timely runners share one band and lateness alone does not
    // move a runner back.
    const double base =
        scoreRunner.LateForStandardTime() && rankTimeOverLower_ ? kLateBase : kBase;
    line->RankKey = base - static_cast<double>(scoreRunner.ScorePoint()) * 10.0 +
                    RecordTime(scoreRunner);
    line->SortKey = line->RankKey;
  }
  return line;
}

void clsScoreResultList::AddRunner(clsScoreRunnerData& scoreRunner) {
  lines_.Add(NewLine(scoreRunner), scoreRunner.ObjectId());
}

void clsScoreResultList::RemoveRunner(const clsScoreRunnerData& scoreRunner) {
  lines_.Remove(scoreRunner.ObjectId());
}

void clsScoreResultList::ReplaceRunner(clsScoreRunnerData& scoreRunner) {
  RemoveRunner(scoreRunner);
  AddRunner(scoreRunner);
}

bool clsScoreResultList::Contains(const clsScoreRunnerData& scoreRunner) const {
  return lines_.Contains(scoreRunner.ObjectId());
}

void clsScoreResultList::SetRankTimeOverLower(bool flag) {
  if (flag == rankTimeOverLower_) return;
  rankTimeOverLower_ = flag;
  Resort();
}

void clsScoreResultList::Resort() {
  if (Count() == 0) return;
  QList<clsScoreRunnerData*> runners;
  // The runners are copied out first, because clearing the list destroys the lines that lead to
  // them.
  for (int position = 1; position <= Count(); ++position) runners << ScoreRunnerData(position);
  // The search keeps its step, as the list keeps its size.
  lines_.Clear();
  for (clsScoreRunnerData* runner : runners) AddRunner(*runner);
}

template <class WriteRank>
void clsScoreResultList::RefreshRank(WriteRank writeRank) {
  int32_t place = 0;
  int32_t previousRank = 0;
  // Counted keys lie near the bases, far from 0, so the first counted runner does not tie with
  // this starting value.
  double previousRankKey = 0.0;
  for (int position = 1; position <= Count(); ++position) {
    clsScoreResultLine& line = *lines_.At(position);
    clsScoreRunnerData& runner = *line.ScoreRunnerData;
    int32_t rank;
    if (runner.DisqualifyFlag() || runner.TimeOverFlag()) {
      rank = -2;
    } else if (NotCompeting(runner)) {
      rank = -1;
    } else {
      // Runners with ranks -1 and -2 do not advance the place. Equal keys share a rank while the
      // place counts on: keys a, a, b give 1, 1, 3.
      ++place;
      rank = line.RankKey == previousRankKey ? previousRank : place;
      previousRank = rank;
      previousRankKey = line.RankKey;
    }
    writeRank(line, rank);
  }
}

void clsScoreResultList::RefreshRunnerRank() {
  RefreshRank([](clsScoreResultLine& line, int32_t rank) { line.ScoreRunnerData->SetRank(rank); });
}

void clsScoreResultList::RefreshLineRank() {
  RefreshRank([](clsScoreResultLine& line, int32_t rank) { line.Rank = rank; });
}

}  // namespace OrvikClient2
