/*
 * Checks how one entry's stage results are summed up into times, points, result texts and a sort
 * key. The fixture builds a series of three stages and one entry; a test stores results on the
 * entry, calls Sum to put the settings into the shared series.method and run SumUpResults, and
 * then reads the returned sum. Results stay on the entry, so one test can total the same results
 * under several methods and race counts. Total times are fractions of a day with the milliseconds
 * kept apart, so the two are compared separately.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cmath>

#include "MultiDaySeries.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2::Testing {
namespace {

int64_t Seconds(double time) {
  return std::llround(time * 86400.0);
}

// Three stages D1 to D3 and one entry of H21.
class MultiDayTotalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* id : {"D1", "D2", "D3"}) series.AddStage(QString::fromLatin1(id));
    entry = series.AddEntry(QStringLiteral("1"), QStringLiteral("H21"));
  }

  // The settings stay in series.method after the call, so a later direct SumUpResults runs under
  // the last ones given. A raceCount of 0 lets every stage count; otherClass false keeps stages
  // run in a class other than the entry's out of the result.
  std::shared_ptr<clsMultiDayRsltSum> Sum(const QString& method, int raceCount = 0,
                                          bool otherClass = true) {
    series.method.setMethodName(method);
    series.method.setIncludeRaceCount(raceCount);
    series.method.setIncludeOtherClass(otherClass);
    return entry->SumUpResults(series.method, series.stages);
  }

  TemporaryHome home;
  InstalledTexts texts;
  MultiDaySeries series;
  std::shared_ptr<clsMultiDayEntryData> entry;
};

TEST_F(MultiDayTotalsTest, AnEntryWithoutResults) {
  // "Race-Point" is expected to act as a timed method, with an empty text instead of "0pt": a
  // method name in another letter case is not taken for kRace.
  for (const QString& method : {kTime, kRace, kScore, QStringLiteral("Race-Point")}) {
    SCOPED_TRACE(method.toStdString());
    const auto sum = Sum(method);
    EXPECT_EQ(sum->RankedEventCount(), 0);
    EXPECT_EQ(sum->FinishedEventCount(), 0);
    EXPECT_EQ(sum->ResultEventCount(), 0);
    const bool score = method == kScore;
    const bool timed = method != kScore && method != kRace;
    // With no stage counted the score key is 10 x 10,000,000. Counted stages and points lower it,
    // so an entry without results sorts behind those that have some.
    EXPECT_EQ(sum->ResultListSortKey(), score ? 100000000.0 : 0.0);
    EXPECT_EQ(sum->Result1(), timed ? "" : "0pt");
    EXPECT_EQ(sum->Result2(), "");
    EXPECT_EQ(sum->ResultToString(), sum->Result1());
  }
}

TEST_F(MultiDayTotalsTest, MillisecondsCarryIntoTheTime) {
  // The fraction ".7" means 700 ms, not 7. 600 + 700 = 1,300 ms, so one second is carried and 300
  // ms remain: 3600 + 3600 + 1 = 7201 s.
  MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), QStringLiteral("1:00:00.600"), 4);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D2"), QStringLiteral("1:00:00.7"), 2);
  const auto sum = Sum(kTime);
  EXPECT_EQ(Seconds(sum->ResultTime()), 7201);
  EXPECT_EQ(sum->ResultMilliSec(), 300);
  EXPECT_EQ(Seconds(sum->RankedEventTotalTime()), 7201);
  EXPECT_EQ(sum->RankedEventTotalMilliSec(), 300);
  EXPECT_EQ(sum->Result1(), "2:00:01");
  EXPECT_EQ(sum->ResultToString(), "2:00:01 (2R)");
  // The time key is the total in days, milliseconds included, less 10 for each counted stage, here
  // 2 x 10.
  EXPECT_DOUBLE_EQ(sum->ResultListSortKey(), (7201.3 / 86400.0) - 20);
}

TEST_F(MultiDayTotalsTest, StatusesCountAsFinishedOnlyWhenNeitherEmptyNorDns) {
  MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), QStringLiteral("DNS"), 0);
  EXPECT_EQ(Sum(kTime)->FinishedEventCount(), 0);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D2"), QStringLiteral("MP"), 0, {}, 50);
  // The time is readable, but the negative rank keeps the stage unranked. It counts as finished,
  // as D2's MP does, while their 50 and 60 race points reach no total.
  MultiDaySeries::SetResult(*entry, QStringLiteral("D3"), QStringLiteral("0:40:00"), -2, {}, 60);
  const auto sum = Sum(kRace);
  EXPECT_EQ(sum->FinishedEventCount(), 2);
  EXPECT_EQ(sum->ClassFinishedEventCount(), 2);
  EXPECT_EQ(sum->RankedEventCount(), 0);
  EXPECT_EQ(sum->RankedEventTotalPoint(), 0.0);
  EXPECT_EQ(sum->ResultPoint(), 0.0);
}

TEST_F(MultiDayTotalsTest, BestStagesMakeTheTotalWhenOnlySomeCount) {
  MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), QStringLiteral("1:10:00"), 5);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D2"), QStringLiteral("0:50:00"), 2);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D3"), QStringLiteral("1:00:00"), 3);
  // The two fastest stages give 50 + 60 = 110 minutes and the 70 minutes drop out. The race count
  // limits only the result; RankedEventCount still covers all three stages.
  const auto best = Sum(kTime, 2);
  EXPECT_EQ(best->ResultEventCount(), 2);
  EXPECT_EQ(Seconds(best->ResultTime()), 110 * 60);
  EXPECT_EQ(best->RankedEventCount(), 3);
  // A count equal to or above the number of stages gives the full sum, 70 + 50 + 60 = 180 minutes.
  for (const int all : {3, 4}) {
    const auto sum = Sum(kTime, all);
    EXPECT_EQ(sum->ResultEventCount(), 3);
    EXPECT_EQ(Seconds(sum->ResultTime()), 180 * 60);
  }
  // A negative count takes the best-stage road with no stage to take.
  const auto none = Sum(kTime, -1);
  EXPECT_EQ(none->ResultEventCount(), 0);
  EXPECT_EQ(none->ResultTime(), 0.0);
  EXPECT_EQ(none->ResultPoint(), 0.0);
  EXPECT_EQ(none->ResultToString(), "");
}

TEST_F(MultiDayTotalsTest, StagesRunInAnotherClass) {
  MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), QStringLiteral("0:30:00"), 1,
                            QStringLiteral("H35"));
  MultiDaySeries::SetResult(*entry, QStringLiteral("D2"), QStringLiteral("0:50:00"), 2);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D3"), QStringLiteral("1:00:00"), 3);

  // The plain counts take in the H35 stage whatever the setting; the Class counts leave it out.
  // With the setting off the result follows the class side: 50 + 60 = 110 minutes.
  const auto sameClassOnly = Sum(kTime, 0, false);
  EXPECT_EQ(sameClassOnly->RankedEventCount(), 3);
  EXPECT_EQ(sameClassOnly->ClassRankedEventCount(), 2);
  EXPECT_EQ(sameClassOnly->FinishedEventCount(), 3);
  EXPECT_EQ(sameClassOnly->ClassFinishedEventCount(), 2);
  EXPECT_EQ(sameClassOnly->ResultEventCount(), 2);
  EXPECT_EQ(Seconds(sameClassOnly->ResultTime()), 110 * 60);
  // The fastest stage was run in another class: never a best-stage candidate.
  const auto bestOfOwn = Sum(kTime, 1, false);
  EXPECT_EQ(bestOfOwn->ResultEventCount(), 1);
  EXPECT_EQ(Seconds(bestOfOwn->ResultTime()), 50 * 60);
  // With other classes let in, the H35 stage is a candidate again and wins with 30 minutes;
  // without a limit the sum is 30 + 50 + 60 = 140.
  const auto bestOfAll = Sum(kTime, 1, true);
  EXPECT_EQ(Seconds(bestOfAll->ResultTime()), 30 * 60);
  EXPECT_EQ(Seconds(Sum(kTime, 0, true)->ResultTime()), 140 * 60);
}

TEST_F(MultiDayTotalsTest, RacePointsAndTheirBestStages) {
  MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), QStringLiteral("0:30:00"), 1, {}, 100);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D2"), QStringLiteral("0:50:00"), 9, {}, 0);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D3"), QStringLiteral("1:00:00"), 3, {}, 80);
  // Without a limit, D2 still counts as a stage although it adds no points: 100 + 0 + 80 with
  // three stages.
  const auto all = Sum(kRace);
  EXPECT_EQ(all->ResultPoint(), 180.0);
  EXPECT_EQ(all->ResultEventCount(), 3);
  EXPECT_EQ(all->Result1(), "180pt");
  EXPECT_EQ(all->Result2(), "");
  EXPECT_EQ(all->ResultToString(), "180pt (3R)");
  // The points are negated so that more points sort first. Unlike the time key, this one has no
  // part for the number of stages.
  EXPECT_EQ(all->ResultListSortKey(), -180.0);
  // A stage of no race points is never a candidate: the best two are D1 and D3.
  const auto best = Sum(kRace, 2);
  EXPECT_EQ(best->ResultPoint(), 180.0);
  EXPECT_EQ(best->ResultEventCount(), 2);
  EXPECT_EQ(Seconds(best->ResultTime()), 90 * 60);
  EXPECT_EQ(Sum(kRace, 1)->ResultPoint(), 100.0);
}

TEST_F(MultiDayTotalsTest, EqualStageKeysTakeTheLaterResultFirst) {
  // Equal race points; only one of the two stages has a readable time. A third,
  // weaker stage makes the best-stage road the one taken.
  auto timed = [&] {
    MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), QStringLiteral("0:45:00"), 1, {}, 50);
  };
  auto untimed = [&] {
    MultiDaySeries::SetResult(*entry, QStringLiteral("D2"), QStringLiteral("OK"), 1, {}, 50);
  };
  auto weaker = [&] {
    MultiDaySeries::SetResult(*entry, QStringLiteral("D3"), QStringLiteral("0:40:00"), 1, {}, 10);
  };
  // The order of these calls is the order of the results in the entry's table, and that order
  // settles the tie at 50 points. Here the later one is D2, whose "OK" is no time: its points are
  // taken, but it is not counted as a stage.
  timed();
  untimed();
  weaker();
  auto sum = Sum(kRace, 1);
  EXPECT_EQ(sum->ResultEventCount(), 0);
  EXPECT_EQ(sum->ResultPoint(), 50.0);
  // Emptying the table lets the same results go in again in the opposite order, so the timed stage
  // is now the later one and is taken.
  entry->ClearEventResultTable();
  untimed();
  timed();
  weaker();
  sum = Sum(kRace, 1);
  EXPECT_EQ(sum->ResultEventCount(), 1);
  EXPECT_EQ(Seconds(sum->ResultTime()), 45 * 60);
}

TEST_F(MultiDayTotalsTest, ScoreStagesAndNonScoreStagesUnderSimpleScore) {
  MultiDaySeries::SetScoreResult(*entry, QStringLiteral("D1"), 250, QStringLiteral("0:59:00"), 2);
  MultiDaySeries::SetScoreResult(*entry, QStringLiteral("D2"), 300, QStringLiteral("1:01:00.5"), 1);
  auto plain =
      MultiDaySeries::SetResult(*entry, QStringLiteral("D3"), QStringLiteral("0:40:00"), 4, {}, 20);
  // Score stages give their score points and the plain stage its race points: 250 + 300 + 20 =
  // 570. The times add up to 2:40:00.5, and the texts leave out the half second.
  const auto all = Sum(kScore);
  EXPECT_EQ(all->ResultPoint(), 570.0);
  EXPECT_EQ(all->ResultEventCount(), 3);
  EXPECT_EQ(all->ResultMilliSec(), 500);
  EXPECT_EQ(all->Result1(), "570pt");
  EXPECT_EQ(all->Result2(), "2:40:00");
  EXPECT_EQ(all->ResultToString(), "570pt (3R 2:40:00)");
  // The factor 7 is 10 less the three counted stages, and each point takes off 10. The time in
  // days comes last, so it decides only between equal points while it stays below ten days.
  EXPECT_DOUBLE_EQ(all->ResultListSortKey(),
                   7 * 10000000.0 - 5700 + (160 * 60 + 0.5) / 86400.0);
  // The non-score stage is no candidate; of the score stages the higher points count.
  const auto best = Sum(kScore, 1);
  EXPECT_EQ(best->ResultPoint(), 300.0);
  EXPECT_EQ(best->ResultEventCount(), 1);
  EXPECT_EQ(best->Result2(), "1:01:00");
  // Under race-point a score stage gives its race points.
  plain->setRacePoint(0);
  EXPECT_EQ(Sum(kRace)->ResultPoint(), 0.0);
  // Under simple-time its score points are its points, and its record time its time.
  const auto timeSum = Sum(kTime);
  EXPECT_EQ(timeSum->ResultPoint(), 550.0);
  EXPECT_EQ(Seconds(timeSum->ResultTime()), 160 * 60);
}

TEST_F(MultiDayTotalsTest, ExcludedUnknownAndRepeatedStagesCountNowhere) {
  // D3 is excluded and D4 was never added to the series, so only D1's 30 minutes and 10 points may
  // appear in the sums.
  series.stages.Item(QStringLiteral("D3"))->setExcludeFromTotalResults(true);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), QStringLiteral("0:30:00"), 1, {}, 10);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D3"), QStringLiteral("0:31:00"), 1, {}, 10);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D4"), QStringLiteral("0:32:00"), 1, {}, 10);
  // A second result that names D1 under another key.
  auto again =
      MultiDaySeries::SetResult(*entry, QStringLiteral("D2"), QStringLiteral("0:33:00"), 1, {}, 10);
  // The table key stays D2 while the id inside the result changes, so the 33 minutes must not be
  // added to D1 or counted for D2.
  again->setMultiDayEventId(QStringLiteral("d1"));
  for (const QString& method : {kTime, kRace}) {
    const auto sum = Sum(method);
    EXPECT_EQ(sum->FinishedEventCount(), 1);
    EXPECT_EQ(sum->RankedEventCount(), 1);
    EXPECT_EQ(sum->RankedEventTotalPoint(), 10.0);
    EXPECT_EQ(Seconds(sum->RankedEventTotalTime()), 30 * 60);
  }
}

TEST_F(MultiDayTotalsTest, FewerStagesStandAfterMoreWhileTimesStayBelowTenDays) {
  MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), QStringLiteral("0:20:00"), 1);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D2"), QStringLiteral("0:20:00"), 1);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D3"), QStringLiteral("MP"), 0);
  auto slow = series.AddEntry(QStringLiteral("2"), QStringLiteral("H21"));
  for (const char* stage : {"D1", "D2", "D3"})
    MultiDaySeries::SetResult(*slow, QString::fromLatin1(stage), QStringLiteral("5:00:00"), 9);
  const auto two = Sum(kTime);
  // Uses the settings left by the Sum call just before: simple time with all stages counted.
  const auto three = slow->SumUpResults(series.method, series.stages);
  EXPECT_EQ(two->ResultEventCount(), 2);
  EXPECT_EQ(three->ResultEventCount(), 3);
  // Three stages of 5 hours give 0.625 - 30 = -29.375, two of 20 minutes about 0.028 - 20 =
  // -19.97. The lower key stands first, though its total time is longer.
  EXPECT_LT(three->ResultListSortKey(), two->ResultListSortKey());
}

// Sums of many long stages pass the 32-bit range of milliseconds (24.8 days).
TEST_F(MultiDayTotalsTest, LongSumsKeepEveryMillisecond) {
  // The total of 2,591,999,970 ms is above the signed 32-bit limit of 2,147,483,647, so a sum kept
  // in such an integer would overflow.
  for (int i = 1; i <= 30; ++i) {
    const QString stageId = QStringLiteral("S%1").arg(i);
    series.AddStage(stageId);
    MultiDaySeries::SetResult(*entry, stageId, QStringLiteral("23:59:59.999"), 1);
  }
  const auto sum = Sum(kTime);
  EXPECT_EQ(sum->ResultEventCount(), 30);
  // 30 x 86,399.999 s = 2,591,999.970 s.
  EXPECT_EQ(Seconds(sum->ResultTime()), 2591999);
  EXPECT_EQ(sum->ResultMilliSec(), 970);
  EXPECT_EQ(Seconds(sum->ClassRankedEventTotalTime()), 2591999);
  EXPECT_EQ(sum->ClassRankedEventTotalMilliSec(), 970);
  // Leaving out one of the equal stages takes 86,399.999 s away: 2,591,999.970 - 86,399.999 =
  // 2,505,599.971 s.
  const auto best = Sum(kTime, 29);
  EXPECT_EQ(Seconds(best->ResultTime()), 2591999 - 86400);
  EXPECT_EQ(best->ResultMilliSec(), 971);
}

// A stage over a day is slower than one of an hour, not one of its time of day.
TEST_F(MultiDayTotalsTest, BestStagesCompareWholeRunningTimesOverADay) {
  // 25:00:00 has the time of day 1:00:00, which would wrongly beat 2:00:00 if the whole day were
  // dropped in the comparison.
  MultiDaySeries::SetResult(*entry, QStringLiteral("D1"), QStringLiteral("25:00:00"), 1);
  MultiDaySeries::SetResult(*entry, QStringLiteral("D2"), QStringLiteral("2:00:00"), 1);
  const auto best = Sum(kTime, 1);
  EXPECT_EQ(best->ResultEventCount(), 1);
  EXPECT_EQ(Seconds(best->ResultTime()), 2 * 3600);
}

}  // namespace
}  // namespace OrvikClient2::Testing
