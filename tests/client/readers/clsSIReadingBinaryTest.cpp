#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "client/readers/basSIFunction.h"
#include "client/readers/clsSIReadingBinary.h"
#include "support/TestSeeds.h"

namespace OrvikClient2 {
namespace {

// Feeds bytes to a frame reader and records every frame it reports.
class FrameRecorder {
 public:
  FrameRecorder() {
    QObject::connect(&reader, &clsSIReadingBinary::GotMessage,
                     [this](const QByteArray& message) { frames << message; });
  }
  void Feed(const QByteArray& bytes) {
    for (char byte : bytes) reader.Read(static_cast<uint8_t>(byte));
  }
  clsSIReadingBinary reader;
  QList<QByteArray> frames;
};

QByteArray Frame(uint8_t command, const QByteArray& data) {
  return basSIFunction::CreateCommandFrame(command, data, false);
}

const QByteArray kCardInserted = Frame(0xE5, QByteArray::fromHex("000A00010F4A"));
const QByteArray kCardRemoved = Frame(0xE7, QByteArray::fromHex("000A"));

TEST(clsSIReadingBinaryTest, FrameFedByteByByteIsReportedOnItsEtx) {
  FrameRecorder recorder;
  for (int i = 0; i < kCardInserted.size(); ++i) {
    EXPECT_TRUE(recorder.frames.isEmpty()) << "before byte " << i;
    recorder.reader.Read(static_cast<uint8_t>(kCardInserted[i]));
  }
  ASSERT_EQ(recorder.frames, QList<QByteArray>{kCardInserted});
  EXPECT_EQ(recorder.reader.HeldCount(), 0);
}

TEST(clsSIReadingBinaryTest, FrameWithoutDataIsFoundOnItsSixthByte) {
  FrameRecorder recorder;
  recorder.Feed(Frame(0xB1, {}));
  ASSERT_EQ(recorder.frames.size(), 1);
  EXPECT_EQ(recorder.frames[0].size(), 6);
  EXPECT_EQ(recorder.reader.HeldCount(), 0);
}

TEST(clsSIReadingBinaryTest, GarbageBeforeAFrameIsConsumedWithIt) {
  FrameRecorder recorder;
  recorder.Feed(QByteArray::fromHex("00FF0319AA") + kCardRemoved);
  EXPECT_EQ(recorder.frames, QList<QByteArray>{kCardRemoved});
  EXPECT_EQ(recorder.reader.HeldCount(), 0);
}

TEST(clsSIReadingBinaryTest, FrameWithBadCrcIsSkippedAndTheNextOneFound) {
  QByteArray damaged = kCardInserted;
  damaged[damaged.size() - 2] = static_cast<char>(damaged[damaged.size() - 2] ^ 0x01);
  FrameRecorder recorder;
  recorder.Feed(damaged + kCardRemoved);
  EXPECT_EQ(recorder.frames, QList<QByteArray>{kCardRemoved});
}

TEST(clsSIReadingBinaryTest, TwoFramesInOnePollAreReportedInOrder) {
  FrameRecorder recorder;
  recorder.Feed(kCardInserted + kCardRemoved);
  EXPECT_EQ(recorder.frames, (QList<QByteArray>{kCardInserted, kCardRemoved}));
  EXPECT_EQ(recorder.reader.HeldCount(), 0);
}

TEST(clsSIReadingBinaryTest, IncompleteCandidateHoldsTheScanBack) {
  // A stray STX, a command and a length of 20 data bytes: its end lies 26 bytes on.
  const QByteArray stray = QByteArray::fromHex("02F014");
  FrameRecorder recorder;
  recorder.Feed(stray + kCardRemoved);
  EXPECT_TRUE(recorder.frames.isEmpty());
  const int missing = 26 - stray.size() - kCardRemoved.size();
  recorder.Feed(QByteArray(missing - 1, '\x55'));
  EXPECT_TRUE(recorder.frames.isEmpty());
  // The candidate's end arrives and is no ETX: the held frame is reported.
  recorder.Feed(QByteArray(1, '\x55'));
  EXPECT_EQ(recorder.frames, QList<QByteArray>{kCardRemoved});
}

TEST(clsSIReadingBinaryTest, RecordedPollsYieldExactlyTheirFrames) {
  // CTest runs the tests in the tests folder, which holds the fixtures.
  QFile file(qEnvironmentVariable("ORVIK_FIXTURES", QStringLiteral("fixtures")) +
             "/sportident/station-replies.hex");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  FrameRecorder recorder;
  QList<QByteArray> expected;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    const QByteArray bytes = QByteArray::fromHex(line.mid(line.indexOf(' ') + 1).replace(' ', ""));
    if (line.startsWith("read ")) recorder.Feed(bytes);
    if (line.startsWith("frame ")) expected << bytes;
  }
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(recorder.frames, expected);
  EXPECT_EQ(recorder.reader.HeldCount(), 0);
}

// Thousands of bytes without a frame: the reader keeps at most its ring, drops
// the oldest bytes, and still finds a frame that follows.
TEST(clsSIReadingBinaryTest, LongNoiseIsBoundedAndAFrameAfterItIsFound) {
  TestSupport::ForEachSeed({7}, [](std::uint32_t seed) {
    QByteArray noise(5000, '\0');
    QRandomGenerator random(seed);
    for (char& byte : noise) {
      byte = static_cast<char>(random.bounded(256));
      if (byte == '\x02') byte = '\x04';  // no candidate may hold the scan back forever
    }
    FrameRecorder recorder;
    recorder.Feed(noise);
    EXPECT_TRUE(recorder.frames.isEmpty());
    EXPECT_EQ(recorder.reader.HeldCount(), clsSIReadingBinary::kBufferSize);
    recorder.Feed(kCardInserted);
    EXPECT_EQ(recorder.frames, QList<QByteArray>{kCardInserted});
    EXPECT_EQ(recorder.reader.HeldCount(), 0);
  });
}

// Noise full of STX candidates, frames mixed in, fed in polls of random size:
// every embedded frame comes out once and in order, whatever the ring wraps.
TEST(clsSIReadingBinaryTest, FramesEmbeddedInRandomNoiseAreAllFound) {
  TestSupport::ForEachSeed({11}, [](std::uint32_t seed) {
    QRandomGenerator random(seed);
    QByteArray stream;
    QList<QByteArray> embedded;
    for (int i = 0; i < 200; ++i) {
      QByteArray noise(random.bounded(40), '\0');
      for (char& byte : noise)
        byte = static_cast<char>(random.bounded(4) == 0 ? 0x02 : random.bounded(256));
      QByteArray data(random.bounded(120), '\0');
      for (char& byte : data) byte = static_cast<char>(random.bounded(256));
      embedded << Frame(static_cast<uint8_t>(0x80 + random.bounded(0x70)), data);
      stream += noise + embedded.last();
    }
    // Enough bytes behind the last frame for every candidate in the noise to end.
    stream += QByteArray(300, '\x55');
    FrameRecorder recorder;
    for (int position = 0; position < stream.size();) {
      const int poll = 1 + random.bounded(64);
      recorder.Feed(stream.mid(position, poll));
      position += poll;
    }
    EXPECT_EQ(recorder.frames, embedded);
  });
}

}  // namespace
}  // namespace OrvikClient2
