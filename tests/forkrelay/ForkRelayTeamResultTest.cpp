/*
 * Checks how a fork relay team's state follows from its members: status, completed stages, result
 * text, sort key and the order in which the members are shown. The shared fixture loads five teams
 * in four classes; a case then changes single runners, and CheckStatus or a new Load derives the
 * team again before anything is asserted. Further suites cover the pairing of one stage with the
 * next and the demand that the order stored in the team file has no influence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "forkrelay/data/clsForkRelayEntryList.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "tests/forkrelay/ForkRelayTestSupport.h"

namespace OrvikForkRelay2::ForkRelayTest {
namespace {

using S = OrvikRunnerStatus;

// Class A: two stages of 3 and 2 members (M = 3); class B: three stages of
// 2 members; class C: four stages of 3 (the M = 3, n = 4 bands); class D: one
// stage of 2. All start at 10:00.
class ForkRelayTeamResultFixture : public ForkRelayDataFixture {
 public:
  void SetUp() override {
    ForkRelayDataFixture::SetUp();
    AddRunners(11, 60);
    classLines = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,MEMBERCOUNT2,MEMBERCOUNT3,MEMBERCOUNT4,START"),
                  QStringLiteral("A,2,3,2,,,10:00"), QStringLiteral("B,3,2,2,2,,10:00"),
                  QStringLiteral("C,4,3,3,3,3,10:00"), QStringLiteral("D,1,2,,,,10:00")};
    // Team 5 names two runners for the three places of A's first stage. Its third place stays
    // empty, which alone makes it a DNS team, without any runner being marked.
    teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,MEMBER2,MEMBER3,MEMBER4"),
                 QStringLiteral("1,A,11 12 13,14 15"), QStringLiteral("2,B,21 22,23 24,25 26"),
                 QStringLiteral("3,C,31 32 33,34 35 36,37 38 39,40 41 42"),
                 QStringLiteral("4,D,51 52"), QStringLiteral("5,A,53 54,55 56")};
    Load();
  }
};

struct ResultCase {
  const char* name;
  int team;
  std::function<void(ForkRelayTeamResultFixture&)> arrange;
  // 1 also covers a disqualified team, which its result text DISQ tells apart; 2 is a team that
  // did not start. The class's result list holds a team only while its status is 1.
  int status;
  QString result;
  int completeStages;
  bool rankingPlace;
  // The expected key, from the team's own values where the rule names them.
  std::function<double(const clsForkRelayTeamData&)> key;
};

class ForkRelayTeamResultTest : public ForkRelayTeamResultFixture,
                                public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ForkRelayTeamResultTest, StatusStagesResultAndKey) {
  const ResultCase& c = GetParam();
  c.arrange(*this);
  Team(c.team).CheckStatus();
  const clsForkRelayTeamData& team = Team(c.team);
  EXPECT_EQ(team.Status(), c.status);
  EXPECT_EQ(team.ResultToString(), c.result);
  EXPECT_EQ(team.CompleteStageCount(), c.completeStages);
  EXPECT_EQ(team.RankingPlaceFlag(), c.rankingPlace);
  // The team number enters some keys as a millionth, 2 / 1000000 for team 2, so the tolerance has
  // to lie far below 1e-6 to tell neighbouring teams apart.
  EXPECT_NEAR(team.ResultListSortKey(), c.key(team), 1e-12);
  const bool listed = team.ForkRelayClassData()->ForkRelayResultList().Contains(&team);
  EXPECT_EQ(listed, c.status == 1);
  EXPECT_TRUE(team.ForkRelayClassData()->ForkRelayEntryList().Contains(&team));
}

// Stage 1 ends with its latest finisher at 10:40, 40 minutes after the start, and stage 2 at
// 11:20. The team's time is 11:20 less 10:00, or 1:20:00; the members' own times are not added up.
void FinishA(ForkRelayTeamResultFixture& f) {
  f.Finish(11, Clock(10, 30));
  f.Finish(12, Clock(10, 35));
  f.Finish(13, Clock(10, 40));
  f.Finish(14, Clock(11, 10));
  f.Finish(15, Clock(11, 20));
}

// The key is a time less a whole number, so that teams further on get smaller keys than those
// behind. With s complete stages and f finishers in the next, the number is s x (M + 1) + f + 1; a
// team through all n stages takes n x (M + 1) + 2, in class A 2 x 4 + 2 = 10. A complete team
// counts its elapsed time, one still running the clock time of its latest finish. The ranges stay
// apart only while the time is below 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForkRelayTeamResultTest,
    ::testing::Values(
        ResultCase{"AllFinished", 1, FinishA, 1, QStringLiteral("1:20:00"), 2, true,
                   [](const auto&) { return Clock(1, 20) - 10; }},
        // The team's milliseconds are the latest finisher's; the key counts
        // them only where the event shows or ranks in them.
        ResultCase{"MilliSecondsOfTheLastStageAreTheLatestFinishers", 1,
                   [](auto& f) {
                     FinishA(f);
                     f.Finish(14, Clock(11, 20), 300);
                     f.Finish(15, Clock(11, 20), 700);
                   },
                   1, QStringLiteral("1:20:00"), 2, true,
                   [](const auto& t) {
                     EXPECT_EQ(t.RecordMilliSec(), 700);
                     return Clock(1, 20) - 10;
                   }},
        ResultCase{"DisqualifiedStageTwoMember", 1,
                   [](auto& f) {
                     FinishA(f);
                     // Stage 1 stays complete and keeps its 0:40, though the team as a whole is
                     // disqualified. The key 2.0 is above the other keys in these cases, which are
                     // all negative, so the team sorts behind them.
                     f.Finish(14, Clock(11, 10), 0, true);
                   },
                   1, QStringLiteral("DISQ"), 1, false,
                   [](const auto& t) {
                     EXPECT_NEAR(t.ElapseTime(1), Clock(0, 40), 1e-12);
                     return 2.0;
                   }},
        ResultCase{"StageThreeNonStarterDisqualifies", 2,
                   [](auto& f) {
                     for (int n = 21; n <= 24; ++n) f.Finish(n, Clock(10, n));
                     f.SetStatus(25, S::orsNotStart);
                   },
                   1, QStringLiteral("DISQ"), 2, false, [](const auto&) { return 2.0; }},
        // Whichever of the two is listed first.
        ResultCase{"FirstStageNotStartedBesideAFinisherIsDisqualified", 2,
                   [](auto& f) {
                     // A member who did not start makes the team DNS only while nobody has
                     // finished; beside a finisher the same status means DISQ, and the team stays
                     // in the result list.
                     f.Finish(21, Clock(10, 30));
                     f.SetStatus(22, S::orsNotStart);
                   },
                   1, QStringLiteral("DISQ"), 0, false, [](const auto&) { return 2.0; }},
        ResultCase{"FirstStageNotStartedAndRunningIsDns", 2,
                   [](auto& f) { f.SetStatus(21, S::orsNotStart); }, 2, QStringLiteral("DNS"), 0,
                   false, [](const auto&) { return -(1 - 2 / 1000000.0); }},
        ResultCase{"EmptyPositionIsDns", 5, [](auto&) {}, 2, QStringLiteral("DNS"), 0, false,
                   [](const auto&) { return -(1 - 5 / 1000000.0); }},
        ResultCase{"MemberWithStatusNoneNeitherCompletesNorBlocks", 1,
                   [](auto& f) {
                     // 13 held the stage's latest time, 10:40. With that status back at none, 11
                     // and 12 are enough to complete stage 1, and the total does not change
                     // because it is taken from the last stage.
                     FinishA(f);
                     f.SetStatus(13, S::orsNone);
                   },
                   1, QStringLiteral("1:20:00"), 2, true,
                   [](const auto&) { return Clock(1, 20) - 10; }},
        ResultCase{"StageOneRunningNobodyFinished", 1, [](auto&) {}, 1, QString(), 0, false,
                   [](const auto&) { return 1 / 1000000.0 - 1; }},
        ResultCase{"StageOneRunningWithOneFinisher", 1,
                   [](auto& f) { f.Finish(12, Clock(10, 35)); }, 1, QString(), 0, true,
                   [](const auto&) { return Clock(10, 35) - 2; }},
        // A stage nobody runs in yet (status none all through) is not complete:
        // the team is still at its start, not ahead of every finisher.
        ResultCase{"StageOfNobodyIsNotComplete", 1,
                   [](auto& f) {
                     for (int n = 11; n <= 15; ++n) f.SetStatus(n, S::orsNone);
                   },
                   1, QString(), 0, false, [](const auto&) { return 1 / 1000000.0 - 1; }},
        ResultCase{"LaterStageOfNobodyWaitsAtTheHandOver", 1,
                   [](auto& f) {
                     // The finishes of 14 and 15 are set by FinishA and then taken back. One stage
                     // is complete and nobody is home in the next: 1 x 4 + 0 + 1 = 5, subtracted
                     // from the clock time 10:40.
                     FinishA(f);
                     f.SetStatus(14, S::orsNone);
                     f.SetStatus(15, S::orsNone);
                   },
                   1, QStringLiteral("0:40:00"), 1, true,
                   [](const auto&) { return Clock(10, 40) - 5; }},
        ResultCase{"BandsCompleteTeam", 3,
                   [](auto& f) {
                     for (int n = 31; n <= 42; ++n) f.Finish(n, Clock(10, n));
                   },
                   1, QStringLiteral("0:42:00"), 4, true,
                   [](const auto&) { return Clock(0, 42) - 18; }},
        ResultCase{"BandsTwoStagesAndTwoFinishersOfTheThird", 3,
                   [](auto& f) {
                     // 37 and 38 are home in stage 3 and 39 is still out: 2 x 4 + 2 + 1 = 11. The
                     // result text stays at the last complete stage, 0:36, while the key uses the
                     // finish of 38 at 10:38.
                     for (int n = 31; n <= 38; ++n) f.Finish(n, Clock(10, n));
                   },
                   1, QStringLiteral("0:36:00"), 2, true,
                   [](const auto&) { return Clock(10, 38) - 11; }},
        ResultCase{"BandsTwoStagesAndNobodyOfTheThird", 3,
                   [](auto& f) {
                     for (int n = 31; n <= 36; ++n) f.Finish(n, Clock(10, n));
                   },
                   1, QStringLiteral("0:36:00"), 2, true,
                   [](const auto&) { return Clock(10, 36) - 9; }},
        ResultCase{"OneStage", 4,
                   [](auto& f) {
                     f.Finish(51, Clock(10, 50));
                     f.Finish(52, Clock(10, 45));
                   },
                   1, QStringLiteral("0:50:00"), 1, true,
                   [](const auto& t) {
                     EXPECT_EQ(t.MemberId(1, 1), QStringLiteral("RUNNER_51"));  // no ordering
                     return Clock(0, 50) - 5;  // M = 2 in class D
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The hand-over order of class B's first stage (21 finished 10:40, 22 at
// 10:30) against the starts of stage 2, taken from the members' own start
// times or estimated from their first lap.
struct OrderCase {
  const char* name;
  std::function<void(ForkRelayTeamResultFixture&)> arrange;
  QStringList firstStage;
};

class ForkRelayHandOverTest : public ForkRelayTeamResultFixture,
                              public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ForkRelayHandOverTest, PairsEachStageWithTheNext) {
  Finish(21, Clock(10, 40));
  Finish(22, Clock(10, 30));
  GetParam().arrange(*this);
  Team(2).CheckStatus();
  EXPECT_EQ(QStringList({Team(2).MemberId(1, 1), Team(2).MemberId(1, 2)}), GetParam().firstStage);
}

// Stage 2 members with their own start, finishing 24 before 23.
void OwnStarts(ForkRelayTeamResultFixture& f, double start23, double start24) {
  f.Finish(23, Clock(11, 30));
  f.Finish(24, Clock(11, 20));
  // Copies the computed values, changes the start alone and writes them back, so the finish set
  // above is kept.
  auto set = [&](int number, double start) {
    OrvikClient2::RunnerComputedValues values = f.Runner(number).ComputedValues();
    values.StartTime = start;
    f.Runner(number).setComputedValues(values);
  };
  set(23, start23);
  set(24, start24);
}

// 24 finishes first and therefore leads stage 2. With own starts, 24 set off at 10:30, the moment
// 22 came in, and 23 at 10:40 together with the finish of 21, so both differences are zero and 22
// moves ahead of 21.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForkRelayHandOverTest,
    ::testing::Values(
        OrderCase{"OwnStartTimes",
                  [](auto& f) { OwnStarts(f, Clock(10, 40), Clock(10, 30)); },
                  {QStringLiteral("RUNNER_22"), QStringLiteral("RUNNER_21")}},
        OrderCase{"ClassStartUsesTheLapEstimate",
                  [](auto& f) {
                    // A start equal to the class start of 10:00 says nothing about a hand-over, so
                    // the laps decide. The longer first lap of 24, 0:40 against 0:30, puts that
                    // start later than the one of 23, and 24 is paired with 21, the later
                    // finisher.
                    OwnStarts(f, Clock(10, 0), Clock(10, 0));
                    f.laps.insert(QStringLiteral("RUNNER_23"), {3, Clock(0, 30), 0});
                    f.laps.insert(QStringLiteral("RUNNER_24"), {3, Clock(0, 40), 0});
                  },
                  {QStringLiteral("RUNNER_21"), QStringLiteral("RUNNER_22")}},
        OrderCase{"SecondLapWhenTheFirstIsMissing",
                  [](auto& f) {
                    OwnStarts(f, Clock(10, 0), Clock(10, 0));
                    f.laps.insert(QStringLiteral("RUNNER_23"), {3, 0, Clock(0, 30)});
                    f.laps.insert(QStringLiteral("RUNNER_24"), {3, 0, Clock(0, 40)});
                  },
                  {QStringLiteral("RUNNER_21"), QStringLiteral("RUNNER_22")}},
        // Starting 4 minutes before 21 finished costs (2 x 4)^2, more than
        // starting 6 minutes after 22.
        OrderCase{"StartingBeforeTheHandOverCostsDouble",
                  [](auto& f) {
                    f.Finish(24, Clock(11, 20));
                    OrvikClient2::RunnerComputedValues values = f.Runner(24).ComputedValues();
                    // As the only finisher, 24 leads stage 2. Against 21 at 10:40 the start is 4
                    // minutes early, (2 x 4)^2 = 64; against 22 at 10:30 it is 6 minutes late, 6^2
                    // = 36. Without the doubling 16 would beat 36 and 21 would come first.
                    values.StartTime = Clock(10, 36);
                    f.Runner(24).setComputedValues(values);
                  },
                  {QStringLiteral("RUNNER_22"), QStringLiteral("RUNNER_21")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Team 1 of class A with the members of each stage stored in every order
// (a node that followed the race holds them in the order its last
// computation left): the state, the members' order and their finish ranks
// are those of the members alone.
struct StoredOrderCase {
  const char* name;
  std::function<void(ForkRelayTeamResultFixture&)> arrange;
  int status;
  QString result;
};

class ForkRelayStoredOrderTest : public ForkRelayTeamResultFixture,
                                 public ::testing::WithParamInterface<StoredOrderCase> {};

// What the team shows, in the order shown.
QString Shown(clsForkRelayTeamData& team) {
  QStringList shown{QString::number(team.Status()), team.ResultToString()};
  for (int stage = 1; stage <= team.StageCount(); ++stage)
    for (int member = 1; member <= team.StageMemberCount(stage); ++member)
      shown << team.MemberId(stage, member) + u'#' +
                   QString::number(team.MemberFinishRank(stage, member));
  return shown.join(u' ');
}

TEST_P(ForkRelayStoredOrderTest, StateAndMemberOrderFollowTheMembersOnly) {
  GetParam().arrange(*this);
  // next_permutation needs an ascending start to run through all 6 orders, and it ends the loop
  // when it wraps. With two orders of stage 2 that makes 12 loads, and the finishes arranged once
  // above have to outlast each of them.
  QStringList first{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")};
  QString expected;
  do {
    for (const QString& second : {QStringLiteral("14 15"), QStringLiteral("15 14")}) {
      const QString stored = first.join(u' ') + u',' + second;
      SCOPED_TRACE(stored.toStdString());
      teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,MEMBER2"), QStringLiteral("1,A,") + stored};
      Load();
      EXPECT_EQ(Team(1).Status(), GetParam().status);
      // Checked against fixed values as well, since twelve equal but wrong outcomes would satisfy
      // the comparison with the first.
      EXPECT_EQ(Team(1).ResultToString(), GetParam().result);
      if (expected.isEmpty()) expected = Shown(Team(1));
      EXPECT_EQ(Shown(Team(1)), expected);
      // Computed again over the order it left.
      Team(1).CheckStatus();
      EXPECT_EQ(Shown(Team(1)), expected);
    }
  } while (std::next_permutation(first.begin(), first.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForkRelayStoredOrderTest,
    ::testing::Values(
        StoredOrderCase{"NotStartedBesideTwoFinishers",
                        [](auto& f) {
                          f.Finish(11, Clock(10, 30));
                          f.SetStatus(12, S::orsNotStart);
                          f.Finish(13, Clock(10, 40));
                        },
                        1, QStringLiteral("DISQ")},
        StoredOrderCase{"EqualFinishTimes",
                        [](auto& f) {
                          // With three equal finishes here and two more in stage 2, time cannot
                          // decide the places; the tie must be broken by something other than the
                          // stored order.
                          for (int n = 11; n <= 13; ++n) f.Finish(n, Clock(10, 30));
                          f.Finish(14, Clock(11, 20));
                          f.Finish(15, Clock(11, 20));
                        },
                        1, QStringLiteral("1:20:00")},
        StoredOrderCase{"TwoStillOut",
                        [](auto& f) {
                          // 14 is home in stage 2 while 11 and 13 are still out in stage 1, so the
                          // first stage is not complete and the result stays empty.
                          f.Finish(12, Clock(10, 35));
                          f.Finish(14, Clock(11, 10));
                        },
                        1, QString()},
        StoredOrderCase{"PairedByTheirStarts",
                        [](auto& f) {
                          FinishA(f);
                          // 14 started when 13 came in, and 15 when 11 did. Stage 1 has a third
                          // runner, 12 at 10:35, who is left without a partner in the two places
                          // of stage 2.
                          for (auto [number, start] : {std::pair{14, Clock(10, 40)},
                                                       std::pair{15, Clock(10, 30)}}) {
                            OrvikClient2::RunnerComputedValues values =
                                f.Runner(number).ComputedValues();
                            values.StartTime = start;
                            f.Runner(number).setComputedValues(values);
                          }
                        },
                        1, QStringLiteral("1:20:00")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForkRelayTeamResultFixture, MoreOrderedMembersThanPlacesOrdersByFinishTime) {
  classLines = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,MEMBERCOUNT2,MEMBERCOUNT3"),
                QStringLiteral("E,3,1,2,1")};
  // 13 is written before 12, so finding 12 in front shows that the stage was put in order, by the
  // finishes at 10:40 and 10:50. 14 is still out in stage 3, which leaves two complete stages.
  teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,MEMBER2,MEMBER3"),
               QStringLiteral("9,E,11,13 12,14")};
  Load();
  Finish(11, Clock(10, 20));
  Finish(12, Clock(10, 40));
  Finish(13, Clock(10, 50));
  Team(9).CheckStatus();
  EXPECT_EQ(Team(9).MemberId(2, 1), QStringLiteral("RUNNER_12"));
  EXPECT_EQ(Team(9).CompleteStageCount(), 2);
}

TEST_F(ForkRelayTeamResultFixture, FirstComputationEntersTheEntryListForGood) {
  const clsForkRelayClassData& classA = *Team(1).ForkRelayClassData();
  EXPECT_EQ(classA.ForkRelayEntryList().Count(), 2);  // teams 1 and 5
  EXPECT_EQ(classA.ForkRelayResultList().Count(), 1);  // team 5 has an empty place
  // With all three members of stage 1 marked as not started, team 1 turns DNS and leaves the
  // result list. The entry made at the load must survive that.
  for (int number = 11; number <= 13; ++number) SetStatus(number, S::orsNotStart);
  Team(1).CheckStatus();
  EXPECT_EQ(classA.ForkRelayEntryList().Count(), 2);
  EXPECT_EQ(classA.ForkRelayResultList().Count(), 0);
}

}  // namespace
}  // namespace OrvikForkRelay2::ForkRelayTest
