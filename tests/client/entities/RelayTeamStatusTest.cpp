/*
 * Checks what a relay team makes of its runners' results: status, result text, elapsed times, time
 * limit, restart and rank. RelayEvent supplies class, teams and runners, with a start at 10:00. A
 * runner's finish or check is passed on to the team, which updates the class's lists and marks
 * those that need new ranks; Rank then numbers them. Ranks also carry states: -1 for a team that
 * does not compete, -2 for one that started but has no place. While main.initializing is set, a
 * runner's change does not reach the team.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RelayTestSupport.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::Testing {
namespace {

using TS = OrvikTeamStatus;

void DidNotStart(clsRunnerData& runner) {
  runner.SetCompulsoryTime(QStringLiteral("DNS"), kNoRecordTime, 0, kNoRecordTime, 0);
  runner.CheckStatus(false);
}

// Gives a result with no times of its own, then checks the runner at once so the team takes it in.
void Compulsory(clsRunnerData& runner, const QString& result) {
  runner.SetCompulsoryTime(result, kNoRecordTime, 0, kNoRecordTime, 0);
  runner.CheckStatus(false);
}

// One text per leg, so a comparison covers the number of legs too; a leg without a valid elapsed
// time gives an empty text.
QStringList ElapsedFinishes(const clsRelayTeamData& team) {
  QStringList texts;
  for (int leg = 1; leg <= team.MemberCount(); ++leg) texts << team.ElapseFinishTimeToString(leg);
  return texts;
}

// The fields up to members build the event, arrange changes it before the team's check, and the
// rest is what the team must report afterwards.
struct TeamCase {
  const char* name;
  int legs;
  int points;
  // Runner numbers in leg order; 0 leaves the leg without a runner.
  QList<int> members;
  std::function<void(RelayEvent&)> arrange;
  TS status;
  QString result;
  // Legs that count for the team, which can be fewer than the runners who finished: the first row
  // has two finishers and 0 here.
  int finishedLegs;
  int recordMilliSec;
  QStringList elapsedFinishes;
  bool rankingPlace;
  bool disqualified;
  bool indefinite;
};

TEST(RelayTeamStatusTest, TheLegsGiveStatusResultAndElapsedTimes) {
  const QList<TeamCase> cases = {
      {"a leg without runner: not started although the others finished",
       3,
       0,
       {1, 2, 0},
       [](RelayEvent& e) {
         e.Finish(1, At(0, 30));
         e.Finish(2, At(0, 31));
       },
       TS::otsNotStart,
       "DNS",
       0,
       0,
       {"", "", ""},
       false,
       false,
       false},
      {"first leg not started",
       2,
       0,
       {1, 2},
       [](RelayEvent& e) { DidNotStart(e.Runner(1)); },
       TS::otsNotStart,
       "DNS",
       0,
       0,
       {"", ""},
       false,
       false,
       false},
      {"second leg not started after the first finished",
       2,
       0,
       {1, 2},
       [](RelayEvent& e) {
         // The team did start, so its result is DISQ and not DNS, and leg 1 keeps its 0:30:00.
         e.Finish(1, At(0, 30));
         DidNotStart(e.Runner(2));
       },
       TS::otsStart,
       "DISQ",
       1,
       0,
       {"0:30:00", ""},
       false,
       true,
       false},
      {"three legs with milliseconds carried",
       3,
       0,
       {1, 2, 3},
       [](RelayEvent& e) {
         // 600 and 500 ms make 1.1 s: after leg 2 the elapsed time is 1:01:00 plus the carried
         // second, with 100 ms left over. Leg 3 adds 0:29:00 and no milliseconds, giving 1:30:01.
         e.Finish(1, At(0, 30), 600);
         e.Finish(2, At(0, 31), 500);
         e.Finish(3, At(0, 29));
       },
       TS::otsStart,
       "1:30:01",
       3,
       100,
       {"0:30:00", "1:01:01", "1:30:01"},
       true,
       false,
       false},
      {"first leg out without a time",
       2,
       0,
       {1, 2},
       [](RelayEvent&) {},
       TS::otsStart,
       "",
       0,
       0,
       {"", ""},
       false,
       false,
       false},
      {"first leg disqualified after a valid finish",
       2,
       0,
       {1, 2},
       [](RelayEvent& e) {
         e.Finish(1, At(0, 30));
         // Lets the team record the valid finish first, so the row shows that the later DISQ takes
         // the elapsed time away again.
         e.teams.last()->CheckStatus();
         Compulsory(e.Runner(1), QStringLiteral("DISQ"));
       },
       TS::otsStart,
       "DISQ",
       0,
       0,
       {"", ""},
       false,
       true,
       false},
      {"open result on the second leg",
       2,
       0,
       {1, 2},
       [](RelayEvent& e) {
         e.Finish(1, At(0, 30));
         Compulsory(e.Runner(2), QStringLiteral("?"));
       },
       TS::otsStart,
       "?",
       1,
       0,
       {"0:30:00", ""},
       false,
       false,
       true},
      {"second leg out, seen at points 1 and 3 but not 2",
       2,
       3,
       {1, 2},
       [](RelayEvent& e) {
         // Leg 1 ends at 10:40. The last point passed, at 11:05, gives the running total 1:05:00
         // since 10:00, while the finished legs stay at 1.
         e.Finish(1, At(0, 40));
         e.Runner(2).setIntermediateTime(1, At(10, 50));
         e.Runner(2).setIntermediateTime(3, At(11, 5));
       },
       TS::otsStart,
       "1:05:00",
       1,
       0,
       {"0:40:00", ""},
       true,
       false,
       false},
  };
  for (const TeamCase& c : cases) {
    SCOPED_TRACE(c.name);
    RelayEvent event(c.legs, c.points);
    const auto team = event.AddTeam(1, c.members);
    c.arrange(event);
    team->CheckStatus();
    EXPECT_EQ(team->Status(), c.status);
    EXPECT_EQ(team->ResultToString(), c.result);
    EXPECT_EQ(team->FinishedMemberCount(), c.finishedLegs);
    EXPECT_EQ(team->RecordMilliSec(), c.recordMilliSec);
    EXPECT_EQ(ElapsedFinishes(*team), c.elapsedFinishes);
    EXPECT_EQ(team->RankingPlaceFlag(), c.rankingPlace);
    EXPECT_EQ(team->DisqualifyFlag(), c.disqualified);
    EXPECT_EQ(team->IndefiniteResultFlag(), c.indefinite);
    if (c.finishedLegs == 0) {
      EXPECT_EQ(team->QualifiedTime(), 0.0);
    }
  }
}

TEST(RelayTeamStatusTest, TheLatestPointIsTheLastOneInClassOrderWithATime) {
  RelayEvent event(2, 3);
  const auto team = event.AddTeam(1, {1, 2});
  event.Finish(1, At(0, 40));
  // Point 3 before point 1 in time: the class's order counts, not the time.
  event.Runner(2).setIntermediateTime(3, At(10, 45));
  event.Runner(2).setIntermediateTime(1, At(10, 55));
  team->CheckStatus();
  // The point's position in the class, counted from 1, not the number of points passed, which is
  // 2.
  EXPECT_EQ(team->LatestIntermediatePointCount(), 3);
  EXPECT_EQ(team->RecordTimeToString(), "0:45:00");
  EXPECT_EQ(team->ElapseInterTimeToString(2, 1), "0:55:00");
  // A point in range without a time gives an empty text; a point or leg out of range throws, as
  // below.
  EXPECT_EQ(team->ElapseInterTimeToString(2, 2), "");
  EXPECT_EQ(team->ElapseInterTimeToString(2, 3), "0:45:00");
  EXPECT_THROW(team->ElapseInterTime(2, 4), Platform::RuntimeError);
  EXPECT_THROW(team->ElapseFinishTime(3), Platform::RuntimeError);
}

TEST(RelayTeamStatusTest, MilliSecondsShowRoundedHalvesToEven) {
  // Halves go to the even digit: 950 ms is 9.5 tenths and becomes 10, which carries into the next
  // second; 50 ms is 0.5 and becomes 0; 150 ms is 1.5 and becomes 2. In hundredths 995 ms is 99.5
  // and becomes 100.
  const struct {
    int milliSec;
    const char* tenths;
    const char* hundredths;
  } cases[] = {{950, "0:30:01.0", "0:30:00.95"},
               {50, "0:30:00.0", "0:30:00.05"},
               {150, "0:30:00.2", "0:30:00.15"},
               {995, "0:30:01.0", "0:30:01.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.milliSec);
    RelayEvent event(1);
    const auto team = event.AddTeam(1, {1});
    event.Finish(1, At(0, 30), c.milliSec);
    EXPECT_EQ(team->RecordTimeToString(clsRelayTeamData::kTimePattern, 1), c.tenths);
    EXPECT_EQ(team->RecordTimeToString(clsRelayTeamData::kTimePattern, 2), c.hundredths);
    // With no decimals the milliseconds are dropped, not rounded, even for 995. Three decimals
    // give an empty text.
    EXPECT_EQ(team->ResultToString(0), "0:30:00");
    EXPECT_EQ(team->RecordTimeToString(clsRelayTeamData::kTimePattern, 3), "");
    // Without an argument ResultToString takes its number of decimals from here, at the time of
    // the call.
    event.relay.milliSecOrder = 1;
    EXPECT_EQ(team->ResultToString(), c.tenths);
  }
}

TEST(RelayTeamStatusTest, TotalsBelowADayAreWholeSecondsAndLongerOnesAreKept) {
  RelayEvent shortRelay(3);
  const auto team = shortRelay.AddTeam(1, {1, 2, 3});
  for (int runner = 1; runner <= 3; ++runner) shortRelay.Finish(runner, At(0, 0, 11));
  // The comparison is exact: adding three fractions of 11 seconds could miss 33 / 86400.0 in the
  // last bit, so the total has to be brought to the whole second.
  EXPECT_EQ(team->RecordTime(), 33 / 86400.0);

  RelayEvent longRelay(2);
  const auto longTeam = longRelay.AddTeam(1, {1, 2});
  longRelay.Finish(1, At(13, 0, 7));
  longRelay.Finish(2, At(13, 0, 4));
  // Above a day the total is the plain sum, and the hours run on past 24 in the text.
  EXPECT_EQ(longTeam->RecordTime(), At(13, 0, 7) + At(13, 0, 4));
  EXPECT_EQ(longTeam->ResultToString(), "26:00:11");
}

TEST(RelayTeamStatusTest, ATotalAtTheLimitWithMilliSecondsIsOverTheLimitYetPlaced) {
  RelayEvent event(1);
  event.relayClass->setLimitTime(At(0, 30));
  const auto team = event.AddTeam(1, {1});
  event.Finish(1, At(0, 30), 400);
  EXPECT_TRUE(team->TimeOverFlag());
  EXPECT_TRUE(team->RankingPlaceFlag());
  // The second argument decides whether a total over the limit is shown as DISQ or, as in the next
  // line, as its time.
  EXPECT_EQ(team->ResultToString(-1, true), "DISQ");
  EXPECT_EQ(team->ResultToString(), "0:30:00");
  event.Rank();
  EXPECT_EQ(team->Rank(), 1);
  // The rank itself is 1, but the text for a team over the limit is shown in its place.
  EXPECT_EQ(team->RankToString("NC", "OT", "PO", "DQ"), "OT");
  EXPECT_EQ(team->StatusToAlphabetString(), "time over");

  // Past the limit by a second: no place.
  event.Finish(1, At(0, 30, 1));
  EXPECT_FALSE(team->RankingPlaceFlag());
  event.Rank();
  EXPECT_EQ(team->RankToString("NC", "OT", "PO", "DQ"), "DQ");
}

// Two legs summed as day fractions often land a hair above the whole second
// they stand for; a total equal to the limit is not over it, whatever the split.
TEST(RelayTeamStatusTest, ATotalEqualToTheLimitIsPlacedHoweverItsLegsSplitIt) {
  RelayEvent event(2);
  event.relayClass->setLimitTime(At(1, 0));
  for (int firstLeg = 1; firstLeg <= 59; ++firstLeg) {
    // Runner numbers 2k and 2k + 1 end at 119, clear of the 200 and 201 used below. The two legs
    // add up to 60 minutes in 59 ways, such as 1 + 59 and 30 + 30.
    event.AddTeam(firstLeg, {2 * firstLeg, 2 * firstLeg + 1});
    event.Finish(2 * firstLeg, At(0, firstLeg));
    event.Finish(2 * firstLeg + 1, At(0, 60 - firstLeg));
  }
  const auto over = event.AddTeam(60, {200, 201});
  event.Finish(200, At(0, 5));
  event.Finish(201, At(0, 55, 1));
  event.CheckAndRank();
  for (const auto& team : event.teams) {
    if (team == over) continue;
    SCOPED_TRACE(team->TeamNumber());
    EXPECT_EQ(team->ResultToString(), "1:00:00");
    EXPECT_FALSE(team->TimeOverFlag());
    EXPECT_TRUE(team->RankingPlaceFlag());
    EXPECT_EQ(team->Rank(), 1);
  }
  EXPECT_FALSE(over->RankingPlaceFlag());
  EXPECT_EQ(over->Rank(), -2);
}

TEST(RelayTeamStatusTest, ARunnersCheckHandsOnToItsTeamOutsideTheLoad) {
  RelayEvent event(2);
  const auto team = event.AddTeam(1, {1, 2});
  team->CheckStatus();
  event.Finish(1, At(0, 30));
  EXPECT_EQ(team->FinishedMemberCount(), 1) << "leg 1 handed on to leg 2, leg 2 to the team";
  // Forgets the requests made so far, so the list below shows those of leg 2's finish alone.
  event.relay.snapshotsAsked.clear();
  event.Finish(2, At(0, 31));
  EXPECT_EQ(team->ResultToString(), "1:01:00");
  EXPECT_EQ(event.relay.snapshotsAsked, QStringList{"RELAY_TEAM_1"});
  EXPECT_TRUE(event.relay.refreshFlag);

  event.main.initializing = true;
  // With the new time the total would be 1:05:00; it stays because the change is not passed on
  // during the load.
  event.Finish(2, At(0, 35));
  EXPECT_EQ(team->ResultToString(), "1:01:00") << "the team waits for the end of the load";
  event.main.initializing = false;
}

TEST(RelayTeamStatusTest, TheTeamMovesOnlyInTheListsWhoseValuesChanged) {
  RelayEvent event(2, 1);
  clsRelayClassData& relayClass = *event.relayClass;
  const auto team = event.AddTeam(1, {1, 2});
  const auto notStarted = event.AddTeam(2, {3, 4});
  DidNotStart(event.Runner(3));
  event.CheckAndRank();
  EXPECT_EQ(relayClass.RelayEntryList().Count(), 2);
  // Both teams are entered, but the one that did not start is kept out of the result list and has
  // rank 0.
  EXPECT_EQ(relayClass.RelayResultList().Count(), 1);
  EXPECT_EQ(relayClass.RelayResultList().RelayTeamData(1), team.get());
  EXPECT_EQ(notStarted->Rank(), 0);
  EXPECT_EQ(team->Rank(), -2) << "started without a time: no place";

  event.Finish(1, At(0, 30));
  // A finish touches the elapsed list of its leg and the result list; the entry list goes by team
  // number and stays as it is.
  EXPECT_TRUE(relayClass.ElapseResultListRefreshedFlag(1));
  EXPECT_TRUE(relayClass.RelayResultListRefreshedFlag());
  EXPECT_FALSE(relayClass.RelayEntryListRefreshedFlag());
  EXPECT_EQ(relayClass.ElapseResultList(1).Count(), 1);
  event.Rank();
  EXPECT_EQ(team->ElapseFinishRankToString(1), "1");

  event.Runner(2).setIntermediateTime(1, At(10, 45));
  EXPECT_TRUE(relayClass.ElapseInterListRefreshedFlag(2));
  EXPECT_TRUE(relayClass.ElapseInterList(2, 1)->NeedRefreshRankFlag());
  // Off again since the ranking above, and a point on leg 2 does not turn it on.
  EXPECT_FALSE(relayClass.ElapseResultListRefreshedFlag(1));
  event.Rank();
  EXPECT_EQ(team->ElapseInterRank(2, 1), 1);
  EXPECT_EQ(team->Rank(), 1);

  // Nothing changed: no list is touched.
  team->CheckStatus();
  EXPECT_FALSE(relayClass.RelayResultListRefreshedFlag());
  EXPECT_FALSE(relayClass.ElapseResultListRefreshedFlag(1));
  EXPECT_FALSE(relayClass.ElapseInterListRefreshedFlag(2));

  // Leg 1 disqualified: the team leaves the lists of its elapsed times.
  Compulsory(event.Runner(1), QStringLiteral("DISQ"));
  // Leg 1's disqualification also removes the entry at leg 2's point, as elapsed times build on
  // the legs before. The team stays in the result list, without a place.
  EXPECT_EQ(relayClass.ElapseResultList(1).Count(), 0);
  EXPECT_EQ(relayClass.ElapseInterList(2, 1)->Count(), 0);
  EXPECT_EQ(team->ElapseFinishRank(1), 0);
  EXPECT_EQ(team->ElapseInterRank(2, 1), 0);
  EXPECT_EQ(team->Rank(), 0);
  EXPECT_EQ(relayClass.RelayResultList().Count(), 1);
}

TEST(RelayTeamStatusTest, MemoAndNotCompeteFollowTheAttributesInTheirOrder) {
  RelayEvent event(1);
  // The order of adding decides the order in the memo: not-compete fields, then memo fields, then
  // the free text. The elements below are set in a different order to show this.
  event.relay.notCompeteFields.Add("JUNIOR", "JUNIOR");
  event.relay.notCompeteFields.Add("GUEST", "GUEST");
  event.relay.memoFields.Add("LOCAL", "LOCAL");
  const auto team = event.AddTeam(1, {1});
  EXPECT_EQ(team->Memo(), "");
  EXPECT_FALSE(team->NotCompeteFlag());

  team->setMemoElement("local", true);
  team->setNotCompeteElement("GUEST", true);
  team->setNotCompeteElement("JUNIOR", true);
  team->setSimpleMemo("late entry");
  EXPECT_EQ(team->Memo(), "JUNIOR GUEST LOCAL late entry");
  EXPECT_TRUE(team->NotCompeteFlag());
  EXPECT_TRUE(team->MemoElement("LOCAL"));
  EXPECT_FALSE(team->MemoElement("OTHER"));

  team->setSimpleMemo("");
  EXPECT_EQ(team->Memo(), "JUNIOR GUEST LOCAL");
  // Clears the elements and with them the flag they gave; the simple flag set next works on its
  // own.
  team->ClearElement();
  EXPECT_EQ(team->Memo(), "");
  EXPECT_FALSE(team->NotCompeteFlag());
  team->setSimpleNotCompeteFlag(true);
  EXPECT_TRUE(team->NotCompeteFlag());

  // A finished team that does not compete stands at its time without a place.
  event.Finish(1, At(0, 40));
  event.Rank();
  EXPECT_EQ(team->Rank(), -1);
  EXPECT_EQ(team->RankToString("NC"), "NC");
  EXPECT_EQ(team->StatusToAlphabetString(), "not compete");
}

TEST(RelayTeamStatusTest, NamesNumbersAndStartTimesAsShown) {
  RelayEvent event(1);
  const auto team = event.AddTeam(7, {1});
  team->setTeamName1("Forest");
  team->setTeamName2("FOREST");
  team->setClubName1("OK Skog");
  team->setClubName2("SKOG");
  EXPECT_EQ(team->ObjectId(), "RELAY_TEAM_7");
  EXPECT_EQ(team->TeamNumberToString(), "[07]");
  EXPECT_EQ(team->RelayClassName(), "H21");
  EXPECT_EQ(team->TeamName(), "Forest");
  event.relay.teamNameDefault = 2;
  event.relay.clubNameDefault = 2;
  EXPECT_EQ(team->TeamName(), "FOREST");
  EXPECT_EQ(team->ClubName(), "SKOG");
  EXPECT_EQ(team->StartTimeToString(), "10:00:00");
  EXPECT_EQ(team->StartTimeToString(clsRelayTeamData::kTimePattern, 2), "10:00:00.00");
  team->setStartTime(kNoTime);
  EXPECT_EQ(team->StartTimeToString(), "");
  // Reading a leg that does not exist gives null, while setting leg 0 throws.
  EXPECT_EQ(team->Member(0), nullptr);
  EXPECT_EQ(team->Member(2), nullptr);
  EXPECT_THROW(team->setMember(0, nullptr), Platform::RuntimeError);
}

TEST(RelayTeamStatusTest, ALaterLegWithAStartOfItsOwnMarksARestart) {
  RelayEvent event(2);
  const auto team = event.AddTeam(1, {1, 2});
  // Ranking clears the list's flag, so finding it set at the end shows that the restart marked it.
  event.CheckAndRank();
  EXPECT_FALSE(team->RestartFlag());
  event.Runner(2).setStartListStartTime(At(11, 0));
  event.Runner(2).CheckStatus(false);
  EXPECT_TRUE(team->RestartFlag());
  EXPECT_TRUE(event.relayClass->RelayResultListRefreshedFlag());
}

}  // namespace
}  // namespace OrvikClient2::Testing
