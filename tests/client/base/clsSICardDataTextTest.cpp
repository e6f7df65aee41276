#include <gtest/gtest.h>

#include "client/base/clsSICardData.h"
#include "tests/client/readers/SIFrameBuilders.h"

namespace OrvikClient2 {
namespace {

using namespace SITest;

constexpr double kNoReadTime = clsSICardData::kNoTime;
constexpr double kTextTolerance = 1e-9;
const QString kExample = QStringLiteral(
    "V2_00012345_003_20240512103512_100000_103000_000000_0_500_0_0/"
    "0000100000000_0031101500000_9999103000500");

double ReadDate() {
  return *Platform::DateSerial::FromDate(2024, 5, 12) + Hms(10, 35, 12);
}

clsSICardData SICardFromText(const QString& text) {
  clsSICardData card;
  card.setOrvikFormat(text);
  return card;
}

void ExpectSameSICard(const clsSICardData& actual, const clsSICardData& expected) {
  EXPECT_EQ(actual.CardNumber(), expected.CardNumber());
  EXPECT_NEAR(actual.ReadDate(), expected.ReadDate(), kTextTolerance);
  EXPECT_NEAR(actual.StartTime(), expected.StartTime(), kTextTolerance);
  EXPECT_NEAR(actual.FinishTime(), expected.FinishTime(), kTextTolerance);
  EXPECT_NEAR(actual.CheckTime(), expected.CheckTime(), kTextTolerance);
  EXPECT_EQ(actual.StartMilliSec(), expected.StartMilliSec());
  EXPECT_EQ(actual.FinishMilliSec(), expected.FinishMilliSec());
  EXPECT_EQ(actual.CardVersion1(), expected.CardVersion1());
  EXPECT_EQ(actual.CardVersion2(), expected.CardVersion2());
  ASSERT_EQ(actual.PunchCount(), expected.PunchCount());
  for (int i = 1; i <= expected.PunchCount(); ++i) {
    EXPECT_EQ(actual.ControlCode(i), expected.ControlCode(i)) << "entry " << i;
    EXPECT_NEAR(actual.PunchTime(i), expected.PunchTime(i), kTextTolerance) << "entry " << i;
    EXPECT_EQ(actual.PunchMilliSec(i), expected.PunchMilliSec(i)) << "entry " << i;
  }
}

TEST(clsSICardDataTextTest, WritesTheKnownForm) {
  clsSICardData card;
  card.SetCardBinaryRadioAutoSend(
      RadioReplies({{1, 12345, 3, 36000}, {31, 12345, 18, 36900}, {2, 12345, 4, 37800, 0x80}}),
      ReadDate());
  EXPECT_EQ(card.OrvikFormat(), kExample);
}

TEST(clsSICardDataTextTest, ReadsTheKnownForm) {
  const clsSICardData card = SICardFromText(kExample);
  EXPECT_EQ(card.CardNumber(), 12345);
  EXPECT_NEAR(card.ReadDate(), ReadDate(), kTextTolerance);
  EXPECT_NEAR(card.StartTime(), Hms(10, 0, 0), kTextTolerance);
  EXPECT_NEAR(card.FinishTime(), Hms(10, 30, 0), kTextTolerance);
  EXPECT_EQ(card.CheckTime(), kNoReadTime);
  EXPECT_EQ(card.FinishMilliSec(), 500);
  ASSERT_EQ(card.PunchCount(), 3);
  EXPECT_EQ(card.ControlCode(2), 31);
  EXPECT_NEAR(card.PunchTime(2), Hms(10, 15, 0), kTextTolerance);
  EXPECT_EQ(card.PunchMilliSec(3), 500);
  EXPECT_EQ(card.OrvikFormat(), kExample);
}

TEST(clsSICardDataTextTest, DecodedCardsRoundTrip) {
  QByteArray image(1024, '\0');
  PutTimedRecord(image, 8, 9, 58, 30);
  PutTimedRecord(image, 12, 10, 0, 0, 0x40);
  PutTimedRecord(image, 16, 13, 50, 0, 0xC0);
  PutByte(image, 22, 3);
  PutByte(image, 25, 0x7F);
  PutByte(image, 26, 0x12);
  PutByte(image, 27, 0x34);
  PutByte(image, 448, 4);
  PutByte(image, 449, 12);
  PutByte(image, 450, 4);
  PutByte(image, 451, 5);
  PutPunchRecord(image, 512, 31, 10, 5, 1);
  PutPunchRecord(image, 516, 0x2A5, 12, 0, 59);
  PutPunchRecord(image, 520, 33, 13, 10, 0);
  PutByte(image, 177, 0x10);
  clsSICardData card;
  card.SetCardBinarySIAC(BlockReplies(image, 0xEF, {0, 1, 2, 3, 4, 5, 6, 7}), ReadDate());

  const QString text = card.OrvikFormat();
  EXPECT_TRUE(text.contains(QStringLiteral("_250_750_4.12_4.5/"))) << text.toStdString();
  ExpectSameSICard(SICardFromText(text), card);
}

TEST(clsSICardDataTextTest, TimesKeepOnlyTheirTimeOfDay) {
  // An SI-Card 5 read in the evening: the punch after midnight is 24:20.
  QByteArray image(128, '\0');
  PutByte(image, 5, 7);
  PutByte(image, 6, 1);
  PutTimeField(image, 19, 9, 50, 0);
  PutByte(image, 21, 0xEE);
  PutByte(image, 23, 3);
  PutByte(image, 33, 31);
  PutTimeField(image, 34, 11, 40, 0);
  PutByte(image, 36, 32);
  PutTimeField(image, 37, 0, 20, 0);
  clsSICardData card;
  card.SetCardBinary5(Si5Reply(image), ReadDate(), false, false, false);
  ASSERT_GT(card.PunchTime(3), 1.0);

  const clsSICardData copy = SICardFromText(card.OrvikFormat());
  EXPECT_NEAR(copy.PunchTime(3), Hms(0, 20, 0), kTextTolerance);
  EXPECT_NEAR(copy.StartTime(), Hms(21, 50, 0), kTextTolerance);
  EXPECT_EQ(copy.FinishTime(), kNoReadTime);
  // No check time on an SI-Card 5: written as "000000", read back as none.
  EXPECT_EQ(copy.CheckTime(), kNoReadTime);
}

TEST(clsSICardDataTextTest, MidnightPunchComesBackWithoutTime) {
  const clsSICardData card = SICardFromText(
      "V2_00000042_002_20240512103512_000000_000000_000000_0_0_0_0/"
      "0031000000000_0032101500120");
  EXPECT_EQ(card.PunchTime(1), kNoReadTime);
  EXPECT_EQ(card.PunchMilliSec(1), 0);
  EXPECT_EQ(card.StartTime(), kNoReadTime);
  EXPECT_EQ(card.PunchMilliSec(2), 120);
}

struct HeadCase {
  const char* name;
  const char* text;
  double start, finish, check;
  int startMilliSec, finishMilliSec;
  double version2;
};

TEST(clsSICardDataTextTest, ShortHeadsFillWhatTheyReach) {
  const HeadCase cases[] = {
      {"three fields", "V2_00012345_000", kNoReadTime, kNoReadTime, 0.0, 0, 0, 0.0},
      {"no check field", "V2_00012345_000_20240512103512_100000_103000/", Hms(10, 0, 0),
       Hms(10, 30, 0), kNoReadTime, 0, 0, 0.0},
      {"no milliseconds or versions", "V2_00012345_000_20240512103512_100000_103000_095500/",
       Hms(10, 0, 0), Hms(10, 30, 0), Hms(9, 55, 0), 0, 0, 0.0},
      {"no versions", "V2_00012345_000_20240512103512_100000_103000_095500_10_20/", Hms(10, 0, 0),
       Hms(10, 30, 0), Hms(9, 55, 0), 10, 20, 0.0},
      {"everything", "V2_00012345_000_20240512103512_100000_103000_095500_10_20_4.1_4.02/",
       Hms(10, 0, 0), Hms(10, 30, 0), Hms(9, 55, 0), 10, 20, 4.02},
  };
  for (const HeadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const clsSICardData card = SICardFromText(c.text);
    EXPECT_EQ(card.CardNumber(), 12345);
    EXPECT_EQ(card.PunchCount(), 0);
    EXPECT_NEAR(card.StartTime(), c.start, kTextTolerance);
    EXPECT_NEAR(card.FinishTime(), c.finish, kTextTolerance);
    EXPECT_NEAR(card.CheckTime(), c.check, kTextTolerance);
    EXPECT_EQ(card.StartMilliSec(), c.startMilliSec);
    EXPECT_EQ(card.FinishMilliSec(), c.finishMilliSec);
    EXPECT_DOUBLE_EQ(card.CardVersion2(), c.version2);
  }
}

TEST(clsSICardDataTextTest, EarlierFormWithoutStartEntryHasNoStart) {
  const QString punches = QStringLiteral("/0031101500000_9999103000000");
  const QString head = QStringLiteral("_00012345_002_20240512103512_100000_103000_000000_0_0");
  EXPECT_EQ(SICardFromText("V1" + head + punches).StartTime(), kNoReadTime);
  EXPECT_NEAR(SICardFromText("V2" + head + punches).StartTime(), Hms(10, 0, 0), kTextTolerance);
  const QString withStart = QStringLiteral(
      "V1_00012345_002_20240512103512_100000_103000_000000_0_0/0000100000000_9999103000000");
  EXPECT_NEAR(SICardFromText(withStart).StartTime(), Hms(10, 0, 0), kTextTolerance);
}

TEST(clsSICardDataTextTest, EntriesWithoutMillisecondsAndMissingEntries) {
  const clsSICardData card = SICardFromText(
      "V2_00012345_004_20240512103512_000000_000000_000000_0_0_0_0/0031101500_0032101600250");
  // Two entries announced beyond the text are left out.
  ASSERT_EQ(card.PunchCount(), 2);
  EXPECT_EQ(card.ControlCode(1), 31);
  EXPECT_EQ(card.PunchMilliSec(1), 0);
  EXPECT_NEAR(card.PunchTime(1), Hms(10, 15, 0), kTextTolerance);
  EXPECT_EQ(card.PunchMilliSec(2), 250);
}

TEST(clsSICardDataTextTest, UnknownMarkerOrBadDateChangesNothingElse) {
  clsSICardData card = SICardFromText(kExample);
  card.setOrvikFormat("V3_00099999_000");
  card.setOrvikFormat("v2_00099999_000");
  card.setOrvikFormat("");
  EXPECT_EQ(card.OrvikFormat(), kExample);

  const clsSICardData badDate =
      SICardFromText(" V2_00012345_000_20241345103512_100000_103000_000000_0_0_0_0/ ");
  EXPECT_EQ(badDate.CardNumber(), 12345);
  EXPECT_EQ(badDate.ReadDate(), 0.0);
}

// ---- Merge ----------------------------------------------------------------------

QString Card(const QString& start, const QString& finish, const QString& check,
             const QStringList& entries) {
  return QStringLiteral("V2_00012345_%1_20240512103512_%2_%3_%4_0_0_0_0/%5")
      .arg(entries.size(), 3, 10, QLatin1Char('0'))
      .arg(start, finish, check, entries.join('_'));
}

struct MergeCase {
  const char* name;
  QString a, b;
  QStringList expectedEntries;
  double start, finish, check;
};

TEST(clsSICardDataMergeTest, MergeTable) {
  const QString none = QStringLiteral("000000");
  const MergeCase cases[] = {
      {"same control within ten minutes",
       Card(none, none, none, {"0031102200000"}),
       Card(none, none, none, {"0031101500000"}),
       {"0031102200000"},
       kNoReadTime,
       kNoReadTime,
       kNoReadTime},
      {"exactly ten minutes apart is the same punch",
       Card(none, none, none, {"0031102500000"}),
       Card(none, none, none, {"0031101500000"}),
       {"0031102500000"},
       kNoReadTime,
       kNoReadTime,
       kNoReadTime},
      {"same control further apart is added by time",
       Card(none, none, none, {"0030101000000", "0031102600000"}),
       Card(none, none, none, {"0031101500000"}),
       {"0030101000000", "0031101500000", "0031102600000"},
       kNoReadTime,
       kNoReadTime,
       kNoReadTime},
      {"equal times are ordered by milliseconds",
       Card(none, none, none, {"0031101500000", "0033101500900"}),
       Card(none, none, none, {"0032101500500"}),
       {"0031101500000", "0032101500500", "0033101500900"},
       kNoReadTime,
       kNoReadTime,
       kNoReadTime},
      {"start and finish taken over; only the finish becomes an entry",
       Card(none, none, none, {"0031101500000"}),
       Card("100000", "103000", "095000", {"0000100000000", "0031101500000", "9999103000000"}),
       {"0031101500000", "9999103000000"},
       Hms(10, 0, 0),
       Hms(10, 30, 0),
       Hms(9, 50, 0)},
      {"own times are kept",
       Card("100100", "103100", "095100", {"0000100100000", "9999103100000"}),
       Card("100000", "110000", "095000", {"0000100000000", "0040110000000", "9999110000000"}),
       {"0000100100000", "9999103100000", "0040110000000", "9999110000000"},
       Hms(10, 1, 0),
       Hms(10, 31, 0),
       Hms(9, 51, 0)},
      {"into an empty card",
       Card(none, none, none, {}),
       Card(none, none, none, {"0032101000000", "0031100500000"}),
       {"0031100500000", "0032101000000"},
       kNoReadTime,
       kNoReadTime,
       kNoReadTime},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    clsSICardData a = SICardFromText(c.a);
    const clsSICardData b = SICardFromText(c.b);
    a.MergeCardData(b);
    EXPECT_EQ(a.OrvikFormat().section('/', 1), c.expectedEntries.join('_'));
    EXPECT_NEAR(a.StartTime(), c.start, kTextTolerance);
    EXPECT_NEAR(a.FinishTime(), c.finish, kTextTolerance);
    EXPECT_NEAR(a.CheckTime(), c.check, kTextTolerance);
    EXPECT_EQ(b.OrvikFormat(), SICardFromText(c.b).OrvikFormat());
  }
}

TEST(clsSICardDataMergeTest, StartAndFinishMillisecondsTravelWithTheirTimes) {
  clsSICardData a = SICardFromText(Card("000000", "000000", "000000", {}));
  a.MergeCardData(SICardFromText(kExample));
  EXPECT_EQ(a.FinishMilliSec(), 500);
  EXPECT_EQ(a.StartMilliSec(), 0);
  EXPECT_EQ(a.PunchCount(), 2);
  EXPECT_EQ(a.ControlCode(2), 9999);
}

}  // namespace
}  // namespace OrvikClient2
