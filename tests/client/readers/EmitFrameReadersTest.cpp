/*
 * Feeds byte streams to three Emit frame readers and checks which messages they report through
 * their signals. Each test builds frames, then damages, splits or surrounds them as its case
 * needs, passes them through Feed and compares what the connected lambdas recorded. Reading unit
 * frames are scrambled first and run on a clock the tests advance by hand, because repeats and
 * read dates depend on time; MTR and ECU bytes go in as built. A reader keeps its state between
 * Feed calls, so the order of sends and clock steps is part of each case.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "EmitMessageBuilders.h"
#include "client/readers/clsEmitEcuBinary.h"
#include "client/readers/clsEmitMtrBinary.h"
#include "client/readers/clsEmitReadingBinary.h"
#include "platform/CodePage.h"
#include "platform/DateSerial.h"
#include "platform/TestClock.h"
#include "support/TestSeeds.h"

namespace OrvikClient2 {
namespace {

using namespace Testing;

// Works with any reader that has a Read for one byte. The reader sees no boundary between two
// calls, so splitting a frame matters only through what a test does or checks in between.
template <class Reader>
void Feed(Reader& reader, const QByteArray& bytes) {
  for (char byte : bytes) reader.Read(static_cast<uint8_t>(byte));
}

// A reading unit on the test clock, with every event it raised.
class EmitReadingUnitTest : public ::testing::Test {
 protected:
  struct Finish {
    int32_t card;
    QByteArray frame;
    double readDate;
  };

  // A connection to a lambda without a context object runs the lambda directly inside the emit, so
  // both lists are complete as soon as Send returns.
  EmitReadingUnitTest() {
    QObject::connect(&reader, &clsEmitReadingBinary::ReadStart,
                     [this](int32_t card) { starts << card; });
    QObject::connect(&reader, &clsEmitReadingBinary::ReadFinish,
                     [this](int32_t card, const QByteArray& frame, double readDate) {
                       finishes.push_back({card, frame, readDate});
                     });
  }
  double Now() const { return Platform::DateSerial::FromQDateTime(clock.CurrentDateTime()); }
  void Send(const QByteArray& frame) { Feed(reader, Scrambled(frame)); }

  // The declaration order matters: the reader is constructed after the scoped clock and destroyed
  // before it, so the test clock is in place for the reader's whole life.
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  clsEmitReadingBinary reader;
  QList<int32_t> starts;
  std::vector<Finish> finishes;
};

// Both ends of each range are tried: 999999 and week 53 still pass, 1000000 and week 54 do not. A
// refused header must silence the whole frame, so neither signal may come.
TEST_F(EmitReadingUnitTest, CardNumberAndProductionWeekLimits) {
  struct Case {
    int card;
    int week;
    bool accepted;
  };
  for (const Case& c : {Case{999999, 53, true}, Case{1, 0, true}, Case{1000000, 7, false},
                        Case{123456, 54, false}}) {
    clsEmitReadingBinary fresh;
    int started = 0, finished = 0;
    QObject::connect(&fresh, &clsEmitReadingBinary::ReadStart, [&](int32_t) { ++started; });
    QObject::connect(&fresh, &clsEmitReadingBinary::ReadFinish,
                     [&](int32_t card, const QByteArray&, double) {
                       ++finished;
                       EXPECT_EQ(card, c.card);
                     });
    Feed(fresh, Scrambled(CardFrame(c.card, c.week)));
    EXPECT_EQ(started, c.accepted ? 1 : 0) << c.card << " week " << c.week;
    EXPECT_EQ(finished, c.accepted ? 1 : 0) << c.card << " week " << c.week;
  }
}

// The start is due as soon as the header is in, and the date is taken then: the last byte arrives
// 1.5 s later, yet readDate is still headerTime. The two parts are scrambled separately, which
// needs a scrambling that does not depend on a byte's position in the frame.
TEST_F(EmitReadingUnitTest, FrameIsUnscrambledAndDatedAtItsHeader) {
  const QByteArray frame = CardFrame(123456);
  const double headerTime = Now();
  Feed(reader, Scrambled(frame.left(100)));
  EXPECT_EQ(starts, QList<int32_t>{123456});
  EXPECT_TRUE(finishes.empty());
  clock.Advance(1500);
  Feed(reader, Scrambled(frame.mid(100)));
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0].card, 123456);
  EXPECT_EQ(finishes[0].frame, frame);
  EXPECT_DOUBLE_EQ(finishes[0].readDate, headerTime);
}

// The repeats come 9, 18 and 27 s after the first frame. At 18 s a window counted from the first
// reading would be over, so silence there shows that it is counted from the latest repeat. The
// send at 37 s, exactly ten seconds after the last one, already counts as new.
TEST_F(EmitReadingUnitTest, CardLeftOnTheUnitIsReportedOnceUntilTenSecondsPass) {
  const QByteArray frame = CardFrame(4711);
  Send(frame);
  for (int repeat = 0; repeat < 3; ++repeat) {
    // Each repeat moves the end of the reading on.
    clock.Advance(9000);
    Send(frame);
  }
  EXPECT_EQ(starts, QList<int32_t>{4711});
  EXPECT_EQ(finishes.size(), 1u);

  clock.Advance(10000);
  const double secondHeader = Now();
  Send(frame);
  EXPECT_EQ(starts, (QList<int32_t>{4711, 4711}));
  ASSERT_EQ(finishes.size(), 2u);
  EXPECT_DOUBLE_EQ(finishes[1].readDate, secondHeader);

  // Another card is never a repeat.
  Send(CardFrame(4712));
  ASSERT_EQ(finishes.size(), 3u);
  EXPECT_EQ(finishes[2].card, 4712);
}

// Ten bytes, offsets 0 to 9, are a whole header, enough to raise ReadStart. When the full frame
// follows 3 s later, its header neither starts the card again nor renews the date.
TEST_F(EmitReadingUnitTest, HeaderOfTheCardInProgressSeenAgainRaisesNoSecondStart) {
  const QByteArray frame = CardFrame(321);
  const double firstHeader = Now();
  Send(frame.left(10));
  clock.Advance(3000);
  Send(frame);
  EXPECT_EQ(starts, QList<int32_t>{321});
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_DOUBLE_EQ(finishes[0].readDate, firstHeader);

  // Ten seconds after its header time the header counts again.
  Send(CardFrame(654).left(10));
  clock.Advance(10000);
  Send(CardFrame(654).left(10));
  EXPECT_EQ(starts, (QList<int32_t>{321, 654, 654}));
}

TEST_F(EmitReadingUnitTest, FrameWhoseHeaderWasNotTheLastAcceptedIsDatedNow) {
  // Card 800's frame holds, in its punch memory, what reads as a header of
  // card 777: that header becomes the card in progress.
  EmitFrameBuilder builder;
  builder.CardNumber(800).Production(7, 9);
  const int at = 101;
  for (const auto& [offset, value] :
       std::vector<std::pair<int, int>>{{0, 0xFF}, {1, 0xFF}, {2, 0x09}, {3, 0x03}, {4, 0}, {6, 1}})
    builder.Byte(at + offset, value);
  // The check byte brings the header group to zero modulo 256, without the two leading 0xFF: 9 + 3
  // + 1 = 13, so it is 243. The number itself is stored low byte first, 0x09 0x03 being 777.
  builder.Byte(at + 9, (256 - (0x09 + 0x03 + 1)) & 0xFF);
  const QByteArray frame = CheckedCardFrame(builder);

  // The cut at byte 121 lies behind the inner header at 101 to 110, so 777 has replaced 800 as the
  // card in progress before the clock moves. Card 800 then completes without a header time of its
  // own.
  Send(frame.left(at + 20));
  EXPECT_EQ(starts, (QList<int32_t>{800, 777}));
  clock.Advance(2000);
  Send(frame.mid(at + 20));
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0].card, 800);
  EXPECT_DOUBLE_EQ(finishes[0].readDate, Now());
}

TEST_F(EmitReadingUnitTest, FrameWhoseHeaderGroupDoesNotSumToZeroIsDropped) {
  QByteArray frame = CardFrame(555);
  // The header group is off by one; the frame as a whole still sums to zero.
  frame[9] = static_cast<char>(frame[9] + 1);
  frame[216] = static_cast<char>(frame[216] - 1);
  // Guards the premise: with the total still zero, only the header group can be the reason for the
  // drop.
  ASSERT_EQ(ByteSum(frame, 0, 216), 0);
  Send(frame);
  EXPECT_TRUE(starts.isEmpty());
  EXPECT_TRUE(finishes.empty());
}

TEST_F(EmitReadingUnitTest, FramesAreFoundInNoiseWhateverTheReadsLookLike) {
  TestSupport::ForEachSeed({35}, [&](std::uint32_t seed) {
    // The reader and its lists belong to the fixture, so anything recorded for an earlier seed
    // must go first.
    finishes.clear();
    QRandomGenerator random(seed);
    QByteArray stream;
    std::vector<int32_t> embedded;
    for (int card = 1; card <= 20; ++card) {
      for (int i = random.bounded(0, 500); i > 0; --i)
        stream.append(static_cast<char>(random.bounded(256)));
      stream.append(Scrambled(CardFrame(1000 + card)));
      embedded.push_back(1000 + card);
    }
    // Chopped into reads of any size: the reader keeps its state between bytes.
    for (qsizetype from = 0; from < stream.size();) {
      const qsizetype size = random.bounded(1, 300);
      Feed(reader, stream.mid(from, size));
      from += size;
    }
    std::vector<int32_t> found;
    for (const Finish& finish : finishes) found.push_back(finish.card);
    // Equality also demands the order and that noise yields no extra card. Starts are not
    // compared, since random bytes may happen to look like a header.
    EXPECT_EQ(found, embedded);
  });
}

// An MTR with every message it reported.
class EmitMtrReaderTest : public ::testing::Test {
 protected:
  EmitMtrReaderTest() {
    QObject::connect(&reader, &clsEmitMtrBinary::GotDataMessage,
                     [this](const QByteArray& message) { data << message; });
    QObject::connect(&reader, &clsEmitMtrBinary::GotStatusMessage,
                     [this](const QByteArray& message) { status << message; });
  }
  // The numbers are written after MtrMessage has built the message, so the tests rely on PutNumber
  // leaving a valid checksum. Different package numbers give different messages, which lets a test
  // tell them apart by comparing bytes.
  static QByteArray DataMessage(int packageNumber) {
    QByteArray message = MtrMessage('M', {});
    PutNumber(message, 16, packageNumber, 4);
    PutNumber(message, 20, 200000 + packageNumber, 3);
    return message;
  }

  clsEmitMtrBinary reader;
  QList<QByteArray> data;
  QList<QByteArray> status;
};

TEST_F(EmitMtrReaderTest, BothKindsAreFoundBetweenGarbage) {
  const QByteArray first = DataMessage(1);
  const QByteArray statusMessage = MtrMessage('S', QByteArray(20, '\x11'));
  const QByteArray second = DataMessage(2);
  // The first garbage has only three 0xFF, one short of a preamble. The four before the second
  // message make eight in a row, so the reader must take the last four as the preamble and not the
  // fifth as a length.
  Feed(reader, QByteArray::fromHex("00FFFFFF4D12") + first + QByteArray("garbage") +
                   statusMessage + QByteArray::fromHex("FFFFFFFF") + second);
  EXPECT_EQ(data, (QList<QByteArray>{first, second}));
  EXPECT_EQ(status, QList<QByteArray>{statusMessage});
}

TEST_F(EmitMtrReaderTest, WrongLengthTypeChecksumOrEndByteIsDroppedSilently) {
  struct Case {
    const char* what;
    int offset;
    int value;
  };
  for (const Case& c : {Case{"data length", 4, 55}, Case{"status length", 4, 230},
                        Case{"type letter", 5, 'X'}, Case{"checksum", 232, 0x01},
                        Case{"end byte", 233, 0x01}}) {
    QByteArray bad = DataMessage(7);
    // The status case needs a status message to spoil; 230 is the length byte of a data message,
    // wrong for this type.
    if (c.offset == 4 && c.value == 230) bad = MtrMessage('S', {});
    // The checksum is raised by one instead of overwritten, because a fixed value could happen to
    // be the right one.
    if (c.offset == 232) bad[232] = static_cast<char>(bad[232] + c.value);
    else bad[c.offset] = static_cast<char>(c.value);
    clsEmitMtrBinary fresh;
    int reported = 0;
    QObject::connect(&fresh, &clsEmitMtrBinary::GotDataMessage, [&] { ++reported; });
    QObject::connect(&fresh, &clsEmitMtrBinary::GotStatusMessage, [&] { ++reported; });
    Feed(fresh, bad);
    EXPECT_EQ(reported, 0) << c.what;
    // The next good message is still found.
    Feed(fresh, DataMessage(8));
    // The count is not reset after the bad message, so 1 means that the good one alone was
    // reported.
    EXPECT_EQ(reported, 1) << c.what;
  }
}

TEST_F(EmitMtrReaderTest, FourFFBytesInsideAMessageAreData) {
  // A card reading whose punch memory holds 0xFF 0xFF 0xFF 0xFF and two more
  // bytes: they are stored in place, and the message checks out whole.
  QByteArray message = DataMessage(3);
  PutNumber(message, 100, 0xFFFFFFFF, 4);
  // Stored low byte first, this gives 0xE6, the data length 230, and then 0x4D, the letter M, just
  // as at offsets 4 and 5 of a real message.
  PutNumber(message, 104, 0x4DE6, 2);  // what would read as a data preamble
  Feed(reader, message);
  EXPECT_EQ(data, QList<QByteArray>{message});
}

TEST_F(EmitMtrReaderTest, MessageThatBeganInsideABrokenOneIsFound) {
  // The first message lost its last 50 bytes on the line; the next one
  // follows at once and is reported.
  const QByteArray broken = DataMessage(4).left(184);
  const QByteArray whole = DataMessage(5);
  // A message is 234 bytes, so the broken one takes in the first 50 bytes of the next before its
  // check fails. The reader must then search the bytes it already holds, or message 5 would be
  // lost with it.
  Feed(reader, broken + whole + DataMessage(6));
  EXPECT_EQ(data, (QList<QByteArray>{whole, DataMessage(6)}));
}

TEST_F(EmitMtrReaderTest, MessagesSplitOverReadsAreWhole) {
  const QByteArray message = DataMessage(9);
  // Three bytes end inside the four-byte preamble, so even a half-seen preamble has to survive
  // until the next read.
  Feed(reader, message.left(3));
  Feed(reader, message.mid(3, 100));
  EXPECT_TRUE(data.isEmpty());
  Feed(reader, message.mid(103));
  EXPECT_EQ(data, QList<QByteArray>{message});
}

// A plain struct instead of a fixture, so that a test can take a fresh reader and an empty list
// for each case.
struct EcuRecorder {
  EcuRecorder() {
    QObject::connect(&reader, &clsEmitEcuBinary::GotMessage,
                     [this](const QString& message) { messages << message; });
  }
  clsEmitEcuBinary reader;
  QStringList messages;
};

TEST(EmitEcuReaderTest, LinesBetweenStxAndEtxCrLf) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList expected;
  };
  // The literals are split after \x02 because a hex escape takes in every hex digit that follows:
  // "\x02A" would be the single byte 0x2A. In the empty-text case the first ETX CR LF does not
  // close the line but becomes part of its text.
  const std::vector<Case> cases = {
      {"one character", QByteArray("\x02" "A\x03\r\n"), {QStringLiteral("A")}},
      {"empty text stays open", QByteArray("\x02\x03\r\n") + "B\x03\r\n",
       {QStringLiteral("\x03\r\nB")}},
      {"second STX discards", QByteArray("\x02" "old\x02" "new\x03\r\n"), {QStringLiteral("new")}},
      {"bytes outside a frame", QByteArray("noise\x03\r\n\x02" "X1\tS88\x03\r\n"),
       {QStringLiteral("X1\tS88")}},
      {"ETX CR LF must follow in order", QByteArray("\x02" "A\x03\n\r\x03\r\n"),
       {QStringLiteral("A\x03\n\r")}},
      {"two lines", QByteArray("\x02" "1\x03\r\n\x02" "2\x03\r\n"),
       {QStringLiteral("1"), QStringLiteral("2")}},
  };
  for (const Case& c : cases) {
    EcuRecorder recorder;
    Feed(recorder.reader, c.bytes);
    EXPECT_EQ(recorder.messages, c.expected) << c.what;
  }
}

// The expected text holds for a code page in which 0xE4 is ä, such as Windows-1252. The recorder
// is kept for the overlong line, so the first message is still in the list at the end.
TEST(EmitEcuReaderTest, TextInTheSystemCodePageAndOverlongLinesDropped) {
  EcuRecorder recorder;
  Feed(recorder.reader, QByteArray("\x02" "N\xE4s\x03\r\n"));
  EXPECT_EQ(recorder.messages, QStringList{QString::fromUtf8("N\xC3\xA4s")});

  // A line that fills the buffer is dropped; the next one is whole.
  Feed(recorder.reader, QByteArray("\x02") + QByteArray(clsEmitEcuBinary::kBufferSize, 'x') +
                            QByteArray("\x03\r\n\x02" "ok\x03\r\n"));
  EXPECT_EQ(recorder.messages, (QStringList{QString::fromUtf8("N\xC3\xA4s"), QStringLiteral("ok")}));
}

}  // namespace
}  // namespace OrvikClient2
