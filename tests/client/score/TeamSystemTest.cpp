/*
 * Builds small events of runners and teams and checks how the team system reads its tables, turns
 * the members' times into results and places, applies restrictions, and answers batches of
 * records. Runners and table lines are set first, then loaded; batches come after and change the
 * results that the checks read. A loop that varies the tables builds a fresh harness per case,
 * while one that runs over a loaded event may start a case from the state the case before left.
 * Rank -2 stands for a team without a place so far, -1 for one that does not compete.
 */
#include <gtest/gtest.h>

#include "TeamSystemTestSupport.h"
#include "client/network/SyncLineRules.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamRestriction.h"
#include "client/score/clsTeamResultCalc.h"
#include "common/DelimiterTokens.h"
#include "common/ShownText.h"
#include "common/basCommonFunctionResources.h"
#include "platform/DateSerial.h"

namespace OrvikClient2 {
namespace {

using Testing::CompulsoryResultRecord;
using Testing::Finish;
using Testing::TeamSystemHarness;

using Platform::DateSerial::kSecond;

using Common::basCommonFunction::GetResourceText;

// Two runners a team in one class of the given ranking type (and restriction).
QStringList ClassLines(const QString& rankingType, const QString& restriction = QString(),
                       const QString& param = QString()) {
  return {QStringLiteral("Class\tRanking Type\tRestriction Type\tRestriction Param"),
          QStringLiteral("T\t%1\t%2\t%3").arg(rankingType, restriction, param)};
}

// Team 1 has runners 1 and 2, team 2 runners 3 and 4, so the event needs four runners.
QStringList PairTeams() {
  return {QStringLiteral("Class,Team Number,Member1,Member2"), QStringLiteral("T,1,1,2"),
          QStringLiteral("T,2,3,4")};
}

class TeamSystemTest : public ::testing::Test {
 protected:
  void Load(const QStringList& classLines, const QStringList& teamLines, int runners = 4) {
    harness.SetRunners(runners);
    harness.SetTeamLines(classLines, teamLines);
    harness.Load();
  }
  // Built before the harness, so the English texts are already in force then. The expected texts
  // fetched through `GetResourceText` have to be in the same language as the reports.
  Testing::ScopedEnglishTexts texts;
  TeamSystemHarness harness;
};

TEST_F(TeamSystemTest, TablesBuildClassesTeamsCategoriesAndReportBadRows) {
  // The columns skip RestrictionType2 and Member2. Restrictions close up over such a gap, members
  // do not: the list has two entries, while member 2 is an empty place and the count stays 3. Of
  // the team rows, the second keeps its team despite the unknown runner 9; the third, without a
  // known class, and the fourth, with a number already used, are dropped.
  Load({QStringLiteral("Class,Ranking Type,RestrictionType1,RestrictionParam1,RestrictionType3,"
                       "Remark"),
        QStringLiteral("Pair,Last Finish,Maximum Time,90,ranked-when-all-finished,x"),
        QStringLiteral("Other,,,,,")},
       {QStringLiteral("Class,Team Number,Name,Member1,Member3,Category1,Category2,Shirt"),
        QStringLiteral("Pair,1,One,0001,2,Clubs,Youth,Red"),
        QStringLiteral("Other,2,Two,2,9,Youth,,Blue"), QStringLiteral("Nowhere,3,Three,3,,Lost,,"),
        QStringLiteral("Pair,1,Again,4,,,,")});
  const clsTeamSystem& teams = harness.teams;
  ASSERT_EQ(teams.TeamClassDataTable().Count(), 2);
  const clsTeamClassData* pair = teams.TeamClassData(QStringLiteral("TEAM_CLASS_PAIR"));
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->OptionValueTable.Item(QStringLiteral("Remark")), QStringLiteral("x"));
  EXPECT_EQ(teams.TeamClassData(2)->TeamClassIndex(), 2);
  const auto& restrictions = pair->ResultCalcObject()->RestrictionList();
  ASSERT_EQ(restrictions.size(), 2);
  EXPECT_DOUBLE_EQ(restrictions[0]->MaximumTime(), 90 * 60 * kSecond);
  EXPECT_EQ(restrictions[1]->RestrictionType(), otrstRankedWhenAllFinished);
  EXPECT_EQ(pair->ResultCalcObject()->RankingType(), otrntLastFinishTime);

  ASSERT_EQ(teams.TeamDataTable().Count(), 2);
  const clsTeamData& one = harness.Team(1);
  EXPECT_EQ(one.MemberCount(), 3);
  // The cell 0001 is read as a number and finds runner 1.
  EXPECT_EQ(one.Member(1), &harness.Runner(1));
  EXPECT_EQ(one.Member(2), nullptr);
  EXPECT_EQ(one.TeamCategoryName(0), QStringLiteral("Clubs"));
  EXPECT_EQ(one.TeamCategoryName(2), QStringLiteral("Youth"));
  EXPECT_EQ(one.OptionValueTable().Item(QStringLiteral("Shirt")), QStringLiteral("Red"));
  // Runner 2 runs for both teams, in row order.
  const auto related = teams.GetRelatedTeamList(harness.Runner(2));
  ASSERT_EQ(related.size(), 2);
  EXPECT_EQ(related[0]->TeamNumber(), 1);
  EXPECT_EQ(related[1]->TeamNumber(), 2);
  // The category of the dropped row stays, without entries.
  ASSERT_NE(teams.TeamCategoryData(QStringLiteral("TEAM_CATEGORY_Lost")), nullptr);
  EXPECT_EQ(teams.TeamCategoryData(QStringLiteral("TEAM_CATEGORY_Lost"))->EntryCount(), 0);
  EXPECT_EQ(teams.TeamCategoryData(QStringLiteral("TEAM_CATEGORY_Youth"))->EntryCount(), 2);

  // Reports follow the rows. An unknown class gives two of them, the wrong name and then the
  // missing class, and the repeated team number is shown with three digits.
  EXPECT_EQ(
      teams.InitDataErrorList(),
      (QStringList{GetResourceText("RES_CLIENT_IRREGULAR_START_NUMBER") + " 9 ( Team.dat: 2 )",
                   GetResourceText("RES_CLIENT_WRONG_CLASS") + " Nowhere ( Team.dat: 3 )",
                   GetResourceText("RES_CLIENT_NONE_CLASS") + " ( Team.dat: 3 )",
                   GetResourceText("RES_CLIENT_DUPLICATE_TEAM_NUMBER") + " 001 ( Team.dat: 4 )"}));
  EXPECT_TRUE(teams.ErrorExistsFlag());
  EXPECT_EQ(harness.main.errorWindow.shown.size(), 1);
}

TEST_F(TeamSystemTest, ClassTableProblemsAndRefusedHeadersLeaveTheTeamsUnread) {
  QString wide = QStringLiteral("Class");
  for (int k = 1; k <= 100; ++k) wide += QStringLiteral(",Extra%1").arg(k);
  // Cuts off the five letters of Class and puts Team Number in front of the same 100 extra
  // columns, so both headers have 101.
  const QString wideTeams = QStringLiteral("Team Number") + wide.mid(5);
  // T and t are one class, so the first stays and the second is reported; in the same way Remark
  // and REMARK are one column. `classes` is what remains of the class table, which is 0 when its
  // header is refused.
  const struct {
    QStringList classLines, teamLines;
    QString error;
    int classes;
  } cases[] = {
      {{QStringLiteral("Class"), QStringLiteral("T"), QStringLiteral("t")},
       PairTeams(),
       GetResourceText("RES_CLIENT_DUPLICATE_CLASS") + " t ( TeamClass.dat: 2 )",
       1},
      {{wide, QStringLiteral("Pair")},
       PairTeams(),
       GetResourceText("RES_CLIENT_TOO_MANY_FIELDS") + " ( TeamClass.dat )",
       0},
      {ClassLines(QStringLiteral("Total")),
       {wideTeams, "1"},
       GetResourceText("RES_CLIENT_TOO_MANY_FIELDS") + " ( Team.dat )",
       1},
      {ClassLines(QStringLiteral("Total")),
       {QStringLiteral("Class,Team Number,Remark,REMARK"), QStringLiteral("T,1,a,b")},
       GetResourceText("RES_CLIENT_DUPLICATE_FIELD") + " ( Team.dat )",
       1},
  };
  for (const auto& c : cases) {
    TeamSystemHarness fresh;
    fresh.SetRunners(4);
    fresh.SetTeamLines(c.classLines, c.teamLines);
    fresh.Load();
    // The single report shows that reading stopped there: the team rows are not checked against a
    // class table that failed, which would add reports of unknown classes.
    EXPECT_EQ(fresh.teams.InitDataErrorList(), QStringList{c.error});
    EXPECT_EQ(fresh.teams.TeamClassDataTable().Count(), c.classes);
    EXPECT_EQ(fresh.teams.TeamDataTable().Count(), 0);
  }
}

TEST_F(TeamSystemTest, EntryListsFollowTeamNumbersAsNumbers) {
  // Sorted as text, 10 and 25 would come before 3; as numbers the order is 3, 10, 25, whatever the
  // row order.
  Load(ClassLines(QStringLiteral("Total")),
       {QStringLiteral("Class,Team Number,Member1,Member2"), QStringLiteral("T,25,1"),
        QStringLiteral("T,3,2,3"), QStringLiteral("T,10,4")});
  const clsTeamClassData& teamClass = *harness.teams.TeamClassData(1);
  const clsTeamEntryList& entries = teamClass.TeamEntryList();
  ASSERT_EQ(entries.Count(), 3);
  EXPECT_EQ(entries.TeamData(1)->TeamNumber(), 3);
  EXPECT_EQ(entries.TeamData(2)->TeamNumber(), 10);
  EXPECT_EQ(entries.TeamData(3)->TeamNumber(), 25);
  EXPECT_EQ(teamClass.MaxMemberCount(), 2);
}

// Member 1 starts 10:00, 2 at 10:01, 3 at 10:02, 4 at 10:03; each finish is
// given as a running time.
TEST_F(TeamSystemTest, RankingTypesCombineTheMembers) {
  // Team 1 has both members in, team 2 one of two. By total and by last finish team 1 leads
  // despite its longer time; by fastest and slowest time the shorter time leads. The total also
  // carries milliseconds: 30:00.600 and 40:00.500 make 1:10:01.100, where dropping the fractions
  // first would give 1:10:00.
  const struct {
    const char* type;
    QString result1, result2;
    int rank1, rank2;
  } cases[] = {
      // Team 1: 30:00.600 and 40:00.500; team 2: 20:00 and a member out.
      {"Total Time", "1:10:01", "0:20:00", 1, 2},
      // Team 1 from 10:00:00 to 10:41:00.500; team 2 from 10:02 to 10:22.
      {"last-finish-time", "0:41:00", "0:20:00", 1, 2},
      {"FASTEST_TIME", "0:30:00", "0:20:00", 2, 1},
      {"Slowest Time", "0:40:00", "0:20:00", 2, 1},
  };
  for (const auto& c : cases) {
    TeamSystemHarness fresh;
    fresh.SetRunners(4);
    fresh.SetTeamLines(ClassLines(QString::fromLatin1(c.type)), PairTeams());
    fresh.Load();
    fresh.Batch({}, {{1, Finish(1800, 600)}, {2, Finish(2400, 500)}, {3, Finish(1200)}});
    EXPECT_EQ(fresh.Team(1).Result(), c.result1) << c.type;
    EXPECT_EQ(fresh.Team(2).Result(), c.result2) << c.type;
    EXPECT_EQ(fresh.Team(1).Rank(), c.rank1) << c.type;
    EXPECT_EQ(fresh.Team(2).Rank(), c.rank2) << c.type;
  }
}

TEST_F(TeamSystemTest, TotalTimeTeamWithoutFinisherTakesNoPlace) {
  Load(ClassLines(QStringLiteral("Total Time")), PairTeams());
  harness.Batch({}, {{1, Finish(1800)}});
  const clsTeamData& waiting = harness.Team(2);
  EXPECT_EQ(waiting.Result(), QString());
  EXPECT_FALSE(waiting.RankingPlaceFlag());
  EXPECT_EQ(waiting.Rank(), -2);
  EXPECT_EQ(harness.Team(1).Rank(), 1);
  // A team without a finisher is not left out: the result list still holds it, after the team with
  // a place.
  const clsTeamResultList& list = harness.teams.TeamClassData(1)->TeamResultList();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.TeamData(2), &waiting);
}

TEST_F(TeamSystemTest, RestrictionsActOnTheTeamTime) {
  // Team 1: 30 + 30 minutes, plus the milliseconds of the second.
  for (const auto& [milliSec, over] : {std::pair{0, false}, {1, true}}) {
    TeamSystemHarness fresh;
    fresh.SetRunners(4);
    fresh.SetTeamLines(ClassLines(QStringLiteral("Total"), QStringLiteral("Maximum Time"),
                                  QStringLiteral("1:00:00")),
                       PairTeams());
    fresh.Load();
    // The limit itself is still within: 1:00:00.000 passes and 1:00:00.001 is over. Both show as
    // 1:00:00, so the shown result cannot tell the two apart and the flag has to rest on the full
    // time.
    fresh.Batch({}, {{1, Finish(1800)}, {2, Finish(1800, milliSec)}, {3, Finish(4000)}});
    const clsTeamData& team = fresh.Team(1);
    EXPECT_EQ(team.TimeOverFlag(), over) << milliSec;
    EXPECT_EQ(team.Result(), QStringLiteral("1:00:00"));
    EXPECT_EQ(team.ResultInfo(), over ? GetResourceText("RES_CLIENT_STATUS_TIME_OVER") : QString());
    // Being over time adds 2000000 to the first sort key and leaves the rest of it, 98, as it was.
    EXPECT_EQ(team.SortKeys().SortKey1, over ? 2000098.0 : 98.0);
  }

  TeamSystemHarness waiting;
  waiting.SetRunners(4);
  waiting.SetTeamLines(ClassLines(QStringLiteral("Total"), QStringLiteral("Ranked When All Finished")),
                       PairTeams());
  waiting.Load();
  // Runner 2 is still out. The restriction withholds the place but not the result, so team 2 takes
  // place 1 with 1:03:20 although team 1 shows 0:30:00.
  waiting.Batch({}, {{1, Finish(1800)}, {3, Finish(1900)}, {4, Finish(1900)}});
  EXPECT_EQ(waiting.Team(1).Rank(), -2) << "one member still out";
  EXPECT_EQ(waiting.Team(1).Result(), QStringLiteral("0:30:00"));
  EXPECT_EQ(waiting.Team(2).Rank(), 1);
}

TEST(TeamRestrictionTest, ShareControlParameters) {
  Testing::ScopedEnglishTexts texts;
  // The marks read: 31+ at least once, 32 exactly once, !33 by no member, 34* by every member.
  // Semicolons or spaces part the rules, and empty parts are dropped. Once there is a semicolon,
  // spaces no longer part anything and are taken out: 3 1;32 gives 31 and 32.
  const struct {
    const char* param;
    QStringList shown;
  } cases[] = {
      {"31+;32;!33;34*", {"31<1+>", "32<1>", "33<0>", "34<*>"}},
      {"31+ 32", {"31<1+>", "32<1>"}},
      {"31+; 32 ;;", {"31<1+>", "32<1>"}},
      {"3 1;32", {"31<1>", "32<1>"}},
  };
  for (const auto& c : cases) {
    clsTeamRestriction restriction;
    restriction.DataSet(QStringLiteral("share-control"), QString::fromLatin1(c.param));
    EXPECT_EQ(restriction.RestrictionType(), otrstShareControl);
    EXPECT_EQ(restriction.RestrictionParamToStringList(), c.shown) << c.param;
    // Rules count from 1, so 0 and one past the count are both outside and give an empty text.
    EXPECT_EQ(restriction.ShareControlToString(0), QString());
    EXPECT_EQ(restriction.ShareControlToString(restriction.ShareControlCount() + 1), QString());
  }
  // Type names may differ in case and in the mark between the words, as share-control and
  // MAXIMUM_TIME do, but not in the words: Shared Control is unknown and gives no restriction.
  clsTeamRestriction unknown;
  unknown.DataSet(QStringLiteral("Shared Control"), QStringLiteral("31"));
  EXPECT_EQ(unknown.RestrictionType(), otrstNone);
  for (const auto& [param, shown] : {std::pair{"90", "1:30:00"}, {"1:30:00", "1:30:00"},
                                     {"0", "0:00:00"}, {"", "0:00:00"}}) {
    clsTeamRestriction limit;
    limit.DataSet(QStringLiteral("MAXIMUM_TIME"), QString::fromLatin1(param));
    EXPECT_EQ(limit.RestrictionParamToStringList(), QStringList{QString::fromLatin1(shown)}) << param;
  }
}

TEST_F(TeamSystemTest, BatchesRecheckTeamsOnceAndReportTheirChanges) {
  // Runner 2 runs for both teams.
  Load(ClassLines(QStringLiteral("Total")),
       {QStringLiteral("Class,Team Number,Member1,Member2"), QStringLiteral("T,1,1,2"),
        QStringLiteral("T,2,2,3")},
       3);
  // An event text holds a kind, the team and the value before the batch: kind 3 goes with the
  // result, kind 4 with the rank. The one edit of runner 2 reaches both teams, yet the batch ends
  // in one refresh.
  EXPECT_EQ(harness.Batch({}, {{2, Finish(1800)}}),
            (QStringList{"3 TEAM_TEAM_1:", "4 TEAM_TEAM_1:", "3 TEAM_TEAM_2:", "4 TEAM_TEAM_2:"}));
  EXPECT_EQ(harness.refreshes, 1);
  EXPECT_EQ(harness.Team(1).Rank(), 1);
  EXPECT_EQ(harness.Team(2).Rank(), 2) << "equal times: the lower number first";

  // Two edits in one batch: one event, with the result before the batch.
  EXPECT_EQ(harness.Batch({CompulsoryResultRecord(2, "OK", "0:20:00"),
                           CompulsoryResultRecord(2, "OK", "0:25:00")}),
            (QStringList{"3 TEAM_TEAM_2:0:30:00", "4 TEAM_TEAM_2:2"}));
  EXPECT_EQ(harness.Team(2).Rank(), 1);
  // A change and a change back: no event.
  EXPECT_EQ(harness.Batch({CompulsoryResultRecord(2, "OK", "0:20:00"),
                           CompulsoryResultRecord(2, "OK", "0:25:00")}),
            QStringList());
}

TEST_F(TeamSystemTest, RecordsApplyHandResultsAndRefuseWhatTheyCannotHold) {
  Load(ClassLines(QStringLiteral("Total")), PairTeams());
  harness.Batch({}, {{1, Finish(1800)}, {2, Finish(1800)}, {3, Finish(1700)}, {4, Finish(1700)}});
  clsTeamData& team = harness.Team(1);
  // The cases run on one team in this order. The last two are refused and expect what the case
  // before them left, 0:59:54 with a place, so moving them changes what they have to expect. That
  // time is 1:00:00 less 5.3 s, or 0:59:54.700, shown without its milliseconds.
  const struct {
    QString record;
    QString result;
    OrvikTeamStatus status;
    bool place;
  } cases[] = {
      {CompulsoryResultRecord(1, "DISQ"), "DISQ", OrvikTeamStatus::otsStart, false},
      {CompulsoryResultRecord(1, "DNS"), "DNS", OrvikTeamStatus::otsNotStart, false},
      {CompulsoryResultRecord(1, "?"), "?", OrvikTeamStatus::otsStart, false},
      // A penalty of 5.3 s, held as -6 s and 700 ms, taken off 1:00:00.
      {CompulsoryResultRecord(1, "OK", "-1", "0", "-0:00:06", "700"), "0:59:54",
       OrvikTeamStatus::otsStart, true},
      // Milliseconds outside 0..999 and a time of no sense are refused whole.
      {CompulsoryResultRecord(1, "DISQ", "-1", "5000"), "0:59:54", OrvikTeamStatus::otsStart, true},
      {CompulsoryResultRecord(1, "DISQ", "99999"), "0:59:54", OrvikTeamStatus::otsStart, true},
  };
  for (const auto& c : cases) {
    harness.Batch({c.record});
    EXPECT_EQ(team.Result(), c.result) << c.record.toStdString();
    EXPECT_EQ(team.Status(), c.status) << c.record.toStdString();
    EXPECT_EQ(team.RankingPlaceFlag(), c.place) << c.record.toStdString();
  }
  EXPECT_EQ(team.Rank(), 2) << "behind 0:56:40";
  harness.Batch({QStringLiteral("TEAM,TEAM_NOT_COMPETE_EDIT,TEAM_TEAM_1,true")});
  EXPECT_FALSE(team.NotCompeteFlag()) << "only True sets the flag";
  harness.Batch({QStringLiteral("TEAM,TEAM_NOT_COMPETE_EDIT,TEAM_TEAM_1,True")});
  EXPECT_TRUE(team.NotCompeteFlag());
  EXPECT_EQ(team.Rank(), -1);

  // A record for an unknown team sends no event; it leaves a warning that names the id.
  EXPECT_EQ(harness.Batch({CompulsoryResultRecord(99, "OK")}), QStringList());
  ASSERT_EQ(harness.main.warnings.items.size(), 1);
  EXPECT_EQ(harness.main.warnings.items[0].Expression,
            GetResourceText("RES_CLIENT_WARNING_UNKNOWN_OBJECT_ID") + " TEAM_TEAM_99");
}

TEST_F(TeamSystemTest, ResultEditPreviewLeavesTheTeamAlone) {
  Load(ClassLines(QStringLiteral("Total")), PairTeams());
  harness.Batch({}, {{1, Finish(1800)}});
  const clsTeamData& team = harness.Team(1);
  // A time of -1.0 means that no time was given, so an OK shows the members' own time. The
  // fraction .4 is 400 ms. An additional time moves the shown result to 1:00:10 but leaves the
  // given time at 1:00:00; one that cannot be read, such as soon, is ignored.
  const struct {
    const char* result;
    const char* additional;
    QString compulsory, shown;
    double time;
    int milliSec;
  } cases[] = {
      {"ok", "", "OK", "0:30:00", -1.0, 0},
      {"1:02:03.4", "", "OK", "1:02:03", (3600 + 120 + 3) * kSecond, 400},
      {"DISQ", "", "DISQ", "DISQ", -1.0, 0},
      {"1:00:00", "+0:00:10", "OK", "1:00:10", 3600 * kSecond, 0},
      {"1:00:00", "soon", "OK", "1:00:00", 3600 * kSecond, 0},
  };
  for (const auto& c : cases) {
    const auto preview = harness.teams.GetResultEditResult(team, QString::fromLatin1(c.result),
                                                           QString::fromLatin1(c.additional));
    EXPECT_EQ(preview->CompulsoryResult(), c.compulsory) << c.result;
    EXPECT_DOUBLE_EQ(preview->CompulsoryRecordTime(), c.time) << c.result;
    EXPECT_EQ(preview->CompulsoryRecordMilliSec(), c.milliSec) << c.result;
    EXPECT_EQ(preview->Result(), c.shown) << c.result;
  }
  // The preview is an object of its own: the team keeps its result and still has no given one.
  EXPECT_EQ(team.Result(), QStringLiteral("0:30:00"));
  EXPECT_EQ(team.CompulsoryResult(), QString());
}

// A team's given result is kept as written, each comma escape seven
// characters of it, and the journal's rule counts it so: a result the rule
// passes is kept within its bound, one of 255 escapes is refused, as is a
// team id of 255 escapes, which the unknown-team warning would quote.
TEST_F(TeamSystemTest, AGivenResultIsKeptWithinTheBoundTheRuleGivesIt) {
  Load(ClassLines(QStringLiteral("Last Finish")), PairTeams());
  // At seven characters an escape, 36 of them take 252 characters and 255 take 1785.
  const auto escapes = [](int count) {
    return Common::DelimiterTokens::kEscapedComma.repeated(count);
  };
  // Written out cell by cell because the id itself is under test, while `CompulsoryResultRecord`
  // takes a team number.
  const QString idOfEscapes =
      QStringList{QStringLiteral("TEAM"), QStringLiteral("GOT_COMPULSORY_RESULT"),
                  escapes(255),           QStringLiteral("OK"),
                  QStringLiteral("-1"),   QStringLiteral("0"),
                  QStringLiteral("0"),    QStringLiteral("0")}
          .join(u',');
  const struct {
    const char* what;
    QString body;
    bool passes;
  } cases[] = {
      {"a result of 36 escapes", CompulsoryResultRecord(1, escapes(36)), true},
      {"a result of 255 escapes", CompulsoryResultRecord(2, escapes(255)), false},
      {"a team id of 255 escapes", idOfEscapes, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The rule judges a whole line, so the body needs the leading cells of one in front of it.
    const QString line = QStringLiteral("2026/05/17 14:05:09,10pcx00000001,") + c.body;
    EXPECT_EQ(SyncLineRules::FirstFault(QStringLiteral("CHANGES"), line).fault ==
                  SyncLineRules::Fault::kNone,
              c.passes);
  }
  // Of the three bodies, just the one the rule passes is run. Its escapes come back as they were
  // sent, not turned into commas.
  harness.Batch({cases[0].body});
  EXPECT_EQ(harness.Team(1).CompulsoryResult(), escapes(36));
  EXPECT_LE(Common::ShownText::Length(harness.Team(1).CompulsoryResult()),
            Common::ShownText::kMaxLength);
}

}  // namespace
}  // namespace OrvikClient2
