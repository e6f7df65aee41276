// The start-time draw through the real document: the plans that are not
// drawn, the slots and vacancies, kept times, club separation, the entry
// lists, and the randomness of the keys.
#include <gtest/gtest.h>

#include <QHash>
#include <algorithm>
#include <map>

#include "eventmanager/classes/StartDrawTestSupport.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "support/TestSeeds.h"

namespace OrvikEventManager2::StartDrawTest {
namespace {

// Runs start-time draws through clsSingleEventManager and checks the times, lists and flags they
// leave on a class record. A table of cases uses keys that rise in list order, so its results can
// be written out literally; another test repeats a draw from a fixed seed. The last test sets no
// key source and judges the document's own keys by statistics. Records come from MakeClass, and
// Runners reads both runner lists back by start number, so results line up with the planned
// runners.
struct DrawCase {
  const char* name;
  SlotPlan plan;
  std::vector<PlannedRunner> runners;
  // When false, runners who already have a time keep it and only the others are drawn; when true,
  // existing times are given out anew.
  bool redrawAll;
  // Start times by start number ("-" for none), then the same sorted by time as clubs.
  QStringList times;
  QString clubsInStartOrder;  // "" to skip; clubs joined by ",", "_" for none
  int slotSize;               // -1: the draw slots stay untouched
};

const std::vector<DrawCase>& DrawCases() {
  // Slot size counts vacancies and kept times as well as drawn runners. With a kept 10:01 and a
  // vacancy every 3rd slot, runner 2 gets 10:00, 10:01 is passed over, 10:02 stays vacant and
  // runner 3 gets 10:03, which makes 4 slots. The mass start has 3 runners and 2 vacancies, so 5
  // slots, all at one time. Without runners, 2 leading and 1 trailing vacancy still give 3.
  static const std::vector<DrawCase> cases = {
      {"first slot 00:00:00 is not drawn", {"0:00:00", 1}, {{"A", ""}, {"B", "9:00:00"}}, true,
       {"-", "09:00:00"}, "", -1},
      {"interval -1 is not drawn", {"10:00:00", -1}, {{"A", ""}}, true, {"-"}, "", -1},
      {"mass start: everyone on the first slot", {"10:00:00", 0, 0, 1, 1}, {{"A", ""}, {"A", "9:00:00"}, {"A", ""}},
       true, {"10:00:00", "10:00:00", "10:00:00"}, "", 5},
      {"no runners still records the plan", {"10:00:00", 2, 3, 2, 1}, {}, true, {}, "", 3},
      {"vacancies at start, every 3rd and at the end", {"10:00:00", 1, 3, 2, 1},
       {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}, true,
       {"10:02:00", "10:03:00", "10:05:00", "10:06:00", "10:08:00"}, "", 10},
      {"every N of 1 leaves no inner vacancy", {"10:00:00", 1, 1}, {{"", ""}, {"", ""}, {"", ""}}, true,
       {"10:00:00", "10:01:00", "10:02:00"}, "", 3},
      {"every N of 0 leaves no inner vacancy", {"10:00:00", 1, 0}, {{"", ""}, {"", ""}, {"", ""}}, true,
       {"10:00:00", "10:01:00", "10:02:00"}, "", 3},
      {"settled time kept and never given again", {"10:00:00", 1}, {{"", "10:01:00"}, {"", ""}, {"", ""}}, false,
       {"10:01:00", "10:00:00", "10:02:00"}, "", 3},
      {"a passed-over slot counts towards the vacancy rhythm", {"10:00:00", 1, 3},
       {{"", "10:01:00"}, {"", ""}, {"", ""}}, false, {"10:01:00", "10:00:00", "10:03:00"}, "", 4},
      {"a dominant club spread among the others", {"10:00:00", 1}, {{"A", ""}, {"A", ""}, {"A", ""}, {"A", ""}, {"B", ""}},
       true, {}, "A,A,A,B,A", 5},
      {"two others between the dominant club",
       {"10:00:00", 1},
       {{"X", ""}, {"X", ""}, {"a", ""}, {"X", ""}, {"X", ""}, {"b", ""}, {"X", ""}},
       true, {}, "X,X,a,X,X,b,X", 7},
      {"no dominant club: the passes separate",
       {"10:00:00", 1},
       {{"A", ""}, {"A", ""}, {"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}},
       true, {}, "A,B,A,C,A,D", 6},
      {"two of one club in a class of two stay together", {"10:00:00", 1}, {{"A", ""}, {"A", ""}}, true, {}, "A,A", 2},
      {"runners without a club are never neighbours of one club", {"10:00:00", 1},
       {{"", ""}, {"", ""}, {"B", ""}, {"C", ""}}, true, {}, "_,_,B,C", 4},
      {"letter case: one group for the largest club, two for the split",
       {"10:00:00", 1}, {{"A", ""}, {"A", ""}, {"A", ""}, {"a", ""}, {"a", ""}}, true, {}, "A,a,A,a,A", 5},
      {"slots past midnight continue from 00:00:00", {"23:59:00", 1}, {{"", ""}, {"", ""}, {"", ""}}, true,
       {"23:59:00", "00:00:00", "00:01:00"}, "", 3},
      {"half minutes", {"10:00:00", 0.5}, {{"", ""}, {"", ""}, {"", ""}}, true,
       {"10:00:00", "10:00:30", "10:01:00"}, "", 3},
  };
  return cases;
}

class StartTimeDrawTest : public ::testing::Test {
 protected:
  // gtest creates a new fixture for each test, so a key source set in one test does not carry over
  // into the draws of another.
  clsSingleEventManager document;
};

TEST_F(StartTimeDrawTest, DrawsEachCaseOfTheTable) {
  // The expected times and club orders hold only for these keys. Each source from the factory
  // starts its own count, so a case does not depend on the ones before it.
  document.setDrawKeySourceFactory(ListOrderKeys());
  for (const DrawCase& test : DrawCases()) {
    SCOPED_TRACE(test.name);
    auto record = MakeClass(QStringLiteral("M21"), test.plan, test.runners);
    // A value no draw produces: if it is still there afterwards, the plan was rejected before the
    // draw slots were recorded.
    record->setStartDrawSlotSize(-1);
    document.DrawStartTime(*record, test.redrawAll);
    const std::vector<RunnerPointer> runners = Runners(*record);
    // An empty list skips this check, which is how the club cases leave their times open; the case
    // without runners is then judged by its slot size alone.
    if (!test.times.isEmpty()) {
      QStringList times;
      for (const RunnerPointer& runner : runners) times << TimeText(runner->StartListStartTime());
      EXPECT_EQ(times, test.times);
    }
    if (!QString(test.clubsInStartOrder).isEmpty()) {
      // Sorts a copy, since `runners` is in start-number order. The cases that name clubs all
      // start at 10:00 and end well before midnight, so comparing the plain times gives the real
      // start order.
      std::vector<RunnerPointer> byTime = runners;
      std::stable_sort(byTime.begin(), byTime.end(), [](const RunnerPointer& a, const RunnerPointer& b) {
        return a->StartListStartTime() < b->StartListStartTime();
      });
      QStringList clubs;
      for (const RunnerPointer& runner : byTime)
        clubs << (runner->ClubName1().isEmpty() ? QStringLiteral("_") : runner->ClubName1());
      EXPECT_EQ(clubs.join(u','), QString(test.clubsInStartOrder));
    }
    EXPECT_EQ(record->StartDrawSlotSize(), test.slotSize);
    // Cases that are not drawn stop here, because their draw slots and lists have nothing new to
    // show.
    if (test.slotSize >= 0) {
      // Compared as text, so tiny rounding differences in the time fractions do not matter. The
      // intervals in the table (0, 0.5, 1 and 2) are exact as doubles and can be compared
      // directly.
      EXPECT_EQ(StartTimeDraw::TimeText(record->StartDrawSlotBegin()), StartTimeDraw::TimeText(TimeOf(test.plan.begin)));
      EXPECT_EQ(record->StartDrawSlotInterval(), test.plan.interval);
      // Every drawn runner is in the settled list afterwards.
      EXPECT_EQ(record->StartTimeNoneRunnerList().Count(), 0);
      EXPECT_EQ(record->StartTimeSettledRunnerList().Count(), static_cast<int>(test.runners.size()));
    }
  }
}

TEST_F(StartTimeDrawTest, MarksTheDocumentModifiedAndRaisesOnlyTheFlagEvent) {
  int flag = 0;
  int startList = 0;
  // Connections to a lambda without a context object run directly in the emitting thread, so
  // signals raised during the draw are already counted when it returns, without an event loop.
  QObject::connect(&document, &clsSingleEventManager::ModifiedFlagRefreshed, [&flag] { ++flag; });
  QObject::connect(&document, &clsSingleEventManager::StartListChanged, [&startList] { ++startList; });
  auto record = MakeClass(QStringLiteral("M21"), {"10:00:00", 1}, {{"", ""}});
  document.DrawStartTime(*record, true);
  EXPECT_TRUE(document.ModifiedFlag());
  EXPECT_TRUE(document.RunnerListModifiedFlag());
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(startList, 0);
}

TEST_F(StartTimeDrawTest, RebuildsTheListsByStartTime) {
  // A settled runner without a time moves to the none list when the class is not redrawn.
  auto record = MakeClass(QStringLiteral("M21"), {"10:00:00", 1}, {{"", "10:05:00"}, {"", ""}});
  // Runner 1 entered the settled list with 10:05:00; clearing the time afterwards leaves an entry
  // whose list and time disagree, which MakeClass cannot produce by itself.
  record->StartTimeSettledRunnerList().Item(1)->setStartListStartTime(Common::CbasGeneral::kNoTime);
  document.DrawStartTime(*record, false);
  // Ends the test if the list is empty, before the lines below access its first item.
  ASSERT_EQ(record->StartTimeNoneRunnerList().Count(), 1);
  // With redrawAll false, runner 1 is not drawn although the time is gone; the entry changes lists
  // and keeps its start number as key. Runner 2 goes the other way and takes the first slot,
  // 10:00:00.
  EXPECT_EQ(record->StartTimeNoneRunnerList().Item(1)->StartNumber(), 1);
  EXPECT_EQ(record->StartTimeNoneRunnerList().KeyAt(1), QStringLiteral("1"));
  EXPECT_EQ(TimeText(record->StartTimeSettledRunnerList().Item(QStringLiteral("2"))->StartListStartTime()),
            QStringLiteral("10:00:00"));
}

TEST_F(StartTimeDrawTest, SeededKeysRepeatTheDraw) {
  TestSupport::ForEachSeed({7}, [&](std::uint32_t seed) {
    // The two draws can only match if each asks the factory for a new source: one generator
    // running on would give the second draw different numbers.
    document.setDrawKeySourceFactory(SeededKeys(seed));
    const std::vector<PlannedRunner> runners(12, PlannedRunner{"", ""});
    QStringList first;
    for (int draw = 0; draw < 2; ++draw) {
      // A new record for each round, so the second draw starts from the same lists, with no times
      // left over from the first.
      auto record = MakeClass(QStringLiteral("M21"), {"10:00:00", 1}, runners);
      document.DrawStartTime(*record, true);
      QStringList times;
      for (const RunnerPointer& runner : Runners(*record)) times << TimeText(runner->StartListStartTime());
      if (draw == 0) first = times;
      else EXPECT_EQ(times, first);
    }
  });
}

// The position each runner of a list of `size` takes in a secure draw.
std::vector<int> DrawnPositions(clsSingleEventManager& document, int size, int firstNumber = 1) {
  auto record = MakeClass(QStringLiteral("M21"), {"10:00:00", 1}, std::vector<PlannedRunner>(size, {"", ""}),
                          firstNumber);
  // Uses whatever key source the document holds, so a caller that wants the document's own keys
  // must not have set a factory.
  document.DrawStartTime(*record, true);
  std::vector<int> positions;
  // Times are fractions of a day, so the distance from 10:00 times 1440 is minutes, which equals
  // the position at an interval of 1: 10:03 gives 3. Rounding is needed because the fractions are
  // not exact, and cutting off could turn 3 into 2.
  for (const RunnerPointer& runner : Runners(*record))
    positions.push_back(static_cast<int>(std::lround(
        (StartTimeDraw::TimeOfDay(runner->StartListStartTime()) - TimeOf(QStringLiteral("10:00:00"))) * 1440.0)));
  return positions;
}

TEST_F(StartTimeDrawTest, SecureKeysGiveEveryPositionAlikeAndNoTwoDrawsOneSequence) {
  constexpr int kSize = 5;
  constexpr int kDraws = 2000;
  std::map<std::pair<int, int>, int> counts;
  for (int draw = 0; draw < kDraws; ++draw) {
    const std::vector<int> positions = DrawnPositions(document, kSize);
    for (int runner = 0; runner < kSize; ++runner) ++counts[{runner, positions[runner]}];
  }
  // 2000 draws over 5 positions: each runner should take each position about 400 times.
  const double expected = static_cast<double>(kDraws) / kSize;
  double chiSquare = 0;
  for (int runner = 0; runner < kSize; ++runner)
    for (int position = 0; position < kSize; ++position) {
      // The map yields 0 for a pair that never occurred, so a position a runner never gets adds (0
      // - 400)^2 / 400 = 400 to the sum and fails the test by itself.
      const double observed = counts[{runner, position}];
      chiSquare += (observed - expected) * (observed - expected) / expected;
    }
  // 16 degrees of freedom; 80 lies far beyond any fair draw's reach.
  EXPECT_LT(chiSquare, 80.0);

  // Two classes of one size drawn in the same second: a shared key sequence
  // would give both the same permutation. Twenty runners make a chance match
  // (1 in 20!) out of reach, where eight failed a fair draw once in 40,320.
  EXPECT_NE(DrawnPositions(document, 20, 1), DrawnPositions(document, 20, 101));
}

}  // namespace
}  // namespace OrvikEventManager2::StartDrawTest
