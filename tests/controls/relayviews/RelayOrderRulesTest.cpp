/*
 * Checks the static text and list rules of RelayOrderRules with plain values, mostly as tables of
 * input and expected result, so no window, network or event data is needed and the tests can run
 * in any order.
 */
#include <gtest/gtest.h>

#include "controls/relayviews/RelayOrderRules.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsClubMemberItem;
using OrvikClient2::OrvikRunnerSex;

// The parts are joined in the order not-compete names, memo names, free memo. Empty parts add no
// space, and the free memo loses its outer blanks, so " ok " ends the first case as "ok".
TEST(RelayOrderRulesTest, SummaryIsSingleSpacedAndTrimmed) {
  struct Case {
    QStringList notCompete;
    QStringList memo;
    QString simpleMemo;
    QString summary;
  };
  const Case cases[] = {
      {{"Late"}, {"Substitute"}, " ok ", "Late Substitute ok"},
      {{}, {}, "", ""},
      {{}, {}, "  free text ", "free text"},
      {{"A", "B"}, {}, "", "A B"},
      {{}, {"M"}, "", "M"},
  };
  // EXPECT_EQ lets the loop go on after a failing row; the streamed text tells which row it was.
  for (const Case& c : cases)
    EXPECT_EQ(RelayOrderRules::AttributeSummary(c.notCompete, c.memo, c.simpleMemo), c.summary)
        << c.summary.toStdString();
}

TEST(RelayOrderRulesTest, MemberChoicesDropDuplicatesBySpacesAndCaseTeamFirst) {
  const QList<clsClubMemberItem> team{
      {"Anna Berg", "Berg Anna", OrvikRunnerSex::Female, 30},
      {"AnnaBerg", "Other", OrvikRunnerSex::Male, 40},
      {QStringLiteral("Bo\u3000Alm"), "Alm Bo", OrvikRunnerSex::Male, 20}};
  // Duplicates are judged by the first field while the expected list shows RunnerName2: "annaberg"
  // meets "Anna Berg", and "BoAlm" meets "Bo Alm" despite the ideographic space and the trailing
  // null character.
  const QList<clsClubMemberItem> club{
      {"annaberg", "x", OrvikRunnerSex::None, 0},
      {"Cid", "Cid 2", OrvikRunnerSex::Male, 50},
      {QStringLiteral("BoAlm\u0000"), "y", OrvikRunnerSex::None, 0}};
  const QList<clsClubMemberItem> choices = RelayOrderRules::MemberChoices(team, club);
  QStringList names;
  for (const clsClubMemberItem& choice : choices) names << choice.RunnerName2;
  EXPECT_EQ(names, (QStringList{"Berg Anna", "Alm Bo", "Cid 2"}))
      << "the earlier leg wins, a club runner on the team stands at the team's place";
  // With no club list the team is still checked against itself: "AnnaBerg" falls to "Anna Berg",
  // so three become two.
  EXPECT_TRUE(RelayOrderRules::MemberChoices(team, {}).size() == 2);
}

// Exact halves go to the even neighbour, so 12.5 gives 12 but 13.5 gives 14. Full-width digits
// count as digits, and text without a leading number gives 0.
TEST(RelayOrderRulesTest, AgeIsTheLeadingNumberRoundedHalfToEven) {
  struct Case {
    QString typed;
    int age;
  };
  const Case cases[] = {
      {"12", 12},   {"12ab", 12}, {"abc", 0},
      {"", 0},      {" 7 ", 7},   {QStringLiteral("\uFF11\uFF12"), 12},
      {"12.5", 12}, {"13.5", 14}, {"-", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RelayOrderRules::ReadAge(c.typed), c.age) << c.typed.toStdString();
}

TEST(RelayOrderRulesTest, AttributeNamesCompareWithoutCase) {
  // The first spelling met is the one kept.
  EXPECT_EQ(RelayOrderRules::DistinctNames({"Late", "late", "Sub", "LATE"}),
            (QStringList{"Late", "Sub"}));
  EXPECT_TRUE(RelayOrderRules::HoldsName({"Late"}, "lATE"));
  // Whole names are compared, so a mere prefix is no match.
  EXPECT_FALSE(RelayOrderRules::HoldsName({"Late"}, "Later"));
}

TEST(RelayOrderRulesTest, TextsThatWouldCutARecordAreNotStorable) {
  struct Case {
    QString text;
    bool storable;
  };
  // A line break passes only as the pair "\r\n"; either half alone is refused, while commas and
  // empty text are accepted.
  const Case cases[] = {
      {"Team Nord", true}, {"a,b", true},   {"", true},           {"a\r\nb", true},
      {"a\nb", false},     {"a\rb", false}, {"x/ov2ld/y", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RelayOrderRules::IsStorableText(c.text), c.storable) << c.text.toStdString();
}

}  // namespace
}  // namespace OrvikClientCtrl2
