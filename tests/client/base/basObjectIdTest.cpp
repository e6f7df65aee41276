/*
 * Checks the text identities by which records, cards and warnings are named, and the way back from
 * such a text to its parts. Identities are built from a prefix and a key, then compared with
 * literal texts; the parsers are fed both well-formed and malformed texts. The prefix decides the
 * kind, so the tests also cover prefixes that contain one another.
 */
#include <gtest/gtest.h>

#include "client/base/basObjectId.h"
#include "platform/DateSerial.h"

namespace {

using namespace OrvikClient2::basObjectId;

// Gives a time of day without a date; adding it to a date serial gives a full moment.
double At(int hour, int minute, int second) {
  return Platform::DateSerial::FromTime(hour, minute, second);
}

TEST(basObjectIdTest, RecordIdentitiesArePrefixAndKey) {
  struct Case {
    QString built;
    const char* expected;
  };
  // Names keep their blanks, commas and case. Multi-day entry keys are normalized instead: numeric
  // ones lose needless zeros, so "007" and "7" name the same entry and "1.50" becomes 1.5, while
  // others are trimmed and put in upper case.
  const std::vector<Case> cases{
      {RunnerObjectId(101), "RUNNER_101"},
      {RunnerObjectId(0), "RUNNER_0"},
      {MakeObjectId(kClassPrefix, QStringLiteral("M21 Elite")), "CLASS_M21 Elite"},
      {MakeObjectId(kRelayClassPrefix, QStringLiteral("M21 Elite")), "RELAY_CLASS_M21 Elite"},
      {MakeObjectId(kCoursePrefix, QStringLiteral("A, long")), "COURSE_A, long"},
      {MakeObjectId(kRelayTeamPrefix, 7), "RELAY_TEAM_7"},
      {MakeObjectId(kTeamTeamPrefix, 12), "TEAM_TEAM_12"},
      {MultiDayEntryObjectId(QStringLiteral("007")), "MULTI_ENTRY_7"},
      {MultiDayEntryObjectId(QStringLiteral("7")), "MULTI_ENTRY_7"},
      {MultiDayEntryObjectId(QStringLiteral(" ab12 ")), "MULTI_ENTRY_AB12"},
      {MultiDayEntryObjectId(QStringLiteral("1.50")), "MULTI_ENTRY_1.5"},
      {StyleObjectId(2, 1, 3, QStringLiteral("Result list")), "STYLE_2_1_3_Result list"},
      {RelayRestartOperationId(4, 2), "RELAY_RESTART_OPERATION_4_2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(basObjectIdTest, CardIdentities) {
  struct Case {
    QString built;
    const char* expected;
  };
  const double readDate = Platform::DateSerial::FromDate(2025, 8, 15).value() + At(10, 0, 0);
  // An SI identity joins the last punch in milliseconds and the sum of the codes: 36000 seconds
  // and 250 ms give 36000250, and 31 + 32 + 100 gives 163. With no codes both parts are left out.
  // An Emit identity ends in the last punch's seconds, 9:59:30 being 35970; when the third
  // argument is 0 the given time is ignored and the end is 0.
  const std::vector<Case> cases{
      {SICardObjectId(2001234, {31, 32, 100}, At(10, 0, 0), 250), "CARD_S2001234_36000250_163"},
      {SICardObjectId(2001234, {}, At(10, 0, 0), 250), "CARD_S2001234"},
      {SICardObjectId(5, {31}, At(0, 0, 1), 7), "CARD_S5_1007_31"},
      {EmitCardObjectId(123456, readDate, 0, At(9, 0, 0)), "CARD_E123456_51948CA0_0"},
      {EmitCardObjectId(123456, readDate, 3, At(9, 59, 30)), "CARD_E123456_51948CA0_35970"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(basObjectIdTest, CardIdentitiesParseBack) {
  // The last three digits of the middle part are the milliseconds, so 36000250 splits into 36000
  // and 250.
  const auto withPunches = ParseSICardObjectId("CARD_S2001234_36000250_163");
  ASSERT_TRUE(withPunches);
  EXPECT_EQ(withPunches->cardNumber, 2001234);
  EXPECT_TRUE(withPunches->hasPunches);
  EXPECT_EQ(withPunches->lastPunchSeconds, 36000);
  EXPECT_EQ(withPunches->lastPunchMilliSec, 250);
  EXPECT_EQ(withPunches->punchCodeSum, 163);
  const auto bare = ParseSICardObjectId("CARD_S2001234");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->hasPunches);

  const auto emitCard = ParseEmitCardObjectId("CARD_E123456_51948CA0_35970");
  ASSERT_TRUE(emitCard);
  EXPECT_EQ(emitCard->cardNumber, 123456);
  EXPECT_EQ(emitCard->readStamp, "51948CA0");
  EXPECT_EQ(emitCard->lastPunchSeconds, 35970);

  // Rejected are the other card system, a missing or negative number, a time part of two digits, a
  // sum that is no number and a prefix in lower case.
  for (const char* bad : {"CARD_E123456_51948CA0_0", "CARD_S", "CARD_S12_99_1", "CARD_S12_1000_x",
                          "card_s12", "CARD_S-3"})
    EXPECT_FALSE(ParseSICardObjectId(bad)) << bad;
  for (const char* bad : {"CARD_S2001234", "CARD_E12_XYZ_0", "CARD_E12__0", "CARD_E12_1A"})
    EXPECT_FALSE(ParseEmitCardObjectId(bad)) << bad;
}

TEST(basObjectIdTest, WarningIdentities) {
  // With a time, the identity takes minutes and seconds without the hour, 14:05:09 giving 0509,
  // and drops the first two characters of the source. Time 0 counts as no time, and the source is
  // kept whole.
  EXPECT_EQ(WarningObjectId(At(14, 5, 9), QStringLiteral("XYabc")), "WARNING_0509abc");
  EXPECT_EQ(WarningObjectId(0.0, QStringLiteral("XYabc")), "WARNING_XYabc");
  EXPECT_EQ(WarningObjectId(0.0, RelayStartTimeWarningSourceId(RunnerObjectId(12))),
            "WARNING_DIFFERENT_RELAY_START_TIME_RUNNER_12");
  EXPECT_EQ(RankFixWarningSourceId(RunnerObjectId(3)), "RANK_FIX_TIME_TIME_RUNNER_3");
}

TEST(basObjectIdTest, KindIsRecognisedByItsPrefixWithCase) {
  struct Case {
    const char* id;
    WindowKind kind;
  };
  // The prefix must stand at the very start, so RELAY_CLASS_ is not mistaken for CLASS_. EVENT has
  // no key and must match as a whole, which is why EVENTS is no kind.
  const std::vector<Case> cases{
      {"RUNNER_5", WindowKind::Runner},
      {"RELAY_TEAM_5", WindowKind::RelayTeam},
      {"TEAM_TEAM_5", WindowKind::TeamTeam},
      {"CLASS_M21 Elite", WindowKind::Class},
      {"RELAY_CLASS_M21 Elite", WindowKind::RelayClass},
      {"COURSE_A", WindowKind::Course},
      {"TEAM_CLASS_W", WindowKind::TeamClass},
      {"EVENT", WindowKind::Event},
      {"EVENTS", WindowKind::None},
      {"EMIT_RTR_SESSION_North", WindowKind::EmitRtrSession},
      {"CARD_S2001234", WindowKind::Card},
      {"CARD_E123456_51948CA0_0", WindowKind::Card},
      {"class_M21", WindowKind::None},
      {"CATEGORY_Vets", WindowKind::None},
      {"", WindowKind::None},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowKindOf(c.id), c.kind) << c.id;
  EXPECT_FALSE(HasKind("RELAY_CLASS_M21", kClassPrefix));
  EXPECT_EQ(KeyOf("CLASS_M21 Elite", kClassPrefix), "M21 Elite");
  // A key asked for with the wrong prefix comes back empty rather than as a part of the text.
  EXPECT_EQ(KeyOf("RELAY_CLASS_M21", kClassPrefix), "");
}

// The result is optional because 0 is a valid start number and cannot stand for "no runner". The
// whole rest after the prefix must be a number; even a blank in front of it is refused.
TEST(basObjectIdTest, StartNumberComesBackFromRunnerIdentity) {
  EXPECT_EQ(StartNumberOf(RunnerObjectId(101)), 101);
  EXPECT_EQ(StartNumberOf(RunnerObjectId(0)), 0);
  EXPECT_EQ(StartNumberOf(RunnerObjectId(-4)), -4);
  for (const char* notRunner : {"RUNNER_", "RUNNER_1a", "runner_1", "RELAY_TEAM_1", "RUNNER_ 1"})
    EXPECT_FALSE(StartNumberOf(notRunner)) << notRunner;
}

}  // namespace
