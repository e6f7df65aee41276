/*
 * Checks the CRC and the command frames of basSIFunction, first against fixed hex strings and then
 * against a second implementation run in a Python process. A frame is built as 02, command,
 * length, data, two CRC bytes and 03, and the CRC covers the part from the command to the last
 * data byte. The comparison with Python passes the covered bytes through a temporary file and
 * skips itself where the module can't be imported.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "client/readers/basSIFunction.h"
#include "platform/RuntimeError.h"
#include "support/TestSeeds.h"

namespace OrvikClient2 {
namespace {

QByteArray Hex(const char* text) {
  return QByteArray::fromHex(text);
}

TEST(basSIFunctionTest, CrcOfKnownRanges) {
  EXPECT_EQ(basSIFunction::CalculateCRC(Hex("F0014D"), 0, 2), 0x6D0A);
  // A two-byte range is its own CRC.
  EXPECT_EQ(basSIFunction::CalculateCRC(Hex("B100"), 0, 1), 0xB100);
  // Only the given range counts.
  EXPECT_EQ(basSIFunction::CalculateCRC(Hex("FF02F0014D03"), 2, 4), 0x6D0A);
}

// Both ends of the range are inclusive, so three bytes end at index 2 and an end of 3 is already
// outside. The range 1 to 1 lies inside the bytes but holds a single byte, and the CRC needs at
// least two.
TEST(basSIFunctionTest, CrcRejectsRangesOutsideTheBytes) {
  const QByteArray bytes = Hex("F0014D");
  EXPECT_THROW(basSIFunction::CalculateCRC(bytes, 0, 3), Platform::RuntimeError);
  EXPECT_THROW(basSIFunction::CalculateCRC(bytes, -1, 1), Platform::RuntimeError);
  EXPECT_THROW(basSIFunction::CalculateCRC(bytes, 1, 1), Platform::RuntimeError);
}

struct FrameCase {
  uint8_t command;
  const char* data;
  bool wakeUp;
  const char* frame;
};

TEST(basSIFunctionTest, CommandFrames) {
  // With wake-up, FF 02 goes in front of the normal frame, so F0 with data 4D gives FF 02, then 02
  // F0 01 4D 6D 0A 03. Empty data still sends its length: B1 becomes 02 B1 00, the CRC B1 00, and
  // 03.
  const FrameCase cases[] = {
      {0xF0, "4D", true, "FF0202F0014D6D0A03"},  {0xF9, "01", true, "FF0202F90101170A03"},
      {0x83, "7401", false, "0283027401041403"}, {0xB1, "", false, "02B100B10003"},
      {0xE1, "00", false, "02E10100460A03"},     {0xEF, "00", false, "02EF0100E20903"},
  };
  for (const FrameCase& c : cases) {
    EXPECT_EQ(basSIFunction::CreateCommandFrame(c.command, Hex(c.data), c.wakeUp).toHex().toUpper(),
              QByteArray(c.frame))
        << "command " << int(c.command);
  }
}

// The length is a single byte, which limits the data to 255. Six more bytes frame it, hence 261 in
// total with the closing byte at index 260.
TEST(basSIFunctionTest, FrameOfMaximumLengthAndBeyond) {
  const QByteArray frame = basSIFunction::CreateCommandFrame(0x81, QByteArray(255, '\x55'), false);
  ASSERT_EQ(frame.size(), 261);
  EXPECT_EQ(static_cast<uint8_t>(frame[2]), 255);
  EXPECT_EQ(static_cast<uint8_t>(frame[260]), basSIFunction::kEtx);
  EXPECT_THROW(basSIFunction::CreateCommandFrame(0x81, QByteArray(256, '\0'), false),
               Platform::RuntimeError);
}

// An independent implementation of the CRC (the sireader Python module)
// agrees with ours on random frames of every length.
TEST(basSIFunctionTest, CrcAgreesWithIndependentImplementation) {
  const char* kScript =
      "import sys, sireader\n"
      "for line in open(sys.argv[1]):\n"
      "    print(sireader.SIReader._crc(bytes.fromhex(line.strip())).hex())\n";
  QString python;
  for (const QString& candidate : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
    QProcess probe;
    probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import sireader")});
    // A candidate that can't be started, hangs or lacks the module fails this condition, and the
    // next one is tried.
    if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit &&
        probe.exitCode() == 0) {
      python = candidate;
      break;
    }
  }
  if (python.isEmpty()) GTEST_SKIP() << "python3 with the sireader module is not installed";

  TestSupport::ForEachSeed({20240512}, [&](std::uint32_t seed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("frames.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QRandomGenerator random(seed);
    QList<uint16_t> expected;
    for (int i = 0; i < 400; ++i) {
      // At least one data byte: the module has no answer for a bare command and length.
      QByteArray data(1 + random.bounded(255), '\0');
      for (char& byte : data) byte = static_cast<char>(random.bounded(256));
      const QByteArray frame =
          basSIFunction::CreateCommandFrame(static_cast<uint8_t>(random.bounded(256)), data, false);
      // Skips the leading 02 and takes command, length and data. For one data byte that is indexes
      // 1 to 3, with the CRC following at 4 and 5.
      const QByteArray covered = frame.mid(1, data.size() + 2);
      file.write(covered.toHex() + '\n');
      // The high CRC byte comes first. Without the inner casts a byte from 0x80 up could be
      // sign-extended where char is signed and spoil the combined value.
      expected << static_cast<uint16_t>(static_cast<uint8_t>(frame[data.size() + 3]) << 8 |
                                        static_cast<uint8_t>(frame[data.size() + 4]));
    }
    // Closing writes out the buffered lines; Python opens the same file by its path next.
    file.close();

    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromLatin1(kScript), path});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Trimming removes the newline after the last result, which would otherwise split off an extra
    // empty line and break the count.
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].trimmed().toUInt(nullptr, 16), expected[i]) << "frame " << i;
  });
}

}  // namespace
}  // namespace OrvikClient2
