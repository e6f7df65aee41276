#include <gtest/gtest.h>

#include <vector>

#include "TeamSystemTestSupport.h"
#include "client/cards/clsCardData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamRestriction.h"
#include "client/score/clsTeamResultCalc.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionResources.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClient2 {
namespace {

using Testing::Finish;
using Testing::TeamSystemHarness;

QString Text(const char* key) {
  return Common::basCommonFunction::GetResourceText(QString::fromLatin1(key));
}
QString NoPunch(int code) {
  return Text("RES_META_TEAM_NO_PUNCH_MESSAGE")
      .replace(QStringLiteral("$2"), QString::number(code));
}
QString WrongPunch(int code) {
  return Text("RES_META_TEAM_WRONG_PUNCH_MESSAGE")
      .replace(QStringLiteral("$3"), QString::number(code));
}

// What one member of the team has done: no read card and still out, a
// finish without a read card, or a finish with a SPORTident or Emit card
// holding the given controls.
struct Member {
  enum Kind { Out, NoCard, SI, Emit } kind = Out;
  std::vector<int> codes;
};
const Member kOut{Member::Out, {}};
const Member kNoCard{Member::NoCard, {}};
Member SI(std::vector<int> codes) {
  return {Member::SI, std::move(codes)};
}
Member Emit(std::vector<int> codes) {
  return {Member::Emit, std::move(codes)};
}

// The card record text of a member's card.
QString CardText(const Member& member) {
  if (member.kind == Member::SI)
    return CourseCheckTest::SICardText(CourseCheckTest::SIRun(member.codes));
  std::vector<std::pair<int, int>> punches;
  int minute = 0;
  for (int code : member.codes) punches.emplace_back(code, minute += 3);
  return CourseCheckTest::EmitCardText(CourseCheckTest::EmitRun(punches));
}

// One team of runners 1 to 3 in a class whose one restriction is the shared
// controls of `param`, with the event's read cards as the team system has them.
class ShareControlTeam {
 public:
  void Run(const QString& param, const std::vector<Member>& members) {
    cards.Init();
    harness.teams.SetCardDataObject(&cards);
    harness.SetRunners(3);
    harness.SetTeamLines(
        {QStringLiteral("Class\tRanking Type\tRestriction Type\tRestriction Param"),
         QStringLiteral("T\tTotal\tShare Control\t") + param},
        {QStringLiteral("Class,Team Number,Member1,Member2,Member3"), QStringLiteral("T,1,1,2,3")});
    harness.Load();
    QList<TeamSystemHarness::RunnerEdit> edits;
    for (int k = 1; k <= int(members.size()); ++k) {
      const Member& member = members[k - 1];
      if (member.kind == Member::Out) continue;
      QStringList cardIds;
      if (member.kind != Member::NoCard) {
        const QString cardId = QStringLiteral("CARD_%1").arg(k);
        AddCard(cardId, k, member);
        cardIds << cardId;
      }
      edits.append({k, [cardIds](clsRunnerData& runner) {
                      runner.setCardObjectIdList(cardIds);
                      Finish(1800)(runner);
                    }});
    }
    harness.Batch({}, edits);
  }
  void AddCard(const QString& cardId, int startNumber, const Member& member) {
    Common::CclsSplit line;
    line.setExpression(
        QStringLiteral(","),
        QStringList{QStringLiteral("2026/05/18 10:40:00"), QStringLiteral("K%1").arg(startNumber),
                    QStringLiteral("CARD"), QStringLiteral("ATTENDED_CARD"), cardId,
                    QString::number(800000 + startNumber),
                    member.kind == Member::SI ? QStringLiteral("SI") : QStringLiteral("EMIT"),
                    CardText(member), QStringLiteral("RUNNER_%1").arg(startNumber)}
            .join(u','));
    cards.GotChangesData(line, false);
  }
  const clsTeamRestriction& Restriction() {
    return *harness.teams.TeamClassData(1)->ResultCalcObject()->RestrictionList().at(0);
  }

  TeamSystemHarness harness;
  clsCardData cards;
};

TEST(TeamShareControlTest, TheMembersCardsBetweenThemKeepOrBreakTheRules) {
  Testing::ScopedEnglishTexts texts;
  const QString toten = Text("RES_CLIENT_TOTEN");
  const struct {
    const char* param;
    std::vector<Member> members;
    bool disqualified;
    QString info;
    // Per member, which of the rules its card holds.
    QStringList punched;
  } cases[] = {
      // At least one: a note while a member is out, a disqualification once all are in.
      {"31+", {SI({45}), SI({46}), kOut}, false, NoPunch(31), {"0", "0", "0"}},
      {"31+", {SI({45}), SI({46}), Emit({47})}, true, NoPunch(31), {"0", "0", "0"}},
      {"31+", {SI({45}), Emit({31}), kOut}, false, "", {"0", "1", "0"}},
      // Exactly one: twice is wrong whether or not all are in; never is as above.
      {"32", {SI({32}), SI({45, 32}), kOut}, true, WrongPunch(32), {"1", "1", "0"}},
      {"32", {SI({32}), Emit({32}), kNoCard}, true, WrongPunch(32), {"1", "1", "0"}},
      {"32", {SI({32}), SI({45}), SI({46})}, false, "", {"1", "0", "0"}},
      {"32", {SI({45}), SI({46}), kNoCard}, true, NoPunch(32), {"0", "0", "0"}},
      // Every member: counted over the members whose card was read.
      {"34*", {SI({34}), Emit({34}), kOut}, false, "", {"1", "1", "0"}},
      {"34*", {SI({34}), Emit({34}), kNoCard}, false, "", {"1", "1", "0"}},
      {"34*", {SI({34}), SI({35}), kOut}, true, NoPunch(34), {"1", "0", "0"}},
      {"34*", {kNoCard, kNoCard, kNoCard}, false, "", {"0", "0", "0"}},
      // No member.
      {"!33", {SI({45}), SI({33}), kOut}, true, WrongPunch(33), {"0", "1", "0"}},
      {"!33", {SI({45}), Emit({46}), SI({47})}, false, "", {"0", "0", "0"}},
      // Two rules broken: both notes, in rule order.
      {"31+;!33;32",
       {SI({33}), SI({45}), SI({32})},
       true,
       NoPunch(31) + toten + WrongPunch(33),
       {"010", "000", "001"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.param);
    ShareControlTeam fresh;
    fresh.Run(QString::fromLatin1(c.param), c.members);
    const clsTeamData& team = fresh.harness.Team(1);
    const clsTeamRestriction& restriction = fresh.Restriction();
    ASSERT_EQ(restriction.RestrictionType(), otrstShareControl);

    const TeamRestrictionCheckResult check = restriction.CheckTeam(&fresh.cards, team, -1.0, 0);
    EXPECT_EQ(check.SetDisqualifyFlag, c.disqualified);
    EXPECT_FALSE(check.SetTimeOverFlag);
    EXPECT_FALSE(check.UnsetRankingPlaceFlag);
    EXPECT_EQ(check.CheckInfo, c.info);
    // The team's result follows the check.
    EXPECT_EQ(team.DisqualifyFlag(), c.disqualified);
    EXPECT_EQ(team.ResultInfo(), c.info);

    QStringList punched;
    for (int k = 1; k <= 3; ++k) {
      QString flags;
      for (bool holds :
           restriction.ShareControlMemberPunchInfo(&fresh.cards, fresh.harness.Runner(k)))
        flags += holds ? u'1' : u'0';
      punched << flags;
    }
    EXPECT_EQ(punched, c.punched);
  }
}

// Without the event's read cards no member has a card: only the rules that
// need a punch can fail, and only once every member is in.
TEST(TeamShareControlTest, WithoutTheCardRegistryNoMemberHasACard) {
  Testing::ScopedEnglishTexts texts;
  ShareControlTeam event;
  event.Run(QStringLiteral("31+;!33;34*"), {SI({33}), SI({34}), SI({31})});
  const clsTeamRestriction& restriction = event.Restriction();
  const TeamRestrictionCheckResult check =
      restriction.CheckTeam(nullptr, event.harness.Team(1), -1.0, 0);
  EXPECT_TRUE(check.SetDisqualifyFlag);
  EXPECT_EQ(check.CheckInfo, NoPunch(31));
  EXPECT_EQ(restriction.ShareControlMemberPunchInfo(nullptr, event.harness.Runner(1)),
            (QList<bool>{false, false, false}));
}

}  // namespace
}  // namespace OrvikClient2
