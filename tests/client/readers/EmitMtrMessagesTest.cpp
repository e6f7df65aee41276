/*
 * Builds binary messages of the MTR reading unit byte by byte and checks what the data and status
 * classes decode from them. The tests start from one of two valid base messages, overwrite the
 * fields they care about and hand the result to setMessageData. Writes go through PutNumber, which
 * renews the checksum, so they may come in any order and the message stays consistent. The cases
 * cover clock and year handling, punch records, card texts, conversion to a card record, truncated
 * input and counters too large for their type.
 */
#include <gtest/gtest.h>

#include "EmitMessageBuilders.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/clsEmitMtrStatus.h"
#include "platform/RuntimeError.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using namespace Testing;

// A data message: unit 513 read card 123456 (week 7 of 2009) on 12 May 2013
// at 10:00:05.250 as package 42.
QByteArray DataMessage() {
  // Layout the tests rely on: unit at 6, clock at 8 to 13, milliseconds at 14, package at 16, card
  // at 20, week and year at 23 and 24, head sum at 25, punch records from 26, 56 characters of
  // text from 176, then the checksum at 232.
  QByteArray message = MtrMessage('M', {});
  PutNumber(message, 6, 513, 2);
  for (const auto& [offset, value] :
       std::vector<std::pair<int, int>>{{8, 13}, {9, 5}, {10, 12}, {11, 10}, {12, 0}, {13, 5}})
    PutNumber(message, offset, value, 1);
  PutNumber(message, 14, 250, 2);
  PutNumber(message, 16, 42, 4);
  PutNumber(message, 20, 123456, 3);
  PutNumber(message, 23, 7, 1);
  PutNumber(message, 24, 9, 1);
  PutNumber(message, 25, 0x5A, 1);
  for (int i = 0; i < 56; ++i) PutNumber(message, 176 + i, ' ', 1);
  return message;
}

// Punch record k (1 to 50): its code and card time in seconds.
void PutPunch(QByteArray& message, int k, int code, int seconds) {
  // A record is three bytes, the code and then the time, low byte first. Record 1 sits at 26 and
  // record 50 at 173 to 175, right before the text.
  PutNumber(message, 23 + 3 * k, code, 1);
  PutNumber(message, 24 + 3 * k, seconds, 2);
}

// A text shorter than 56 characters leaves the rest as the base message has it, which is blanks.
void PutText(QByteArray& message, const QByteArray& text, int firstOffset = 176) {
  for (int i = 0; i < text.size(); ++i) PutNumber(message, firstOffset + i, text[i], 1);
}

clsEmitMtrData Decoded(const QByteArray& message) {
  clsEmitMtrData data;
  data.setMessageData(message);
  return data;
}

TEST(EmitMtrDataTest, HeadFieldsAndTimeStamp) {
  const clsEmitMtrData data = Decoded(DataMessage());
  // 513 is 0x0201, so swapped bytes would show up as 258.
  EXPECT_EQ(data.MtrId(), 513);
  EXPECT_EQ(data.TimeStampTime(), DateTime(2013, 5, 12, 10, 0, 5));
  EXPECT_EQ(data.TimeStampMilliSec(), 250);
  EXPECT_EQ(data.PackageNumber(), 42);
  EXPECT_EQ(data.CardId(), 123456);
  EXPECT_EQ(data.ProductWeek(), 7);
  EXPECT_EQ(data.ProductYear(), 2009);
  EXPECT_EQ(data.HeadSum(), 0x5A);
  EXPECT_EQ(data.PunchCount(), 0);
  // Without punches there is no card time to subtract from the stamp, and the result is 0.
  EXPECT_EQ(data.ActivateTime(), 0.0);
  EXPECT_EQ(data.AsciiString().size(), 56);
}

TEST(EmitMtrDataTest, YearsAndDatesCarryLikeTheCalendar) {
  struct Case {
    int yearByte, month, day, hour, minute, second;
    double expected;
    int productYear;
  };
  // Year bytes up to 90 mean 20xx and 91 starts 19xx. Month 13 and second 60 carry into the next
  // year and day, but the production year comes from its own byte and does not move with the
  // stamp.
  for (const Case& c :
       {Case{90, 1, 1, 0, 0, 0, DateTime(2090, 1, 1, 0, 0, 0), 2090},
        Case{91, 1, 1, 0, 0, 0, DateTime(1991, 1, 1, 0, 0, 0), 1991},
        Case{13, 13, 1, 0, 0, 0, DateTime(2014, 1, 1, 0, 0, 0), 2013},
        Case{13, 5, 12, 23, 59, 60, DateTime(2013, 5, 13, 0, 0, 0), 2013}}) {
    QByteArray message = DataMessage();
    const int values[] = {c.yearByte, c.month, c.day, c.hour, c.minute, c.second};
    for (int i = 0; i < 6; ++i) PutNumber(message, 8 + i, values[i], 1);
    PutNumber(message, 24, c.yearByte, 1);
    const clsEmitMtrData data = Decoded(message);
    EXPECT_DOUBLE_EQ(data.TimeStampTime(), c.expected) << c.yearByte << " " << c.month;
    EXPECT_EQ(data.ProductYear(), c.productYear) << c.yearByte;
  }
}

TEST(EmitMtrDataTest, PunchRecordsCountedUpToTheLastRealCode) {
  QByteArray message = DataMessage();
  PutPunch(message, 1, 10, 60);
  PutPunch(message, 2, 20, 125);
  PutPunch(message, 3, 0, 130);
  PutPunch(message, 4, 30, 3725);  // 1:02:05
  PutPunch(message, 5, 252, 140);
  const clsEmitMtrData data = Decoded(message);
  // The count is the position of the last real code, so the empty record 3 is included, while the
  // 252 in record 5 is not a punch and reads as code 0 and time 0.
  EXPECT_EQ(data.PunchCount(), 4);
  EXPECT_EQ(data.ReadingUnitPosIndex(), 4);
  EXPECT_EQ(data.UnitCode(3), 0);
  EXPECT_DOUBLE_EQ(data.UnitTime(3), Hms(0, 2, 10));
  EXPECT_DOUBLE_EQ(data.UnitTime(4), Hms(1, 2, 5));
  EXPECT_EQ(data.UnitCode(5), 0);
  EXPECT_EQ(data.UnitTime(5), 0.0);
  // Activation is the stamp's time of day less the last punch's card time: 10:00:05 - 1:02:05 =
  // 8:58:00.
  EXPECT_NEAR(data.ActivateTime(), Hms(10, 0, 5) - Hms(1, 2, 5), 1e-9);
  EXPECT_THROW(data.UnitCode(0), Platform::RuntimeError);
  EXPECT_THROW(data.UnitTime(51), Platform::RuntimeError);

  // A real code in the last record stretches the count to 50 over all the empty records between.
  PutPunch(message, 50, 250, 4000);
  EXPECT_EQ(Decoded(message).PunchCount(), 50);

  // A last punch later than the time of day of the stamp: before midnight.
  QByteArray early = DataMessage();
  // 10:00:05 less 11:00:00 gives -0:59:55, which is kept negative and not wrapped by a day.
  PutPunch(early, 1, 31, 11 * 3600);
  EXPECT_LT(Decoded(early).ActivateTime(), 0.0);
}

TEST(EmitMtrDataTest, CardVersionFromItsRecordOrTheSystemText) {
  QByteArray versioned = DataMessage();
  // The record with code 254 wins over the system text, which alone would give 1.0. Its 125
  // seconds are 2 minutes 5, matching version 2.05, and the record itself does not read as a
  // punch.
  PutPunch(versioned, 50, 254, 125);
  PutText(versioned, "REGNLY TRACK RECORDING SYSTEM   ");
  EXPECT_FLOAT_EQ(Decoded(versioned).CardVersion(), 2.05f);
  EXPECT_EQ(Decoded(versioned).UnitCode(50), 0);

  struct Case {
    QByteArray text;
    float version;
  };
  // The system text has to match as a whole: one stray x among its 32 characters gives version 0.
  for (const Case& c : {Case{"EMIT EPT SYS VER 2              ", 2.0f},
                        Case{"REGNLY TRACK RECORDING SYSTEM   ", 1.0f},
                        Case{"EMIT EPT SYS VER 2     x        ", 0.0f}}) {
    QByteArray message = DataMessage();
    PutText(message, c.text);
    EXPECT_FLOAT_EQ(Decoded(message).CardVersion(), c.version) << c.text.constData();
  }
}

TEST(EmitMtrDataTest, DisplayLinesOfTheCardText) {
  QByteArray message = DataMessage();
  PutText(message, "SYSTEM-TEXT-32-CHARACTERS-------DISPLAY1DISPLAY2DISPLAY3");
  const clsEmitMtrData data = Decoded(message);
  EXPECT_EQ(data.Display(1), QStringLiteral("DISPLAY1"));
  EXPECT_EQ(data.Display(3), QStringLiteral("DISPLAY3"));
  EXPECT_EQ(data.AllDisplay(), QStringLiteral("DISPLAY1DISPLAY2DISPLAY3"));
  EXPECT_THROW(data.Display(-4), Platform::RuntimeError);
}

TEST(EmitMtrDataTest, RealTimeFlagFollowsTheHeadSumUntilAssigned) {
  QByteArray fromMemory = DataMessage();
  // A head sum of 0 marks a message as not real time; a value set by the caller overrides this in
  // both directions.
  PutNumber(fromMemory, 25, 0, 1);
  clsEmitMtrData data = Decoded(fromMemory);
  EXPECT_FALSE(data.IsRealTime());
  data.setIsRealTime(true);
  EXPECT_TRUE(data.IsRealTime());
  EXPECT_TRUE(Decoded(DataMessage()).IsRealTime());
  clsEmitMtrData assigned = Decoded(DataMessage());
  assigned.setIsRealTime(false);
  EXPECT_FALSE(assigned.IsRealTime());
}

TEST(EmitMtrDataTest, CardImageBecomesTheCardRecord) {
  QByteArray message = DataMessage();
  PutPunch(message, 1, 0, 0);
  PutPunch(message, 2, 31, 60);
  PutPunch(message, 3, 250, 120);
  PutText(message, "EMIT EPT SYS VER 2              ");
  const clsEmitMtrData data = Decoded(message);
  const QByteArray image = data.CardBinary();
  ASSERT_EQ(image.size(), 217);
  // Element e of the image is index e - 1.
  EXPECT_EQ(static_cast<uint8_t>(image[2]), 123456 & 0xFF);
  // The balancing positions 10 and 217 stay 0 in this image, and the card record below still reads
  // its number and controls.
  for (int element : {1, 2, 6, 9, 10, 217}) EXPECT_EQ(image[element - 1], '\0') << element;
  EXPECT_EQ(image.mid(10, 150), message.mid(26, 150));
  EXPECT_EQ(image.mid(160, 56), message.mid(176, 56));

  clsPhysicalCardData card;
  card.SetEmitMtrData(data, -1.0);
  EXPECT_EQ(card.CardNumber(), 123456);
  EXPECT_EQ(card.ReadDate(), data.TimeStampTime());
  // Record 1 with code 0 is the start, so control 1 is the code of record 2.
  EXPECT_EQ(card.ControlCodeWithoutStart(1), 31);
}

TEST(EmitMtrDataTest, TruncatedMessageSetsNothing) {
  clsEmitMtrData data;
  // One byte short of the full 234, as 58 is of 59 below; the fields must keep their initial 0
  // after the throw.
  EXPECT_THROW(data.setMessageData(DataMessage().left(233)), Platform::RuntimeError);
  EXPECT_EQ(data.CardId(), 0);
  clsEmitMtrStatus status;
  EXPECT_THROW(status.setMessageData(MtrMessage('S', {}).left(58)), Platform::RuntimeError);
  EXPECT_EQ(status.MtrId(), 0);
}

// A status message of unit 7 at 14:30:15.500 on 1 June 2014, battery low.
QByteArray StatusMessage() {
  QByteArray message = MtrMessage('S', {});
  PutNumber(message, 6, 7, 2);
  for (const auto& [offset, value] :
       std::vector<std::pair<int, int>>{{8, 14}, {9, 6}, {10, 1}, {11, 14}, {12, 30}, {13, 15}})
    PutNumber(message, offset, value, 1);
  PutNumber(message, 14, 500, 2);
  PutNumber(message, 16, 1, 1);
  PutNumber(message, 17, 300, 4);
  PutNumber(message, 21, 5, 4);
  PutNumber(message, 25, 250, 4);
  // Seven counters of four bytes fill 29 to 56, right up to the checksum at 57; they hold 199 down
  // to 193, so a wrong index shows.
  for (int index = 1; index <= 7; ++index) PutNumber(message, 29 + 4 * (index - 1), 200 - index, 4);
  return message;
}

TEST(EmitMtrStatusTest, ClockBatteryAndCounters) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  clsEmitMtrStatus status;
  status.setMessageData(StatusMessage());
  EXPECT_EQ(status.MtrId(), 7);
  EXPECT_EQ(status.CurrentTime(), DateTime(2014, 6, 1, 14, 30, 15));
  EXPECT_EQ(status.CurrentMilliSec(), 500);
  EXPECT_EQ(status.BatteryStatus(), 1);
  EXPECT_EQ(status.RecentPackageNumber(), 300);
  EXPECT_EQ(status.OldestPackageNumber(), 5);
  EXPECT_EQ(status.CurrentSessionStartNumber(), 250);
  EXPECT_EQ(status.PreviousSessionStartNumber(1), 199);
  EXPECT_EQ(status.PreviousSessionStartNumber(7), 193);
  EXPECT_THROW(status.PreviousSessionStartNumber(0), Platform::RuntimeError);
  EXPECT_THROW(status.PreviousSessionStartNumber(8), Platform::RuntimeError);
  // Counters that fit raise no message to the user.
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST(EmitMtrStatusTest, CountersThatDoNotFitKeepTheirValue) {
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  QByteArray message = StatusMessage();
  // 0x80000000 is one more than a signed 32-bit number can hold. The field keeps the 0 of the new
  // object, and the counters beside it are still read.
  PutNumber(message, 17, 0x80000000LL, 4);
  PutNumber(message, 25, 0xFF000001LL, 4);
  // Offset 33 is the second of the previous session counters.
  PutNumber(message, 33, 0x80000000LL, 4);
  clsEmitMtrStatus status;
  status.setMessageData(message);
  EXPECT_EQ(status.RecentPackageNumber(), 0);
  EXPECT_EQ(status.OldestPackageNumber(), 5);
  EXPECT_EQ(status.CurrentSessionStartNumber(), 0);
  EXPECT_EQ(status.PreviousSessionStartNumber(1), 199);
  EXPECT_EQ(status.PreviousSessionStartNumber(2), 0);
  EXPECT_EQ(status.PreviousSessionStartNumber(3), 197);
  // Only the most recent package number tells the user, once.
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Please clear the data of MTR !")});
  EXPECT_EQ(prompt.Records()[0].message.icon, Platform::Prompt::Icon::Exclamation);

  // A data message's package number that does not fit stays 0, untold.
  QByteArray data = DataMessage();
  PutNumber(data, 16, 0x90000000LL, 4);
  EXPECT_EQ(Decoded(data).PackageNumber(), 0);
  EXPECT_EQ(prompt.Records().size(), 1);
}

}  // namespace
}  // namespace OrvikClient2
