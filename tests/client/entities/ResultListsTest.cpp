/*
 * Checks the order and the ranks that start, finish, intermediate and result lists give their
 * runners. The first tests use a few hand-picked runners: they are filed through the fake event, a
 * refresh assigns the ranks, and the ranks are then read back from the runners. A table of cases
 * pins the numeric key by which a result list sorts. The last tests add and remove runners at
 * random and compare each list with a plainly sorted reference after every step. Ranks are read
 * only after a refresh, because filing a runner changes the order but not the ranks.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "FakeMainData.h"
#include "client/entities/clsFinishList.h"
#include "client/entities/clsResultList.h"
#include "client/entities/clsStartList.h"
#include "common/CclsSort.h"
#include "platform/RuntimeError.h"
#include "support/TestSeeds.h"

namespace OrvikClient2::Testing {
namespace {

// Two classes on two courses, one category across both, two intermediate points.
class EntitiesFixture : public ::testing::Test {
 protected:
  // Points and courses are added before the classes and the category, so that the classes are
  // created in an event that already has both intermediate points.
  void SetUp() override {
    data.AddPoint(QStringLiteral("P1"), 101);
    data.AddPoint(QStringLiteral("P2"), 102);
    courseA = data.AddCourse(QStringLiteral("A"));
    courseB = data.AddCourse(QStringLiteral("B"));
    men = data.AddClass(QStringLiteral("M21"), courseA);
    women = data.AddClass(QStringLiteral("W21"), courseB);
    veteran = data.AddCategory(QStringLiteral("Veteran"));
  }

  // Positions count from 1, as in the lists themselves. The accessor must give a runner for each
  // position up to count, since the result is dereferenced at once.
  static std::vector<int> StartNumbers(const std::function<clsRunnerData*(int)>& at, int count) {
    std::vector<int> numbers;
    for (int position = 1; position <= count; ++position)
      numbers.push_back(at(position)->StartNumber());
    return numbers;
  }

  FakeMainData data;
  std::shared_ptr<clsCourseData> courseA, courseB;
  std::shared_ptr<clsClassData> men, women;
  std::shared_ptr<clsCategoryData> veteran;
};

TEST_F(EntitiesFixture, StartFinishAndResultListsKeepOrderAndTies) {
  // Runners 101 and 105 share the 10:00 start and 102 and 103 the 10:01 start, so the lists need
  // the start number to settle their order. Runner 105 is filed ahead of 102 to keep filing order
  // and number order apart.
  auto r101 = data.AddRunner(101, men, Finished(kTenOClock, 1800));
  auto r105 = data.AddRunner(105, men, StillOut(kTenOClock));
  auto r102 = data.AddRunner(102, men, Finished(kTenOClock + 60, 1800), {veteran});
  auto r103 = data.AddRunner(103, men, Finished(kTenOClock + 60, 1860), {veteran});
  auto r104 = data.AddRunner(104, men, StillOut(kTenOClock + 180));
  auto r201 = data.AddRunner(201, women, Finished(kTenOClock, 2000), {veteran});
  auto r202 = data.AddRunner(202, women, Finished(kTenOClock + 500, 1500));
  data.Refresh(Seconds(kTenOClock + 2000));

  const clsClassData& m = *men;
  EXPECT_EQ(StartNumbers([&](int i) { return m.StartList().RunnerData(i); }, m.StartList().Count()),
            (std::vector<int>{101, 105, 102, 103, 104}));
  EXPECT_EQ(StartNumbers([&](int i) { return m.NotFinishList().RunnerData(i); }, 2),
            (std::vector<int>{105, 104}));
  EXPECT_EQ(StartNumbers([&](int i) { return m.FinishList().RunnerData(i); }, 3),
            (std::vector<int>{101, 102, 103}));
  // Runners 101 and 102 both ran 1800 seconds; 101 is listed first because it started a minute
  // earlier.
  EXPECT_EQ(StartNumbers([&](int i) { return m.ResultList().RunnerData(i); }, 3),
            (std::vector<int>{101, 102, 103}));
  // The shared record gives both runners rank 1, and the next rank is skipped: 103 with 1860
  // seconds is third, not second.
  EXPECT_EQ(r101->Rank(), 1);
  EXPECT_EQ(r102->Rank(), 1);
  EXPECT_EQ(r103->Rank(), 3);
  EXPECT_EQ(r103->RankInGross(), 3);
  EXPECT_EQ(r103->PositionInResultList(), 3);
  EXPECT_EQ(m.ResultList().FirstPlace(), r101.get());
  EXPECT_EQ(m.ResultList().SecondPlace(), r102.get());
  EXPECT_EQ(m.ResultList().ThirdPlace(), r103.get());

  // Equal finish times: the lower start number stands first, whichever was filed first.
  EXPECT_EQ(StartNumbers([&](int i) { return women->FinishList().RunnerData(i); }, 2),
            (std::vector<int>{201, 202}));
  // Both women finish 2000 seconds after ten, but 202 started 500 seconds later and so wins with
  // 1500 seconds against 2000.
  EXPECT_EQ(r202->Rank(), 1);
  EXPECT_EQ(r201->Rank(), 2);

  // Course lists rank within the course, the category across both classes.
  EXPECT_EQ(r103->RankInCourse(), 3);
  EXPECT_EQ(r202->RankInCourse(), 1);
  // Runners 102, 103 and 201 are the veterans. Their records of 1800, 1860 and 2000 seconds rank
  // 1, 2 and 3, although 102 and 103 run in another class than 201.
  EXPECT_EQ(veteran->ResultList().Count(), 3);
  EXPECT_EQ(r102->RankInCategory(1), 1);
  EXPECT_EQ(r103->RankInCategory(1), 2);
  EXPECT_EQ(r201->RankInCategory(1), 3);
  EXPECT_EQ(veteran->ResultList().CategoryIndex(1), 1);
  EXPECT_EQ(veteran->EntryCount(), 3);
  EXPECT_EQ(r105->Rank(), 0);
  EXPECT_EQ(r104->Rank(), 0);

  // Removing the winner renews the order; ranks follow at the next refresh.
  data.Refile(*r101, StillOut(kTenOClock));
  // With 101 out again, 102 moves from a shared first place to the sole one and 103 from 3 to 2.
  // Runner 101 heads the unfinished list, ahead of 105 with the same start.
  data.Refresh(Seconds(kTenOClock + 2000));
  EXPECT_EQ(m.ResultList().Count(), 2);
  EXPECT_EQ(r102->Rank(), 1);
  EXPECT_EQ(r103->Rank(), 2);
  EXPECT_EQ(m.NotFinishList().RunnerData(1), r101.get());
}

TEST_F(EntitiesFixture, IntermediateListsRankOneTwoTwoFour) {
  // Less their starts, the four passing times give records of 600, 605, 605 and 609 seconds, hence
  // the ranks 1, 2, 2 and 4.
  const double starts[] = {kTenOClock, kTenOClock + 60, kTenOClock + 60, kTenOClock + 120};
  const double splits[] = {600, 605, 605, 609};
  std::vector<std::shared_ptr<clsRunnerData>> runners;
  for (int i = 0; i < 4; ++i) runners.push_back(data.AddRunner(301 + i, men, StillOut(starts[i])));
  // The times arrive for 304, 302, 301 and 303 in that order, so a list that merely appended its
  // entries would fail the check below.
  for (int i : {3, 1, 0, 2}) runners[i]->setIntermediateTime(1, Seconds(starts[i] + splits[i]));

  clsInterTimeList& list = *men->IntermediateTimeList(QStringLiteral("POINT_P1"));
  // A new time flags both the list and its class; the refresh ranks the list and takes the list's
  // own flag back.
  EXPECT_TRUE(list.NeedRefreshRankFlag());
  EXPECT_TRUE(men->IntermediateTimeListRefreshedFlag());
  data.Refresh(Seconds(kTenOClock));
  EXPECT_FALSE(list.NeedRefreshRankFlag());
  EXPECT_EQ(StartNumbers([&](int i) { return list.RunnerData(i); }, 4),
            (std::vector<int>{301, 302, 303, 304}));  // 303 was timed before 302
  EXPECT_EQ(runners[0]->IntermediateRank(1), 1);
  EXPECT_EQ(runners[1]->IntermediateRank(1), 2);
  EXPECT_EQ(runners[2]->IntermediateRank(1), 2);
  EXPECT_EQ(runners[3]->IntermediateRank(1), 4);
  EXPECT_EQ(runners[3]->IntermediateRankToString(1), QStringLiteral("4"));
  // The same passing is shown in two ways: 600 seconds of running time, or ten minutes past ten on
  // the clock.
  EXPECT_EQ(runners[0]->IntermediateRecordTimeToString(1), QStringLiteral("0:10:00"));
  EXPECT_EQ(runners[0]->IntermediateTimeToString(1), QStringLiteral("10:10:00"));

  // A runner without a start stands last without a rank.
  auto noStart = data.AddRunner(399, men, StillOut(0));
  RunnerComputedValues values = StillOut(0);
  // A start of 0 would mean midnight, so the missing start needs its own value. The runner is
  // refiled with it before the passing time is set.
  values.StartTime = kNoTime;
  data.Refile(*noStart, values);
  noStart->setIntermediateTime(1, Seconds(kTenOClock + 700));
  data.Refresh(Seconds(kTenOClock));
  EXPECT_EQ(list.RunnerData(5), noStart.get());
  // Rank 0 means unranked and is shown as an empty text. The passing time is kept, but without a
  // start no running time can be taken from it.
  EXPECT_EQ(noStart->IntermediateRank(1), 0);
  EXPECT_EQ(noStart->IntermediateRankToString(1), QString());
  EXPECT_EQ(noStart->IntermediateRecordTime(1), kNoRecordTime);
}

// ---- Rank keys ------------------------------------------------------------------

struct RankKeyCase {
  // Names the case in the failure output, through the trace set at the top of the loop.
  const char* name;
  double recordSeconds;  // -1 for no record time
  int milliSec;
  bool useMsecForRank;
  bool roundedUp;
  bool timeOverLower;
  // Changes the computed values of a finisher into the status under test; it runs after the times
  // are filled in.
  std::function<void(RunnerComputedValues&)> status;
  // In milliseconds of record time, plus an offset for those statuses that sort behind the
  // ordinary finishers.
  double expectedRankKey;
  bool massStart = false;
};

TEST_F(EntitiesFixture, RankKeysFollowTimePartsAndStatusOffsets) {
  const auto none = [](RunnerComputedValues&) {};
  // Builds the change for one result text. The inner function keeps the pointer only, which is
  // fine for the string literals passed here.
  const auto disqualified = [](const char* result) {
    return [result](RunnerComputedValues& v) {
      v.DisqualifyFlag = true;
      v.RankingPlaceFlag = false;
      v.BasicResult = QString::fromLatin1(result);
    };
  };
  // In whole seconds 1867 gives the key 1,867,000. With tenths, 450 milliseconds add 400 when cut
  // and 500 when rounded up, while 401 already rounds up to 500.
  const double t = 1867;  // 31:07
  const double ms = 1000;
  const std::vector<RankKeyCase> cases = {
      {"whole seconds cut", t, 999, false, false, false, none, t * ms},
      {"whole seconds rounded up", t, 1, false, true, false, none, (t + 1) * ms},
      {"whole seconds rounded up, no fraction", t, 0, false, true, false, none, t * ms},
      {"tenths cut", t, 450, true, false, false, none, t * ms + 400},
      {"tenths rounded up", t, 450, true, true, false, none, t * ms + 500},
      {"tenths rounded up from .401", t, 401, true, true, false, none, t * ms + 500},
      {"tenths of .000 rounded up", t, 0, true, true, false, none, t * ms},
      {"mass start", t, 0, false, false, false, none, 800e6 + t * ms, true},
      {"indefinite", t, 0, false, false, false,
       [](RunnerComputedValues& v) { v.IndefiniteResultFlag = true; }, 999999999 + t * ms},
      {"two missing punches", t, 0, false, false, false, disqualified("P2"), 2e9 + t * ms},
      {"P0 among finishers", t, 0, false, false, false, disqualified("P0"), t * ms},
      {"DNF", t, 0, false, false, false, disqualified("DNF"), 298e9 + t * ms},
      {"DNF without time, time over lower", -1, 0, false, false, true, disqualified("DNF"),
       301e9 - 86400000},
      {"DISQ", t, 0, false, false, false, disqualified("DISQ"), 299e9 + t * ms},
      {"DISQ without time, time over lower", -1, 0, false, false, true, disqualified("DISQ"),
       302e9 - 86400000},
      {"time over, lower", 4000, 0, false, false, true, none, 300e9 + 4000 * ms},
      {"time over, not lower", 4000, 0, false, false, false, none, 4000 * ms},
  };
  // The limit of one hour touches only the two cases of 4000 seconds; the others stay under it
  // with 1867 seconds or have no time.
  men->setLimitTime(Seconds(3600));
  int startNumber = 1;
  for (const RankKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The -1 marker must not reach the helper as a time, so it is raised to 0 here and both
    // records are then replaced by the value for no time.
    RunnerComputedValues values = Finished(kTenOClock, std::max(c.recordSeconds, 0.0), c.milliSec);
    if (c.recordSeconds < 0) values.RecordTime = values.GrossRecordTime = kNoRecordTime;
    c.status(values);
    auto runner = data.AddRunner(startNumber++, men, values);
    runner->setMassStartFlag(c.massStart);
    // A fresh list for each case holds just this runner, so entry 1 is the one under test in both
    // orders.
    clsResultList list;
    // The first argument stays 0, so tenths enter the key only through useMsecForRank.
    list.SetRankingOption(0, c.roundedUp, c.useMsecForRank, c.timeOverLower);
    list.AddRunner(*runner);
    EXPECT_EQ(list.NetEntry(1).RankKey, c.expectedRankKey);
    EXPECT_EQ(list.GrossEntry(1).RankKey, c.expectedRankKey);
    // The start is a fraction of a day, about 0.417 for ten o'clock, and so adds less than one
    // millisecond to the key. It separates equal records but cannot lift a slower runner over a
    // faster one.
    EXPECT_DOUBLE_EQ(list.NetEntry(1).SortKey, c.expectedRankKey + runner->StartTime());
  }
}

TEST_F(EntitiesFixture, ClassRankingSkipsTimeOverButCourseRankingDoesNot) {
  // The limit is 10:40:00. Runner 2 starts at 10:11:40, runs 31:40 and comes in at 10:43:20, while
  // runner 3 is slower but finishes at 10:33:20.
  men->setFinishTimeLimit(Seconds(kTenOClock + 2400));
  auto fast = data.AddRunner(1, men, Finished(kTenOClock, 1800));
  auto over = data.AddRunner(2, men, Finished(kTenOClock + 700, 1900));  // finishes after the limit
  auto slow = data.AddRunner(3, men, Finished(kTenOClock, 2000));
  // The disqualified and the non-competing runner have the two shortest times, so counting either
  // of them would push the others down.
  RunnerComputedValues disq = Finished(kTenOClock, 1700);
  disq.DisqualifyFlag = true;
  disq.RankingPlaceFlag = false;
  disq.BasicResult = QStringLiteral("DISQ");
  auto disqualified = data.AddRunner(4, men, disq);
  RunnerComputedValues open = Finished(kTenOClock, 1750);
  open.RankingPlaceFlag = false;
  auto notCompeting = data.AddRunner(5, men, open);
  notCompeting->setNotCompeteFlag(true);
  data.Refresh(Seconds(kTenOClock + 3000));

  EXPECT_EQ(fast->Rank(), 1);
  // Negative ranks tell why a finisher has no place: -2 for over time or disqualified, -1 for not
  // competing.
  EXPECT_EQ(over->Rank(), -2);
  EXPECT_EQ(slow->Rank(), 2);
  EXPECT_EQ(disqualified->Rank(), -2);
  EXPECT_EQ(notCompeting->Rank(), -1);
  // The course ranking leaves the class's limit aside, so 1900 seconds come second and 2000
  // seconds third.
  EXPECT_EQ(over->RankInCourse(), 2);
  EXPECT_EQ(slow->RankInCourse(), 3);
  // Second place goes by rank and not by position: runner 2 has the shorter record but holds no
  // place.
  EXPECT_EQ(men->ResultList().SecondPlace(), slow.get());

  // With time-over runners ranked lower the list moves the over-time runner back.
  men->ResultList().SetRankingOption(0, false, false, true);
  EXPECT_EQ(men->ResultList().RunnerData(men->ResultList().Count()), over.get());
}

TEST_F(EntitiesFixture, FirstRankedEntryWithZeroKeyIsFirstPlace) {
  // Start and record are both zero, which makes the key 0. A ranking that compares each key with a
  // previous one starting at 0 could take this entry for a tie and never give it rank 1.
  auto instant = data.AddRunner(1, men, Finished(0, 0));
  data.Refresh(0);
  EXPECT_EQ(men->ResultList().NetEntry(1).RankKey, 0.0);
  EXPECT_EQ(instant->Rank(), 1);
  EXPECT_EQ(men->ResultList().FirstPlace(), instant.get());
}

TEST_F(EntitiesFixture, RankingOptionsResortOnlyOnChange) {
  auto a = data.AddRunner(1, men, Finished(kTenOClock, 1867, 999));
  auto b = data.AddRunner(2, men, Finished(kTenOClock + 10, 1867, 1));
  clsResultList& list = men->ResultList();
  EXPECT_EQ(list.RunnerData(1), a.get());  // equal keys: the earlier start first
  // With one decimal the keys become 1,867,900 and 1,867,000, so the later starter moves to the
  // front.
  list.SetRankingOption(1, false, false, false);
  EXPECT_EQ(list.RunnerData(1), b.get());  // tenths: .0 before .9
  const double key = list.NetEntry(1).RankKey;
  // The leading record has a fraction of .001, which is cut away with one decimal or with two, so
  // its key stays 1,867,000.
  list.SetRankingOption(2, false, false, false);
  EXPECT_EQ(list.NetEntry(1).RankKey, key);
}

TEST(ResultListErrors, DuplicateAndMissingRunnersLeaveTheListUnchanged) {
  FakeMainData data;
  auto course = data.AddCourse(QStringLiteral("A"));
  auto classData = data.AddClass(QStringLiteral("M21"), course);
  auto runner = data.AddRunner(1, classData, Finished(kTenOClock, 100));
  auto stranger = std::make_shared<clsRunnerData>();
  stranger->setStartNumber(2);
  clsResultList& list = classData->ResultList();
  // The event has already filed this runner in the class's lists, so adding it again is the
  // duplicate. Both the net and the gross order are looked at afterwards, since a late failure
  // could leave an entry in just one of them.
  EXPECT_THROW(list.AddRunner(*runner), Platform::RuntimeError);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.RunnerDataInGross(1), runner.get());
  EXPECT_THROW(list.RemoveRunner(*stranger), Platform::RuntimeError);
  EXPECT_EQ(list.Count(), 1);
  // One position past the end raises an error and does not give a null runner.
  EXPECT_THROW(list.RunnerData(2), Platform::RuntimeError);
  EXPECT_THROW(classData->StartList().AddRunner(*runner), Platform::RuntimeError);
  EXPECT_EQ(classData->StartList().Count(), 1);
}

// ---- Random inserts and removals against a reference ordering ---------------------

// The expected order: ascending key, and among equal keys the lower start
// number first, whatever the order the entries came in.
struct ReferenceEntry {
  double key;
  // Stays 0 except for the start list, whose test passes the start number here.
  double secondKey;
  clsRunnerData* runner;
};

class ReferenceOrder {
 public:
  void Add(clsRunnerData* runner, double key, double secondKey = 0) {
    entries_.push_back({key, secondKey, runner});
  }
  // Entries are matched by runner, not by key, so a removal still works when the runner's values
  // have changed since it was added.
  void Remove(clsRunnerData* runner) {
    std::erase_if(entries_, [runner](const ReferenceEntry& e) { return e.runner == runner; });
  }
  // Sorts a copy on each call and so shares no insertion logic with the lists under test. Start
  // numbers are unique within the pool, which leaves no ties for the unstable sort to settle at
  // will.
  std::vector<clsRunnerData*> Expected() const {
    std::vector<ReferenceEntry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(), [](const ReferenceEntry& a, const ReferenceEntry& b) {
      if (a.key != b.key) return a.key < b.key;
      if (a.secondKey != b.secondKey) return a.secondKey < b.secondKey;
      return a.runner->StartNumber() < b.runner->StartNumber();
    });
    std::vector<clsRunnerData*> runners;
    for (const auto& entry : sorted) runners.push_back(entry.runner);
    return runners;
  }

 private:
  std::vector<ReferenceEntry> entries_;
};

// The accessor is passed in so that a result list can be read in its net order or in its gross
// order.
template <class List, class At>
std::vector<clsRunnerData*> Actual(const List& list, At at) {
  std::vector<clsRunnerData*> runners;
  for (int position = 1; position <= list.Count(); ++position) runners.push_back(at(position));
  return runners;
}

// Competition ranks of the keys, as the common sorter computes them (1, 2, 2, 4).
std::map<double, int> CompetitionRanks(const std::vector<double>& keys) {
  // The keys 10, 20, 20, 30 give the map 10:1, 20:2, 30:4; equal keys fall on one entry because
  // they share a rank. Callers look up with the same doubles they passed in, so an exact match is
  // enough.
  Common::CclsSort sort;
  for (double key : keys) sort.AddLong(key, 0);
  sort.CalcRankOrder();
  std::map<double, int> ranks;
  for (int i = 1; i <= sort.Count(); ++i)
    ranks[sort.SortKey(i).Number()] = sort.LineObject(i).RankOrder;
  return ranks;
}

constexpr int kOperations = 10000;
// Each operation switches one runner between listed and unlisted, so the lists hover around half
// the pool and both insertion and removal are exercised throughout.
constexpr int kRunnerPool = 80;

class RandomListOperations : public EntitiesFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because it creates the class that the pool's runners join.
    EntitiesFixture::SetUp();
    for (int number = 1; number <= kRunnerPool; ++number)
      pool.push_back(data.AddRunner(number, men, StillOut(0)));
  }
  // Few distinct values, so that equal keys are frequent.
  double AnyOf(int choices, double unit) {
    // Yields 0 up to choices - 1 units: AnyOf(5, Seconds(60)) is one of 0, 1, 2, 3 or 4 minutes.
    return std::uniform_int_distribution<int>(0, choices - 1)(random) * unit;
  }
  clsRunnerData& AnyRunner() {
    return *pool[std::uniform_int_distribution<int>(0, kRunnerPool - 1)(random)];
  }

  std::mt19937 random;  // seeded by each draw
  std::vector<std::shared_ptr<clsRunnerData>> pool;
};

TEST_F(RandomListOperations, StartAndFinishListsMatchReference) {
  TestSupport::ForEachSeed({20260611}, [&](std::uint32_t seed) {
    // Reseeding at the start makes a failing seed repeat the same operations on its own.
    random.seed(seed);
    clsStartList startList;
    clsFinishList finishList;
    ReferenceOrder startReference, finishReference;
    std::set<clsRunnerData*> listed;
    for (int op = 0; op < kOperations; ++op) {
      clsRunnerData& runner = AnyRunner();
      // The erase doubles as the question whether the runner is listed: it returns 1 and removes,
      // or returns 0 and the other branch adds.
      if (listed.erase(&runner)) {
        startList.RemoveRunner(runner);
        finishList.RemoveRunner(runner);
        startReference.Remove(&runner);
        finishReference.Remove(&runner);
      } else {
        // New values are set only while the runner is in neither local list. Changing them under a
        // listed runner would leave its entry sorted by an old key.
        RunnerComputedValues values;
        values.StartTime = AnyOf(5, Seconds(60));
        values.FinishTime = AnyOf(7, Seconds(60));
        runner.setComputedValues(values);
        startList.AddRunner(runner);
        finishList.AddRunner(runner);
        startReference.Add(&runner, values.StartTime, runner.StartNumber());
        finishReference.Add(&runner, values.FinishTime);
        listed.insert(&runner);
      }
      ASSERT_EQ(Actual(startList, [&](int i) { return startList.RunnerData(i); }),
                startReference.Expected())
          << "operation " << op;
      ASSERT_EQ(Actual(finishList, [&](int i) { return finishList.RunnerData(i); }),
                finishReference.Expected())
          << "operation " << op;
    }
  });
}

TEST_F(RandomListOperations, ResultListMatchesReferenceInBothOrdersAndRanks) {
  TestSupport::ForEachSeed({20260611}, [&](std::uint32_t seed) {
    random.seed(seed);
    clsResultList list;
    ReferenceOrder net, gross;
    std::set<clsRunnerData*> listed;
    std::map<clsRunnerData*, double> netKeys;
    for (int op = 0; op < kOperations; ++op) {
      clsRunnerData& runner = AnyRunner();
      if (listed.erase(&runner)) {
        list.RemoveRunner(runner);
        net.Remove(&runner);
        gross.Remove(&runner);
        netKeys.erase(&runner);
      } else {
        // The helper supplies the status of a finisher; the times it sets are replaced below,
        // before the list sees them.
        RunnerComputedValues values = Finished(0, 0);
        values.StartTime = AnyOf(3, Seconds(30));
        values.RecordTime = AnyOf(6, Seconds(1));
        // Gross is 0 to 2 seconds longer than net, so the two orders of the list really differ.
        values.GrossRecordTime = values.RecordTime + AnyOf(3, Seconds(1));
        runner.setComputedValues(values);
        runner.SetStartListStartTime(AnyOf(3, Seconds(30)), 0);
        list.AddRunner(runner);
        // Times are fractions of a day. Rounding to seconds before scaling removes the
        // floating-point remainder, so a record of 5 seconds becomes exactly 5000.
        const double netKey = std::round(values.RecordTime * 86400) * 1000;
        const double grossKey = std::round(values.GrossRecordTime * 86400) * 1000;
        // The net order breaks ties by the actual start, the gross order by the start from the
        // start list. Both are at most a minute, under 0.001 of a day, against key steps of 1000.
        net.Add(&runner, netKey + values.StartTime);
        gross.Add(&runner, grossKey + runner.StartListStartTime());
        netKeys[&runner] = netKey;
        listed.insert(&runner);
      }
      ASSERT_EQ(Actual(list, [&](int i) { return list.RunnerData(i); }), net.Expected())
          << "operation " << op;
      ASSERT_EQ(Actual(list, [&](int i) { return list.RunnerDataInGross(i); }), gross.Expected())
          << "operation " << op;
      if (op % 97 == 0) {
        // Ranks compare the records without the start time, so runners whom the order separates by
        // start alone still share a rank.
        list.RefreshClassRank();
        std::vector<double> keys;
        for (const auto& [runnerInList, key] : netKeys) keys.push_back(key);
        const auto ranks = CompetitionRanks(keys);
        for (const auto& [runnerInList, key] : netKeys)
          ASSERT_EQ(runnerInList->Rank(), ranks.at(key));
      }
    }
  });
}

TEST_F(RandomListOperations, IntermediateListMatchesReferenceAndRanks) {
  TestSupport::ForEachSeed({20260611}, [&](std::uint32_t seed) {
    random.seed(seed);
    // The seed before left its runners in the class's list.
    for (auto& runner : pool)
      if (runner->IntermediateTime(1) != 0.0) runner->setIntermediateTime(1, 0.0);
    clsInterTimeList& list = *men->IntermediateTimeList(1);
    ReferenceOrder reference;
    std::map<clsRunnerData*, double> keys;
    // One common start of 36000 seconds makes the order depend on the passing times alone.
    for (auto& runner : pool) data.Refile(*runner, StillOut(36000));
    for (int op = 0; op < kOperations; ++op) {
      clsRunnerData& runner = AnyRunner();
      // A passing time of 0 means none, so the runner itself tells whether it is listed and no
      // separate set is needed.
      if (runner.IntermediateTime(1) != 0.0) {
        runner.setIntermediateTime(1, 0.0);
        reference.Remove(&runner);
        keys.erase(&runner);
      } else {
        // The extra second keeps the running time between 1 and 6 seconds and never at zero.
        runner.setIntermediateTime(1, runner.StartTime() + AnyOf(6, Seconds(1)) + Seconds(1));
        // The key is read back from the runner because subtracting the start may leave a rounding
        // remainder. A key worked out here could differ in the last bit and break the ties.
        const double key = runner.IntermediateRecordTime(1);
        reference.Add(&runner, key);
        keys[&runner] = key;
      }
      ASSERT_EQ(Actual(list, [&](int i) { return list.RunnerData(i); }), reference.Expected())
          << "operation " << op;
      if (op % 97 == 0) {
        men->RefreshIntermediateTimeRanks();
        std::vector<double> all;
        for (const auto& [r, key] : keys) all.push_back(key);
        const auto ranks = CompetitionRanks(all);
        for (const auto& [r, key] : keys) ASSERT_EQ(r->IntermediateRank(1), ranks.at(key));
      }
    }
  });
}

}  // namespace
}  // namespace OrvikClient2::Testing
