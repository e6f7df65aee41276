/*
 * Checks the ranks of lap times and elapsed times among the runners of a class or a course. The
 * fixture registers the course and the runners twice: with the main data, whose result lists hold
 * the finishers, and with the lap source. A test calls MakeClass first, then AddRunner for each
 * runner, and builds the ranking last, when the laps are in place.
 */
#include <gtest/gtest.h>

#include "FakeMainData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsLapRankData.h"
#include "platform/RuntimeError.h"
#include "support/RuntimeErrorCode.h"
#include "tests/client/entities/LapDataTestSupport.h"

namespace OrvikClient2::Testing {
namespace {

using TestSupport::RuntimeErrorCode;

// Minutes(60) is 3600 seconds, or 3600 / 86400 = 1/24 of a day.
double Minutes(double minutes) { return Seconds(60 * minutes); }

// One class on a course of `controls` controls; each runner's laps are
// entered by hand, in minutes (-1 a skipped leg, 0 none).
class LapRankTest : public ::testing::Test {
 protected:
  void MakeClass(int controls, bool freePoint = false) {
    course = data.AddCourse(QStringLiteral("A"));
    // A course has one leg more than it has controls, the last one leading to the finish, so
    // AddRunner takes controls + 1 laps.
    course->setControlCount(controls);
    course->setIsFreePoint(freePoint);
    source.courses.push_back(course);
    men = data.AddClass(QStringLiteral("M21"), course);
  }
  // Runners finish in the order they are added.
  std::shared_ptr<clsRunnerData> AddRunner(const std::vector<double>& lapMinutes) {
    const int number = ++runnerCount;
    // The first runner gets a record of 1001 seconds, the second 1002 and so on. The record is
    // independent of the laps entered below, so their sum need not match it.
    auto runner = data.AddRunner(number, men, Finished(kTenOClock, 1000 + number));
    QList<double> laps;
    // Only positive laps are converted; 0 and -1 are markers and must arrive unchanged.
    for (double lap : lapMinutes) laps << (lap > 0 ? Minutes(lap) : lap);
    runner->setManualLapData(laps);
    source.runners.insert(runner->ObjectId(), runner);
    return runner;
  }
  std::unique_ptr<clsLapRankData> ClassRanks() {
    auto ranks = std::make_unique<clsLapRankData>();
    ranks->SetDataSystemObject(&source);
    ranks->SetClassData(men);
    return ranks;
  }
  static std::vector<int> LapRanks(const clsLapRankItem& item) {
    std::vector<int> ranks;
    // Legs run from 1 to LapCount inclusive, so element 0 of the returned vector belongs to leg 1.
    for (int leg = 1; leg < static_cast<int>(item.LapData()->LapCount()) + 1; ++leg)
      ranks.push_back(item.LapRank(leg));
    return ranks;
  }
  static std::vector<int> ElapseRanks(const clsLapRankItem& item) {
    std::vector<int> ranks;
    for (int leg = 1; leg < static_cast<int>(item.LapData()->LapCount()) + 1; ++leg)
      ranks.push_back(item.ElapseRank(leg));
    return ranks;
  }

  FakeMainData data;
  CourseCheckTest::FakeLapSource source;
  std::shared_ptr<clsCourseData> course;
  std::shared_ptr<clsClassData> men;
  int runnerCount = 0;
};

TEST_F(LapRankTest, TiesShareARankAndTheUpperThreeAreTheFirstLines) {
  MakeClass(1);
  auto r1 = AddRunner({60, 5});
  auto r2 = AddRunner({60, 6});
  auto r3 = AddRunner({70, 7});
  auto r4 = AddRunner({80, 8});
  const auto ranks = ClassRanks();
  EXPECT_EQ(ranks->LegCount(), 2);
  EXPECT_EQ(ranks->CourseData(), course.get());
  EXPECT_EQ(ranks->ClassData(), men.get());
  std::vector<int> leg1;
  for (const auto& runner : {r1, r2, r3, r4})
    leg1.push_back(ranks->LapRankItem(runner->ObjectId())->LapRank(1));
  // Laps of 60, 60, 70 and 80 minutes: the two equal ones share rank 1, rank 2 is not given, and
  // 70 comes third.
  EXPECT_EQ(leg1, std::vector<int>({1, 1, 3, 4}));
  // Among equal laps the runner later in the result list stands first.
  EXPECT_EQ(ranks->UpperRankItem(1, 1), ranks->LapRankItem(r2->ObjectId()));
  EXPECT_EQ(ranks->UpperRankItem(1, 2), ranks->LapRankItem(r1->ObjectId()));
  EXPECT_EQ(ranks->UpperRankItem(1, 3), ranks->LapRankItem(r3->ObjectId()));
  // The first three lines hold 60, 60 and 70 minutes, 190 in all; on leg 2 they hold 5, 6 and 7,
  // which average 6. The 80 and 8 of the fourth runner do not count.
  EXPECT_NEAR(ranks->UpperTimeAverage(1), Minutes(190.0 / 3), 1e-9);
  EXPECT_NEAR(ranks->UpperTimeAverage(2), Minutes(6), 1e-9);
  EXPECT_NEAR(ranks->TotalUpperTime(), Minutes(190.0 / 3 + 6), 1e-9);

  const clsLapRankItem& fourth = *ranks->LapRankItem(r4->ObjectId());
  EXPECT_EQ(fourth.LapRankToString(1), QStringLiteral("4"));
  EXPECT_EQ(fourth.ElapseRank(2), 4);
  // The laps of 80 and 8 minutes add up to 88, shown as 1:28:00. The lap text below is padded with
  // blanks to the same seven characters.
  EXPECT_NEAR(fourth.ElapseTime(2), Minutes(88), 1e-9);
  EXPECT_EQ(fourth.ElapseTimeToString(2), QStringLiteral("1:28:00"));
  EXPECT_EQ(fourth.LapTimeToString(2), QStringLiteral("   8:00"));
  EXPECT_NEAR(fourth.LapTime(1), Minutes(80), 1e-9);
}

TEST_F(LapRankTest, ACourseWithoutControlsHasOneLegRankedTwiceAlike) {
  MakeClass(0);
  // The slower lap is added first and so leads the result list, which shows that ranks come from
  // the laps and not from the list order.
  auto slow = AddRunner({50});
  auto fast = AddRunner({40});
  const auto ranks = ClassRanks();
  ASSERT_EQ(ranks->LegCount(), 1);
  for (const auto& [runner, rank] : {std::pair{slow, 2}, std::pair{fast, 1}}) {
    const clsLapRankItem& item = *ranks->LapRankItem(runner->ObjectId());
    EXPECT_EQ(item.LapRank(1), rank);
    EXPECT_EQ(item.ElapseRank(1), rank);
  }
}

TEST_F(LapRankTest, ABrokenChainStopsTheRanks) {
  MakeClass(4);
  AddRunner({5, 5, 5, 5, 5});
  auto noLap = AddRunner({4, 4, 0, 4, 4});
  auto skipped = AddRunner({6, 6, -1, 6, 6});
  const auto ranks = ClassRanks();

  const clsLapRankItem& gap = *ranks->LapRankItem(noLap->ObjectId());
  // No lap rank for the leg without a lap nor the leg after it; laps ranked again then.
  EXPECT_EQ(LapRanks(gap), std::vector<int>({1, 1, 0, 0, 1}));
  // Without a lap on leg 3 the running total is lost for good, so legs 4 and 5 get no elapsed
  // rank, although the lap on leg 5 is ranked again.
  EXPECT_EQ(ElapseRanks(gap), std::vector<int>({1, 1, 0, 0, 0}));

  const clsLapRankItem& skip = *ranks->LapRankItem(skipped->ObjectId());
  EXPECT_EQ(LapRanks(skip), std::vector<int>({3, 3, 0, 0, 3}));
  // A skipped leg keeps the running total going: 18 minutes at leg 4 lead.
  EXPECT_EQ(ElapseRanks(skip), std::vector<int>({3, 3, 0, 1, 1}));
  EXPECT_EQ(skip.ElapseTime(3), 0.0);
  // The third argument is the text returned for a leg that has no elapsed time.
  EXPECT_EQ(skip.ElapseTimeToString(3, QStringLiteral("h\\:nn\\:ss"), QStringLiteral("-")),
            QStringLiteral("-"));
  EXPECT_NEAR(skip.ElapseTime(4), Minutes(18), 1e-9);
  EXPECT_EQ(skip.LapRankToString(3), QString());
  EXPECT_EQ(skip.LapTimeToString(3), QStringLiteral("-"));
}

TEST_F(LapRankTest, AnUpperPlaceWithoutAnItemIsEmpty) {
  MakeClass(1);
  AddRunner({10, 5});
  AddRunner({12, 0});
  AddRunner({0, 7});
  const auto ranks = ClassRanks();
  EXPECT_NE(ranks->UpperRankItem(1, 2), nullptr);
  // Only 10 and 12 minutes count on leg 1, so third place is empty and the average is 22 / 2 = 11,
  // not a third of the sum.
  EXPECT_EQ(ranks->UpperRankItem(1, 3), nullptr);
  EXPECT_NEAR(ranks->UpperTimeAverage(1), Minutes(11), 1e-9);
  // The third runner's second lap follows a leg without a lap.
  EXPECT_NEAR(ranks->UpperTimeAverage(2), Minutes(5), 1e-9);
  EXPECT_EQ(ranks->UpperRankItem(2, 2), nullptr);
  // Two legs and three places are valid. A leg or place outside them raises an error, whereas a
  // valid place that nobody fills gives null.
  EXPECT_EQ(RuntimeErrorCode([&] { ranks->UpperRankItem(3, 1); }),
            Platform::ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { ranks->UpperRankItem(1, 4); }),
            Platform::ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { ranks->UpperTimeAverage(-1); }),
            Platform::ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(RuntimeErrorCode([&] { ranks->LapRankItem(QStringLiteral("RUNNER_1"))->LapRank(3); }),
            Platform::ErrorCode::SubscriptOutOfRange);
}

TEST_F(LapRankTest, AFreeOrderCourseIsNotRanked) {
  MakeClass(2, true);
  auto runner = AddRunner({5, 5, 5});
  AddRunner({6, 6, 6});
  const auto ranks = ClassRanks();
  const clsLapRankItem& item = *ranks->LapRankItem(runner->ObjectId());
  // The laps of 5 and 6 minutes differ on each leg and would otherwise be ranked 1 and 2; 0 stands
  // for no rank.
  EXPECT_EQ(LapRanks(item), std::vector<int>({0, 0, 0}));
  EXPECT_EQ(ElapseRanks(item), std::vector<int>({0, 0, 0}));
  EXPECT_EQ(ranks->TotalUpperTime(), 0.0);
  EXPECT_EQ(item.ElapseTimeToString(1), QString());
}

TEST_F(LapRankTest, AClassRunnerOnAnotherCourseIsLeftOut) {
  MakeClass(1);
  auto other = data.AddCourse(QStringLiteral("B"));
  other->setControlCount(1);
  auto stranger = AddRunner({5, 5});
  // The course changes after filing, so the runner still stands in the class's result list. If
  // counted, the laps of 5 minutes would push the member with 6 to rank 2.
  stranger->setSpecificCourseData(other);
  auto member = AddRunner({6, 6});
  const auto ranks = ClassRanks();
  EXPECT_EQ(ranks->LapRankItem(stranger->ObjectId()), nullptr);
  EXPECT_EQ(ranks->LapRankItem(member->ObjectId())->LapRank(1), 1);
  // An id without an item gives null and raises no error.
  EXPECT_EQ(ranks->LapRankItem(QStringLiteral("RUNNER_99")), nullptr);
}

TEST_F(LapRankTest, ACourseIsRankedFromItsOwnResultList) {
  MakeClass(1);
  auto runner = AddRunner({5, 5});
  clsLapRankData ranks;
  ranks.SetDataSystemObject(&source);
  // AddRunner has filed the finished runner in the course's result list as well, so the course can
  // be ranked with no class set.
  ranks.SetCourseData(course);
  EXPECT_EQ(ranks.ClassData(), nullptr);
  EXPECT_EQ(ranks.LegCount(), 2);
  EXPECT_EQ(ranks.LapRankItem(runner->ObjectId())->ElapseRank(2), 1);
}

}  // namespace
}  // namespace OrvikClient2::Testing
