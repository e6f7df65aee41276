/*
 * Runs ctlSIMemoryReader against a scripted station and checks what it reports, what it asks for
 * and how it ends. A test loads the station's pointer, flags and backup bytes, calls Connect and
 * then moves the test clock, which is what lets the reader poll and time out. The reader's signals
 * are flattened into one list of strings, so their order and arguments can be compared together.
 * The parameterised cases cover whole readouts; the single tests cover timing, repeated calls,
 * record decoding and a pseudo-terminal in place of the in-memory port.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "client/readers/ctlSIMemoryReader.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "tests/client/readers/SIReaderRig.h"
#include "tests/client/readers/SIStationOnPty.h"

namespace OrvikClient2 {
namespace {

using namespace SITest;

// The connections keep a reference to `events`, so the list must exist whenever the reader emits.
// Arguments become part of the text: Progress(40, 16) is stored as "Progress 40 16", and Done
// stores only its number of lines.
void RecordMemoryReaderEvents(ctlSIMemoryReader& reader, QStringList& events) {
  auto plain = [&](auto signal, const char* name) {
    QObject::connect(&reader, signal, [&events, name] { events << QString::fromLatin1(name); });
  };
  plain(&ctlSIMemoryReader::Connecting, "Connecting");
  plain(&ctlSIMemoryReader::ConnectFailed, "ConnectFailed");
  plain(&ctlSIMemoryReader::Connected, "Connected");
  plain(&ctlSIMemoryReader::Disconnected, "Disconnected");
  plain(&ctlSIMemoryReader::CommTimeOut, "CommTimeOut");
  QObject::connect(&reader, &ctlSIMemoryReader::Progress, [&events](int32_t total, int32_t done) {
    events << QStringLiteral("Progress %1 %2").arg(total).arg(done);
  });
  QObject::connect(&reader, &ctlSIMemoryReader::Done, [&events](const QStringList& lines) {
    events << QStringLiteral("Done %1").arg(lines.size());
  });
}

// `count` records of the given size whose card numbers are 1000 + i.
QByteArray Records(int count, int size) {
  // The number goes in high byte first, at offset 1 of an eight-byte record and offset 0 of a
  // six-byte one; 1000 is written as 03 E8. All other bytes stay zero, so day and time decode as
  // zero too. Two bytes are enough up to 65535.
  QByteArray memory;
  for (int i = 0; i < count; ++i) {
    QByteArray record(size, '\0');
    const int number = 1000 + i;
    if (size == 8) {
      record[1] = char(number >> 8), record[2] = char(number & 0xFF);
    } else {
      record[0] = char(number >> 8), record[1] = char(number & 0xFF);
    }
    memory += record;
  }
  return memory;
}

// One station set-up and the outcome expected from it. `events` is compared with the tail of what
// was recorded, so a long readout can list just its last events.
struct ReadoutCase {
  const char* name;
  int protocol;        // bit 0: eight-byte records
  int overflow;
  int64_t pointer;
  int silentWakeUps;
  int silentBlocks;
  int emptyBlocks;
  qint64 runFor;       // milliseconds on the test clock
  QStringList events;  // the last events, in order
  QStringList blocks;  // every block request the station heard
  int lines;           // lines of Done, -1 without Done
  int messages;        // message boxes shown
};

QStringList Repeat(const QString& text, int times) {
  QStringList list;
  for (int i = 0; i < times; ++i) list << text;
  return list;
}

class SIMemoryReaderReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(SIMemoryReaderReadoutTest, ReadsTheBackupMemoryOrEndsAsTheStationAnswers) {
  const ReadoutCase& c = GetParam();
  // The rig comes before the reader because it installs the clock and the port factory, and it
  // outlives the reader because locals are destroyed in reverse order.
  MemoryStationRig rig;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  rig.station.protocol = c.protocol;
  rig.station.overflow = c.overflow;
  rig.station.backupPointer = c.pointer;
  rig.station.silentWakeUps = c.silentWakeUps;
  rig.station.silentBlocks = c.silentBlocks;
  rig.station.emptyBlocks = c.emptyBlocks;
  // The record size has to follow the protocol bit, or the card numbers would sit at the wrong
  // offsets.
  const int size = (c.protocol & 1) ? 8 : 6;
  // Builds only whole records below the pointer: 580 gives 324 / 8 = 40, with four bytes left
  // over. Pointers meant to be refused get an empty memory, which also avoids building some two
  // million records for 16777216.
  rig.station.backup = Records(c.pointer > 256 && c.pointer < 100000 ? int((c.pointer - 256) / size) : 0, size);
  ctlSIMemoryReader reader;
  reader.setComPort(3);
  QStringList events;
  QStringList lines;
  RecordMemoryReaderEvents(reader, events);
  // A second connection to Done keeps the lines themselves, as the event list has only their
  // count.
  QObject::connect(&reader, &ctlSIMemoryReader::Done, [&lines](const QStringList& result) { lines = result; });

  reader.Connect();
  rig.Run(c.runFor);

  // Must stop the test here: with fewer events than expected, the tail below would start at a
  // negative index.
  ASSERT_GE(events.size(), c.events.size()) << events.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(events.mid(events.size() - c.events.size()), c.events) << events.join(QLatin1Char('|')).toStdString();
  // Checked apart from the tail, since some cases leave the opening events out of their list.
  EXPECT_EQ(events.first(), QStringLiteral("Connecting"));
  EXPECT_EQ(events.count(QStringLiteral("Connecting")), 1);
  QStringList heardBlocks;
  for (const QString& heard : rig.station.heard)
    if (heard.startsWith(QLatin1String("81 "))) heardBlocks << heard;
  // An empty `blocks` still means "no request at all" while fewer than 20 were heard. Only the
  // long readout, 32512 / 128 = 254 requests, goes unlisted.
  if (!c.blocks.isEmpty() || heardBlocks.size() < 20) {
    EXPECT_EQ(heardBlocks, c.blocks);
  }
  if (c.lines < 0) {
    EXPECT_FALSE(events.join(QLatin1Char('|')).contains(QLatin1String("Done")));
  } else {
    ASSERT_EQ(lines.size(), c.lines);
    if (c.lines > 0) {
      // The first and last card numbers show that no record was lost or shifted between blocks.
      EXPECT_TRUE(lines.first().endsWith(QLatin1String(",   1000")));
      EXPECT_TRUE(lines.last().endsWith(QStringLiteral(",   %1").arg(1000 + c.lines - 1)));
    }
  }
  EXPECT_EQ(prompt.Records().size(), c.messages);
  if (c.messages > 0) {
    EXPECT_EQ(prompt.MessageTexts().first(), QStringLiteral("Station memory over flow !"));
  }
  // Holds for success and failure alike: the reader ends disconnected with its port closed.
  EXPECT_EQ(reader.ConnectionStatus(), simrDisconnect);
  EXPECT_FALSE(rig.port->IsOpen());
}

const QStringList kFailedRead{"Disconnected", "CommTimeOut"};

// Requests carry whole records only: 128 bytes hold 16 of eight bytes, 120 hold 20 of six. Pointer
// 576 leaves 576 - 256 = 320 bytes, asked for as 128, 128 and 64; pointer 406 leaves 150, asked
// for as 120 and 30. Progress precedes the answer to its block, so "Progress 40 0" appears even if
// none comes. A block is asked for five times before the read fails, and a reply without data
// counts as no answer. Pointer 16777216 is 2^24, one more than three address bytes can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, SIMemoryReaderReadoutTest,
    ::testing::Values(
        ReadoutCase{"EmptyMemory", 1, 0, 256, 0, 0, 0, 2000,
                    {"Connecting", "Connected", "Done 0", "Disconnected"}, {}, 0, 0},
        ReadoutCase{"Overflow", 1, 1, 576, 0, 0, 0, 5000, {"Connecting", "ConnectFailed"}, {}, -1, 1},
        ReadoutCase{"FortyEightByteRecords", 1, 0, 576, 0, 0, 0, 3000,
                    {"Connecting", "Connected", "Progress 40 0", "Progress 40 16", "Progress 40 32", "Done 40",
                     "Disconnected"},
                    {"81 256 128", "81 384 128", "81 512 64"}, 40, 0},
        ReadoutCase{"TwentyFiveSixByteRecords", 0, 0, 406, 0, 0, 0, 3000,
                    {"Connecting", "Connected", "Progress 25 0", "Progress 25 20", "Done 25", "Disconnected"},
                    {"81 256 120", "81 376 30"}, 25, 0},
        ReadoutCase{"PointerOfTwoBytesReadInFull", 1, 0, 32768, 0, 0, 0, 60000,
                    {"Progress 4064 4048", "Done 4064", "Disconnected"}, {}, 4064, 0},
        ReadoutCase{"PointerOffARecordBoundaryReadsWholeRecords", 1, 0, 580, 0, 0, 0, 3000,
                    {"Progress 40 32", "Done 40", "Disconnected"}, {"81 256 128", "81 384 128", "81 512 64"}, 40,
                    0},
        ReadoutCase{"PartOfOneRecordOnlyIsAnEmptyMemory", 1, 0, 260, 0, 0, 0, 2000,
                    {"Connected", "Done 0", "Disconnected"}, {}, 0, 0},
        ReadoutCase{"PointerBelowTheMemoryFails", 1, 0, 100, 0, 0, 0, 2000,
                    {"Connecting", "Connected", "Disconnected", "CommTimeOut"}, {}, -1, 0},
        ReadoutCase{"PointerBeyondThreeAddressBytesFails", 1, 0, 16777216, 0, 0, 0, 2000,
                    {"Connecting", "Connected", "Disconnected", "CommTimeOut"}, {}, -1, 0},
        ReadoutCase{"NoStationAtEitherSpeed", 1, 0, 576, 2, 0, 0, 7500,
                    {"Connecting", "CommTimeOut", "ConnectFailed"}, {}, -1, 0},
        ReadoutCase{"BlockNeverAnswered", 1, 0, 576, 0, 99, 0, 20000,
                    {"Connecting", "Connected", "Progress 40 0", "Disconnected", "CommTimeOut"},
                    Repeat("81 256 128", 5), -1, 0},
        ReadoutCase{"BlockRepliesWithoutDataCountAsUnanswered", 1, 0, 576, 0, 0, 99, 20000,
                    {"Connecting", "Connected", "Progress 40 0", "Disconnected", "CommTimeOut"},
                    Repeat("81 256 128", 5), -1, 0},
        ReadoutCase{"AnEmptyReplyIsAskedAgainThenTheReadGoesOn", 1, 0, 576, 0, 0, 1, 8000,
                    {"Progress 40 0", "Progress 40 16", "Progress 40 32", "Done 40", "Disconnected"},
                    {"81 256 128", "81 256 128", "81 384 128", "81 512 64"}, 40, 0}),
    [](const ::testing::TestParamInfo<ReadoutCase>& info) { return std::string(info.param.name); });

// Two unanswered wake-ups use up both speeds, 38400 and then 4800. The checks at 7400 and 7500 ms
// pin the moment of giving up to within 100 ms. Port 0 is raised to 1, as the openings confirm.
TEST(SIMemoryReaderTest, NoStationEndsAfterSevenAndAHalfSecondsAtTheSecondSpeed) {
  MemoryStationRig rig;
  rig.station.silentWakeUps = 2;
  ctlSIMemoryReader reader;
  reader.setComPort(0);
  EXPECT_EQ(reader.ComPort(), 1);
  QStringList events;
  RecordMemoryReaderEvents(reader, events);
  reader.Connect();
  rig.Run(7400);
  EXPECT_EQ(events, QStringList{"Connecting"});
  EXPECT_EQ(reader.ConnectionStatus(), simrConnecting);
  rig.Run(100);
  EXPECT_EQ(events, (QStringList{"Connecting", "CommTimeOut", "ConnectFailed"}));
  EXPECT_EQ(rig.port->openings,
            (QStringList{"open 1 38400,N,8,1", "close", "open 1 4800,N,8,1", "close"}));
}

// A Connect that was not ignored would show as a second "Connecting" in the list.
TEST(SIMemoryReaderTest, ConnectWhileBusyDoesNothingAndAPortThatWillNotOpenFails) {
  MemoryStationRig rig;
  ctlSIMemoryReader reader;
  QStringList events;
  RecordMemoryReaderEvents(reader, events);
  rig.station.backupPointer = 576;
  rig.station.backup = Records(40, 8);
  reader.Connect();
  reader.Connect();  // connecting
  // Long enough to be connected with the first block requested, yet short of the second, so
  // Disconnect falls in the middle of a readout.
  rig.Run(900);
  ASSERT_EQ(reader.ConnectionStatus(), simrConnect);
  reader.Connect();  // connected
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected", "Progress 40 0"}));
  reader.Disconnect();
  EXPECT_EQ(events.last(), QStringLiteral("Disconnected"));
  // A timer left running by the broken-off read would add an event in these ten seconds.
  rig.Run(10000);  // no time-out after the end
  EXPECT_EQ(events.last(), QStringLiteral("Disconnected"));

  events.clear();
  // The flag is set on the port object made earlier, so the reader has to open that same object
  // again for the failure to occur. It is reported without the clock moving.
  rig.port->failOpen = true;
  reader.Connect();
  EXPECT_EQ(events, (QStringList{"Connecting", "ConnectFailed"}));
  EXPECT_EQ(reader.ConnectionStatus(), simrDisconnect);
}

struct RecordCase {
  QByteArray record;
  bool extended;
  QString line;
};

// The low bit of the day byte adds twelve hours and the bits above it give the day: 0B is day 5 in
// the afternoon, and 7E8A is 32394 s or 08:59:54, hence 20:59:54. Six-byte records name the
// weekday, left blank for 7. A leading 03 or 05 puts that digit before the five-digit number, 01
// adds nothing, and 07A120 is read as the plain number 500000.
TEST(SIMemoryReaderTest, RecordsDecodeToTheirLines) {
  const QString s = QStringLiteral("   ,   ");
  const RecordCase cases[] = {
      {QByteArray::fromHex("001E2B000B7E8A00"), true, "5" + s + "20:59:54" + s + "7723"},
      {QByteArray::fromHex("30397E8A0502"), false, "Tue" + s + "20:59:54" + s + "212345"},
      {QByteArray::fromHex("30390000" "0800"), false, "Thr" + s + "00:00:00" + s + "12345"},
      {QByteArray::fromHex("30390E10" "0E01"), false, s.mid(0, 0) + s + "01:00:00" + s + "12345"},
      {QByteArray::fromHex("003039000000000000"), true, "0" + s + "00:00:00" + s + "12345"},
      {QByteArray::fromHex("013039003E000000"), true, "31" + s + "00:00:00" + s + "12345"},
      {QByteArray::fromHex("033039000000000000"), true, "0" + s + "00:00:00" + s + "312345"},
      {QByteArray::fromHex("053039000000000000"), true, "0" + s + "00:00:00" + s + "512345"},
      {QByteArray::fromHex("07A120000000000000"), true, "0" + s + "00:00:00" + s + "500000"},
  };
  for (const RecordCase& c : cases)
    EXPECT_EQ(ctlSIMemoryReader::RecordLine(c.record, c.extended), c.line) << c.record.toHex().toStdString();
  // Five bytes are less than the shorter record size, and this throws instead of giving a partial
  // line.
  EXPECT_THROW(ctlSIMemoryReader::RecordLine(QByteArray(5, '\0'), false), std::exception);
}

// The reader on a real serial device, the station found at the first speed.
TEST(SIMemoryReaderTest, ReadsAStationOnASerialDevice) {
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock(clock);
  SIStationOnPty pty(9);
  ASSERT_TRUE(pty.Start()) << "no pseudo-terminal for the fake device";
  // Pointer and contents must agree: 20 records of eight bytes end at 416, read as 128 and then 32
  // bytes, hence progress at 0 and 16.
  pty.station.backupPointer = 256 + 20 * 8;
  pty.station.backup = Records(20, 8);
  ctlSIMemoryReader reader;
  reader.setComPort(9);
  QStringList events;
  QStringList lines;
  RecordMemoryReaderEvents(reader, events);
  QObject::connect(&reader, &ctlSIMemoryReader::Done, [&lines](const QStringList& result) { lines = result; });
  reader.Connect();
  // Bytes cross the pseudo-terminal in real time while the reader's timers follow the test clock,
  // so each step settles the device before advancing. The bound of 2000 ms ends the loop if the
  // reader never finishes.
  for (int elapsed = 0; elapsed < 2000 && reader.ConnectionStatus() != simrDisconnect; elapsed += 100) {
    pty.Settle();
    clock.Advance(100);
  }
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected", "Progress 20 0", "Progress 20 16", "Done 20",
                                 "Disconnected"}));
  ASSERT_EQ(lines.size(), 20);
  EXPECT_EQ(lines.at(3), QStringLiteral("0   ,   00:00:00   ,   1003"));
}

}  // namespace
}  // namespace OrvikClient2
