/*
 * Checks what a card works out from its punches once it is filled: the twelve-hour carry, battery
 * marks, identities, activation, separate races and the merge with a second card. Cards are made
 * by setOrvikFormat from a text form, so a case can state its punches directly without a binary
 * frame. Activation is the reading moment less the last punch, and the race and merge tests build
 * on it. Times are fractions of a day, with milliseconds kept apart.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "EmitCardTestSupport.h"
#include "client/base/clsEmitCardData.h"
#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {
namespace {

using Testing::DateTime;
using Testing::Hms;

using Platform::DateSerial::kSecond;

// A card read back from a text form with the given punch items; the header
// names the card 5000 read on 2013-05-12 at 10:00:00.
clsEmitCardData CardFromPunchItems(const QStringList& punchItems,
                                   const QString& deviceType = QStringLiteral("EPT"),
                                   const QString& stamp = QStringLiteral("20130512100000000")) {
  clsEmitCardData card;
  // The header fields are joined by underscores and end at the /ov2emd/ marker, after which the
  // punch items follow. An item is a three-digit code and hhmmss, with three optional digits of
  // milliseconds: 032113000000 is unit 32 at 11:30:00.000.
  card.setOrvikFormat(stamp + QStringLiteral("_D_00005000_200907_2.00_") + deviceType +
                      QStringLiteral("_SYS/ov2emd/") + punchItems.join(QLatin1Char('_')));
  return card;
}

using Testing::Codes;

std::vector<double> Times(const clsEmitCardData& card) {
  std::vector<double> times;
  for (int i = 1; i <= card.PunchCount(); ++i) times.push_back(card.UnitTime(i));
  return times;
}

// A missing list and an empty one both give an empty result, so the battery cases check the
// pointer separately.
QStringList ShortCodes(const clsEmitCardData& card) {
  QStringList codes;
  if (const auto* list = card.BatteryShortCodeList()) {
    for (int32_t code : *list) codes << QString::number(code);
  }
  return codes;
}

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
  // Stops this helper before the loop could index past the shorter list. The tolerance used there,
  // 1e-9 of a day, is below a tenth of a millisecond.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-9) << "punch " << i + 1;
}

struct CarryCase {
  const char* name;
  QString deviceType;
  QStringList items;
  std::vector<double> expected;
};

TEST(EmitCardTwelveHourCarry, FollowsTheCarryRules) {
  // Twelve hours are added when the punch before is at ten hours or later and the new time is
  // below two hours: 0:20 after 11:30 becomes 12:20. The other cases sit just outside one
  // condition each, such as 9:59:59 before or 2:00:01 after. The first punch has none before it,
  // and the emiTag card is exempt.
  const std::vector<CarryCase> cases = {
      {"turns on after ten hours and off when the next time is earlier",
       "EPT",
       {"031090000", "032113000000", "033002000000", "034004000000"},
       {Hms(9, 0, 0), Hms(11, 30, 0), Hms(12, 20, 0), Hms(0, 40, 0)}},
      {"not for ECU cards",
       "emiTag",
       {"031090000", "032113000000", "033002000000"},
       {Hms(9, 0, 0), Hms(11, 30, 0), Hms(0, 20, 0)}},
      {"not on the first punch",
       "EPT",
       {"031003000", "032010000000"},
       {Hms(0, 30, 0), Hms(1, 0, 0)}},
      {"not below ten hours before",
       "EPT",
       {"031095959", "032003000000"},
       {Hms(9, 59, 59), Hms(0, 30, 0)}},
      {"not from two hours on",
       "EPT",
       {"031110000", "032020001000"},
       {Hms(11, 0, 0), Hms(2, 0, 1)}},
  };
  for (const CarryCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTimes(Times(CardFromPunchItems(c.items, c.deviceType)), c.expected);
  }
}

struct BatteryCase {
  const char* name;
  QStringList items;
  std::vector<int> codes;
  QStringList shortCodes;
  bool listPresent;
  bool exists99;
};

TEST(EmitCardBatteryShort, CleansMarksAndReportsTheirUnits) {
  // A mark, code 99, is matched with the punch a few seconds away. In the last case it stands 4
  // seconds before unit 33 but five minutes after unit 31, so 33 is reported. A mark 3 seconds
  // before the race end has no control to name and stays as a punch. Two punches of one unit fold
  // into one only with a mark between them.
  const std::vector<BatteryCase> cases = {
      {"mark after its unit's punch",
       {"031100000", "099100003000", "032102000000"},
       {31, 32},
       {"31"},
       true,
       false},
      {"repeated codes without a mark stay",
       {"031100000", "031100100000", "032102000000"},
       {31, 31, 32},
       {},
       false,
       false},
      {"mark just before the race end stays",
       {"031100000", "099101957000", "250102000000"},
       {31, 99, 250},
       {},
       false,
       true},
      {"mark between two punches of one unit reports it once and drops the repeat",
       {"031100000", "099100002000", "031100004000", "032101000000"},
       {31, 32},
       {"31"},
       true,
       false},
      {"mark before its unit's punch",
       {"031100000", "099100500000", "033100504000"},
       {31, 33},
       {"33"},
       true,
       false},
  };
  for (const BatteryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const clsEmitCardData card = CardFromPunchItems(c.items);
    EXPECT_TRUE(card.IsValid());
    EXPECT_EQ(Codes(card), c.codes);
    EXPECT_EQ(card.BatteryShortCodeList() != nullptr, c.listPresent);
    EXPECT_EQ(ShortCodes(card), c.shortCodes);
    EXPECT_EQ(card.IsExists99(), c.exists99);
  }
}

TEST(EmitCardIdentity, ObjectIdOfTheReading) {
  const clsEmitCardData card = [] {
    clsEmitCardData c;
    c.setOrvikFormat(
        QStringLiteral("20130512100000000_X_00123456_200907_2.00_EPT_S/ov2emd/"
                       "000000000_031003000000_250010203000"));
    return c;
  }();
  // The end of the identity is the last punch in seconds: 1:02:03 is 3600 + 120 + 3 = 3723. A card
  // without punches ends in 0.
  EXPECT_EQ(card.ObjectId(), QStringLiteral("CARD_E123456_40168CA0_3723"));
  EXPECT_TRUE(clsEmitCardData().ObjectId().endsWith(QStringLiteral("_0")));
}

TEST(EmitCardIdentity, StockKeyIgnoresTheReadingMoment) {
  const QStringList items{"031001000", "032002000000", "250003000000"};
  const clsEmitCardData first = CardFromPunchItems(items);
  const clsEmitCardData again =
      CardFromPunchItems(items, QStringLiteral("EPT"), QStringLiteral("20130512114512000"));
  // The key is made of hex parts: 1388 is card 5000, 1F and 258 are unit 31 at 600 s, 20 and 4B0
  // are unit 32 at 1200 s. The race end and the reading moment are not in it, so a second reading
  // of the same run gives the same key but another identity.
  EXPECT_EQ(first.StockKey(), QStringLiteral("13881F258204B0"));
  EXPECT_EQ(again.StockKey(), first.StockKey());
  EXPECT_NE(again.ObjectId(), first.ObjectId());
}

TEST(EmitCardActivation, LastPunchIsTheReadingMoment) {
  // 10:00:00.250 read, last punch 0:20:30.500: the milliseconds borrow a second.
  const clsEmitCardData card =
      CardFromPunchItems({"000000000", "250002030500"}, "EPT", QStringLiteral("20130512100000250"));
  // 10:00:00.250 - 0:20:30.500 = 9:39:29.750, split into whole seconds here and 750 ms below.
  EXPECT_NEAR(card.ActivateTime(), Hms(9, 39, 29), 1e-9);
  EXPECT_EQ(card.ActivateMilliSec(), 750);

  // A reading at date value 0 an hour after activation: still a time of day.
  clsEmitCardData early;
  early.setOrvikFormat(
      QStringLiteral("18991230000000000_D_00000001_0/ov2emd/000000000_250010000000"));
  // Midnight less one hour would be negative; it wraps round to 23:00 of the day before. A card
  // without punches has nothing to subtract, so the calculation throws.
  EXPECT_NEAR(early.ActivateTime(), Hms(23, 0, 0), 1e-9);
  EXPECT_THROW(clsEmitCardData().CalcActivateTime(), Platform::RuntimeError);
}

TEST(EmitCardPunches, IndexesOutsideTheCard) {
  const clsEmitCardData card = CardFromPunchItems({"031001000", "250002000000"});
  // Punches count from 1. Past the last punch the card answers with zeros, but index 0 is an error
  // and throws.
  EXPECT_EQ(card.UnitCode(3), 0);
  EXPECT_EQ(card.UnitTime(3), 0.0);
  EXPECT_EQ(card.UnitMilliSec(3), 0);
  EXPECT_THROW(card.UnitCode(0), Platform::RuntimeError);
}

TEST(EmitCardVersion, TwoDecimalsOrEmpty) {
  // Version 0 means that none is known and gives an empty text; others are filled up to two
  // decimals.
  const std::vector<std::pair<QString, QString>> cases = {
      {"0.00", ""}, {"2.00", "2.00"}, {"2.05", "2.05"}, {"2", "2.00"}};
  for (const auto& [item, expected] : cases) {
    clsEmitCardData card;
    card.setOrvikFormat(QStringLiteral("20130512100000000_D_00000001_200907_") + item +
                        QStringLiteral("/ov2emd/031001000"));
    EXPECT_EQ(card.VersionToString(), expected) << item.toStdString();
  }
}

TEST(EmitCardRaces, LastRaceBeginsAfterTheLastRaceEndWithControls) {
  // Read at 10:00:00, last punch 0:30:00: activated 9:30:00; the second race
  // starts at card time 0:12:00.
  const clsEmitCardData twoRaces =
      CardFromPunchItems({"000000000", "031000500000", "250001000000", "000001200000",
                          "032002000000", "250003000000"});
  EXPECT_TRUE(twoRaces.IsMultipleDataExists());
  EXPECT_NEAR(twoRaces.ActivateTime(), Hms(9, 30, 0), 1e-9);
  // The last race starts with the 0 punch at 0:12:00 on the card clock, so 9:30:00 + 0:12:00 =
  // 9:42:00.
  EXPECT_NEAR(twoRaces.GetLastRaceActivateTime(), Hms(9, 42, 0), 1e-9);

  const clsEmitCardData oneRace = CardFromPunchItems({"000000000", "031000500000", "250001000000"});
  EXPECT_FALSE(oneRace.IsMultipleDataExists());
  EXPECT_EQ(oneRace.GetLastRaceActivateTime(), oneRace.ActivateTime());

  // The clock was restarted between the races: the card's own activation.
  const clsEmitCardData restarted =
      CardFromPunchItems({"031005000", "250010000000", "032000500000", "250001000000"});
  // Unit 32 at 0:05:00 comes after a race end at 1:00:00, so the times run backwards and an offset
  // on the old clock would mean nothing.
  EXPECT_EQ(restarted.GetLastRaceActivateTime(), restarted.ActivateTime());

  // A race end with no control punch before it does not count as a race.
  EXPECT_FALSE(CardFromPunchItems({"250001000"}).IsMultipleDataExists());
}

TEST(EmitCardMerge, AddsMissingControlPunchesInTimeOrder) {
  // Both read at 21:00:00; the primary activated at 10:30:00.
  clsEmitCardData primary =
      CardFromPunchItems({"000000000", "031100000000", "033102000000", "250103000000"}, "emiTag",
                         QStringLiteral("20130512210000000"));
  // The backup's clock started an hour later: 9:05:00 on it is 10:05:00 here.
  const clsEmitCardData near = CardFromPunchItems({"000000000", "031090500000", "250093000000"},
                                                  "emiTag", QStringLiteral("20130512210000000"));
  // Unit 31 is already there at 10:00:00, five minutes from the converted 10:05:00. That is near
  // enough to be the same punch, so nothing is added.
  primary.MergeCardData(near);
  EXPECT_EQ(Codes(primary), (std::vector<int>{0, 31, 33, 250}));

  const clsEmitCardData later =
      CardFromPunchItems({"000000000", "031091100000", "099091102000", "250093000000"}, "emiTag",
                         QStringLiteral("20130512210000000"));
  // This time 9:11:00 converts to 10:11:00, eleven minutes from the known punch, so it counts as a
  // second visit and goes in between 10:00 and 10:20. Unit 31's battery report comes along, while
  // the primary keeps its own activation.
  primary.MergeCardData(later);
  EXPECT_EQ(Codes(primary), (std::vector<int>{0, 31, 31, 33, 250}));
  EXPECT_NEAR(primary.UnitTime(3), Hms(10, 11, 0), 1e-9);
  EXPECT_EQ(ShortCodes(primary), QStringList{"31"});
  EXPECT_NEAR(primary.ActivateTime(), Hms(10, 30, 0), 1e-9);
}

}  // namespace
}  // namespace OrvikClient2
