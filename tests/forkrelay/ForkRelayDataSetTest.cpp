/*
 * Feeds class and team lines, competitors and finish times to clsForkRelayData and checks the
 * signals and data events that come out. SetUp prepares one class and one team; a test may add
 * lines before Load, then records finishes and calls Refresh with the competitors that changed.
 * Signal names go into a log, and the event list is captured as text while Refreshed is being
 * emitted. The tests also cover renewed settings, changed personal items, a bad class line and a
 * team whose computation throws.
 */
#include <gtest/gtest.h>

#include "forkrelay/data/clsForkRelayResultList.h"
#include "tests/forkrelay/ForkRelayTestSupport.h"
#include "tests/support/SignalLog.h"

namespace OrvikForkRelay2::ForkRelayTest {
namespace {

QStringList Describe(const QList<clsForkRelayDataEvntItm>& events) {
  // One line per event: type, object, the value before in brackets, stage. "3 FORK_RELAY_TEAM_1
  // [0] 1" is type 3 for team 1, with 0 before and stage 1.
  QStringList lines;
  for (const auto& item : events)
    lines.append(QStringLiteral("%1 %2 [%3] %4")
                     .arg(item.EventType)
                     .arg(item.ObjectID, item.BeforeValue)
                     .arg(item.StageIndex));
  return lines;
}

// Class T: three stages of 2 members; team 1 is run by 11 to 16.
class ForkRelayDataSetTest : public ForkRelayDataFixture {
 protected:
  void SetUp() override {
    ForkRelayDataFixture::SetUp();
    // Runners 17 to 20 belong to no team here; the tests use them for a finish outside the teams
    // and for a second team.
    AddRunners(11, 20);
    classLines = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,MEMBERCOUNT2,MEMBERCOUNT3,START"),
                  QStringLiteral("T,3,2,2,2,10:00")};
    teamLines = {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,MEMBER2,MEMBER3"),
                 QStringLiteral("1,T,11 12,13 14,15 16")};
    TestSupport::LogSignals(data, log,
                            {{&clsForkRelayData::Refreshed, "Refreshed"},
                             {&clsForkRelayData::Initialized, "Initialized"},
                             {&clsForkRelayData::ExpressionDefaultChanged, "ExpressionDefaultChanged"}});
    QObject::connect(&data, &clsForkRelayData::Refreshed,
                     [this] { seenEvents = Describe(data.DataEventList()); });
  }
  QStringList log;
  // Replaced at each Refreshed, so it describes the latest refresh alone.
  QStringList seenEvents;
};

TEST_F(ForkRelayDataSetTest, FirstRefreshAfterTheLoadInitialisesWithEmptyLists) {
  Load();
  EXPECT_EQ(log, QStringList({QStringLiteral("Initialized"), QStringLiteral("Refreshed")}));
  EXPECT_TRUE(seenEvents.isEmpty());
  EXPECT_TRUE(data.DataEventHistory().isEmpty());
  EXPECT_EQ(Team(1).Status(), 1);
}

TEST_F(ForkRelayDataSetTest, AFinishOutsideAnyTeamStillGivesARunnerEvent) {
  Load();
  Finish(20, Clock(10, 30));
  Refresh({20});
  EXPECT_EQ(seenEvents, QStringList({QStringLiteral("0 RUNNER_20 [] 0")}));
  EXPECT_EQ(Describe(data.DataEventHistory()), seenEvents);
}

TEST_F(ForkRelayDataSetTest, TwoChangesInOneTeamAreComparedWithTheFirstSnapshot) {
  Load();
  Finish(11, Clock(10, 30));
  Finish(12, Clock(10, 35));
  Refresh({11, 12});
  // Runner events come first, then one event of each type for the team although two members
  // changed: the state before the refresh is compared with the state after both finishes.
  EXPECT_EQ(seenEvents, QStringList({QStringLiteral("0 RUNNER_11 [] 0"), QStringLiteral("0 RUNNER_12 [] 0"),
                                     QStringLiteral("1 FORK_RELAY_TEAM_1 [] 0"),
                                     QStringLiteral("2 FORK_RELAY_TEAM_1 [] 0"),
                                     QStringLiteral("3 FORK_RELAY_TEAM_1 [0] 1")}));
}

TEST_F(ForkRelayDataSetTest, OneStageToThreeGivesOneStageEventAndTheLastStageEvent) {
  Load();
  Finish(11, Clock(10, 30));
  Finish(12, Clock(10, 35));
  Refresh({11, 12});
  // Runners 13 to 16 finish at 11:13 to 11:16, which completes stages 2 and 3 in one refresh.
  for (int n = 13; n <= 16; ++n) Finish(n, Clock(11, n));
  Refresh({13, 14, 15, 16});
  // From one completed stage to three: the event holds 1 as the value before and 3 as the stage,
  // and stage 2 gets no event of its own.
  EXPECT_TRUE(seenEvents.contains(QStringLiteral("3 FORK_RELAY_TEAM_1 [1] 3")));
  EXPECT_TRUE(seenEvents.contains(QStringLiteral("4 FORK_RELAY_TEAM_1 [] 0")));
  EXPECT_EQ(seenEvents.filter(QStringLiteral("3 FORK")).size(), 1);
  // The value before is the time left by the first refresh: start at 10:00, the later member in at
  // 10:35, so 0:35:00.
  EXPECT_EQ(seenEvents.filter(QStringLiteral("1 FORK")),
            QStringList({QStringLiteral("1 FORK_RELAY_TEAM_1 [0:35:00] 0")}));
}

TEST_F(ForkRelayDataSetTest, DisqualificationGivesItsEvent) {
  Load();
  Finish(11, Clock(10, 30), 0, true);
  Refresh({11});
  EXPECT_TRUE(seenEvents.contains(QStringLiteral("5 FORK_RELAY_TEAM_1 [] 0")));
}

TEST_F(ForkRelayDataSetTest, MilliSecondOrderRanksAgainAndRefreshesTheDisqualificationTextAloneDoesNot) {
  Load();
  // The load has already signalled; clearing the log leaves just what the renewed settings cause.
  log.clear();
  disqualifyText = QStringLiteral("MP");
  data.OnEventSettingsRenewed();
  EXPECT_TRUE(log.isEmpty());
  // The new text is taken over even though nothing is signalled.
  EXPECT_EQ(data.DisqualifyExpression(), QStringLiteral("MP"));
  milliSecOrder = 2;
  data.OnEventSettingsRenewed();
  EXPECT_EQ(log, QStringList({QStringLiteral("Refreshed")}));
  EXPECT_EQ(data.MilliSecOrder(), 2);
}

TEST_F(ForkRelayDataSetTest, NameDefaultItemsRedrawOtherItemsDoNothing) {
  Load();
  log.clear();
  data.OnPersonalItemChanged(QStringLiteral("SOMETHING_ELSE"));
  EXPECT_TRUE(log.isEmpty());
  personal.insert(QStringLiteral("RELAY_TEAM_NAME_DEFAULT"), QStringLiteral("2"));
  data.OnPersonalItemChanged(QStringLiteral("RELAY_TEAM_NAME_DEFAULT"));
  EXPECT_EQ(log, QStringList({QStringLiteral("ExpressionDefaultChanged")}));
  EXPECT_EQ(data.TeamNameDefault(), 2);
}

TEST_F(ForkRelayDataSetTest, ClassFileErrorLeavesNoTeamsAndShowsTheErrors) {
  // Differs from class T in case alone. One class remains, no team is built and the errors are
  // shown once.
  classLines.append(QStringLiteral("t,1,1,,,10:00"));
  Load();
  EXPECT_EQ(data.ForkRelayClassCount(), 1);
  EXPECT_EQ(data.ForkRelayTeamCount(), 0);
  EXPECT_EQ(shownErrors.size(), 1);
}

// A team whose computation fails leaves the lists, is named in the error
// list, and the other teams, the ranks and Refreshed go on; it comes back
// with the next computation that succeeds.
TEST_F(ForkRelayDataSetTest, AFailingTeamDoesNotStopTheRefresh) {
  // The fixture's runners end at 20, and team 2 needs runners up to 22.
  AddRunners(21, 22);
  teamLines.append(QStringLiteral("2,T,17 18,19 20,21 22"));
  Load();
  Finish(11, Clock(10, 30));
  Finish(17, Clock(10, 31));
  throwingRunner = QStringLiteral("RUNNER_18");
  // The failing team's runner is named first, so team 1's result shows that the work went on after
  // the throw.
  EXPECT_NO_THROW(Refresh({17, 11}));
  EXPECT_EQ(log.last(), QStringLiteral("Refreshed"));
  // This reference is read again after the next refresh, so the class has to keep the same list
  // object.
  const clsForkRelayResultList& results = Team(1).ForkRelayClassData()->ForkRelayResultList();
  ASSERT_EQ(results.Count(), 1);
  EXPECT_EQ(results.ForkRelayTeamData(1)->TeamNumber(), 1);
  EXPECT_EQ(results.ForkRelayTeamData(1)->Rank(), 1);
  EXPECT_TRUE(data.ErrorList().last().endsWith(QStringLiteral("FORK_RELAY_TEAM_2")));
  EXPECT_EQ(Team(2).ResultToString(), QString());

  throwingRunner.clear();
  // Team 2 is computed again with runner 18 no longer throwing, and joins team 1 in the list.
  Refresh({17});
  EXPECT_EQ(results.Count(), 2);
}

}  // namespace
}  // namespace OrvikForkRelay2::ForkRelayTest
