#include <gtest/gtest.h>

#include "client/base/clsSICardData.h"
#include "tests/client/readers/SIFrameBuilders.h"

namespace OrvikClient2 {
namespace {

using namespace SITest;

constexpr double kNoTime = clsSICardData::kNoTime;
constexpr double kDownload = 45424.4411;  // 12 May 2024, 10:35
constexpr double kTolerance = 1e-9;

struct Entry {
  int code;
  double time;
  int milliSec = 0;
};

void ExpectEntries(const clsSICardData& card, const QList<Entry>& expected) {
  ASSERT_EQ(card.PunchCount(), expected.size());
  for (int i = 1; i <= expected.size(); ++i) {
    const Entry& entry = expected[i - 1];
    EXPECT_EQ(card.ControlCode(i), entry.code) << "entry " << i;
    if (entry.time == kNoTime)
      EXPECT_EQ(card.PunchTime(i), kNoTime) << "entry " << i;
    else
      EXPECT_NEAR(card.PunchTime(i), entry.time, kTolerance) << "entry " << i;
    EXPECT_EQ(card.PunchMilliSec(i), entry.milliSec) << "entry " << i;
  }
}

// ---- SI-Card 5 ----------------------------------------------------------------

clsSICardData ReadSi5(const QByteArray& image, bool isDaytime = true, bool sprintStart = false,
                      bool sprintFinish = false) {
  clsSICardData card;
  card.SetCardBinary5(Si5Reply(image), kDownload, isDaytime, sprintStart, sprintFinish);
  return card;
}

TEST(clsSICardDataSi5Test, CardNumberFromSeriesAndNumberBytes) {
  EXPECT_EQ(ReadSi5(Si5Image(12345, 1, 9, 0, {}, 10, 0)).CardNumber(), 12345);
  EXPECT_EQ(ReadSi5(Si5Image(12345, 3, 9, 0, {}, 10, 0)).CardNumber(), 312345);
  EXPECT_EQ(ReadSi5(Si5Image(12345, 1, 9, 0, {}, 10, 0)).ReadDate(), kDownload);
}

TEST(clsSICardDataSi5Test, MissingStartGivesNoStartEntry) {
  const clsSICardData card = ReadSi5(Si5Image(1, 1, -1, 0, {{31, 10, 0}}, 10, 30), true, true);
  EXPECT_EQ(card.StartTime(), kNoTime);
  EXPECT_EQ(card.StartMilliSec(), 0);
  EXPECT_EQ(card.CheckTime(), kNoTime);
  ExpectEntries(card, {{31, Hms(10, 0, 0)}, {9999, Hms(10, 30, 0)}});
}

struct HalfDayCase {
  const char* name;
  bool isDaytime;
  int startHour, startMinute;  // -1: no start
  QList<Si5Punch> punches;
  int finishHour, finishMinute;
  QList<Entry> expected;
};

TEST(clsSICardDataSi5Test, TwelveHourTimesAreResolvedToTheirHalfDay) {
  const QList<HalfDayCase> cases = {
      {"daytime: clock passes noon",
       true,
       9,
       50,
       {{31, 11, 40}, {32, 0, 20}},
       0,
       45,
       {{0, Hms(9, 50, 0)}, {31, Hms(11, 40, 0)}, {32, Hms(12, 20, 0)}, {9999, Hms(12, 45, 0)}}},
      {"daytime: early start is afternoon",
       true,
       1,
       0,
       {{31, 1, 20}},
       2,
       0,
       {{0, Hms(13, 0, 0)}, {31, Hms(13, 20, 0)}, {9999, Hms(14, 0, 0)}}},
      {"evening: clock passes midnight",
       false,
       9,
       50,
       {{31, 11, 40}, {32, 0, 20}},
       0,
       45,
       {{0, Hms(21, 50, 0)}, {31, Hms(23, 40, 0)}, {32, Hms(24, 20, 0)}, {9999, Hms(24, 45, 0)}}},
      {"daytime without start: first punch decides",
       true,
       -1,
       0,
       {{31, 3, 0}, {32, 4, 30}, {33, 0, 10}},
       -1,
       0,
       {{31, Hms(15, 0, 0)}, {32, Hms(16, 30, 0)}, {33, Hms(24, 10, 0)}}},
  };
  for (const HalfDayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const clsSICardData card =
        ReadSi5(Si5Image(7, 1, c.startHour, c.startMinute, c.punches, c.finishHour, c.finishMinute),
                c.isDaytime);
    ExpectEntries(card, c.expected);
  }
  // 24:20 is a value beyond one day.
  const clsSICardData evening =
      ReadSi5(Si5Image(7, 1, 9, 50, {{31, 11, 40}, {32, 0, 20}}, 0, 45), false);
  EXPECT_NEAR(evening.PunchTime(3), 1.0139, 1e-4);
}

TEST(clsSICardDataSi5Test, PunchesBeyondThirtyKeepOnlyTheirCode) {
  QList<Si5Punch> punches;
  for (int n = 1; n <= 36; ++n) punches << Si5Punch{100 + n, 10, n};
  const clsSICardData card = ReadSi5(Si5Image(5, 1, 10, 0, punches, 11, 0));
  ASSERT_EQ(card.PunchCount(), 38);
  EXPECT_EQ(card.ControlCode(31), 130);
  EXPECT_NEAR(card.PunchTime(31), Hms(10, 30, 0), kTolerance);
  EXPECT_EQ(card.ControlCode(32), 131);
  EXPECT_EQ(card.PunchTime(32), kNoTime);
  EXPECT_EQ(card.ControlCode(37), 136);
  EXPECT_EQ(card.ControlCode(38), 9999);
}

TEST(clsSICardDataSi5Test, PunchPointerBeyondTheCardIsLimitedToItsRecords) {
  QByteArray image = Si5Image(5, 1, 10, 0, {}, 11, 0);
  PutByte(image, 23, 200);
  EXPECT_EQ(ReadSi5(image).PunchCountWithoutStart(), 36 + 1);
  PutByte(image, 23, 0);
  EXPECT_EQ(ReadSi5(image).PunchCount(), 2);
}

TEST(clsSICardDataSi5Test, SprintModeTakesSubSecondsOfStartAndFinish) {
  QByteArray image = Si5Image(5, 1, 10, 0, {}, 11, 0);
  PutByte(image, 25, 0x80);
  PutByte(image, 26, 0x40);
  const clsSICardData plain = ReadSi5(image);
  EXPECT_EQ(plain.StartMilliSec(), 0);
  EXPECT_EQ(plain.FinishMilliSec(), 0);
  const clsSICardData sprint = ReadSi5(image, true, true, true);
  EXPECT_EQ(sprint.StartMilliSec(), 500);
  EXPECT_EQ(sprint.FinishMilliSec(), 250);
  EXPECT_EQ(sprint.PunchMilliSec(2), 250);
}

TEST(clsSICardDataSi5Test, TruncatedReplyKeepsWhatItHolds) {
  const QByteArray reply = Si5Reply(Si5Image(4321, 1, 10, 0, {{31, 10, 5}, {32, 10, 9}}, 11, 0));
  clsSICardData card;
  // Card bytes up to the first punch record only.
  card.SetCardBinary5(reply.left(5 + 37), kDownload, true, false, false);
  EXPECT_EQ(card.CardNumber(), 4321);
  ExpectEntries(card, {{0, Hms(10, 0, 0)}, {31, Hms(10, 5, 0)}, {9999, Hms(11, 0, 0)}});
  clsSICardData empty;
  empty.SetCardBinary5(QByteArray(), kDownload, true, false, false);
  EXPECT_EQ(empty.CardNumber(), 0);
  EXPECT_EQ(empty.PunchCount(), 0);
}

// ---- SI-Card 6 ----------------------------------------------------------------

QByteArray Si6Image(int number, int punchCount) {
  QByteArray image(1024, '\0');
  for (int i = 0; i < 4; ++i) PutByte(image, 10 + i, number >> (24 - 8 * i));
  PutByte(image, 18, punchCount);
  for (int n = 1; n <= punchCount; ++n) {
    const int offset = n <= 64 ? 768 + 4 * (n - 1) : 256 + 4 * (n - 65);
    PutPunchRecord(image, offset, 30 + n, 10 + n / 60, n % 60, 0);
  }
  return image;
}

TEST(clsSICardDataSi6Test, HeaderRecordsAndSubSeconds) {
  QByteArray image = Si6Image(821003, 2);
  PutByte(image, 24, 0x81);  // start: afternoon, sub-seconds in byte 1
  PutByte(image, 25, 0x80);
  PutByte(image, 26, 0x00);
  PutByte(image, 27, 0x3C);
  PutTimedRecord(image, 20, 13, 30, 15, 0x40);
  PutTimedRecord(image, 28, 11, 58, 0, 0x80);  // the check has no milliseconds
  clsSICardData card;
  card.SetCardBinary6(BlockReplies(image, 0xE1, {0, 1, 2, 3, 4, 5, 6, 7}), kDownload);
  EXPECT_EQ(card.CardNumber(), 821003);
  EXPECT_NEAR(card.StartTime(), Hms(12, 1, 0), kTolerance);
  EXPECT_EQ(card.StartMilliSec(), 500);
  EXPECT_NEAR(card.CheckTime(), Hms(11, 58, 0), kTolerance);
  ExpectEntries(card, {{0, Hms(12, 1, 0), 500},
                       {31, Hms(10, 1, 0)},
                       {32, Hms(10, 2, 0)},
                       {9999, Hms(13, 30, 15), 250}});
}

TEST(clsSICardDataSi6Test, PunchesSpreadOverBothPunchAreas) {
  QByteArray image = Si6Image(500001, 192);
  PutNoTimeRecord(image, 20);
  PutNoTimeRecord(image, 24);
  PutPunchRecord(image, 768, 0x2A5, 14, 0, 0);  // a 10-bit code, afternoon
  clsSICardData card;
  card.SetCardBinary6(BlockReplies(image, 0xE1, {0, 1, 2, 3, 4, 5, 6, 7}), kDownload);
  ASSERT_EQ(card.PunchCount(), 192);
  EXPECT_EQ(card.ControlCode(1), 0x2A5);
  EXPECT_NEAR(card.PunchTime(1), Hms(14, 0, 0), kTolerance);
  EXPECT_EQ(card.ControlCode(64), 94);
  EXPECT_EQ(card.ControlCode(65), 95);
  EXPECT_NEAR(card.PunchTime(65), Hms(11, 5, 0), kTolerance);
  EXPECT_EQ(card.ControlCode(192), 222);
}

TEST(clsSICardDataSi6Test, AbsentBlocksReadAsZeros) {
  const QByteArray image = Si6Image(500001, 70);
  clsSICardData card;
  // Blocks 2 to 5 (punches 65 on) not read: those punches are code 0 at time 0.
  card.SetCardBinary6(BlockReplies(image, 0xE1, {0, 6, 7}), kDownload);
  EXPECT_EQ(card.CardNumber(), 500001);
  ASSERT_EQ(card.PunchCount(), 70 + 2);  // zero start and finish fields are times too
  EXPECT_EQ(card.ControlCode(65), 94);
  EXPECT_EQ(card.ControlCode(66), 0);
  EXPECT_EQ(card.PunchTime(66), 0.0);
}

// ---- SI-Card 8 family -----------------------------------------------------------

QByteArray Si8FamilyImage(int series, int number, int punchCount, int firstRecord, int recordSize) {
  QByteArray image(256, '\0');
  PutTimedRecord(image, 8, 9, 55, 0);
  PutTimedRecord(image, 12, 10, 0, 0);
  PutTimedRecord(image, 16, 10, 40, 0);
  PutByte(image, 22, punchCount);
  PutByte(image, 24, 0xF0 | series);  // only the low four bits are the series
  PutByte(image, 25, number >> 16);
  PutByte(image, 26, number >> 8);
  PutByte(image, 27, number);
  for (int n = 1; n <= punchCount && firstRecord + recordSize * n <= 256; ++n) {
    const int offset = firstRecord + recordSize * (n - 1);
    if (recordSize == 8) {
      PutByte(image, offset, 30 + n);
      PutByte(image, offset + 1, 0xFF);  // bytes 1-3 and 7 are not used
      PutByte(image, offset + 4, 0);
      PutTimeField(image, offset + 5, 10, n, 0);
    } else {
      PutPunchRecord(image, offset, 30 + n, 10, n, 0);
    }
  }
  return image;
}

struct Si8Case {
  const char* name;
  int series, number, firstRecord, recordSize, capacity;
};

TEST(clsSICardDataSi8Test, EachSeriesReadsItsPunchLayout) {
  const Si8Case cases[] = {
      {"SI-Card 9", 1, 1234567, 56, 4, 50},
      {"SI-Card 8", 2, 2345678, 136, 4, 30},
      {"pCard", 4, 4123456, 176, 4, 20},
      {"tCard", 6, 6123456, 56, 8, 25},
  };
  for (const Si8Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int punches : {0, 3, c.capacity}) {
      clsSICardData card;
      card.SetCardBinary8(
          BlockReplies(Si8FamilyImage(c.series, c.number, punches, c.firstRecord, c.recordSize),
                       0xEF, {0, 1}),
          kDownload);
      EXPECT_EQ(card.CardNumber(), c.number);
      EXPECT_NEAR(card.CheckTime(), Hms(9, 55, 0), kTolerance);
      ASSERT_EQ(card.PunchCount(), punches + 2);
      EXPECT_EQ(card.ControlCode(1), 0);
      if (punches > 0) {
        EXPECT_EQ(card.ControlCode(punches + 1), 30 + punches);
        EXPECT_NEAR(card.PunchTime(punches + 1), Hms(10, punches, 0), kTolerance);
      }
      EXPECT_EQ(card.ControlCode(punches + 2), 9999);
    }
  }
}

TEST(clsSICardDataSi8Test, CountBeyondTheImageAndUnknownSeries) {
  clsSICardData overfull;
  overfull.SetCardBinary8(BlockReplies(Si8FamilyImage(2, 2000001, 200, 136, 4), 0xEF, {0, 1}),
                          kDownload);
  EXPECT_EQ(overfull.PunchCountWithoutStart(), 30 + 1);

  clsSICardData unknown;
  unknown.SetCardBinary8(BlockReplies(Si8FamilyImage(3, 3000001, 5, 56, 4), 0xEF, {0, 1}),
                         kDownload);
  EXPECT_EQ(unknown.CardNumber(), 3000001);
  ExpectEntries(unknown, {{0, Hms(10, 0, 0)}, {9999, Hms(10, 40, 0)}});
}

TEST(clsSICardDataSi8Test, MissingSecondBlockKeepsTheHeader) {
  clsSICardData card;
  card.SetCardBinary8(BlockReplies(Si8FamilyImage(2, 2000001, 5, 136, 4), 0xEF, {0}), kDownload);
  EXPECT_EQ(card.CardNumber(), 2000001);
  ExpectEntries(card, {{0, Hms(10, 0, 0)}, {9999, Hms(10, 40, 0)}});
}

// ---- SIAC family ----------------------------------------------------------------

QByteArray SiacImage(int number, int punchCount, int version1, int version1Minor, int version2,
                     int version2Minor) {
  QByteArray image(1024, '\0');
  PutNoTimeRecord(image, 8);
  PutTimedRecord(image, 12, 10, 0, 0, 0x40);
  PutTimedRecord(image, 16, 10, 50, 0, 0xC0);
  PutByte(image, 22, punchCount);
  PutByte(image, 25, number >> 16);
  PutByte(image, 26, number >> 8);
  PutByte(image, 27, number);
  PutByte(image, 448, version1);
  PutByte(image, 449, version1Minor);
  PutByte(image, 450, version2);
  PutByte(image, 451, version2Minor);
  for (int n = 1; n <= punchCount; ++n) {
    PutPunchRecord(image, 512 + 4 * (n - 1), 30 + n, 10, n % 60, 0);
    PutByte(image, 175 + 2 * n, 0x80);
  }
  return image;
}

clsSICardData ReadSiac(const QByteArray& image) {
  clsSICardData card;
  card.SetCardBinarySIAC(BlockReplies(image, 0xEF, {0, 1, 2, 3, 4, 5, 6, 7}), kDownload);
  return card;
}

TEST(clsSICardDataSiacTest, VersionsAndSubSecondPunches) {
  const clsSICardData card = ReadSiac(SiacImage(8123456, 3, 4, 12, 4, 5));
  EXPECT_EQ(card.CardNumber(), 8123456);
  EXPECT_DOUBLE_EQ(card.CardVersion1(), 4.12);
  EXPECT_DOUBLE_EQ(card.CardVersion2(), 4.5);
  EXPECT_EQ(card.CheckTime(), kNoTime);
  ExpectEntries(card, {{0, Hms(10, 0, 0), 250},
                       {31, Hms(10, 1, 0), 500},
                       {32, Hms(10, 2, 0), 500},
                       {33, Hms(10, 3, 0), 500},
                       {9999, Hms(10, 50, 0), 750}});
}

TEST(clsSICardDataSiacTest, OlderVersionsHaveNoSubSeconds) {
  const clsSICardData card = ReadSiac(SiacImage(8123456, 2, 3, 9, 3, 99));
  EXPECT_DOUBLE_EQ(card.CardVersion2(), 3.99);
  EXPECT_EQ(card.PunchMilliSec(2), 0);
}

TEST(clsSICardDataSiacTest, SiCard10And11HaveNoVersions) {
  for (int number : {7000000, 7999999, 9000000, 9999999}) {
    const clsSICardData card = ReadSiac(SiacImage(number, 2, 4, 12, 4, 5));
    EXPECT_EQ(card.CardVersion1(), 0.0) << number;
    EXPECT_EQ(card.CardVersion2(), 0.0) << number;
    EXPECT_EQ(card.PunchMilliSec(2), 0) << number;
    EXPECT_EQ(card.PunchMilliSec(3), 0) << number;
  }
}

TEST(clsSICardDataSiacTest, FullCardAndOverfullCount) {
  EXPECT_EQ(ReadSiac(SiacImage(8000001, 128, 4, 0, 4, 0)).PunchCount(), 130);
  QByteArray image = SiacImage(8000001, 128, 4, 0, 4, 0);
  PutByte(image, 22, 255);
  const clsSICardData card = ReadSiac(image);
  EXPECT_EQ(card.PunchCount(), 130);
  EXPECT_EQ(card.ControlCode(129), 158);
}

// ---- Radio records --------------------------------------------------------------

TEST(clsSICardDataRadioTest, RecordsBecomeStartControlsAndFinish) {
  const int card = 8654321;
  const clsSICardData data = [&] {
    clsSICardData c;
    c.SetCardBinaryRadioAutoSend(RadioReplies({{1, card, 3, 36000, 0x80},
                                               {0x11F, card, 18, 36300},
                                               {32, card, 2, 36600, 0x40},
                                               {2, card, 4, 43260, 0x20}}),
                                 kDownload);
    return c;
  }();
  EXPECT_EQ(data.CardNumber(), card);
  EXPECT_EQ(data.CheckTime(), kNoTime);
  ExpectEntries(data, {{0, Hms(10, 0, 0), 500},
                       {0x11F, Hms(10, 5, 0)},
                       {32, Hms(10, 10, 0), 250},
                       {9999, Hms(12, 1, 0), 120}});
}

TEST(clsSICardDataRadioTest, CheckLaterRecordsAndOtherModes) {
  clsSICardData data;
  data.SetCardBinaryRadioAutoSend(RadioReplies({{5, 100, 10, 35000, 0x80},
                                                {31, 100, 2, 36000},
                                                {6, 100, 19, 34000},
                                                {7, 100, 19, 34500},
                                                {8, 100, 5, 40000},
                                                {9, 100, 20, 41000}}),
                                  kDownload);
  EXPECT_NEAR(data.CheckTime(), 35000 / 86400.0, kTolerance);
  ExpectEntries(data, {{0, 34500 / 86400.0}, {31, 36000 / 86400.0}, {9999, 41000 / 86400.0}});
  EXPECT_EQ(data.ReadDate(), kDownload);
}

TEST(clsSICardDataRadioTest, MissingRecordsAreSkipped) {
  SIMessageTable table =
      RadioReplies({{31, 100, 2, 36000}, {32, 100, 2, 36100}, {33, 100, 2, 36200}});
  table.Remove(QStringLiteral("1"));
  clsSICardData data;
  data.SetCardBinaryRadioAutoSend(table, kDownload);
  ExpectEntries(data, {{31, 36000 / 86400.0}, {33, 36200 / 86400.0}});
  clsSICardData empty;
  empty.SetCardBinaryRadioAutoSend(SIMessageTable(), kDownload);
  EXPECT_EQ(empty.PunchCount(), 0);
  EXPECT_EQ(empty.StartTime(), kNoTime);
}

// ---- Views and identity ---------------------------------------------------------

clsSICardData RadioCard(int number, const QList<RadioRecord>& records) {
  QList<RadioRecord> withNumber = records;
  for (RadioRecord& record : withNumber) record.cardNumber = number;
  clsSICardData card;
  card.SetCardBinaryRadioAutoSend(RadioReplies(withNumber), kDownload);
  return card;
}

TEST(clsSICardDataViewTest, ViewsWithoutTheStartEntry) {
  const clsSICardData card = RadioCard(123, {{1, 0, 3, 36000},
                                             {31, 0, 2, 36100},
                                             {32, 0, 2, 36200},
                                             {33, 0, 2, 36300},
                                             {2, 0, 4, 36400}});
  EXPECT_EQ(card.PunchCount(), 5);
  EXPECT_EQ(card.ControlCode(1), 0);
  EXPECT_EQ(card.ControlCode(5), 9999);
  EXPECT_EQ(card.PunchCountWithoutStart(), 4);
  EXPECT_EQ(card.ControlCodeWithoutStart(1), 31);
  EXPECT_EQ(card.PunchTimeWithoutStart(4), card.PunchTime(5));
  EXPECT_EQ(card.ControlCodeWithoutStart(5), 0);

  const clsSICardData noStart = RadioCard(123, {{31, 0, 2, 36100}, {2, 0, 4, 36400}});
  EXPECT_EQ(noStart.PunchCountWithoutStart(), noStart.PunchCount());
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(noStart.ControlCodeWithoutStart(i), noStart.ControlCode(i));
    EXPECT_EQ(noStart.PunchTimeWithoutStart(i), noStart.PunchTime(i));
    EXPECT_EQ(noStart.PunchMilliSecWithoutStart(i), noStart.PunchMilliSec(i));
  }
}

TEST(clsSICardDataViewTest, IndexesOutsideTheListReadAsZero) {
  const clsSICardData card = RadioCard(123, {{31, 0, 2, 36100, 0x80}});
  for (int index : {-1, 0, 2, 1000}) {
    EXPECT_EQ(card.ControlCode(index), 0);
    EXPECT_EQ(card.PunchTime(index), 0.0);
    EXPECT_EQ(card.PunchMilliSec(index), 0.0);
  }
}

TEST(clsSICardDataViewTest, NewCardState) {
  const clsSICardData card;
  EXPECT_EQ(card.CardType(), "SI");
  EXPECT_EQ(card.StartTime(), kNoTime);
  EXPECT_EQ(card.FinishTime(), kNoTime);
  EXPECT_EQ(card.CheckTime(), 0.0);
  EXPECT_EQ(card.ReadDate(), 0.0);
  EXPECT_EQ(card.PunchCount(), 0);
  EXPECT_EQ(card.ObjectId(), "CARD_S0");
  EXPECT_EQ(card.CardNumberToString(), "");
}

TEST(clsSICardDataViewTest, IdentityAndNumberText) {
  const clsSICardData card = RadioCard(
      123456,
      {{1, 0, 3, 36000}, {31, 0, 2, 37000}, {32, 0, 2, 37500}, {2, 0, 4, 10 * 3600 + 31 * 60 + 5}});
  EXPECT_EQ(card.ObjectId(), "CARD_S123456_37865000_10062");
  EXPECT_EQ(card.CardNumberToString(), "<123456>");
  EXPECT_EQ(RadioCard(123, {{31, 0, 2, 36000, 0x80}}).ObjectId(), "CARD_S123_36000500_31");
  const clsSICardData small = RadioCard(123, {{31, 0, 2, 36000}});
  EXPECT_EQ(small.CardNumberToString(), "<0123>");
  EXPECT_EQ(small.CardNumberToString("000000"), "000123");
  // Setting start, finish or check stores the value only.
  clsSICardData edited = card;
  edited.setStartTime(kNoTime);
  edited.setFinishTime(Hms(11, 0, 0));
  edited.setCheckTime(Hms(9, 0, 0));
  EXPECT_EQ(edited.PunchCount(), 4);
  EXPECT_EQ(edited.ObjectId(), card.ObjectId());
}

}  // namespace
}  // namespace OrvikClient2
