/*
 * Builds a random series with Draw, has CalcMultiDayResult rank it once, then passes single
 * changes through RefreshEntryResult and compares the ranking with a mirror after each one. The
 * mirror is a list of RefEntry records: Reference turns an entry's results into totals, and
 * ListKey and ReferenceRanks turn totals into list order and ranks. A change has to reach both the
 * entry's data and the mirror, and the mirror's totals have to be recomputed, before the ranking
 * is refreshed and checked. One random generator drives both the drawing and the updates, so a
 * seed fixes the whole run.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <algorithm>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "MultiDaySeries.h"
#include "client/multiday/basMultiDayResultCalc.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltLst.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "support/TestSeeds.h"

namespace OrvikClient2::Testing {
namespace {

// Random changes of single stage results in a series of 2,000 entries, each
// brought into a kept ranking, checked against totals and ranks that this
// test works out from scratch in its own plain way.

constexpr int kClassCount = 10;
constexpr int kEntryCount = 2000;
// Temporary entries take the positions after the regular ones, 2000 to 2039, and live in a table
// of their own instead of the series.
constexpr int kTemporaryCount = 40;
// S4 is excluded from the totals; S5 is run by few, so that the largest number
// of counted stages in the series comes and goes.
constexpr int kStageCount = 5;
constexpr int kExcludedStage = 3;
// Draw gives no entry a result here, so with S4 excluded an entry starts with at most three
// counted stages. A fourth can only come from an update.
constexpr int kRareStage = 4;
// Spread over the four methods below: 10,000 updates in all.
constexpr int kUpdateCount = 2500;
// Every update is checked for the changed entry's totals and line, its class
// list at every tenth update, and all lists whenever the largest number of
// counted stages moves and at every 500th.
constexpr int kClassCheckInterval = 10;
constexpr int kFullCheckInterval = 500;

// Time and Score carry a time, Dns and Status do not. Dns alone leaves the finished count as it
// is, while a Status result still raises it.
enum class Kind { Time, Score, Dns, Status };

// The mirror of one stage result. A rank below 1 keeps the result out of count, time and points,
// but not out of the finished count.
struct RefResult {
  int stage = 0;
  bool otherClass = false;
  int rank = 0;
  Kind kind = Kind::Time;
  int64_t milliSec = 0;
  int racePoint = 0;
  int scorePoint = 0;
};

// count takes in results with a rank of at least 1 and a time, finished takes in everything but
// Dns. An entry is listed in its class only while finished is above 0.
struct RefTotals {
  int count = 0;
  int64_t milliSec = 0;
  double points = 0;
  int finished = 0;
};

// The order of best-stage candidates, compared exactly.
using RefKey = std::tuple<double, double, int64_t>;
// The order of totals in a list as one whole number: stages first (more is
// better), then points (more is better), then milliseconds.
using ListOrder = int64_t;

struct RefEntry {
  std::shared_ptr<clsMultiDayEntryData> data;
  int classIndex = 0;  // -1: a class no multi-day class bears
  bool temporary = false;
  // The order matters: among equal best-stage keys the later result wins, so a replaced result has
  // to move to the end here.
  std::vector<RefResult> results;  // in the entry's result order
  RefTotals totals;
};

// A raceCount of 0 lets every stage count, otherwise only the best raceCount of them. otherClass
// says whether results run in another class count towards the totals.
struct Config {
  const char* name;
  QString method;
  int raceCount;
  bool otherClass;
};

QString StageId(int stage) {
  return QStringLiteral("S%1").arg(stage + 1);
}
QString ClassName(int classIndex) {
  return QStringLiteral("C%1").arg(classIndex);
}
// 1,200,500 ms becomes "0:20:00.500": 1200 whole seconds give 0 hours, 20 minutes and 0 seconds,
// and the remainder is 500.
QString TimeText(int64_t milliSec) {
  const int64_t seconds = milliSec / 1000;
  return QStringLiteral("%1:%2:%3.%4")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'))
      .arg(milliSec % 1000, 3, 10, QLatin1Char('0'));
}

class MultiDayRandomUpdatesTest : public ::testing::TestWithParam<Config> {
 protected:
  // A new series of the config's method, its entries and results drawn from `seed`.
  void Draw(std::uint32_t seed) {
    // Seeding comes before any Roll, and the updates go on with the same generator.
    random_.seed(seed);
    series = MultiDaySeries();
    temporaries = MultiDayEntryTable();
    entries.clear();
    index.clear();
    for (std::vector<int>& classMembers : members) classMembers.clear();
    const Config& config = GetParam();
    series.method.setMethodName(config.method);
    // With both flags false the method is the one by time.
    race = config.method == clsMultiDayRsltClcMethd::kRacePoint;
    score = config.method == clsMultiDayRsltClcMethd::kSimpleScore;
    series.method.setIncludeRaceCount(config.raceCount);
    series.method.setIncludeOtherClass(config.otherClass);
    for (int stage = 0; stage < kStageCount; ++stage)
      series.AddStage(StageId(stage), stage == kExcludedStage);
    for (int c = 0; c < kClassCount; ++c) series.AddClass(ClassName(c));
    for (int i = 0; i < kEntryCount + kTemporaryCount; ++i) {
      RefEntry entry;
      entry.temporary = i >= kEntryCount;
      // Every fourth temporary entry has no class: position 2000 gets -1, 2001 gets class 1, 2004
      // gets -1 again.
      entry.classIndex = entry.temporary && i % 4 == 0 ? -1 : i % kClassCount;
      const QString className = entry.classIndex < 0 ? QStringLiteral("X") : ClassName(entry.classIndex);
      if (entry.temporary) {
        entry.data = std::make_shared<clsMultiDayEntryData>();
        entry.data->setEntryId(QString::number(i + 1));
        // Temporary entries find their class whatever its letter case.
        entry.data->setClassName(className.toLower());
        // The identity comes from the entry id, so the id has to be set before the entry is filed
        // under it.
        temporaries.Add(entry.data, entry.data->ObjectId());
      } else {
        entry.data = series.AddEntry(QString::number(i + 1), className, i % 37 == 0);
      }
      // The size is read before push_back, so it is the position the new entry is about to take.
      // The same holds for the class members below.
      index.insert(entry.data->ObjectId(), static_cast<int>(entries.size()));
      if (entry.classIndex >= 0) members[entry.classIndex].push_back(static_cast<int>(entries.size()));
      entries.push_back(entry);
      // The loop covers S1 to S4, each with a chance of four in five, and leaves S5 out.
      for (int stage = 0; stage < kRareStage; ++stage)
        if (Roll(5) != 0) SetResult(entries.back(), RandomResult(stage));
      entries.back().totals = Reference(entries.back());
    }
    // The only full calculation of a draw. It has to follow the results above, as the later
    // updates merely refresh this same object.
    ranking = basMultiDayResultCalc::CalcMultiDayResult(series.entries, series.classes,
                                                        series.method, &temporaries, series.stages);
  }

  // Gives 0 to below - 1, and below has to be positive. The output of mt19937 is fixed by the
  // standard, whereas the library's distributions may differ between platforms, so a plain
  // remainder keeps a seed repeatable.
  int Roll(int below) { return static_cast<int>(random_() % below); }

  // Few distinct values, so that totals and stage keys tie often.
  RefResult RandomResult(int stage) {
    RefResult result;
    result.stage = stage;
    result.otherClass = Roll(10) == 0;
    const int kind = Roll(20);
    // Of twenty rolls, fourteen give Time and two each give Score, Dns and Status.
    result.kind = kind < 14 ? Kind::Time : kind < 16 ? Kind::Score : kind < 18 ? Kind::Dns : Kind::Status;
    // Eight in ten results get a rank from 1 to 30. The others are split between 0 and -2, which
    // both mean that the result does not count.
    result.rank = Roll(10) < 8 ? 1 + Roll(30) : Roll(2) == 0 ? 0 : -2;
    // SetResult stores these two kinds with rank 0, so the mirror must hold 0 as well.
    if (result.kind == Kind::Dns || result.kind == Kind::Status) result.rank = 0;
    // 40 minute values times 3 fractions make 120 possible times, from 20:00.0 to 59:01.0.
    result.milliSec = (20 + Roll(40)) * 60000 + 500 * Roll(3);
    result.racePoint = 10 * Roll(11);
    result.scorePoint = 50 * Roll(6);
    return result;
  }

  // Changes the entry's data and the mirror together. A caller still has to recompute the entry's
  // totals afterwards.
  void SetResult(RefEntry& entry, const RefResult& result) {
    clsMultiDayEntryData& data = *entry.data;
    const QString stage = StageId(result.stage);
    const QString className = result.otherClass ? QStringLiteral("OTHER") : data.ClassName();
    switch (result.kind) {
      case Kind::Time:
        MultiDaySeries::SetResult(data, stage, TimeText(result.milliSec), result.rank, className,
                                  result.racePoint);
        break;
      case Kind::Score:
        MultiDaySeries::SetScoreResult(data, stage, result.scorePoint, TimeText(result.milliSec),
                                       result.rank, className)
            ->setRacePoint(result.racePoint);
        break;
      case Kind::Dns:
        MultiDaySeries::SetResult(data, stage, QStringLiteral("DNS"), 0, className,
                                  result.racePoint);
        break;
      case Kind::Status:
        MultiDaySeries::SetResult(data, stage, QStringLiteral("MP"), 0, className,
                                  result.racePoint);
        break;
    }
    // Erasing and then appending moves a replaced stage to the end, and leaves one result per
    // stage in the mirror.
    RemoveReferenceResult(entry, result.stage);
    entry.results.push_back(result);
  }

  // Does nothing when the stage has no result, so it serves both first-time setting and removal.
  static void RemoveReferenceResult(RefEntry& entry, int stage) {
    std::erase_if(entry.results, [&](const RefResult& r) { return r.stage == stage; });
  }

  // The totals worked out plainly from the entry's stage results.
  RefTotals Reference(const RefEntry& entry) const {
    const Config& config = GetParam();
    // Two sums are kept side by side: all includes results run in another class, own leaves them
    // out. The config picks one of them further down.
    RefTotals all, own;
    struct Candidate {
      RefKey key;
      // Settles ties. Two stages of 50 race points with 20 and 30 minutes have equal race keys,
      // yet the total time depends on which of them is taken.
      int order;
      bool hasTime;
      int64_t milliSec;
      double points;
    };
    std::vector<Candidate> candidates;
    int order = 0;
    for (const RefResult& r : entry.results) {
      ++order;
      if (r.stage == kExcludedStage) continue;
      const bool hasTime = r.kind == Kind::Time || r.kind == Kind::Score;
      // A Score result gives its score points except under the race point method. Other kinds give
      // their race points under every method.
      const double points = r.kind == Kind::Score && !race ? r.scorePoint : r.racePoint;
      for (RefTotals* totals : {&all, &own}) {
        if (totals == &own && r.otherClass) continue;
        if (r.rank >= 1 && hasTime) {
          ++totals->count;
          totals->milliSec += r.milliSec;
        }
        if (r.rank >= 1) totals->points += points;
        // Needs no valid rank, so an entry with nothing but an "MP" result is listed with a count
        // of 0.
        if (r.kind != Kind::Dns) ++totals->finished;
      }
      if (r.rank < 1 || (r.otherClass && !config.otherClass)) continue;
      std::optional<RefKey> key;
      // Keys sort ascending, so points are negated: -70 comes before -50. A result with 0 race
      // points is no candidate.
      if (race && r.racePoint != 0) key = RefKey{-r.racePoint, 0, 0};
      if (score && r.kind == Kind::Score) key = RefKey{-r.scorePoint, 0, r.milliSec};
      // By time only Time results compete for the best stages, although Score results add to the
      // plain sums above.
      if (!race && !score && r.kind == Kind::Time) key = RefKey{0, 0, r.milliSec};
      if (key) candidates.push_back({*key, order, hasTime, r.milliSec, points});
    }
    const RefTotals& ranked = config.otherClass ? all : own;
    RefTotals result;
    // Taken from all results even when those of other classes do not count, so such a result alone
    // is enough to be listed.
    result.finished = all.finished;
    // With no more counted results than raceCount nothing is selected, and the plain sums stand,
    // including results that are no candidates.
    if (config.raceCount == 0 || config.raceCount >= ranked.count) {
      result.count = ranked.count;
      result.milliSec = ranked.milliSec;
      result.points = ranked.points;
      return result;
    }
    // Best first; among equal keys the later result first.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return a.key != b.key ? a.key < b.key : a.order > b.order;
    });
    // There can be fewer candidates than raceCount. By time, one Time and two Score results give a
    // count of 3, which exceeds 2, but only one candidate, so the total holds one stage.
    for (int i = 0; i < std::min<int>(config.raceCount, candidates.size()); ++i) {
      if (candidates[i].hasTime) {
        ++result.count;
        result.milliSec += candidates[i].milliSec;
      }
      result.points += candidates[i].points;
    }
    return result;
  }

  // A smaller key is better. By score, 2 stages, 150 points and 2,400,000 ms give -2e15 - 150e9 +
  // 2,400,000. The parts cannot run into each other: four stages reach at most 14,164,000 ms and
  // 1000 points.
  ListOrder ListKey(const RefTotals& totals) const {
    const auto points = static_cast<int64_t>(totals.points);
    if (race) return -points;
    const int64_t stages = -int64_t{totals.count} * 1000000000000000;
    if (score) return stages - points * 1000000000 + totals.milliSec;
    return stages + totals.milliSec;
  }

  // Looks at every entry, including temporary ones, those without a class and those that do not
  // compete.
  int ReferenceMax() const {
    int max = 0;
    for (const RefEntry& entry : entries) max = std::max(max, entry.totals.count);
    return max;
  }

  // Entry index and rank of each line of a class, ranked from scratch.
  QHash<int, int> ReferenceRanks(int classIndex) const {
    // Equal keys are sorted by entry position, which has no effect on the ranks, since ties share
    // one.
    std::vector<std::pair<ListOrder, int>> listed;
    for (int i : members[classIndex])
      if (entries[i].totals.finished > 0) listed.emplace_back(ListKey(entries[i].totals), i);
    std::sort(listed.begin(), listed.end());
    const int max = ReferenceMax();
    // A list whose lowest key is 0 (no race points at all) ranks nobody at its head.
    std::optional<ListOrder> previous;
    if (race) previous = 0;
    int counted = 0, rank = 0;
    QHash<int, int> ranks;
    for (const auto& [key, i] : listed) {
      const RefEntry& entry = entries[i];
      // A line that does not compete neither raises the counter nor becomes the previous key, so
      // the ranks around it close up.
      if (entry.data->NotCompeteFlag()) {
        ranks.insert(i, race || entry.totals.count >= max ? -1 : 0);
        continue;
      }
      ++counted;
      // A tie keeps the rank of its first line, while the counter runs on: keys 5, 5, 7 give 1, 1,
      // 3.
      if (!previous || key != *previous) rank = counted;
      previous = key;
      // Except by race points, only entries with the series-wide largest number of counted stages
      // get a rank. The others are listed with 0.
      ranks.insert(i, race || entry.totals.count >= max ? rank : 0);
    }
    return ranks;
  }

  void CheckTotals(const RefEntry& entry) const {
    const auto summary = ranking->ResultSummary(entry.data->ObjectId());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->ResultEventCount(), entry.totals.count);
    // ResultTime is in days and is read as whole seconds, with the milliseconds held apart:
    // 1,200,500 ms is 1200 / 86400 plus 500. Rounding is needed because day fractions are not
    // exact.
    EXPECT_EQ(std::llround(summary->ResultTime() * 86400.0) * 1000 + summary->ResultMilliSec(),
              entry.totals.milliSec);
    EXPECT_EQ(summary->ResultPoint(), entry.totals.points);
    EXPECT_EQ(summary->FinishedEventCount(), entry.totals.finished);
  }

  // Compares ranks entry by entry, and the order only by keys that never fall, so the order of
  // lines within a tie is left open.
  void CheckClass(int classIndex) const {
    SCOPED_TRACE(ClassName(classIndex).toStdString());
    const QHash<int, int> expected = ReferenceRanks(classIndex);
    const auto list = ranking->ClassResultList(QStringLiteral("MULTI_CLASS_") + ClassName(classIndex));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), expected.size());
    std::optional<ListOrder> previous;
    for (int position = 1; position <= list->Count(); ++position) {
      const auto line = list->Item(position);
      // An unknown entry yields -1, which is never expected, so the assertion stops the check
      // before entries is indexed with it.
      const int i = index.value(line->EntryData()->ObjectId(), -1);
      ASSERT_TRUE(expected.contains(i)) << line->EntryData()->ObjectId().toStdString();
      EXPECT_EQ(line->Rank(), expected.value(i)) << line->EntryData()->ObjectId().toStdString();
      const ListOrder key = ListKey(entries[i].totals);
      if (previous) {
        EXPECT_LE(*previous, key) << position;
      }
      previous = key;
    }
  }

  void CheckAll() const {
    EXPECT_EQ(ranking->MaxResultEventCount(), ReferenceMax());
    for (const RefEntry& entry : entries) CheckTotals(entry);
    for (int c = 0; c < kClassCount; ++c) CheckClass(c);
  }

  MultiDaySeries series;
  MultiDayEntryTable temporaries;
  std::vector<RefEntry> entries;
  // Leads from an entry's identity to its position in entries. The positions in members are of the
  // same kind, and both hold because entries are neither removed nor reordered after Draw.
  QHash<QString, int> index;
  std::vector<int> members[kClassCount];
  bool race = false;
  bool score = false;
  std::shared_ptr<clsMultiDayResultData> ranking;

 private:
  std::mt19937 random_;
};

// Each update changes one stage of one entry, refreshes the ranking for that entry alone and then
// checks what the change may have touched.
TEST_P(MultiDayRandomUpdatesTest, KeptRankingAgreesWithTheReference) {
  TestSupport::ForEachSeed({20240507}, [&](std::uint32_t seed) {
    const bool failedBefore = HasFailure();
    Draw(seed);
    CheckAll();
    // The updates must also move the largest number of counted stages, which
    // ranks every list anew; every list is checked then.
    int maxChanges = 0;
    for (int update = 1; update <= kUpdateCount; ++update) {
      // Has to be read before the refresh, which changes the value in place.
      const int previousMax = ranking->MaxResultEventCount();
      RefEntry& entry = entries[Roll(static_cast<int>(entries.size()))];
      const int stage = Roll(15) == 0 ? kRareStage : Roll(kRareStage);
      // One update in seven removes a result. If the stage has none, the refresh runs on unchanged
      // data and must leave the ranking as it was.
      if (Roll(7) == 0) {
        if (entry.data->EventResultTable().HasKey(StageId(stage)))
          entry.data->EventResultTable().Remove(StageId(stage));
        RemoveReferenceResult(entry, stage);
      } else {
        SetResult(entry, RandomResult(stage));
      }
      entry.totals = Reference(entry);
      // Reads the entry's changed data, so it comes after the change.
      basMultiDayResultCalc::RefreshEntryResult(*ranking, entry.data, entry.temporary,
                                                series.classes, series.method, series.stages);
      SCOPED_TRACE(update);
      CheckTotals(entry);
      EXPECT_EQ(ranking->MaxResultEventCount(), ReferenceMax());
      if (entry.classIndex >= 0) {
        const auto list =
            ranking->ClassResultList(QStringLiteral("MULTI_CLASS_") + ClassName(entry.classIndex));
        // A change can bring an entry into its list or take it out, for instance when its last
        // result other than Dns goes.
        EXPECT_EQ(list->Contains(*entry.data), entry.totals.finished > 0);
        if (update % kClassCheckInterval == 0) CheckClass(entry.classIndex);
      }
      // When the maximum goes from 3 to 4, entries with three counted stages lose their rank in
      // every class, not just in that of the changed entry.
      if (ranking->MaxResultEventCount() != previousMax) {
        ++maxChanges;
        for (int c = 0; c < kClassCount; ++c) CheckClass(c);
      }
      if (update % kFullCheckInterval == 0) CheckAll();
      // Ends this seed at its first failing update, so that the trace points at the change that
      // caused it.
      if (HasFailure() && !failedBefore) return;
    }
    // With best stages only, everybody reaches the count of stages that count.
    if (GetParam().raceCount == 0) {
      EXPECT_GT(maxChanges, 0);
    }
  });
}

// The names become part of the test names, for which GoogleTest requires unique texts of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Methods, MultiDayRandomUpdatesTest,
    testing::Values(Config{"SimpleTimeAll", clsMultiDayRsltClcMethd::kSimpleTime, 0, false},
                    Config{"SimpleTimeBestTwo", clsMultiDayRsltClcMethd::kSimpleTime, 2, true},
                    Config{"RacePointBestTwo", clsMultiDayRsltClcMethd::kRacePoint, 2, false},
                    Config{"SimpleScoreAll", clsMultiDayRsltClcMethd::kSimpleScore, 0, true}),
    [](const testing::TestParamInfo<Config>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace OrvikClient2::Testing
