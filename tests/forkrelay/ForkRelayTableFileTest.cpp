/*
 * Feeds class and team files to the fork relay's data object and compares what it stores with what
 * it reports. Each parameterised case sets its lines in the fixture, lets OnFinishInitData read
 * them, and then checks ordered lists of class ids, teams written out place by place, and
 * messages. The runners have to exist before the load, because the team file refers to them by
 * start number. A smaller test calls the header parser directly, since that also changes the name
 * it is given.
 */
#include <gtest/gtest.h>

#include "forkrelay/data/clsForkRelayFieldParser.h"
#include "tests/forkrelay/ForkRelayTestSupport.h"
#include "tests/support/InstalledTexts.h"

namespace OrvikForkRelay2::ForkRelayTest {
namespace {

// Each case: the two files, then what the load keeps and reports. Messages
// are compared with their language texts, as the error window shows them.
struct TableCase {
  const char* name;
  QStringList classLines;
  QStringList teamLines;
  QStringList classes;  // object ids of the stored classes, in file order
  QStringList teams;    // "number:stage.slot=start number ..." of the stored teams
  // Each entry is a text key, a space and the rest of the message. Rows are counted from 1 behind
  // the header, and a dropped row still counts: with a nameless class in row 1 and M21 in row 2,
  // the duplicate m21 is reported for row 3. A column named twice belongs to the header, so that
  // message has a file but no row.
  QStringList errors;
};

QString Members(const clsForkRelayTeamData& team) {
  QStringList places;
  // Stage and slot count from 1. mid(7) cuts the seven characters of "RUNNER_", so RUNNER_14
  // prints as 14, and an empty place prints nothing behind its equals sign. The place itself stays
  // in the text, which is how "1:1.1=14 1.2= 1.3=15" shows that 15 has not moved up into the gap.
  for (int stage = 1; stage <= team.StageCount(); ++stage)
    for (int slot = 1; slot <= team.StageMemberCount(stage); ++slot)
      places.append(QStringLiteral("%1.%2=%3")
                       .arg(stage)
                       .arg(slot)
                       .arg(team.MemberId(stage, slot).mid(7)));
  return QString::number(team.TeamNumber()) + QLatin1Char(':') + places.join(u' ');
}

const QStringList kClasses = {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,MEMBERCOUNT2,START"),
                              QStringLiteral("M21,2,3,2,10:00:00")};
// Tabs separate the columns here, which lets a team name contain a comma, as "Team North, East"
// does. The members of one stage share one column and are split at spaces or slashes.
const QString kTeamHeader = QStringLiteral("TEAMNUMBER\tCLASS\tTEAMNAME\tMEMBER1\tMEMBER2");

class ForkRelayTableFileTest : public ForkRelayDataFixture,
                               public ::testing::WithParamInterface<TableCase> {
 protected:
  InstalledTexts texts;
};

// How far a fault reaches depends on where it is. A stage or member count out of range drops its
// class, a team number that cannot be used drops its team, and a bad start number only empties its
// place. A per-stage column whose number lies outside the class's stages, such as MEMBERCOUNT3 for
// a class of one stage, is reported while the rest of the row still counts.
TEST_P(ForkRelayTableFileTest, LoadsWhatTheFilesHoldAndReportsTheRest) {
  const TableCase& c = GetParam();
  AddRunners(11, 40);
  classLines = c.classLines;
  teamLines = c.teamLines;
  data.OnFinishInitData();

  QStringList classes;
  for (const auto& classData : data.ForkRelayClassTable()) classes.append(classData->ObjectID());
  // The lists compare in order, so a class stored out of sequence fails as well. A wrong start
  // time does not remove its class: with "ten" for B, both A and B are stored, yet no team is
  // read, not even the one of A.
  EXPECT_EQ(classes, c.classes);
  QStringList teams;
  for (const auto& team : data.ForkRelayTeamTable()) teams.append(Members(*team));
  // A competitor keeps the first place that names him: with 14 in team 1, the "14 20" of team 2
  // loads as "2.1= 2.2=20". Numbers past 32 bits must not wrap. 4294967297 is 2^32 + 1 and
  // 4294967307 is 2^32 + 11, so cut to 32 bits they would pass for team 1 and runner 11.
  EXPECT_EQ(teams, c.teams);
  QStringList expected;
  for (const QString& error : c.errors) {
    // "KEY rest": the key's text followed by the rest.
    const qsizetype space = error.indexOf(u' ');
    // left stops before the space and mid starts at it, so the space stays between the text and
    // the rest. Every expected entry therefore needs a space behind its key.
    expected.append(Common::basCommonFunction::GetResourceText(error.left(space)) + error.mid(space));
  }
  EXPECT_EQ(data.ErrorList(), expected);
  EXPECT_EQ(shownErrors, expected);
}

// Class names match without regard to case: "m21" in a team row finds this class, and a class row
// m21 after M21 is refused as a duplicate, leaving the id with the first spelling.
const QString M = QStringLiteral("FORK_RELAY_CLASS_M21");

// Column names are matched with width, case, spaces and marks such as the hyphen set aside, and
// several names lead to one column: TEAMID is the team's number, while ID1 to ID3 are the members
// of stages 1 to 3. A missing number column and an empty number field differ. Without the column
// each row is refused, whereas an empty field reads as 0, so the first such team is stored and the
// second is its duplicate.
INSTANTIATE_TEST_SUITE_P(
    Files, ForkRelayTableFileTest,
    ::testing::Values(
        TableCase{"CommaClassesTabTeams", kClasses,
                  {kTeamHeader, QStringLiteral("101\tM21\tTeam North, East\t11 12 13\t14/15")},
                  {M}, {QStringLiteral("101:1.1=11 1.2=12 1.3=13 2.1=14 2.2=15")}, {}},
        TableCase{"AliasesJapaneseFullWidthAndSpaced",
                  {QStringLiteral("クラス名\t区間数\t人数1\t走者数2\tＳｔａｒｔ Ｔｉｍｅ"),
                   QStringLiteral("M21\t2\t3\t2\t10:00")},
                  {QStringLiteral("チームナンバー,Class Name,Member-1,ID2"),
                   QStringLiteral("7,m21,11 12 13,14 15")},
                  {M}, {QStringLiteral("7:1.1=11 1.2=12 1.3=13 2.1=14 2.2=15")}, {}},
        TableCase{"TeamIdIsTheNumberAndId3TheMembersOfStage3",
                  {QStringLiteral("CLASS,LEG,MEMBERS1,MEMBERS2,MEMBERS3"), QStringLiteral("W,3,1,1,1")},
                  {QStringLiteral("TEAMID,CLASS,ID1,ID2,ID3"), QStringLiteral("5,W,11,12,13")},
                  {QStringLiteral("FORK_RELAY_CLASS_W")}, {QStringLiteral("5:1.1=11 2.1=12 3.1=13")}, {}},
        TableCase{"EmptyPieceNamesNoCompetitor",
                  {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1"), QStringLiteral("M21,1,3")},
                  {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1"), QStringLiteral("1,M21,14//15")},
                  {M}, {QStringLiteral("1:1.1=14 1.2= 1.3=15")},
                  {QStringLiteral("RES_MESSAGE_IRREGULAR_START_NUMBER 14//15 ( ForkRelayTeam.dat: 1 )"),
                   QStringLiteral("RES_MESSAGE_NONE_MEMBER 1 ( ForkRelayTeam.dat: 1 )")}},
        TableCase{"EmptyClassNameDroppedSilentlyOtherCaseIsADuplicate",
                  {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1"), QStringLiteral(",1,1"),
                   QStringLiteral("M21,1,1"), QStringLiteral("m21,1,1")},
                  {kTeamHeader}, {M}, {},
                  {QStringLiteral("RES_MESSAGE_DUPLICATE_CLASS m21 ( ForkRelayClass.dat: 3 )")}},
        TableCase{"UnknownClassGivesTwoMessages", kClasses,
                  {kTeamHeader, QStringLiteral("1\tX\tA\t11 12 13\t14 15")}, {M}, {},
                  {QStringLiteral("RES_MESSAGE_WRONG_CLASS X ( ForkRelayTeam.dat: 1 )"),
                   QStringLiteral("RES_MESSAGE_NONE_CLASS ( ForkRelayTeam.dat: 1 )")}},
        TableCase{"NoTeamNumberColumn", kClasses,
                  {QStringLiteral("CLASS,MEMBER1,MEMBER2"), QStringLiteral("M21,11 12 13,14 15"),
                   QStringLiteral("M21,16 17 18,19 20")},
                  {M}, {},
                  {QStringLiteral("RES_MESSAGE_WRONG_TEAM_NUMBER ( ForkRelayTeam.dat: 1 )"),
                   QStringLiteral("RES_MESSAGE_WRONG_TEAM_NUMBER ( ForkRelayTeam.dat: 2 )")}},
        TableCase{"EmptyTeamNumbersReadAsZero", kClasses,
                  {kTeamHeader, QStringLiteral("\tM21\tA\t11 12 13\t14 15"),
                   QStringLiteral("\tM21\tB\t16 17 18\t19 20")},
                  {M}, {QStringLiteral("0:1.1=11 1.2=12 1.3=13 2.1=14 2.2=15")},
                  {QStringLiteral("RES_MESSAGE_DUPLICATE_TEAM_NUMBER 000 ( ForkRelayTeam.dat: 2 )")}},
        TableCase{"StartTenIsNoTimeAndSkipsTheTeamFile",
                  {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,START"), QStringLiteral("A,1,1,10:00"),
                   QStringLiteral("B,1,1,ten")},
                  {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1"), QStringLiteral("1,A,11")},
                  {QStringLiteral("FORK_RELAY_CLASS_A"), QStringLiteral("FORK_RELAY_CLASS_B")}, {},
                  {QStringLiteral("RES_MESSAGE_WRONG_START_TIME ten ( ForkRelayClass.dat: 2 )")}},
        TableCase{"HeaderOnly", {QStringLiteral(""), QStringLiteral("CLASS,STAGE")},
                  {QStringLiteral("TEAMNUMBER")}, {}, {}, {}},
        TableCase{"OptionColumnNamedTwice",
                  {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1,Note,NOTE"), QStringLiteral("M21,1,1,a,b")},
                  {}, {}, {}, {QStringLiteral("RES_MESSAGE_DUPLICATE_FIELD ( ForkRelayClass.dat )")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Hostile files: each is reported with its file and line, and what is sound
// in it is loaded.
INSTANTIATE_TEST_SUITE_P(
    HostileFiles, ForkRelayTableFileTest,
    ::testing::Values(
        TableCase{"HugeStageCount",
                  {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1"), QStringLiteral("A,2000000000,1"),
                   QStringLiteral("B,1,1")},
                  {}, {QStringLiteral("FORK_RELAY_CLASS_B")}, {},
                  {QStringLiteral("RES_MESSAGE_WRONG_STAGE_COUNT 2000000000 ( ForkRelayClass.dat: 1 )")}},
        TableCase{"TenMembersInAStage",
                  {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1"), QStringLiteral("A,1,10")}, {}, {}, {},
                  {QStringLiteral("RES_MESSAGE_WRONG_MEMBER_COUNT 10 ( ForkRelayClass.dat: 1 )")}},
        TableCase{"StageWithoutMemberCount",
                  {QStringLiteral("CLASS,STAGE,MEMBERCOUNT1"), QStringLiteral("A,2,1")}, {}, {}, {},
                  {QStringLiteral("RES_MESSAGE_WRONG_MEMBER_COUNT 2 ( ForkRelayClass.dat: 1 )")}},
        TableCase{"MemberCountBeforeStageCount",
                  {QStringLiteral("MEMBERCOUNT1,CLASS,STAGE"), QStringLiteral("2,A,1")},
                  {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1"), QStringLiteral("1,A,11 12")},
                  {QStringLiteral("FORK_RELAY_CLASS_A")}, {QStringLiteral("1:1.1=11 1.2=12")}, {}},
        TableCase{"MemberCountForStageZeroAndBeyond",
                  {QStringLiteral("CLASS,STAGE,MEMBERCOUNT0,MEMBERCOUNT1,MEMBERCOUNT3"),
                   QStringLiteral("A,1,2,1,2")},
                  {}, {QStringLiteral("FORK_RELAY_CLASS_A")}, {},
                  {QStringLiteral("RES_MESSAGE_WRONG_STAGE_NUMBER MEMBERCOUNT0 ( ForkRelayClass.dat: 1 )"),
                   QStringLiteral("RES_MESSAGE_WRONG_STAGE_NUMBER MEMBERCOUNT3 ( ForkRelayClass.dat: 1 )")}},
        TableCase{"MemberColumnsOutOfRangeOrWithoutNumber", kClasses,
                  {QStringLiteral("TEAMNUMBER,CLASS,MEMBER1,MEMBER2,MEMBER3,MEMBER"),
                   QStringLiteral("1,M21,11 12 13,14 15,16,17")},
                  {M}, {QStringLiteral("1:1.1=11 1.2=12 1.3=13 2.1=14 2.2=15")},
                  {QStringLiteral("RES_MESSAGE_WRONG_STAGE_NUMBER MEMBER3 ( ForkRelayTeam.dat: 1 )"),
                   QStringLiteral("RES_MESSAGE_WRONG_STAGE_NUMBER MEMBER ( ForkRelayTeam.dat: 1 )")}},
        TableCase{"MorePiecesThanPlaces", kClasses,
                  {kTeamHeader, QStringLiteral("1\tM21\tA\t11 12 13 16\t14 15")}, {M},
                  {QStringLiteral("1:1.1=11 1.2=12 1.3=13 2.1=14 2.2=15")},
                  {QStringLiteral("RES_MESSAGE_TOO_MANY_MEMBERS 11 12 13 16 ( ForkRelayTeam.dat: 1 )")}},
        TableCase{"CompetitorNamedTwice", kClasses,
                  {kTeamHeader, QStringLiteral("1\tM21\tA\t11 12 11\t14 15"),
                   QStringLiteral("2\tM21\tB\t16 17 18\t14 20")},
                  {M},
                  {QStringLiteral("1:1.1=11 1.2=12 1.3= 2.1=14 2.2=15"),
                   QStringLiteral("2:1.1=16 1.2=17 1.3=18 2.1= 2.2=20")},
                  {QStringLiteral("RES_MESSAGE_DUPLICATE_MEMBER 11 ( ForkRelayTeam.dat: 1 )"),
                   QStringLiteral("RES_MESSAGE_NONE_MEMBER 1 ( ForkRelayTeam.dat: 1 )"),
                   QStringLiteral("RES_MESSAGE_DUPLICATE_MEMBER 14 ( ForkRelayTeam.dat: 2 )"),
                   QStringLiteral("RES_MESSAGE_NONE_MEMBER 2 ( ForkRelayTeam.dat: 2 )")}},
        TableCase{"NumbersBeyondThirtyTwoBits", kClasses,
                  {kTeamHeader, QStringLiteral("4294967297\tM21\tA\t11 12 13\t14 15"),
                   QStringLiteral("2\tM21\tB\t16 17 18\t19 4294967307")},
                  {M}, {QStringLiteral("2:1.1=16 1.2=17 1.3=18 2.1=19 2.2=")},
                  {QStringLiteral("RES_MESSAGE_WRONG_TEAM_NUMBER 4294967297 ( ForkRelayTeam.dat: 1 )"),
                   QStringLiteral("RES_MESSAGE_IRREGULAR_START_NUMBER 19 4294967307 ( ForkRelayTeam.dat: 2 )"),
                   QStringLiteral("RES_MESSAGE_NONE_MEMBER 2 ( ForkRelayTeam.dat: 2 )")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForkRelayFieldParserTest, PerStageColumnsGiveTheirStageNumber) {
  const clsForkRelayFieldParser parser;
  // The parser takes the name by reference and cuts a per-stage column down to its stage number,
  // so the variable is set afresh before each call. A caller that wants the full column name in a
  // message has to keep a copy.
  QString name = QStringLiteral("Member 1");
  EXPECT_EQ(parser.ForkRelayTeamDataFieldType(name), clsForkRelayFieldParser::TeamField::Members);
  EXPECT_EQ(name, QStringLiteral("1"));
  // ID with a number marks a member column, yet TEAMID must not be taken for one.
  name = QStringLiteral("TeamID");
  EXPECT_EQ(parser.ForkRelayTeamDataFieldType(name), clsForkRelayFieldParser::TeamField::TeamNumber);
  name = QStringLiteral("MEMBERS2");
  EXPECT_EQ(parser.ForkRelayClassDataFieldType(name),
            clsForkRelayFieldParser::ClassField::StageMemberCount);
  EXPECT_EQ(name, QStringLiteral("2"));
  name = QStringLiteral("Start:Time");
  EXPECT_EQ(parser.ForkRelayClassDataFieldType(name), clsForkRelayFieldParser::ClassField::StartTime);
}

}  // namespace
}  // namespace OrvikForkRelay2::ForkRelayTest
