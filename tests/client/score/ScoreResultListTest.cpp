#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ScoreDataTestSupport.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreResultList.h"
#include "support/TestSeeds.h"

namespace OrvikClient2::Testing {
namespace {

class ScoreResultListTest : public ::testing::Test {
 protected:
  void Load(int runnerCount) {
    QStringList runners{QStringLiteral("Start Number,Class,Name,Start Time")};
    for (int number = 1; number <= runnerCount; ++number)
      runners << QStringLiteral("%1,S,Runner %1,10:00:00").arg(number);
    harness.SetTables({"Class,Standard Time,Deduction Rate,Maximum Time", "S,60,0,90"}, runners);
    harness.SetScoreLines({"Code,S", "31,10"});
    harness.Load();
  }
  static QString Id(int number) { return QStringLiteral("RUNNER_%1").arg(number); }
  // Finishes runners: (number, points, minutes).
  void Finish(const QList<std::tuple<int, int, double>>& results) {
    QStringList records;
    QList<ScoreDataHarness::RunnerEdit> edits;
    for (const auto& [number, points, minutes] : results) {
      records << StandardPointRecord(Id(number), QString::number(points));
      edits.append({Id(number), [minutes = minutes](clsRunnerData& runner) {
                      SetPrimaryRecord(runner, minutes * 60);
                    }});
    }
    harness.Batch(records, edits);
  }
  const clsScoreResultList& Results() const {
    return harness.score.ScoreClassData(QStringLiteral("CLASS_S"))->ResultList();
  }
  // "number:rank" in list order.
  QStringList Standing() const {
    QStringList standing;
    for (int position = 1; position <= Results().Count(); ++position) {
      const clsScoreRunnerData* runner = Results().ScoreRunnerData(position);
      standing << runner->ObjectId().mid(7) + u':' + QString::number(runner->Rank());
    }
    return standing;
  }

  ScopedEnglishTexts texts;
  ScoreDataHarness harness;
};

TEST_F(ScoreResultListTest, MostPointsFirstThenShortestTime) {
  Load(3);
  Finish({{1, 100, 50}, {2, 120, 55}, {3, 120, 52}});
  EXPECT_EQ(Standing(), (QStringList{"3:1", "2:2", "1:3"}));
  Finish({{2, 120, 52}});
  // Equal points and times share a rank; the runner added last stands first.
  EXPECT_EQ(Standing(), (QStringList{"2:1", "3:1", "1:3"}));
}

TEST_F(ScoreResultListTest, LateRunnersAfterTheOthersWhenTheEventSaysSo) {
  Load(2);
  Finish({{1, 130, 65}, {2, 120, 55}});
  EXPECT_TRUE(harness.score.ScoreRunnerData(Id(1), false)->LateForStandardTime());
  EXPECT_EQ(Standing(), (QStringList{"1:1", "2:2"}));
  harness.main.RenewEventSettings({"RANK_TIME_OVER_AS_LOWER = TRUE"});
  harness.Batch({});
  EXPECT_TRUE(Results().RankTimeOverLower());
  EXPECT_EQ(Standing(), (QStringList{"2:1", "1:2"}));
}

TEST_F(ScoreResultListTest, DisqualifiedTimeOverAndNotCompetingRunners) {
  Load(5);
  Finish({{1, 50, 40}, {2, 90, 95}, {3, 80, 45}, {4, 70, 42}, {5, 60, 41}});
  harness.Batch({}, {{Id(1), [](clsRunnerData& r) {
                        r.SetPrimaryTime(QStringLiteral("MP"), Seconds(2400), 0, kNoRecordTime, 0);
                      }},
                     {Id(4), [](clsRunnerData& r) { r.setNotCompeteFlag(true); }}});
  // Time over (2) before disqualified (1), both ranked -2; the runner not
  // competing keeps its place in the order but uses up no place number.
  EXPECT_EQ(Standing(), (QStringList{"3:1", "4:-1", "5:2", "2:-2", "1:-2"}));
  EXPECT_EQ(Results().ScoreResultLine(2).Rank, 0) << "class lists rank into the runners";
  EXPECT_EQ(harness.score.ScoreRunnerData(Id(4), false)->RankToString(), QStringLiteral("NC"));
}

TEST_F(ScoreResultListTest, LineRanksAndTheirTexts) {
  Load(3);
  Finish({{1, 100, 50}, {2, 100, 50}, {3, 90, 95}});
  clsScoreResultList list;
  for (int number : {3, 1, 2}) list.AddRunner(*harness.score.ScoreRunnerData(Id(number), false));
  list.RefreshLineRank();
  EXPECT_EQ(list.ScoreResultLine(1).RankToString(), QStringLiteral("1"));
  EXPECT_EQ(list.ScoreResultLine(2).RankToString(), QStringLiteral("1"));
  EXPECT_EQ(list.ScoreResultLine(3).Rank, -2);
  EXPECT_EQ(list.ScoreResultLine(3).RankToString(), QString());
  // A runner listed twice is refused and the list stays as it was.
  EXPECT_THROW(list.AddRunner(*harness.score.ScoreRunnerData(Id(1), false)), std::exception);
  EXPECT_EQ(list.Count(), 3);
  list.RemoveRunner(*harness.score.ScoreRunnerData(Id(1), false));
  EXPECT_THROW(list.RemoveRunner(*harness.score.ScoreRunnerData(Id(1), false)), std::exception);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_THROW(list.ScoreResultLine(3), std::exception);
}

// Many inserts in random order, with removals between the rounds so that the
// search runs with steps larger than the list, against a plain model: each
// new runner goes before the first runner whose key is above its own or
// equal with a higher start number.
TEST_F(ScoreResultListTest, RandomInsertsMatchAReferenceSort) {
  TestSupport::ForEachSeed({20261217}, [&](std::uint32_t seed) {
    constexpr int kRunners = 200;
    Load(kRunners);
    std::mt19937 random(seed);
    QList<std::tuple<int, int, double>> results;
    for (int number = 1; number <= kRunners; ++number)
      results.append({number, static_cast<int>(random() % 5) * 10,
                      40.0 + static_cast<double>(random() % 4)});
    Finish(results);

    std::vector<clsScoreRunnerData*> runners;
    for (int number = 1; number <= kRunners; ++number)
      runners.push_back(harness.score.ScoreRunnerData(Id(number), false));
    auto key = [](const clsScoreRunnerData* runner) {
      return 100000000.0 - runner->ScorePoint() * 10.0 + runner->RunnerDataObject()->RecordTime();
    };
    clsScoreResultList list;
    std::vector<clsScoreRunnerData*> model;
    std::vector<clsScoreRunnerData*> outside = runners;
    int inserts = 0;
    while (inserts < 10000) {
      std::shuffle(outside.begin(), outside.end(), random);
      for (clsScoreRunnerData* runner : outside) {
        list.AddRunner(*runner);
        ++inserts;
        const auto place = std::find_if(model.begin(), model.end(), [&](const auto* other) {
          return key(other) > key(runner) ||
                 (key(other) == key(runner) && other->RunnerDataObject()->StartNumber() >
                                                   runner->RunnerDataObject()->StartNumber());
        });
        model.insert(place, runner);
        ASSERT_EQ(list.Count(), static_cast<int>(model.size()));
        for (int position = 1; position <= list.Count(); ++position)
          ASSERT_EQ(list.ScoreRunnerData(position), model[position - 1])
              << "insert " << inserts << " position " << position;
      }
      // A random share leaves again, so the next round inserts into a list of
      // any size while the search keeps the steps of the full list.
      outside.clear();
      std::vector<clsScoreRunnerData*> leaving = model;
      std::shuffle(leaving.begin(), leaving.end(), random);
      leaving.resize(1 + random() % leaving.size());
      for (clsScoreRunnerData* runner : leaving) {
        list.RemoveRunner(*runner);
        model.erase(std::find(model.begin(), model.end(), runner));
        outside.push_back(runner);
      }
    }
  });
}

}  // namespace
}  // namespace OrvikClient2::Testing
