/*
 * Checks how the lists of a fork relay class order and rank teams: results, stage times, member
 * finishes and entries, plus the sorted list template by itself. LoadTeams builds a class in which
 * one competitor's finish decides a team's result, so a test sets finish times, calls Refresh with
 * chosen competitors and reads order and ranks. The sequence of Refresh calls is part of several
 * tests, as it decides when a team enters or moves in a list. Ranks below zero mark teams without
 * a place: -1 not competing, -2 disqualified or without the ranking flag.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>

#include "forkrelay/data/ForkRelaySortedList.h"
#include "forkrelay/data/clsForkRelayElapseList.h"
#include "forkrelay/data/clsForkRelayEntryList.h"
#include "forkrelay/data/clsForkRelayMemberElps.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "support/TestSeeds.h"
#include "tests/forkrelay/ForkRelayTestSupport.h"

namespace OrvikForkRelay2::ForkRelayTest {
namespace {

// Teams of a one-stage class with one member each: team n is run by
// competitor 100 + n, so a finish time gives the team its key.
class ForkRelayListsTest : public ForkRelayDataFixture {
 protected:
  void LoadTeams(int count, const QString& notCompeting = QString()) {
    classLines = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,START"), QStringLiteral("S,1,1,10:00")};
    teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,オープン")};
    for (int n = 1; n <= count; ++n) {
      Runner(100 + n);
      teamLines.append(QStringLiteral("%1,S,%2,%3")
                           .arg(n)
                           .arg(100 + n)
                           .arg(notCompeting.split(u' ').contains(QString::number(n)) ? 1 : 0));
    }
    Load();
  }
  clsForkRelayClassData& ClassS() { return *data.ForkRelayClassData(1); }
  QList<int> ResultOrder() {
    QList<int> order;
    auto& list = ClassS().ForkRelayResultList();
    // Positions run from 1 to Count(); one beyond that throws.
    for (int i = 1; i <= list.Count(); ++i) order.append(list.ForkRelayTeamData(i)->TeamNumber());
    return order;
  }
  // In list order, not by team number: where team 2 leads team 1 this gives 1, 2, while reading
  // Rank() team by team gives 2, 1.
  QList<int> Ranks() {
    QList<int> ranks;
    auto& list = ClassS().ForkRelayResultList();
    for (int i = 1; i <= list.Count(); ++i) ranks.append(list.ForkRelayTeamData(i)->Rank());
    return ranks;
  }
};

TEST_F(ForkRelayListsTest, ThousandRandomTeamsEndInKeyOrderEachOnce) {
  TestSupport::ForEachSeed({131}, [&](std::uint32_t seed) {
    LoadTeams(1000);
    QRandomGenerator random(seed);
    QList<int> changed;
    for (int n = 1; n <= 1000; ++n) {
      // The offset is 60 to 3059 seconds, drawn from 3000 values for 1000 teams, so equal times
      // are to be expected and the order check below allows equal keys.
      Finish(100 + n, Clock(10, 0, 60 + static_cast<int>(random.bounded(3000))));
      changed.append(100 + n);
    }
    // Shuffled so that the teams do not come in by number, and a list that merely kept the order
    // of arrival would fail.
    std::shuffle(changed.begin(), changed.end(), random);
    // The event list is filled by hand so that one call handles all 1000 changes in exactly this
    // order.
    events.clear();
    for (int number : changed) events.append({3, QStringLiteral("RUNNER_%1").arg(number)});
    data.OnFinishRefreshEvent();

    auto& list = ClassS().ForkRelayResultList();
    ASSERT_EQ(list.Count(), 1000);
    QSet<int> seen;
    for (int i = 1; i <= list.Count(); ++i) {
      seen.insert(list.ForkRelayTeamData(i)->TeamNumber());
      if (i > 1) {
        EXPECT_LE(list.ForkRelayTeamData(i - 1)->ResultListSortKey(),
                  list.ForkRelayTeamData(i)->ResultListSortKey());
      }
    }
    // 1000 entries with 1000 different numbers mean that none is lost or listed twice.
    EXPECT_EQ(seen.size(), 1000);
    EXPECT_THROW(list.ForkRelayTeamData(1001), Platform::RuntimeError);
  });
}

// Teams with equal keys stand in the order of their numbers, however they
// came in; the last of a tie at rank 1 is the first place.
TEST_F(ForkRelayListsTest, EqualKeysStandInTeamNumberOrderWhateverTheOrderTheyCameIn) {
  for (const auto& [first, second] : {std::pair{101, 102}, std::pair{102, 101}}) {
    // Loading again gives both orders of arrival the same fresh start.
    LoadTeams(2);
    Finish(101, Clock(10, 30));
    Finish(102, Clock(10, 30));
    // Both finishes are already recorded; the two separate refreshes decide which team comes in
    // first.
    Refresh({first});
    Refresh({second});
    EXPECT_EQ(ResultOrder(), QList<int>({1, 2}));
    EXPECT_EQ(Ranks(), QList<int>({1, 1}));
    EXPECT_EQ(ClassS().ForkRelayResultList().FirstPlace()->TeamNumber(), 2);
  }
}

// Two teams finished in 1:31:00.400 and 1:31:00.100: equal where the event
// shows whole seconds and ranks on them, apart where it shows or ranks in
// tenths.
TEST_F(ForkRelayListsTest, TeamsRankOnTheTimesTheEventShows) {
  struct Case {
    int milliSecOrder;
    bool useMsecForRank;
    QList<int> ranks;
  };
  // Team 1 is in at .400 and team 2 at .100, so where fractions count team 1 is second and the
  // pair reads 2, 1.
  for (const Case& c : {Case{0, false, {1, 1}}, Case{0, true, {2, 1}}, Case{1, false, {2, 1}},
                        Case{2, true, {2, 1}}}) {
    SCOPED_TRACE(testing::Message() << "order " << c.milliSecOrder << " msec " << c.useMsecForRank);
    // The settings are in place before the load, so no call to OnEventSettingsRenewed is needed
    // here.
    milliSecOrder = c.milliSecOrder;
    useMsecForRank = c.useMsecForRank;
    LoadTeams(2);
    Finish(101, Clock(11, 31), 400);
    Finish(102, Clock(11, 31), 100);
    Refresh({101, 102});
    EXPECT_EQ(QList<int>({Team(1).Rank(), Team(2).Rank()}), c.ranks);
    // The stage ranks are tied in all four cases, even where the teams' own ranks are split by the
    // fractions.
    EXPECT_EQ(QList<int>({Team(1).ElapseRank(1), Team(2).ElapseRank(1)}), QList<int>({1, 1}));
  }
}

TEST_F(ForkRelayListsTest, RankingInMilliSecondsSwitchedOnAndOffRanksTheTeamsAgain) {
  LoadTeams(2);
  Finish(101, Clock(11, 31), 400);
  Finish(102, Clock(11, 31), 100);
  Refresh({101, 102});
  ASSERT_EQ(Ranks(), QList<int>({1, 1}));
  useMsecForRank = true;
  // No finish changes here: renewing the settings alone must sort and rank the teams again.
  data.OnEventSettingsRenewed();
  EXPECT_EQ(ResultOrder(), QList<int>({2, 1}));
  EXPECT_EQ(Ranks(), QList<int>({1, 2}));
  useMsecForRank = false;
  data.OnEventSettingsRenewed();
  EXPECT_EQ(Ranks(), QList<int>({1, 1}));
}

TEST_F(ForkRelayListsTest, RanksShareAcrossUnrankedTeamsAndTheLastOfATieIsFirstPlace) {
  LoadTeams(5, QStringLiteral("2"));
  Finish(101, Clock(10, 30));
  Finish(102, Clock(10, 30));  // not competing, between the two ties
  Finish(103, Clock(10, 30));
  Finish(104, Clock(10, 40), 0, true);  // disqualified
  Finish(105, Clock(10, 50));
  // Teams 1 and 3 are listed first, so team 2 with the same time has to be put between them
  // afterwards.
  Refresh({101});
  Refresh({103});
  Refresh({102, 104, 105});
  // Team 4 has an earlier time than team 5 but stands last because it is disqualified.
  EXPECT_EQ(ResultOrder(), QList<int>({1, 2, 3, 5, 4}));
  // Teams 1 and 3 share rank 1 across team 2, and team 5 gets 3 because two ranked teams are ahead
  // of it.
  EXPECT_EQ(Ranks(), QList<int>({1, -1, 1, 3, -2}));
  EXPECT_EQ(ClassS().ForkRelayResultList().FirstPlace()->TeamNumber(), 3);
  EXPECT_EQ(ClassS().ElapseResultList(1).FirstPlace()->TeamNumber(), 3);
  EXPECT_EQ(Team(5).ElapseRankToString(1), QStringLiteral("3"));
  EXPECT_EQ(Team(2).ElapseRankToString(1), QString());
}

// A team disqualified in stage 2 stays in stage 1's list at its time but
// loses its stage rank there, and the teams behind it move up; reinstated,
// it takes its rank back.
TEST_F(ForkRelayListsTest, ATeamThatLosesItsPlaceLosesItsStageRanks) {
  // Team n is run by 10 + n in stage 1 and by 20 + n in stage 2.
  classLines = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,MEMBERCOUNT2,START"),
                QStringLiteral("R,2,1,1,10:00")};
  teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,MEMBER2"), QStringLiteral("1,R,11,21"),
               QStringLiteral("2,R,12,22"), QStringLiteral("3,R,13,23")};
  AddRunners(11, 13);
  AddRunners(21, 23);
  Load();
  // 10:30, 10:31 and 10:32, so the stage 1 ranks are 1, 2, 3 in team order.
  for (int n = 1; n <= 3; ++n) Finish(10 + n, Clock(10, 29 + n));
  Refresh({11, 12, 13});
  const auto stageRanks = [this] {
    return QStringList{Team(1).ElapseRankToString(1), Team(2).ElapseRankToString(1),
                       Team(3).ElapseRankToString(1)};
  };
  ASSERT_EQ(stageRanks(), QStringList({"1", "2", "3"}));
  // Held across the refreshes below, which have to go on using this same list.
  clsForkRelayElapseList& stageOne = data.ForkRelayClassData(1)->ElapseResultList(1);
  // Runner 21 runs stage 2 of team 1, so the stage 1 finish whose rank is lost does not change
  // itself.
  Finish(21, Clock(11, 0), 0, true);
  Refresh({21});
  EXPECT_EQ(Team(1).ResultToString(), QStringLiteral("DISQ"));
  EXPECT_TRUE(stageOne.Contains(&Team(1)));
  EXPECT_EQ(stageRanks(), QStringList({"", "1", "2"}));
  EXPECT_EQ(stageOne.FirstPlace(), &Team(2));
  // Recording the same finish without the flag is what reinstates the team.
  Finish(21, Clock(11, 0));
  Refresh({21});
  EXPECT_EQ(stageRanks(), QStringList({"1", "2", "3"}));
}

TEST_F(ForkRelayListsTest, MemberFinishRanksMarkDisqualifiedAndNotCompeting) {
  LoadTeams(5);
  Finish(101, Clock(10, 15));
  Finish(102, Clock(10, 15));
  Finish(103, Clock(10, 20));
  Finish(104, Clock(10, 25), 0, true);
  Finish(105, Clock(10, 30));
  Runner(105).setNotCompeteFlag(true);
  // The values are read, changed and set back as a whole, so the others stay as they were
  // computed.
  OrvikClient2::RunnerComputedValues values = Runner(105).ComputedValues();
  // Cleared together with the not-competing flag this gives -1; cleared on its own it gives -2, as
  // the next test shows.
  values.RankingPlaceFlag = false;
  Runner(105).setComputedValues(values);
  Refresh({101, 102, 103, 104, 105});
  QList<int> ranks;
  for (int n = 1; n <= 5; ++n) ranks.append(Team(n).MemberFinishRank(1, 1));
  // Teams 1 and 2 tie at 10:15, so team 3 at 10:20 gets 3 and not 2.
  EXPECT_EQ(ranks, QList<int>({1, 1, 3, -2, -1}));
  EXPECT_EQ(ClassS().MemberFinishList(1).ForkRelayTeamData(1)->TeamNumber(), 1);
}

// Member ranks read after a refresh are those of that refresh, whether or not
// the earlier ones were read, and every refresh reads the competitors again.
TEST_F(ForkRelayListsTest, MemberFinishRanksFollowTheLatestRefresh) {
  LoadTeams(3);
  auto ranks = [this] {
    QList<int> ranks;
    for (int n = 1; n <= 3; ++n) ranks.append(Team(n).MemberFinishRank(1, 1));
    return ranks;
  };
  Finish(101, Clock(10, 20));
  Finish(102, Clock(10, 30));
  Refresh({101, 102});
  // The ranks of the first refresh have not been read at this point. With 10:10 team 3 goes ahead
  // of 10:20 and 10:30, so the reading below gives 2, 3, 1.
  Finish(103, Clock(10, 10));
  Refresh({103});
  EXPECT_EQ(ranks(), QList<int>({2, 3, 1}));
  OrvikClient2::RunnerComputedValues values = Runner(101).ComputedValues();
  values.RankingPlaceFlag = false;
  Runner(101).setComputedValues(values);
  // No competitor is named as changed, yet team 1 must lose its place and team 2 move from 3 to 2.
  Refresh({});
  EXPECT_EQ(ranks(), QList<int>({-2, 2, 1}));
}

TEST_F(ForkRelayListsTest, EntryListIsInTeamNumberOrder) {
  classLines = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1"), QStringLiteral("S,1,1")};
  teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1"), QStringLiteral("5,S,11"),
               QStringLiteral("3,S,12"), QStringLiteral("9,S,13")};
  AddRunners(11, 13);
  Load();
  auto& list = ClassS().ForkRelayEntryList();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(QList<int>({list.ForkRelayTeamData(1)->TeamNumber(), list.ForkRelayTeamData(2)->TeamNumber(),
                        list.ForkRelayTeamData(3)->TeamNumber()}),
            QList<int>({3, 5, 9}));
  // A team that is already listed is refused, which keeps the list at one entry per team.
  EXPECT_THROW(list.Add(list.ForkRelayTeamData(1)), Platform::RuntimeError);
}

// An erase whose key is listed but whose entry matches none (another object
// under the same identity) is refused and leaves the list as it was.
TEST(ForkRelaySortedListTest, AnEraseThatMatchesNoEntryChangesNothing) {
  ForkRelaySortedList<int> list;
  // Entries 1, 2, 3 sort by their own value and answer to the names A, B, C; the name passed to
  // Insert has to agree with identityOf.
  const auto keyOf = [](int entry) { return static_cast<double>(entry); };
  const auto identityOf = [](int entry) { return QString(QChar(u'A' + entry - 1)); };
  list.Insert(1, QStringLiteral("A"), keyOf, identityOf);
  list.Insert(2, QStringLiteral("B"), keyOf, identityOf);
  list.Insert(3, QStringLiteral("C"), keyOf, identityOf);
  // B is listed, but the predicate accepts no entry, so the erase must throw before it removes
  // either the entry or the name.
  EXPECT_THROW(list.Erase(QStringLiteral("B"), [](int entry) { return entry == 7; }), Platform::RuntimeError);
  EXPECT_EQ(list.Entries(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(list.Contains(QStringLiteral("B")));
  // The reverse: the predicate would accept entry 3, but no entry has the name Z.
  EXPECT_THROW(list.Erase(QStringLiteral("Z"), [](int entry) { return entry == 3; }), Platform::RuntimeError);
  EXPECT_EQ(list.Count(), 3);
  // Name and predicate agree on entry 2, so the entry and its name both go.
  list.Erase(QStringLiteral("B"), [](int entry) { return entry == 2; });
  EXPECT_EQ(list.Entries(), (std::vector<int>{1, 3}));
  EXPECT_FALSE(list.Contains(QStringLiteral("B")));
}

}  // namespace
}  // namespace OrvikForkRelay2::ForkRelayTest
