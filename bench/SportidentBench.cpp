// Throughput of the SPORTident byte level and card decoding: frames found in
// a megabyte of line noise, and card images decoded into card records.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include "client/base/clsSICardData.h"
#include "client/readers/basSIFunction.h"
#include "client/readers/clsSIReadingBinary.h"

namespace {

using OrvikClient2::clsSICardData;
using OrvikClient2::clsSIReadingBinary;
using OrvikClient2::SIMessageTable;
namespace basSIFunction = OrvikClient2::basSIFunction;

// One megabyte of random bytes (STX candidates included) with a valid reply
// frame of random length after every few hundred bytes.
struct NoisyStream {
  QByteArray bytes;
  int frames = 0;
};

NoisyStream MakeNoisyStream() {
  constexpr int kSize = 1 << 20;
  QRandomGenerator random(20240512);
  NoisyStream stream;
  stream.bytes.reserve(kSize + 512);
  while (stream.bytes.size() < kSize) {
    for (int i = random.bounded(50, 400); i > 0; --i)
      stream.bytes.append(static_cast<char>(random.bounded(256)));
    QByteArray data(random.bounded(2, 136), '\0');
    for (char& byte : data) byte = static_cast<char>(random.bounded(256));
    stream.bytes.append(basSIFunction::CreateCommandFrame(0xEF, data, false));
    ++stream.frames;
  }
  return stream;
}

void BM_FrameExtractionFromNoise(benchmark::State& state) {
  static const NoisyStream stream = MakeNoisyStream();
  int64_t found = 0;
  for (auto _ : state) {
    clsSIReadingBinary reader;
    QObject::connect(&reader, &clsSIReadingBinary::GotMessage,
                     [&found](const QByteArray&) { ++found; });
    for (char byte : stream.bytes) reader.Read(static_cast<uint8_t>(byte));
  }
  state.SetBytesProcessed(state.iterations() * stream.bytes.size());
  state.counters["frames_found_per_pass"] =
      static_cast<double>(found) / static_cast<double>(state.iterations());
  state.counters["frames_embedded"] = stream.frames;
}
BENCHMARK(BM_FrameExtractionFromNoise)->Unit(benchmark::kMillisecond);

// An SIAC card image with 40 punches, as the eight block replies of a read.
SIMessageTable MakeSiacReplies(int cardNumber) {
  QByteArray image(1024, '\0');
  auto put = [&](int offset, int value) { image[offset] = static_cast<char>(value & 0xFF); };
  put(12 + 2, 0x8C);  // start 10:00:00 (36000 s in the half day)
  put(12 + 3, 0xA0);
  put(16 + 2, 0xA8);  // finish 12:00:00 as 0:00 + afternoon flag
  put(16, 0x01);
  put(22, 40);
  put(25, cardNumber >> 16);
  put(26, cardNumber >> 8);
  put(27, cardNumber);
  put(448, 4);
  put(450, 4);
  put(451, 12);
  for (int n = 1; n <= 40; ++n) {
    const int seconds = 36000 + 60 * n;
    put(512 + 4 * (n - 1) + 1, 30 + n);
    put(512 + 4 * (n - 1) + 2, seconds >> 8);
    put(512 + 4 * (n - 1) + 3, seconds);
    put(175 + 2 * n, n * 5);
  }
  SIMessageTable table;
  for (int block = 0; block < 8; ++block) {
    const QByteArray data = QByteArray("\x00\x0A", 2) + char(block) + image.mid(128 * block, 128);
    table.Add(basSIFunction::CreateCommandFrame(0xEF, data, false), QString::number(block));
  }
  return table;
}

void BM_DecodeTenThousandCards(benchmark::State& state) {
  constexpr int kCards = 10000;
  static const std::vector<SIMessageTable> replies = [] {
    std::vector<SIMessageTable> all;
    all.reserve(64);
    for (int i = 0; i < 64; ++i) all.push_back(MakeSiacReplies(8000000 + i));
    return all;
  }();
  for (auto _ : state) {
    int64_t punches = 0;
    for (int i = 0; i < kCards; ++i) {
      clsSICardData card;
      card.SetCardBinarySIAC(replies[i % replies.size()], 45424.0);
      punches += card.PunchCount();
    }
    benchmark::DoNotOptimize(punches);
  }
  state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_DecodeTenThousandCards)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
