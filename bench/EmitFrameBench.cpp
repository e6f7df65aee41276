// Throughput of the Emit byte level: the reading unit's and the MTR's frames
// found in a megabyte of line noise, and the ECU's lines in a megabyte of
// text noise. Each reports how many of the embedded frames it found.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include "client/readers/clsEmitEcuBinary.h"
#include "client/readers/clsEmitMtrBinary.h"
#include "client/readers/clsEmitReadingBinary.h"

namespace {

using OrvikClient2::clsEmitEcuBinary;
using OrvikClient2::clsEmitMtrBinary;
using OrvikClient2::clsEmitReadingBinary;

// A lower bound for the noise streams, 1,048,576 bytes: MakeStream stops after the first frame
// that reaches it.
constexpr int kStreamSize = 1 << 20;

struct NoisyStream {
  QByteArray bytes;
  int frames = 0;
};

// Both ends are included and the sum wraps at 256, so 0xFF + 0x02 gives 0x01. The inner cast reads
// each char as 0 to 255, whether or not char is signed.
uint8_t Sum(const QByteArray& bytes, int from, int to) {
  uint8_t sum = 0;
  for (int i = from; i <= to; ++i) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(bytes[i]));
  return sum;
}

// A card frame of a new card number with random punch memory, scrambled as
// the reading unit sends it.
QByteArray ReadingUnitFrame(QRandomGenerator& random, int cardNumber) {
  // The order of steps matters: random fill, fixed fields, byte 9, byte 216, then the XOR. Byte 9
  // brings the sum of bytes 2 to 9 to 0 modulo 256, and byte 216 does the same for the whole
  // frame, so it must follow byte 9. Both sums hold for the unscrambled bytes; on the line the two
  // leading 0xFF appear as 0x20.
  QByteArray frame(217, '\0');
  for (char& byte : frame) byte = static_cast<char>(random.bounded(256));
  frame[0] = frame[1] = '\xFF';
  // The card number is stored low byte first: 1001 is 0x03E9 and becomes E9 03 00.
  frame[2] = static_cast<char>(cardNumber & 0xFF);
  frame[3] = static_cast<char>((cardNumber >> 8) & 0xFF);
  frame[4] = static_cast<char>((cardNumber >> 16) & 0xFF);
  frame[6] = static_cast<char>(random.bounded(54));
  frame[9] = static_cast<char>(-Sum(frame, 2, 8));
  frame[216] = static_cast<char>(-Sum(frame, 0, 215));
  for (char& byte : frame) byte = static_cast<char>(byte ^ 0xDF);
  return frame;
}

// An MTR data message with a random body (0xFF runs included) and its checksum.
QByteArray MtrDataMessage(QRandomGenerator& random) {
  QByteArray message(234, '\0');
  for (int i = 6; i < 232; ++i) message[i] = static_cast<char>(random.bounded(256));
  for (int i = 0; i < 4; ++i) message[i] = '\xFF';
  message[4] = static_cast<char>(230);
  message[5] = 'M';
  // Taken last, since it covers bytes 0 to 231, the four 0xFF included. The closing zero byte lies
  // outside the sum.
  message[232] = static_cast<char>(Sum(message, 0, 231));
  message[233] = '\0';
  return message;
}

// Each frame follows 50 to 399 noise bytes, and the stream ends with a whole frame. The size is
// tested before a round, so the overshoot stays below 399 + 234 bytes, within the 1,024 reserved.
// Noise and frames draw from one seeded generator, so a seed yields the same stream in each run.
template <class MakeFrame>
NoisyStream MakeStream(quint32 seed, MakeFrame makeFrame) {
  QRandomGenerator random(seed);
  NoisyStream stream;
  stream.bytes.reserve(kStreamSize + 1024);
  while (stream.bytes.size() < kStreamSize) {
    for (int i = random.bounded(50, 400); i > 0; --i)
      stream.bytes.append(static_cast<char>(random.bounded(256)));
    stream.bytes.append(makeFrame(random, ++stream.frames));
  }
  return stream;
}

template <class Reader>
void Feed(Reader& reader, const QByteArray& bytes) {
  for (char byte : bytes) reader.Read(static_cast<uint8_t>(byte));
}

// `found` is summed over all passes and divided here, so it can be set against frames_embedded; a
// lower figure means that frames were missed.
void Report(benchmark::State& state, const NoisyStream& stream, int64_t found) {
  state.SetBytesProcessed(state.iterations() * stream.bytes.size());
  state.counters["frames_found_per_pass"] =
      static_cast<double>(found) / static_cast<double>(state.iterations());
  state.counters["frames_embedded"] = stream.frames;
}

// The stream is static because the library may call this function several times while it settles
// the iteration count. The reader is new in each pass, so no half-read frame carries over. The
// connected lambda runs directly inside Read, so `found` is complete when Feed returns.
void BM_ReadingUnitFramesFromNoise(benchmark::State& state) {
  static const NoisyStream stream = MakeStream(
      20260107, [](QRandomGenerator& random, int n) { return ReadingUnitFrame(random, 1000 + n); });
  int64_t found = 0;
  for (auto _ : state) {
    clsEmitReadingBinary reader;
    QObject::connect(&reader, &clsEmitReadingBinary::ReadFinish, [&found] { ++found; });
    Feed(reader, stream.bytes);
  }
  Report(state, stream, found);
}
BENCHMARK(BM_ReadingUnitFramesFromNoise)->Unit(benchmark::kMillisecond);

void BM_MtrMessagesFromNoise(benchmark::State& state) {
  static const NoisyStream stream =
      MakeStream(20260108, [](QRandomGenerator& random, int) { return MtrDataMessage(random); });
  int64_t found = 0;
  for (auto _ : state) {
    clsEmitMtrBinary reader;
    QObject::connect(&reader, &clsEmitMtrBinary::GotDataMessage, [&found] { ++found; });
    Feed(reader, stream.bytes);
  }
  Report(state, stream, found);
}
BENCHMARK(BM_MtrMessagesFromNoise)->Unit(benchmark::kMillisecond);

// The generator is used for the noise alone; lines differ by the number after S, which counts from
// 1. Each runs from 0x02 to 0x03 and then CR LF.
void BM_EcuLinesFromNoise(benchmark::State& state) {
  static const NoisyStream stream = MakeStream(20260109, [](QRandomGenerator&, int n) {
    return QByteArray("\x02") + QByteArray("X1\tS") + QByteArray::number(n) +
           QByteArray("\tP1-31-0:01:00.000\tP2-250-0:02:00.000\x03\r\n");
  });
  int64_t found = 0;
  for (auto _ : state) {
    clsEmitEcuBinary reader;
    QObject::connect(&reader, &clsEmitEcuBinary::GotMessage, [&found] { ++found; });
    Feed(reader, stream.bytes);
  }
  Report(state, stream, found);
}
BENCHMARK(BM_EcuLinesFromNoise)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
