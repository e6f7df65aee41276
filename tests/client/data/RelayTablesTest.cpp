/*
 * Loads relay class and team files, good and faulty, and checks the resulting tables, links and
 * error messages. The tests set the lines through the harness, from a fixture folder or written
 * out in the test, and then load them together with the event fixture's main tables, so the same
 * runners are on hand each time. Helpers turn tables and leg chains into string lists, which makes
 * one comparison cover content, order and length. A line number in an error message counts from
 * the line after the header.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RelayDataTestSupport.h"
#include "client/entities/clsInterPointData.h"

namespace OrvikClient2::Testing {
namespace {

// Gives the numbers in table order, so a comparison also fixes the order of the teams.
QStringList TeamNumbers(const clsRelayData& relay) {
  QStringList numbers;
  for (const auto& team : *relay.RelayTeamDataTable())
    numbers << QString::number(team->TeamNumber());
  return numbers;
}

QStringList ClassNames(const clsRelayData& relay) {
  QStringList names;
  for (const auto& relayClass : *relay.RelayClassDataTable()) names << relayClass->RelayClassName();
  return names;
}

// A null runner becomes "-", which marks the open ends of a leg chain.
QString StartNumberOf(const clsRunnerData* runner) {
  return runner ? runner->StartNumberToString() : QStringLiteral("-");
}

// Leg runners with their neighbours: "before<leg>after" per leg.
QStringList Legs(const clsRelayTeamData& team) {
  QStringList legs;
  // Goes by the class's leg count and not by the runners present: an empty leg adds "none" and
  // keeps its place, so leg 3 is found at index 2 even if leg 2 is empty.
  for (int leg = 1; leg <= team.MemberCount(); ++leg) {
    const clsRunnerData* runner = team.Member(leg);
    legs << (runner ? StartNumberOf(runner->BeforeRunnerData()) + "<" + StartNumberOf(runner) +
                          ">" + StartNumberOf(runner->AfterRunnerData())
                    : QStringLiteral("none"));
  }
  return legs;
}

TEST(RelayTablesTest, TheEventsRelayFilesLoadWithTheirOneError) {
  ScopedEnglishTexts texts;
  RelayDataHarness harness;
  harness.SetRelayFolder(RelayDataHarness::Fixture("event"));
  harness.Load(RelayDataHarness::Fixture("event"));
  const clsRelayData& relay = harness.relay;

  // Team 3 lacks its third runner. The error is listed and the flag is set, but the team stays in
  // the table with the legs it has.
  EXPECT_EQ(relay.InitDataErrorList(), QStringList{"No runner for leg 3 ( RelayTeam.dat: 3 )"});
  EXPECT_TRUE(relay.ErrorExistsFlag());
  // The window opens once with the whole list, not once for each error.
  ASSERT_EQ(harness.main.errorWindow.shown.size(), 1);
  EXPECT_EQ(harness.main.errorWindow.shown[0], relay.InitDataErrorList());

  EXPECT_EQ(ClassNames(relay), (QStringList{"H21", "D21"}));
  // The id is written with a small h on purpose: the lookup ignores letter case.
  const clsRelayClassData& h21 = *relay.RelayClassData("RELAY_CLASS_h21");
  EXPECT_EQ(h21.RelayClassIndex(), 1);
  EXPECT_EQ(h21.MemberCount(), 3);
  EXPECT_EQ(h21.StartTimeToString(), "10:00:00");
  EXPECT_EQ(h21.LimitTimeToString(), "4:00:00");
  EXPECT_EQ(h21.RestartTimeToString(2), "11:30:00");
  EXPECT_EQ(h21.ChangeOverLimitTimeToString(2), "11:15:00");
  EXPECT_EQ(h21.RestartTimeToString(3), "12:30:00");
  ASSERT_EQ(h21.IntermediatePointTable().Count(), 2);
  EXPECT_EQ(h21.IntermediatePointData(1)->PointName(), "Radio1");
  // A column without a meaning of its own is kept as an option under its header name.
  EXPECT_EQ(h21.OptionValueTable().Item("Sponsor"), "Acme, Inc.");
  const clsRelayClassData& d21 = *relay.RelayClassData("RELAY_CLASS_D21");
  EXPECT_EQ(d21.MemberCount(), 2);
  // No limit reads as kNoTime, whereas a leg without a restart is compared with 0.0 in the tests.
  EXPECT_EQ(d21.LimitTime(), kNoTime);
  EXPECT_EQ(d21.IntermediatePointTable().Count(), 0);

  EXPECT_EQ(TeamNumbers(relay), (QStringList{"1", "2", "3", "4"}));
  const clsRelayTeamData& forest = *relay.RelayTeamData("RELAY_TEAM_1");
  EXPECT_EQ(forest.TeamName(), "Forest A");
  EXPECT_EQ(forest.Memo(), "first team");
  EXPECT_FALSE(forest.NotCompeteFlag());
  EXPECT_EQ(forest.OptionValueTable().Item("Shirt"), "Red");
  EXPECT_EQ(Legs(forest), (QStringList{"-<101>102", "101<102>103", "102<103>-"}));
  EXPECT_EQ(forest.Member(1)->StartListStartTimeToString(), "10:00:00") << "the class's start";
  EXPECT_EQ(forest.StartTimeToString(), "10:00:00");
  EXPECT_EQ(forest.Member(2)->RelayOrder(), 2);
  // Compares addresses: the runner must point back to the very team object in the table, not to an
  // equal one.
  EXPECT_EQ(forest.Member(2)->RelayTeamData(), &forest);

  const clsRelayTeamData& junior = *relay.RelayTeamData("RELAY_TEAM_2");
  EXPECT_EQ(junior.RelayClassName(), "H21") << "found whatever the letter case";
  EXPECT_TRUE(junior.NotCompeteElement("junior"));
  EXPECT_TRUE(junior.NotCompeteFlag());
  // The set attribute's name serves as the memo.
  EXPECT_EQ(junior.Memo(), "JUNIOR");
  EXPECT_TRUE(junior.RestartFlag()) << "leg 2 has a start of its own";

  const clsRelayTeamData& north = *relay.RelayTeamData("RELAY_TEAM_3");
  // The chain ends at leg 2: runner 302 has no follower, because leg 3 is empty.
  EXPECT_EQ(Legs(north), (QStringList{"-<301>302", "301<302>-", "none"}));
  EXPECT_EQ(north.Status(), OrvikTeamStatus::otsNotStart);
  // Runner 301 keeps a start of its own, five minutes after the class's 10:00:00, which causes the
  // second warning below.
  EXPECT_EQ(north.StartTimeToString(), "10:05:00");

  const clsRelayTeamData& ladies = *relay.RelayTeamData("RELAY_TEAM_4");
  EXPECT_TRUE(ladies.SimpleNotCompeteFlag());
  EXPECT_EQ(ladies.Memo(), "note, with comma") << "a tab line keeps its commas";
  EXPECT_EQ(ladies.OptionValueTable().Item("Shirt"), "Green");
  EXPECT_EQ(Legs(ladies), (QStringList{"-<401>402", "401<402>-"}));
  EXPECT_EQ(ladies.Member(1)->StartListStartTimeToString(), "10:30:00");

  EXPECT_EQ(relay.RelayTeamDataNotCompeteFieldTable().Count(), 1);
  EXPECT_EQ(relay.RelayTeamDataNotCompeteFieldTable().Item(1), "JUNIOR");
  EXPECT_EQ(relay.RelayTeamDataMemoFieldTable().Count(), 0);

  // Leg 2 with a start of its own, and a first leg off the class's start.
  QStringList warnings;
  // Source id, text and type are joined, so that a single comparison also covers the order and the
  // number of warnings.
  for (const auto& warning : harness.main.warnings.items)
    warnings << warning.SourceId + " " + warning.Expression + " " +
                    QString::number(warning.WarningType);
  // Runner 202 is warned about for having a start on leg 2 at all, 301 for a first leg that
  // differs from the class. The source id is made from the runner's id, unlike that of a record's
  // warning, which is the record's key.
  EXPECT_EQ(warnings,
            (QStringList{"DIFFERENT_RELAY_START_TIME_RUNNER_202 The start time differs from the "
                         "relay start: (202) Erik 2",
                         "DIFFERENT_RELAY_START_TIME_RUNNER_301 The start time differs from the "
                         "relay start: (301) Gustav 2"}));

  const auto* skog = relay.ClubMemberDataObject().ClubMemberList("OK Skog");
  ASSERT_NE(skog, nullptr);
  EXPECT_EQ(skog->size(), 6);
  EXPECT_EQ(skog->first().RunnerName1, "Anders");
  EXPECT_EQ(relay.ClubMemberDataObject().ClubMemberList("Nord OK")->size(), 4);
}

TEST(RelayTablesTest, JapaneseHeadersInUnicodeFilesNameTheSameFields) {
  ScopedEnglishTexts texts;
  RelayDataHarness harness;
  harness.SetRelayFolder(RelayDataHarness::Fixture("japanese"));
  // Only the relay files come from the other folder; the runners are those of the event fixture,
  // which is why the start numbers below match the first test.
  harness.Load(RelayDataHarness::Fixture("event"));
  const clsRelayData& relay = harness.relay;
  EXPECT_TRUE(relay.InitDataErrorList().isEmpty())
      << relay.InitDataErrorList().join('\n').toStdString();
  const clsRelayClassData& h21 = *relay.RelayClassData("RELAY_CLASS_H21");
  EXPECT_EQ(h21.MemberCount(), 3);
  EXPECT_EQ(h21.LimitTimeToString(), "1:30:00");
  EXPECT_EQ(h21.RestartTimeToString(2), "11:40:00");
  EXPECT_EQ(h21.ChangeOverLimitTimeToString(2), "11:20:00");
  ASSERT_EQ(h21.IntermediatePointTable().Count(), 1);
  EXPECT_EQ(h21.IntermediatePointData(1)->PointName(), "Radio2");

  // There is no team 3 in these files, and so no error about its third leg.
  EXPECT_EQ(TeamNumbers(relay), (QStringList{"1", "2", "4"}));
  const clsRelayTeamData& first = *relay.RelayTeamData("RELAY_TEAM_1");
  EXPECT_EQ(first.TeamName(), QStringLiteral("森A"));
  EXPECT_EQ(first.ClubName(), "OK Skog");
  // The first word is the memo attribute listed in the memo field table below; further text
  // follows it after a space.
  EXPECT_EQ(first.Memo(), QStringLiteral("地元 一番"));
  EXPECT_EQ(Legs(first), (QStringList{"-<101>102", "101<102>103", "102<103>-"}));
  EXPECT_TRUE(relay.RelayTeamData("RELAY_TEAM_2")->SimpleNotCompeteFlag());
  EXPECT_TRUE(relay.RelayTeamData("RELAY_TEAM_4")->NotCompeteElement(QStringLiteral("ジュニア")));
  EXPECT_EQ(relay.RelayTeamDataNotCompeteFieldTable().Item(1), QStringLiteral("ジュニア"));
  EXPECT_EQ(relay.RelayTeamDataMemoFieldTable().Item(1), QStringLiteral("地元"));
}

// One pair of files and everything the load should leave behind. The first non-empty line of a
// file is its header, and empty lists stand for empty files.
struct TableCase {
  const char* name;
  QStringList classLines;
  QStringList teamLines;
  // The complete list in the order of reporting; a missing, extra or moved message fails the case.
  QStringList errors;
  QStringList classes;
  QStringList teams;
  // Further checks on the loaded data, or nullptr if the lists say enough.
  std::function<void(const RelayDataHarness&)> check;
};

// Tabs separate the fields here, commas in most of the team lines; both forms are read.
const QString kClassHeader = QStringLiteral("Class\tMembers\tStart");

TEST(RelayTablesTest, ProblemsOfTheFilesGiveTheirErrorsAndLeaveTheRestRead) {
  ScopedEnglishTexts texts;
  // The runners come from the event fixture, so 101 exists and 999 does not. An error in the class
  // file keeps the team file from being read: in the case with leg counts 0, empty and 101, class
  // W21 is good and stays, yet its team 2 is missing from the expected teams.
  const QList<TableCase> cases = {
      {"empty files", {}, {}, {}, {}, {}, nullptr},
      {"no classes for the teams",
       {},
       {"Class,Team Number,ID1", "H21,1,101", ",2,102"},
       {"No such class: H21 ( RelayTeam.dat: 1 )",
        "The team has no relay class ( RelayTeam.dat: 1 )",
        "The team has no relay class ( RelayTeam.dat: 2 )"},
       {},
       {},
       nullptr},
      {"a header alone reads nothing; with an empty line after it the attributes count",
       {"Class,Members"},
       {"", "Class,Team Number,NotCompete Guest,Memo Local", ""},
       {},
       {},
       {},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         // The empty line ahead of the header is passed over. "NotCompete Guest" becomes an
         // attribute although no team follows.
         EXPECT_EQ(relay.RelayTeamDataNotCompeteFieldTable().Count(), 1);
         EXPECT_EQ(relay.RelayTeamDataMemoFieldTable().Count(), 0)
             << "memo attributes have Japanese prefixes only";
       }},
      {"an empty start time is wrong, the class stays",
       {kClassHeader, "H21\t1\t"},
       {},
       {"Wrong start time:  ( RelayClass.dat: 1 )"},
       {"H21"},
       {},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         // The class is kept without a start. The empty value still has its place in the message,
         // hence the two spaces there.
         EXPECT_EQ(relay.RelayClassData("RELAY_CLASS_H21")->StartTime(), kNoTime);
       }},
      {"limits in minutes; 0 is none",
       {"Class\tMembers\tStart\tLimitTime", "H21\t1\t10:00\t90", "D21\t1\t10:00\t0"},
       {},
       {},
       {"H21", "D21"},
       {},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         // 90 minutes are 1:30:00. A value of 0 means that there is no limit, not one that has
         // already run out.
         EXPECT_EQ(relay.RelayClassData("RELAY_CLASS_H21")->LimitTime(), At(1, 30));
         EXPECT_EQ(relay.RelayClassData("RELAY_CLASS_D21")->LimitTime(), kNoTime);
       }},
      {"a second point without a first; leg 1 has no restart",
       {"Class\tMembers\tStart\tPoint2\tRestart1\tRestart2\tPoint4000\tPoint3",
        "H21\t2\t10:00\tRadio2\t11:00\t11:30\tRadio1\tNowhere"},
       {},
       {"No such intermediate point: Radio1 ( RelayClass.dat: 1 )",
        "No such intermediate point: Nowhere ( RelayClass.dat: 1 )",
        "No intermediate point at position 1 ( RelayClass.dat: 1 )"},
       {"H21"},
       {},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         const clsRelayClassData& h21 = *relay.RelayClassData("RELAY_CLASS_H21");
         // Radio1 is a point the event fixture knows, so its error comes from the position 4000,
         // while Nowhere fails by its name. Position 1 has no column and is reported as a gap, and
         // Radio2 from position 2 moves up to index 1.
         ASSERT_EQ(h21.IntermediatePointTable().Count(), 1);
         EXPECT_EQ(h21.IntermediatePointData(1)->PointName(), "Radio2");
         // The Restart1 column gives no error, but its 11:00 is not kept.
         EXPECT_EQ(h21.RestartTime(1), 0.0);
         EXPECT_EQ(h21.RestartTime(2), At(11, 30));
       }},
      {"restart and change-over columns must name a leg a class can have",
       {"Class\tMembers\tStart\tRestart2\tRestart101\tChangeOverLimit100\tChangeOverClose4000"
        "\tRestart-1\tRestart99999999999",
        "H21\t2\t10:00\t11:30\t11:40\t11:50\t12:00\t12:10\t12:20"},
       {},
       {"A restart or change-over column must name a leg up to 100: Restart101 ( RelayClass.dat )",
        "A restart or change-over column must name a leg up to 100: ChangeOverClose4000 ( "
        "RelayClass.dat )",
        "A restart or change-over column must name a leg up to 100: Restart-1 ( RelayClass.dat )",
        "A restart or change-over column must name a leg up to 100: Restart99999999999 ( "
        "RelayClass.dat )"},
       {"H21"},
       {},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         const clsRelayClassData& h21 = *relay.RelayClassData("RELAY_CLASS_H21");
         // The bad columns are header errors, so their messages carry no line number, and the good
         // Restart2 column is still read. The refused numbers lie just above the range (101), far
         // above it (4000), below it (-1) and beyond a 32-bit integer (99999999999).
         EXPECT_EQ(h21.RestartTime(2), At(11, 30));
         // ChangeOverLimit100 is an allowed name, as 100 is the highest leg a class can have. H21
         // has only two legs, so the value is dropped without an error.
         EXPECT_EQ(h21.ChangeOverLimitTime(2), 0.0);
       }},
      {"a class without legs is left out",
       {kClassHeader, "H21\t0\t10:00", "D21\t\t10:00", "M21\t101\t10:00", "W21\t1\t10:00"},
       {"Class,Team Number,ID1", "H21,1,101", "W21,2,102"},
       {"A relay class needs a leg count from 1 to 100: 0 ( RelayClass.dat: 1 )",
        "A relay class needs a leg count from 1 to 100: ( RelayClass.dat: 2 )",
        "A relay class needs a leg count from 1 to 100: 101 ( RelayClass.dat: 3 )"},
       {"W21"},
       {},
       nullptr},
      {"the same class twice",
       {kClassHeader, "H21\t1\t10:00", "h21\t2\t10:00"},
       {},
       {"The class is listed twice: h21 ( RelayClass.dat: 2 )"},
       {"H21"},
       {},
       nullptr},
      {"errors in the class file leave the teams unread",
       {kClassHeader, "H21\t1\tsoon"},
       {"Class,Team Number,ID1", "H21,1,101"},
       {"Wrong start time: soon ( RelayClass.dat: 1 )"},
       {"H21"},
       {},
       nullptr},
      {"a missing last runner",
       {kClassHeader, "H21\t4\t10:00"},
       {"Class,Team Number,ID1,ID2,ID3", "H21,1,101,102,103"},
       {"No runner for leg 4 ( RelayTeam.dat: 1 )"},
       {"H21"},
       {"1"},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         // The class has four legs and the file only three member columns. The fourth leg stays
         // empty, and runner 103 has no follower.
         EXPECT_EQ(Legs(*relay.RelayTeamData("RELAY_TEAM_1")),
                   (QStringList{"-<101>102", "101<102>103", "102<103>-", "none"}));
       }},
      {"a team number twice: the second team and its runners stay out",
       {kClassHeader, "H21\t1\t10:00"},
       {"Class,Team Number,ID1", "H21,7,101", "H21,7,102"},
       {"The team number is used twice: 007 ( RelayTeam.dat: 2 )"},
       {"H21"},
       {"7"},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         // The first line with number 7 wins. The message writes the number with three digits,
         // 007.
         EXPECT_EQ(relay.RelayTeamData("RELAY_TEAM_7")->Member(1)->StartNumber(), 101);
         // The refused team must not have claimed its runner, or 102 could not run for another
         // team.
         EXPECT_EQ(h.main.main.RunnerData("RUNNER_102")->RelayTeamData(), nullptr);
       }},
      {"unknown start numbers and a team without number column",
       {kClassHeader, "H21\t1\t10:00"},
       {"Class,ID1", "H21,999", "H21,101"},
       {"No runner with the start number: 999 ( RelayTeam.dat: 1 )",
        "Missing or wrong team number ( RelayTeam.dat: 1 )",
        "Missing or wrong team number ( RelayTeam.dat: 2 )"},
       {"H21"},
       {},
       nullptr},
      {"member columns must name a leg",
       {kClassHeader, "H21\t2\t10:00"},
       {"Class,Team Number,ID,Number0,ID1,ID2,ID101", "H21,1,201,202,101,102,103"},
       {"A member column must name a leg from 1 to 100: ID ( RelayTeam.dat )",
        "A member column must name a leg from 1 to 100: Number0 ( RelayTeam.dat )",
        "A member column must name a leg from 1 to 100: ID101 ( RelayTeam.dat )"},
       {"H21"},
       {"1"},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         // The three bad columns are left out together with their values 201, 202 and 103, while
         // ID1 and ID2 fill the two legs as usual.
         EXPECT_EQ(Legs(*relay.RelayTeamData("RELAY_TEAM_1")),
                   (QStringList{"-<101>102", "101<102>-"}));
       }},
      {"a runner on two legs or in two teams runs only the first",
       {kClassHeader, "H21\t2\t10:00"},
       {"Class,Team Number,ID1,ID2", "H21,1,101,101", "H21,2,102,101"},
       {"The runner already runs a leg of a relay team: 101 ( RelayTeam.dat: 1 )",
        "No runner for leg 2 ( RelayTeam.dat: 1 )",
        "The runner already runs a leg of a relay team: 101 ( RelayTeam.dat: 2 )",
        "No runner for leg 2 ( RelayTeam.dat: 2 )"},
       {"H21"},
       {"1", "2"},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         // Runners are claimed in file order. Team 1 takes 101 for leg 1, so its own leg 2 is
         // refused, and so is leg 2 of team 2. Each refusal also leaves a leg empty, which gives
         // the second message of each pair.
         EXPECT_EQ(Legs(*relay.RelayTeamData("RELAY_TEAM_1")), (QStringList{"-<101>-", "none"}));
         // Runner 101 must not be linked to itself as its own follower.
         EXPECT_EQ(relay.RelayTeamData("RELAY_TEAM_1")->Member(1)->AfterRunnerData(), nullptr);
       }},
      {"an other column twice ends the file",
       {"Class\tMembers\tShirt\tshirt", "H21\t1\tRed\tBlue"},
       {},
       {"A column name is used twice in the header ( RelayClass.dat )"},
       {},
       {},
       nullptr},
      {"an attribute twice ends the file",
       {kClassHeader, "H21\t1\t10:00"},
       {"Class,Team Number,NotCompete Guest,Not Compete guest", "H21,1,1,1"},
       {"A column name is used twice in the header ( RelayTeam.dat )"},
       {"H21"},
       {},
       [](const RelayDataHarness& h) {
         const clsRelayData& relay = h.relay;
         // "NotCompete Guest" and "Not Compete guest" name the same attribute, since the space in
         // the prefix and the letter case make no difference. The whole file is dropped, so not
         // even the first of the two is kept; the class file is unaffected.
         EXPECT_EQ(relay.RelayTeamDataNotCompeteFieldTable().Count(), 0);
       }},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case, because errors, runner links and warnings would otherwise carry
    // over.
    RelayDataHarness harness;
    harness.SetRelayLines(c.classLines, c.teamLines);
    harness.Load(RelayDataHarness::Fixture("event"));
    EXPECT_EQ(harness.relay.InitDataErrorList(), c.errors)
        << harness.relay.InitDataErrorList().join('\n').toStdString();
    // No error means no window; any number of errors means one.
    EXPECT_EQ(harness.main.errorWindow.shown.size(), c.errors.isEmpty() ? 0 : 1);
    EXPECT_EQ(ClassNames(harness.relay), c.classes);
    EXPECT_EQ(TeamNumbers(harness.relay), c.teams);
    if (c.check) c.check(harness);
  }
}

TEST(RelayTablesTest, AHeaderWiderThanTheColumnLimitIsRefused) {
  ScopedEnglishTexts texts;
  QStringList header{"Class", "Members"};
  // Together with Class and Members this makes 101 columns.
  for (int k = 0; k < 99; ++k) header << QStringLiteral("Extra%1").arg(k);
  RelayDataHarness harness;
  harness.SetRelayLines({header.join('\t'), "H21\t1"}, {});
  harness.Load(RelayDataHarness::Fixture("event"));
  EXPECT_EQ(harness.relay.InitDataErrorList(),
            QStringList{"The header has more columns than a table can hold ( RelayClass.dat )"});
  // The H21 line has a valid leg count, but a refused header leaves the whole file unread.
  EXPECT_EQ(harness.relay.RelayClassDataTable()->Count(), 0);
}

TEST(RelayTablesTest, IgnoredErrorsAreListedButNeitherShownNorReported) {
  ScopedEnglishTexts texts;
  RelayDataHarness harness;
  // Both objects are told before the load, since the errors are judged during it.
  harness.main.main.IgnoreInitDataError();
  harness.relay.IgnoreInitDataError();
  harness.SetRelayLines({kClassHeader, "H21\t1\tsoon"}, {"Class,Team Number,ID1", "H21,1,101"});
  harness.Load(RelayDataHarness::Fixture("event"));
  // The wrong start "soon" is still listed, but it does not count as an existing error. That is
  // what lets the load go on to the team file; the same lines without the two calls above leave
  // the team table empty.
  EXPECT_EQ(harness.relay.InitDataErrorList().size(), 1);
  EXPECT_FALSE(harness.relay.ErrorExistsFlag());
  EXPECT_TRUE(harness.main.errorWindow.shown.isEmpty());
  EXPECT_EQ(TeamNumbers(harness.relay), QStringList{"1"}) << "the team file is read all the same";
}

TEST(RelayTablesTest, AClassWithoutStartGivesItsFirstRunnersNone) {
  ScopedEnglishTexts texts;
  RelayDataHarness harness;
  // A header without a Start column is no class error, or the teams would not be read. An empty
  // value under such a column is one.
  harness.SetRelayLines({"Class\tMembers", "H21\t2"},
                        {"Class,Team Number,ID1,ID2", "H21,1,101,102", "H21,2,201,202"});
  harness.Load(RelayDataHarness::Fixture("event"));
  const clsRelayTeamData& first = *harness.relay.RelayTeamData("RELAY_TEAM_1");
  // Runner 101 has no start of its own in the main tables; the 10:00:00 seen with the event's
  // relay files came from the class.
  EXPECT_EQ(first.Member(1)->StartListStartTime(), kNoTime);
  EXPECT_EQ(first.StartTimeToString(), "");
  const clsRelayTeamData& second = *harness.relay.RelayTeamData("RELAY_TEAM_2");
  EXPECT_EQ(second.StartTimeToString(), "10:00:00") << "the runner's own start";
  // Only leg 2's own start is irregular: a class without start has none to differ from.
  ASSERT_EQ(harness.main.warnings.items.size(), 1);
  EXPECT_EQ(harness.main.warnings.items[0].TargetObjectId, "RUNNER_202");
  // The main data reports a first leg without any start.
  EXPECT_TRUE(harness.main.main.InitDataErrorList().join('\n').contains("(101)"));
}

}  // namespace
}  // namespace OrvikClient2::Testing
