/*
 * Checks how a relay's lists order their teams and which ranks follow from that order. RelayEvent
 * sets up a class with the given legs and points; AddTeam takes a team number and its runners'
 * numbers, Finish gives a runner a leg time, and Rank or CheckAndRank then works out the places. A
 * list shows its order at once, while the ranks are read from the teams after ranking. A rank of
 * -1 marks a team that does not compete.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "RelayTestSupport.h"
#include "client/entities/clsRelayCategoryData.h"
#include "client/entities/clsRelayEntryList.h"
#include "platform/RuntimeError.h"
#include "support/TestSeeds.h"

namespace OrvikClient2::Testing {
namespace {

// Reads positions 1 to Count, so it serves the entry list and the result list alike.
template <class List>
QList<int> Order(const List& list) {
  QList<int> numbers;
  for (int position = 1; position <= list.Count(); ++position)
    numbers << list.RelayTeamData(position)->TeamNumber();
  return numbers;
}

// Follows the order of the given teams, not that of the list: {2, 1} means the first team given is
// ranked second.
QList<int> Ranks(const QList<std::shared_ptr<clsRelayTeamData>>& teams) {
  QList<int> ranks;
  for (const auto& team : teams) ranks << team->Rank();
  return ranks;
}

// A result given by hand (none: the one the timing gives), checked at once.
void Judge(clsRunnerData& runner, const QString& result) {
  // An empty result withdraws an earlier one, and the check is what passes the change on to the
  // team.
  runner.SetCompulsoryTime(result, kNoRecordTime, 0, kNoRecordTime, 0);
  runner.CheckStatus(false);
}

// Has a number and nothing else; the caller holds the team while a list is using it.
std::shared_ptr<clsRelayTeamData> NumberedTeam(int number) {
  auto team = std::make_shared<clsRelayTeamData>();
  team->setTeamNumber(number);
  return team;
}

TEST(RelayListsTest, TheEntryListKeepsTeamNumberOrder) {
  clsRelayEntryList list;
  std::vector<std::shared_ptr<clsRelayTeamData>> teams;
  for (int number : {5, 2, 9, 3}) {
    teams.push_back(NumberedTeam(number));
    list.AddRelayTeam(*teams.back());
  }
  EXPECT_EQ(Order(list), (QList<int>{2, 3, 5, 9}));
  EXPECT_THROW(list.AddRelayTeam(*teams[0]), Platform::RuntimeError);
  // teams[1] is number 2, so three teams are left and position 4 below is out of range.
  list.RemoveRelayTeam(*teams[1]);
  EXPECT_THROW(list.RemoveRelayTeam(*teams[1]), Platform::RuntimeError);
  EXPECT_EQ(Order(list), (QList<int>{3, 5, 9}));
  EXPECT_THROW(list.RelayTeamData(4), Platform::RuntimeError);
  list.Init();
  EXPECT_EQ(list.Count(), 0);
}

TEST(RelayListsTest, InsertionStaysRightAfterManyRemovals) {
  TestSupport::ForEachSeed({7}, [](std::uint32_t seed) {
    // The search starts high once the list was long; it must still find the place.
    std::mt19937 random(seed);
    clsRelayEntryList list;
    std::vector<std::shared_ptr<clsRelayTeamData>> teams;
    for (int number = 1; number <= 300; ++number) teams.push_back(NumberedTeam(number));
    std::shuffle(teams.begin(), teams.end(), random);
    for (const auto& team : teams) list.AddRelayTeam(*team);
    // Leaves 10 of 300. The 20 put back are among the 290 removed, so no team is added twice, and
    // 30 remain.
    for (size_t k = 0; k < 290; ++k) list.RemoveRelayTeam(*teams[k]);
    for (size_t k = 0; k < 20; ++k) list.AddRelayTeam(*teams[k]);
    const QList<int> order = Order(list);
    EXPECT_EQ(order.size(), 30);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  });
}

TEST(RelayListsTest, LegsFinishedThenTheLatestPointThenTheTotalDecide) {
  RelayEvent event(3, 2);
  // Slow on leg 3 without a point; at point 2 of leg 2; at point 2 and at
  // point 1 of leg 3.
  event.AddTeam(1, {11, 12, 13});
  event.AddTeam(2, {21, 22, 23});
  const auto atPoint2OnLeg3 = event.AddTeam(3, {31, 32, 33});
  event.AddTeam(4, {41, 42, 43});
  event.Finish(11, At(1, 0));
  event.Finish(12, At(1, 0));
  event.Finish(21, At(0, 20));
  event.Runner(22).setIntermediateTime(2, At(10, 25));
  for (int first : {31, 41}) {
    event.Finish(first, At(0, 40));
    event.Finish(first + 1, At(0, 40));
  }
  event.Runner(33).setIntermediateTime(2, At(11, 40));
  event.Runner(43).setIntermediateTime(1, At(11, 25));
  event.CheckAndRank();
  // Teams 3, 4 and 1 have two legs done and team 2 one, so its quick 0:20 does not help it. Among
  // the three, point 2 beats point 1 although 11:40 is later than 11:25, and a point beats none.
  EXPECT_EQ(Order(event.relayClass->RelayResultList()), (QList<int>{3, 4, 1, 2}));
  EXPECT_EQ(Ranks(event.teams), (QList<int>{3, 4, 1, 2}));
  EXPECT_EQ(event.relayClass->RelayResultList().FirstPlace(), atPoint2OnLeg3.get());
}

TEST(RelayListsTest, EqualTotalsShareARankAndMilliSecondsCountInTenths) {
  RelayEvent event(1);
  // Seconds and milliseconds: 0:59:00, then 1:00:00.050, .090 and .100.
  const QList<std::pair<int, int>> totals = {{3540, 0}, {3600, 50}, {3600, 90}, {3600, 100}};
  for (int k = 0; k < totals.size(); ++k) {
    event.AddTeam(k + 1, {k + 1});
    event.Finish(k + 1, Seconds(totals[k].first), totals[k].second);
  }
  event.Rank();
  // Without the option milliseconds are ignored, so the three totals of 1:00:00 tie.
  EXPECT_EQ(Ranks(event.teams), (QList<int>{1, 2, 2, 2}));
  // With the second field on, tenths count, cut and not rounded: .050 and .090 both give 0 and
  // tie, .100 gives 1 and comes fourth.
  event.relayClass->RelayResultList().SetRankingOption({0, true, false});
  // No team has changed, so the flag is set by hand to have Rank number the list again.
  event.relayClass->setRelayResultListRefreshedFlag(true);
  event.Rank();
  EXPECT_EQ(Ranks(event.teams), (QList<int>{1, 2, 2, 4}));
  EXPECT_EQ(event.relayClass->RelayResultList().FirstPlace(), event.teams[0].get());
}

TEST(RelayListsTest, TotalsOneSecondApartNeverTie) {
  // 1:06:41 as a day fraction lies a hair below its second.
  RelayEvent event(1);
  event.AddTeam(1, {1});
  event.AddTeam(2, {2});
  // Cut to whole seconds, 4001 would become 4000, the other team's total, and both would be ranked
  // 1.
  event.Finish(1, At(1, 6, 41));
  event.Finish(2, At(1, 6, 40));
  event.Rank();
  EXPECT_EQ(Ranks(event.teams), (QList<int>{2, 1}));
}

TEST(RelayListsTest, RestartedTeamsRankAfterTheOthersOnlyWhileTheEventSaysSo) {
  RelayEvent event(2);
  clsRelayResultList& list = event.relayClass->RelayResultList();
  list.SetRankingOption({0, false, true});
  const auto restarted = event.AddTeam(1, {11, 12});
  const auto stillOut = event.AddTeam(2, {21, 22});
  const auto slower = event.AddTeam(3, {31, 32});
  // A start of its own on leg 2 is what makes team 1 a restarted one.
  event.Runner(12).setStartListStartTime(At(11, 0));
  event.Finish(11, At(0, 30));
  event.Finish(12, At(0, 30));
  event.Finish(21, At(0, 30));
  event.Finish(31, At(0, 40));
  event.Finish(32, At(0, 40));
  event.CheckAndRank();
  EXPECT_TRUE(restarted->RestartFlag());
  // Even the team still on its second leg stands before the restarted one.
  EXPECT_EQ(Order(list), (QList<int>{3, 2, 1}));
  EXPECT_EQ(Ranks(event.teams), (QList<int>{3, 2, 1}));
  EXPECT_TRUE(stillOut->RankingPlaceFlag());

  list.SetRankingOption({0, false, false});
  // Without the option 1:00:00 beats 1:20:00, and team 2 comes last with one leg finished. The
  // list is reordered as soon as the option changes; the ranks wait for the flag and Rank.
  EXPECT_EQ(Order(list), (QList<int>{1, 3, 2}));
  event.relayClass->setRelayResultListRefreshedFlag(true);
  event.Rank();
  EXPECT_EQ(Ranks(event.teams), (QList<int>{1, 3, 2}));
  EXPECT_EQ(slower->Rank(), 2);
}

TEST(RelayListsTest, ATeamNotCompetingStandsAtItsTimeWithoutAPlace) {
  RelayEvent event(1);
  for (int k = 1; k <= 3; ++k) event.AddTeam(k, {k});
  event.teams[1]->setSimpleNotCompeteFlag(true);
  event.Finish(1, At(0, 50));
  event.Finish(2, At(0, 55));
  event.Finish(3, At(1, 0));
  event.Rank();
  EXPECT_EQ(Order(event.relayClass->RelayResultList()), (QList<int>{1, 2, 3}));
  // Team 2 keeps its position by time but uses up no number, so the third team is ranked 2.
  EXPECT_EQ(Ranks(event.teams), (QList<int>{1, -1, 2}));
  EXPECT_EQ(event.teams[1]->ElapseFinishRank(1), 0);
  EXPECT_EQ(event.teams[2]->ElapseFinishRank(1), 2);
}

TEST(RelayListsTest, AnElapsedEntryFollowsItsTeamsPlaceAsItComesAndGoes) {
  RelayEvent event(1);
  const auto team = event.AddTeam(1, {1});
  const auto other = event.AddTeam(2, {2});
  team->setSimpleNotCompeteFlag(true);
  event.Finish(1, At(0, 50));
  event.Finish(2, At(0, 55));
  event.Rank();
  // Team 1 is faster with 0:50, yet it shows no rank on the leg while it is out of competition.
  EXPECT_EQ(team->ElapseFinishRankToString(1), "");
  EXPECT_EQ(other->ElapseFinishRank(1), 1);
  // Competing again with the same time: the entry takes its place at once.
  team->setSimpleNotCompeteFlag(false);
  // The time is unchanged, so the check has to notice the flag for the entry to regain its place.
  team->CheckStatus();
  event.Rank();
  EXPECT_EQ(team->ElapseFinishRankToString(1), "1");
  EXPECT_EQ(other->ElapseFinishRank(1), 2);
  EXPECT_EQ(event.relayClass->ElapseResultList(1).FirstPlace(), team.get());
}

// The leg ranks of a team follow the team's place however late it changes:
// disqualified on leg 3, it gives up its ranks at leg 1's point and finish,
// and the team behind it moves up there; reinstated, it takes them back.
TEST(RelayListsTest, ATeamDisqualifiedOnALaterLegGivesUpItsRanksOnTheEarlierOnes) {
  RelayEvent event(3, 1);
  const auto first = event.AddTeam(1, {11, 12, 13});
  const auto second = event.AddTeam(2, {21, 22, 23});
  // Points take the time of day, finishes the leg's duration; from the 10:00 start these are 0:20
  // and 0:21.
  event.Runner(11).setIntermediateTime(1, At(10, 20));
  event.Runner(21).setIntermediateTime(1, At(10, 21));
  for (int leg = 1; leg <= 3; ++leg) {
    event.Finish(10 + leg, At(0, 30));
    event.Finish(20 + leg, At(0, 31));
  }
  event.Rank();
  ASSERT_EQ(first->ElapseFinishRank(1), 1);
  ASSERT_EQ(first->ElapseInterRank(1, 1), 1);
  // Reads the ranks anew at each call: three of the first team, then the same three of the second.
  const auto ranks = [&] {
    return QList<int>{first->ElapseInterRank(1, 1), first->ElapseFinishRank(1),
                      first->ElapseFinishRank(2), second->ElapseInterRank(1, 1),
                      second->ElapseFinishRank(1), second->ElapseFinishRank(2)};
  };
  // Runner 13 runs leg 3, so legs 1 and 2 have been ranked with this team in front.
  Judge(event.Runner(13), QStringLiteral("DISQ"));
  event.Rank();
  EXPECT_EQ(first->BasicResult(), "DISQ");
  EXPECT_EQ(ranks(), (QList<int>{0, 0, 0, 1, 1, 1}));
  Judge(event.Runner(13), QString());
  event.Rank();
  EXPECT_EQ(ranks(), (QList<int>{1, 1, 1, 2, 2, 2}));
}

TEST(RelayListsTest, EqualElapsedTimesTieWhateverTheOrderOfTheLegs) {
  // Summed in the other order these totals differ in their last bit.
  RelayEvent event(3);
  // 1761, 1620 and 2007 seconds, in total 5388 or 1:29:48. The second team runs them in reverse
  // through legs[2 - leg], so comparing the raw sums would part the two.
  const int legs[] = {29 * 60 + 21, 27 * 60, 33 * 60 + 27};
  const auto forward = event.AddTeam(1, {11, 12, 13});
  const auto backward = event.AddTeam(2, {21, 22, 23});
  for (int leg = 0; leg < 3; ++leg) {
    event.Finish(11 + leg, Seconds(legs[leg]));
    event.Finish(21 + leg, Seconds(legs[2 - leg]));
  }
  event.Rank();
  EXPECT_EQ(forward->ElapseFinishRank(3), 1);
  EXPECT_EQ(backward->ElapseFinishRank(3), 1);
  EXPECT_EQ(forward->Rank(), 1);
  EXPECT_EQ(backward->Rank(), 1);
}

TEST(RelayListsTest, ARelayCategoryIsNamedAndHoldsAnEmptyResultList) {
  clsRelayCategoryData category;
  category.setRelayCategoryName("Mixed");
  EXPECT_EQ(category.ObjectId(), "RELAY_CATEGORY_Mixed");
  // The category has its result list from construction on, with no team in it.
  EXPECT_EQ(category.RelayResultList().Count(), 0);
  category.setRelayResultListRefreshedFlag(true);
  EXPECT_TRUE(category.RelayResultListRefreshedFlag());
}

}  // namespace
}  // namespace OrvikClient2::Testing
